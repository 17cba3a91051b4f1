#pragma once

#include "model/base/BaseProxy.h"
#include "model/records/features/USPFeatureCopyVO.h"
#include "model/records/features/USPFeatureVO.h"

namespace Orvex::Bikes::Model::Proxies {

/// The feature close-ups with their texts in every market, and the close-up that is current.
class USPFeatureProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "USPFeatureProxy";

    using FeatureList = std::vector<std::shared_ptr<VO::USPFeatureVO>>;

    USPFeatureProxy() : BaseProxy(NAME) {}

    /// Ends with USP_FEATURE_DATA_LOADED or with an error dialog.
    void LoadData();
    bool Loaded() const { return _Loaded; }

    /// The variant's close-ups in the market's language, numbered from "0". SetCurrentFeatureId picks from the list
    /// that was built last.
    FeatureList GetFeatures(const QString& aVariantId, Enums::USPFeatureType aType);

    /// The current close-up, or null.
    std::shared_ptr<VO::USPFeatureVO> GetFeature() const { return _CurrentUSPFeature; }
    /// Empty when there is no current close-up.
    QString CurrentFeatureId() const { return _CurrentUSPFeature ? _CurrentUSPFeature->Id : QString(); }
    /// Sends BIKE_USP_FEATURE_CHANGED unless that close-up is current already. An empty or unknown id selects none.
    void SetCurrentFeatureId(const QString& aId);

private:
    QString GetFeatureCopy(const QString& aKey, const QString& aLocale) const;

    std::vector<VO::USPFeatureVO> _USPFeatureVOs;
    std::vector<VO::USPFeatureCopyVO> _USPFeatureCopyVOs;
    FeatureList _Features;
    std::shared_ptr<VO::USPFeatureVO> _CurrentUSPFeature;
    bool _Loaded = false;
};

} // namespace Orvex::Bikes::Model::Proxies
