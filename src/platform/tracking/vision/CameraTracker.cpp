/*
 * Feeds camera frames through a worker and hands the results to Tracker. Each new frame replaces
 * the one in waiting, and SearchNewestFrame sends it off once no search is running. The answer
 * starts the next search and presents its own picture. The marker model is learnt separately and
 * outlives the camera sessions, while the follower belongs to one session.
 */
#include "platform/tracking/vision/CameraTracker.h"

#include "platform/tracking/MarkerArtwork.h"
#include "platform/tracking/vision/CameraFeed.h"
#include "platform/tracking/vision/MarkerFollower.h"
#include "platform/tracking/vision/Pixels.h"

namespace Orvex {

namespace {

constexpr int ARTWORK_WIDTH = 960;

} // namespace

CameraTracker::CameraTracker() = default;
CameraTracker::~CameraTracker() = default;

void CameraTracker::Initialize() {
    RunOnWorker(
        [] { return std::make_shared<const MarkerModel>(MarkerArtwork::Picture(ARTWORK_WIDTH), MarkerArtwork::SIZE); })
        .Then(Guard([this](const std::shared_ptr<const MarkerModel>& aModel) { _Model = aModel; }))
        .Catch(Guard([this](const Failure& aFailure) { Fail("its marker cannot be learnt: " + aFailure.Message()); }));
}

void CameraTracker::SetContinuousAutoFocus() {
    if (_Feed)
        _Feed->SetContinuousAutoFocus();
}

void CameraTracker::OpenCamera() {
    const auto takeFrame = [this](const QVideoFrame& aFrame) {
        _NewestFrame = aFrame;
        SearchNewestFrame();
    };
    _Filming.emplace();
    _Feed = std::make_unique<CameraFeed>(_Session.Guard(takeFrame),
                                         _Session.Guard([this](const QString& aReason) { Fail(aReason); }));
}

void CameraTracker::CloseCamera() {
    // Callbacks guarded by the session belong to the lifetime that ends here. As _IsSearching is
    // cleared below, a late answer must not count for the next session.
    _Session.RenewLifetime();
    _NewestFrame = {};
    _Feed.reset();
    _Filming.reset();
    // A search still under way holds its own share of the follower. The next session makes a new
    // one, so two workers do not meet in the same follower.
    _Follower.reset();
    _IsSearching = false;
}

void CameraTracker::SearchNewestFrame() {
    // One search at a time also protects the follower, whose state changes with every picture.
    if (_IsSearching || !_NewestFrame.isValid())
        return;
    if (_Model && !_Follower)
        _Follower = std::make_shared<MarkerFollower>(_Model);
    _IsSearching = true;

    // Until the marker is learnt its pictures are shown unsearched: the camera works, and a slow machine that is
    // still learning must not make it look as if it gave nothing.
    auto search = [frame = std::exchange(_NewestFrame, {}), follower = _Follower] {
        const QImage picture = ToPicture(frame);
        if (picture.isNull())
            throw std::runtime_error("its pictures cannot be read");
        return Sighting{picture, follower ? follower->Follow(picture) : std::nullopt};
    };
    RunOnWorker(std::move(search))
        .Then(_Session.Guard([this](const Sighting& aSighting) {
            // Cleared first, or the next call would return at once. The worker then gets its next
            // frame before this one is presented.
            _IsSearching = false;
            SearchNewestFrame();
            Present(aSighting);
        }))
        .Catch(_Session.Guard([this](const Failure& aFailure) { Fail(aFailure.Message()); }));
}

} // namespace Orvex
