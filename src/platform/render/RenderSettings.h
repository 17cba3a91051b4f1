#pragma once

#include <limits>
#include <map>
#include <memory>
#include <set>

#include <QString>

#include "platform/async/Event.h"

namespace Orvex {

class RenderTexture;

/// What holds for every material and camera: quality, shader keywords and textures published by name.
class RenderSettings {
public:
    /// Materials are lit from their AR textures, not by the studio.
    static constexpr char AR_LIGHTING[] = "AR_LIGHTING";
    /// The picture will be scaled down, so highlights need no smoothing of their own.
    static constexpr char SSAA_ON[] = "SSAA_ON";
    static constexpr int QUALITY_LEVEL_COUNT = 2;
    static constexpr int HIGHEST_QUALITY = QUALITY_LEVEL_COUNT - 1;

    static RenderSettings& Instance();

    /// Whether the graphics interface is OpenGL ES 2.
    static bool IsLowEndDevice();

    void SetQualityLevel(int aLevel);
    int MaximumShaderLod() const { return _MaximumShaderLod; }
    void SetMaximumShaderLod(int aLod);

    /// Clear coats and normal maps are left out at the lowest quality, and below the level of detail 300.
    bool HasDetailedShading() const { return _QualityLevel > 0 && _MaximumShaderLod >= 300; }

    bool IsKeywordEnabled(const QString& aKeyword) const { return _Keywords.contains(aKeyword); }
    void EnableKeyword(const QString& aKeyword);
    void DisableKeyword(const QString& aKeyword);

    /// A global texture serves materials that have none of that name. Publishing does not keep it alive.
    std::shared_ptr<RenderTexture> GlobalTexture(const QString& aName) const;
    void SetGlobalTexture(const QString& aName, const std::shared_ptr<RenderTexture>& aTexture);

    Event<const QString&> GlobalTextureChanged;

private:
    int _QualityLevel = HIGHEST_QUALITY;
    int _MaximumShaderLod = std::numeric_limits<int>::max();
    std::set<QString> _Keywords;
    std::map<QString, std::weak_ptr<RenderTexture>> _Textures;
};

} // namespace Orvex
