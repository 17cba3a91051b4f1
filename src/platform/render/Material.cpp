#include "platform/render/Material.h"

namespace Orvex {

namespace {

float ReflectionLod(float aRoughness) {
    return Lerp(2.0f, 8.0f, std::sqrt(aRoughness));
}

} // namespace

Material::Material(QString aName, Orvex::Surface aSurface) : _Name(std::move(aName)), _Surface(std::move(aSurface)) {
    if (_Surface.IsUnlit)
        return;
    const bool isCoated = _Surface.Clearcoat > 0;
    SetFloat(REFLECTION_LOD, ReflectionLod(isCoated ? _Surface.ClearcoatRoughness : _Surface.Roughness));
    if (isCoated)
        SetFloat(BASE_REFLECTION_LOD, ReflectionLod(_Surface.Roughness));
}

void Material::SetSurface(Orvex::Surface aSurface) {
    _Surface = std::move(aSurface);
    ++_Revision;
}

void Material::SetRenderQueue(int aQueue) {
    _Revision += std::exchange(_RenderQueue, aQueue) != aQueue;
}

float Material::GetFloat(const QString& aName) const {
    const auto found = _Floats.find(aName);
    return found == _Floats.end() ? 0 : found->second;
}

void Material::SetFloat(const QString& aName, float aValue) {
    _Floats[aName] = aValue;
    ++_Revision;
}

std::shared_ptr<RenderTexture> Material::GetTexture(const QString& aName) const {
    const auto found = _Textures.find(aName);
    return found == _Textures.end() ? nullptr : found->second.lock();
}

void Material::SetTexture(const QString& aName, const std::shared_ptr<RenderTexture>& aTexture) {
    _Textures[aName] = aTexture;
    ++_Revision;
}

} // namespace Orvex
