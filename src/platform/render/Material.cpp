/*
 * Stores a surface with numbers and textures by name. Setters report through NoteChange, which
 * raises the material's own revision and the scene's, so both kinds of observer notice. The
 * constructor creates the lighting properties that HasProperty then finds; an unlit material gets
 * none.
 */
#include "platform/render/Material.h"

#include "platform/render/Cubemap.h"
#include "platform/scene/SceneRevision.h"

namespace Orvex {

namespace {

float ReflectionLod(float aRoughness) {
    // Roughness 0 gives 2, 0.25 gives 5 and 1 gives 8.
    return Lerp(2.0f, 8.0f, std::sqrt(aRoughness));
}

} // namespace

Material::Material(QString aName, Orvex::Surface aSurface) : _Name(std::move(aName)), _Surface(std::move(aSurface)) {
    if (_Surface.IsUnlit)
        return;
    const bool isCoated = _Surface.Clearcoat > 0;
    // The plain names describe the outermost layer: the coat if there is one, with the surface
    // below it under the base names.
    const float outerRoughness = isCoated ? _Surface.ClearcoatRoughness : _Surface.Roughness;
    SetFloat(REFLECTION_LOD, ReflectionLod(outerRoughness));
    SetFloat(CubeLighting::SHININESS, 1 - outerRoughness);
    // A null entry still makes HasProperty true, while GetTexture returns null.
    SetTexture(CubeLighting::CUBE, nullptr);
    SetTexture(CubeLighting::LIGHT_CUBE, nullptr);
    if (!isCoated)
        return;
    SetFloat(BASE_REFLECTION_LOD, ReflectionLod(_Surface.Roughness));
    SetFloat(CubeLighting::BASE_SHININESS, 1 - _Surface.Roughness);
    SetTexture(CubeLighting::BASE_CUBE, nullptr);
}

void Material::NoteChange() {
    ++_Revision;
    SceneRevision::Advance();
}

void Material::SetSurface(Orvex::Surface aSurface) {
    _Surface = std::move(aSurface);
    NoteChange();
}

void Material::SetRenderQueue(int aQueue) {
    // Setting the same queue again is no change.
    if (std::exchange(_RenderQueue, aQueue) != aQueue)
        NoteChange();
}

float Material::GetFloat(const QString& aName) const {
    const auto found = _Floats.find(aName);
    return found == _Floats.end() ? 0 : found->second;
}

void Material::SetFloat(const QString& aName, float aValue) {
    _Floats[aName] = aValue;
    NoteChange();
}

std::shared_ptr<RenderTexture> Material::GetTexture(const QString& aName) const {
    const auto found = _Textures.find(aName);
    // An unknown name and a texture that has since been destroyed both give null.
    return found == _Textures.end() ? nullptr : found->second.lock();
}

void Material::SetTexture(const QString& aName, const std::shared_ptr<RenderTexture>& aTexture) {
    _Textures[aName] = aTexture;
    NoteChange();
}

} // namespace Orvex
