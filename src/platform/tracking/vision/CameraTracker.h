#pragma once

#include "platform/async/Worker.h"
#include "platform/tracking/Tracker.h"

#include <QVideoFrame>

namespace Orvex {

class CameraFeed;
class MarkerFollower;
class MarkerModel;

/// The tracker over a real camera. Frames are converted and searched on a worker, one at a time; those that arrive
/// meanwhile are dropped but for the newest, so that neither the camera nor drawing ever waits.
class CameraTracker : public Orvex::Tracker {
    Q_OBJECT
    QML_ELEMENT

public:
    CameraTracker();
    ~CameraTracker() override;

    void Initialize() override;
    bool IsInitialized() const override { return _Model != nullptr; }
    void SetContinuousAutoFocus() override;

protected:
    void OpenCamera() override;
    void CloseCamera() override;

private:
    void SearchNewestFrame();

    std::shared_ptr<const MarkerModel> _Model;
    std::shared_ptr<MarkerFollower> _Follower;
    std::unique_ptr<CameraFeed> _Feed;
    std::optional<BackgroundWork> _Filming;
    Lifetime _Session;
    QVideoFrame _NewestFrame;
    bool _IsSearching = false;
};

} // namespace Orvex
