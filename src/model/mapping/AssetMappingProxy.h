#pragma once

#include "model/base/BaseProxy.h"
#include "model/records/bike/BikeVO.h"
#include "model/records/mapping/AssetMapVO.h"

namespace Orvex::Bikes::Model::Proxies {

/// Says which asset bundle serves a variant, and which of its part objects make up a given bike. It needs no proxy but
/// the JSON loader, so the render server uses it too.
class AssetMappingProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "AssetMappingProxy";

    AssetMappingProxy() : BaseProxy(NAME) {}

    /// Ends with ASSET_MAPPING_LOADED or with an error dialog.
    void LoadData();
    bool Loaded() const { return _Loaded; }

    /// Those of a model's variants that its newest bundle serves. Throws when a year is not a number.
    QStringList GetValidVariants(const QStringList& aVariants) const;

    /// Null when no entry serves the variant. The entry is valid until the next load.
    const VO::AssetMapVO* GetAssetMapOfVariant(const QString& aVariantId) const;
    bool HasAssetMapOfVariant(const QString& aVariantId) const { return GetAssetMapOfVariant(aVariantId); }

    /// Whether the accessory has a part object of its own in the bike's colour.
    bool HasAssetInMapping(const VO::BikeVO& aBike, const QString& aID) const;

    /// The names of the part objects to switch on. A name may come twice.
    QStringList GetBikePartList(const VO::BikeVO& aBike) const;

private:
    std::vector<VO::AssetMapVO> _AssetMaps;
    bool _Loaded = false;
};

} // namespace Orvex::Bikes::Model::Proxies
