#pragma once

#include "model/base/BaseProxy.h"
#include "model/records/features/USPCameraVO.h"

namespace Orvex::Bikes::Model::Proxies {

/// The camera poses, per camera name and variant, of the features that come with a bike document.
class USPCameraProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "USPCameraProxy";

    USPCameraProxy() : BaseProxy(NAME) {}

    /// Ends with ASSET_MAPPING_LOADED, the name under which the start-up gate hears of it, or with an error dialog.
    void LoadData();
    bool Loaded() const { return _Loaded; }

    /// The first pose for both, or null. It is valid until the next load.
    const VO::USPCameraVO* GetCamera(const QString& aCameraId, const QString& aVariantId) const;

private:
    std::vector<VO::USPCameraVO> _USPCameraVOs;
    bool _Loaded = false;
};

} // namespace Orvex::Bikes::Model::Proxies
