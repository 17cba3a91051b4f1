#pragma once

#include "platform/render/stage/Shot.h"
#include "platform/render/stage/StageWorkshop.h"

namespace Orvex {

/// One of the renderer's materials, with the models that wear it.
///
/// Qt 6.4 never frees what it caches for a pair of model and material. So the pairs stay together, and a costume whose
/// material has ended waits for another instead of being deleted.
class StageCostume {
public:
    enum class Lighting { Studio, Video, Cubemaps };

    /// A shot with AR lighting still uses the studio's for a material that has no video to be lit by.
    static Lighting LightingFor(const Material& aMaterial, const Shot& aShot);

    StageCostume(StageWorkshop& aWorkshop, Lighting aLighting);
    ~StageCostume();

    bool IsFor(const std::shared_ptr<Material>& aMaterial) const { return _Source.lock() == aMaterial; }
    bool IsSpare() const { return _Source.expired(); }

    /// Shows one more mesh in the shot that is being arranged.
    void Show(const Shot::Item& aItem, QQuick3DObject& aGeometry, const Shot& aShot);

    /// Hides the models that this shot has not used, and lets go of what is no longer needed.
    void FinishShot();

private:
    struct Map {
        const char* Property;
        std::shared_ptr<QQuick3DTextureData> Pixels;
        std::unique_ptr<QQuick3DObject> Texture;
    };

    void Adopt(const std::shared_ptr<Material>& aMaterial);
    void AddMap(const char* aProperty, const SurfaceMap& aMap);
    void ClearMaps();
    void BindLightingTextures(const Material* aMaterial) const;

    StageWorkshop& _Workshop;
    Lighting _Lighting;
    std::weak_ptr<Material> _Source;
    int _Revision = 0;
    std::unique_ptr<QQuick3DObject> _Material;
    std::vector<Map> _Maps;
    std::vector<std::unique_ptr<QQuick3DObject>> _Models;
    size_t _ModelsInShot = 0;
};

} // namespace Orvex
