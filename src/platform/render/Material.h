#pragma once

#include <map>
#include <memory>

#include "platform/render/Surface.h"

namespace Orvex {

class RenderTexture;

/// A surface with named shader properties, shared by every mesh that wears it.
///
/// It is lit by the studio, or from the textures "_ARLightingTex", "_ARReflectionTex" and "_ARBaseReflectionTex" while
/// the keyword AR_LIGHTING is on. A lit material has the number "_ReflectionLod", and a clear-coated one also
/// "_BaseReflectionLod": how often a picture should be halved (0 to 8) to be as blurred as that layer's reflection.
class Material {
public:
    static constexpr char REFLECTION_LOD[] = "_ReflectionLod";
    static constexpr char BASE_REFLECTION_LOD[] = "_BaseReflectionLod";
    static constexpr char AR_LIGHTING_TEXTURE[] = "_ARLightingTex";
    static constexpr char AR_REFLECTION_TEXTURE[] = "_ARReflectionTex";
    static constexpr char AR_BASE_REFLECTION_TEXTURE[] = "_ARBaseReflectionTex";
    static constexpr int TRANSPARENT_QUEUE = 3000;

    Material(QString aName, Orvex::Surface aSurface);

    const QString& Name() const { return _Name; }
    const Orvex::Surface& Surface() const { return _Surface; }
    void SetSurface(Orvex::Surface aSurface);

    /// Transparent meshes are drawn lowest queue first, and far to near within a queue.
    int RenderQueue() const { return _RenderQueue; }
    void SetRenderQueue(int aQueue);

    bool HasProperty(const QString& aName) const { return _Floats.contains(aName) || _Textures.contains(aName); }
    float GetFloat(const QString& aName) const;
    void SetFloat(const QString& aName, float aValue);

    /// A material does not keep its textures alive.
    std::shared_ptr<RenderTexture> GetTexture(const QString& aName) const;
    void SetTexture(const QString& aName, const std::shared_ptr<RenderTexture>& aTexture);

    /// Grows with every change.
    int Revision() const { return _Revision; }

private:
    void NoteChange();

    QString _Name;
    Orvex::Surface _Surface;
    int _RenderQueue = TRANSPARENT_QUEUE;
    std::map<QString, float> _Floats;
    std::map<QString, std::weak_ptr<RenderTexture>> _Textures;
    int _Revision = 0;
};

} // namespace Orvex
