/*
 * Plays one onboarding video in a loop and shows the caption that belongs to the current playing
 * time. Populate builds the layout and the player, DoPlayVideo waits until the player is ready,
 * and from then on Update drives the captions and the prepared event. A failed preparation and a
 * player error both end in OnSkipClick(true). Dispose tears everything down, at the start of
 * Populate and again once the view has hidden.
 */
#include "screens/browse/onboarding/OnBoardingView.h"

#include "baselib/logging/DebugLogger.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace Orvex::Bikes::View::Components {

namespace {

constexpr char PLAY_TASK[] = "DoPlayVideo";
constexpr float PREPARE_DELAY = 0.2f;
constexpr int PREPARE_CHECKS = 10;
constexpr float CHECK_INTERVAL = 1;
constexpr double UNDER_WAY_TIME = 0.1;

/// A screen less elongated than this gets the tablet's video.
constexpr float PHONE_ASPECT = 1.6f;

} // namespace

void OnBoardingView::Populate(const Model::VO::OnBoardingVO& aOnBoarding, const QString& aSkipText) {
    Dispose();
    _Captions = aOnBoarding.Content;
    _CurrentContentIndex = -1;
    _HighestContentIndex = -1;

    const bool isLandscape = aOnBoarding.Orientation == Model::VO::OnBoardingOrientation::Landscape;
    _CurrentLayout = Scene::Instantiate<OnBoardingLayout>(isLandscape ? _LayoutLandscape : _LayoutPortrait, Object());
    _CurrentLayout->SkipButton->OnClick.Add(this, [this] { OnSkipClick(false); });
    _CurrentLayout->SkipText->SetText(aSkipText.toUpper());
    _CurrentLayout->Progress->CreateItems(static_cast<int>(_Captions.size()));
    _CurrentLayout->Progress->Object()->SetActive(false);
    StartVideo(aOnBoarding.VideoUrl);
}

void OnBoardingView::Dispose() {
    // The task holds a raw pointer to the player, so it must end before the player is destroyed.
    StopTask(PLAY_TASK);
    _Captions.clear();
    _IsPrepared = false;
    _VideoTexture->SetActive(false);
    _VideoTexture->SetPlayer(nullptr);
    if (VideoPlayer* player = std::exchange(_VideoPlayer, nullptr)) {
        player->ErrorReceived.Remove(this);
        player->Destroy();
    }
    if (const OnBoardingLayout* layout = std::exchange(_CurrentLayout, nullptr))
        layout->Object()->Destroy();
}

bool OnBoardingView::HasWatchedOnboarding() const {
    // With three captions the highest index must be 2. Without the empty check, an onboarding that
    // has no captions would count as watched, as -1 + 1 equals its count of 0.
    return !_Captions.empty() && std::ssize(_Captions) == _HighestContentIndex + 1;
}

void OnBoardingView::Update() {
    if (!_VideoPlayer || !_VideoPlayer->IsPlaying())
        return;
    const double time = _VideoPlayer->CurrentTime();
    // Both ends count, so at a time shared by two captions the earlier in the list wins. A gap
    // between captions gives -1.
    const auto caption = std::ranges::find_if(
        _Captions, [time](const auto& aCaption) { return aCaption.Start <= time && time <= aCaption.End; });
    ShowCaption(caption == _Captions.end() ? -1 : static_cast<int>(caption - _Captions.begin()));
    if (time > UNDER_WAY_TIME && !std::exchange(_IsPrepared, true))
        OnVideoIsPrepared();
}

void OnBoardingView::OnHideComplete() {
    Dispose();
    BaseFadeTransitionBehavior::OnHideComplete();
}

void OnBoardingView::StartVideo(QString aUrl) {
    const Vector2 screen = Screen::Size();
    // Longer side over shorter, so rotation makes no difference: 2048 by 1536 gives 1.33 and the
    // ipad file, 2400 by 1080 gives 2.22 and the phone file.
    const float aspect = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    _VideoPlayer = Object()->AddComponent<VideoPlayer>();
    _VideoPlayer->SetLooping(true);
    _VideoPlayer->SetUrl(aUrl.replace("{device}", aspect < PHONE_ASPECT ? "ipad" : "phone"));
    _VideoPlayer->ErrorReceived.Add(this, &OnBoardingView::HandleVideoError);
    StartTask(PLAY_TASK, DoPlayVideo());
}

Task OnBoardingView::DoPlayVideo() {
    VideoPlayer* player = _VideoPlayer;
    co_await Seconds(PREPARE_DELAY);
    player->Prepare();
    // Up to ten checks a second apart, then one more second in either case: a video that does not
    // get ready is given up after about 11.2 seconds.
    for (int checks = PREPARE_CHECKS; checks > 0 && !player->IsPrepared(); --checks)
        co_await Seconds(CHECK_INTERVAL);
    co_await Seconds(CHECK_INTERVAL);
    if (!player->IsPrepared()) {
        OnSkipClick(true);
        co_return;
    }
    _VideoTexture->SetPlayer(player);
    _VideoTexture->SetActive(true);
    player->Play();
    _DeactivateAtHide = false;
}

void OnBoardingView::HandleVideoError(const QString& aMessage) {
    Vosk::StageLib::Utilities::Logging::DebugLogger::LogWarning("Video error received: " + aMessage);
    OnSkipClick(true);
}

void OnBoardingView::ShowCaption(int aIndex) {
    // Update calls this while the video plays; without the early return the fades would restart
    // each time.
    if (std::exchange(_CurrentContentIndex, aIndex) == aIndex)
        return;
    // Does not fall back when the video loops, so a replay cannot undo having watched.
    _HighestContentIndex = std::max(_HighestContentIndex, aIndex);
    _CurrentLayout->Progress->Object()->SetActive(aIndex >= 0);
    if (aIndex < 0)
        return _CurrentLayout->Hide();
    const auto& caption = _Captions[aIndex];
    _CurrentLayout->Show(caption.TitleLocalized, caption.DescriptionLocalized, aIndex == 0, aIndex > 0);
    _CurrentLayout->Progress->SetItemActive(aIndex);
}

} // namespace Orvex::Bikes::View::Components
