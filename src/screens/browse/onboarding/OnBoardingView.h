#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"
#include "model/onboarding/OnBoardingVO.h"
#include "platform/media/VideoImage.h"
#include "screens/browse/onboarding/OnBoardingLayout.h"

namespace Orvex::Bikes::View::Components {

/// Loops an introductory video under its timed captions until the user skips it. Player and layout exist from Populate
/// until the view hides.
class OnBoardingView : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* layoutPortrait MEMBER _LayoutPortrait)
    Q_PROPERTY(QQmlComponent* layoutLandscape MEMBER _LayoutLandscape)
    Q_PROPERTY(Orvex::VideoImage* videoTexture MEMBER _VideoTexture)

public:
    /// The video is under way; raised once a showing.
    Event<> OnVideoIsPrepared;

    /// Raised with false by the skip button, and with true when the video fails.
    Event<bool> OnSkipClick;

    void Populate(const Model::VO::OnBoardingVO& aOnBoarding, const QString& aSkipText);
    void Dispose();

    /// Whether the last caption has been reached.
    bool HasWatchedOnboarding() const;

protected:
    void Update() override;
    void OnHideComplete() override;

private:
    void StartVideo(QString aUrl);
    Task DoPlayVideo();
    void HandleVideoError(const QString& aMessage);
    void ShowCaption(int aIndex);

    QQmlComponent* _LayoutPortrait = nullptr;
    QQmlComponent* _LayoutLandscape = nullptr;
    VideoImage* _VideoTexture = nullptr;

    VideoPlayer* _VideoPlayer = nullptr;
    OnBoardingLayout* _CurrentLayout = nullptr;
    std::vector<Model::VO::OnBoardingContentVO> _Captions;

    /// -1 while no caption is on screen, and before the first.
    int _CurrentContentIndex = -1;
    int _HighestContentIndex = -1;
    bool _IsPrepared = false;
};

} // namespace Orvex::Bikes::View::Components
