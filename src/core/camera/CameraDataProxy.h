#pragma once

#include "core/camera/CameraTransform.h"
#include "platform/async/Failure.h"
#include "platform/mvc/Proxy.h"
#include "platform/storage/Json.h"

namespace Orvex::Core::Model::Proxies {

/// The camera presets of the review tool and the render server. Needs the JSONProxy.
class CameraDataProxy : public Proxy {
public:
    static constexpr char NAME[] = "CameraDataProxy";

    struct CameraDataVO {
        QString PresetID;
        Vector3 Position{0};
        /// Euler angles in degrees.
        Vector3 Rotation{0};
        float Fov = 0;
    };

    CameraDataProxy() : Proxy(NAME) {}

    /// Ends with CAMERA_DATA_LOADED, or with an error dialog that offers to try again.
    void LoadData();

    bool Loaded() const { return _Loaded; }
    void SetLoaded(bool aLoaded) { _Loaded = aLoaded; }
    const std::vector<CameraDataVO>& CameraData() const { return _CameraData; }

    /// The default pose, turned about the vertical axis by as many degrees as the id says, if it is a number.
    Bikes::View::Components::Cameras::CameraTransform GetCamera(const QString& aPresetId) const;

private:
    void HandleDocument(const Json& aDocument);
    void HandleFailure(const Failure& aFailure);

    std::vector<CameraDataVO> _CameraData;
    bool _Loaded = false;
};

} // namespace Orvex::Core::Model::Proxies
