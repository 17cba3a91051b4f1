#include "screens/configure/usermenu/UserMenuView.h"

#include "model/state/ApplicationProxy.h"
#include "screens/configure/usermenu/ConfigureButtonView.h"

namespace Orvex::Bikes::View::Components {

using Model::Enums::ApplicationState;

namespace {

constexpr float FADE_DURATION = 0.3f;
constexpr float GRADIENT_ALPHA = 0.2f;
constexpr float BUTTON_GREY = 0.35f;

} // namespace

void UserMenuView::OnStart() {
    BaseButtonBehavior::OnStart();
    SetConfigureMode(false);
}

void UserMenuView::SetApplicationState(ApplicationState aState) {
    if (Model::Proxies::ApplicationProxy::IsConfigState(aState)) {
        SetConfigureMode(true);
    } else if (aState == ApplicationState::Explore) {
        SetConfigureMode(false);
        Object()->GetComponentInChildren<ConfigureButtonView>()->Invalidate();
    } else {
        Hide(FADE_DURATION, 0);
    }
}

void UserMenuView::SetKioskMode(bool aIsKiosk) {
    _IsKiosk = aIsKiosk;
    if (_IsKiosk)
        _CTAListTween->Object()->SetActive(false);
}

void UserMenuView::SetConfigureMode(bool aIsOn) {
    if (std::exchange(_IsConfigureMode, aIsOn) == aIsOn)
        return;
    if (_Gradient)
        StartTask("FadeGradient", FadeGradient(aIsOn));
    auto* offered = Object()->Find<Button>(aIsOn ? SHOP_LIST_BUTTON : CONFIGURE_BUTTON);
    auto* withdrawn = Object()->Find<Button>(aIsOn ? CONFIGURE_BUTTON : SHOP_LIST_BUTTON);
    StartScaling({.Delay = 0.1f, .FadeIn = true, .Duration = 0.2f, .TargetObject = offered});
    StartScaling({.Duration = 0.2f, .TargetObject = withdrawn});
    ShowCallsToAction(aIsOn);
    UpdateItemCounters(_ItemCount, true);
}

void UserMenuView::ShowCallsToAction(bool aShow) {
    SceneObject* row = _CTAListTween->Object();
    if (aShow && !_IsKiosk) {
        row->SetActive(true);
        _CTAListTween->FadeIn(false);
    } else {
        _CTAListTween->FadeOut([row] { row->SetActive(false); }, false);
    }
}

void UserMenuView::SetTechMode(bool aIsOn) {
    const QColor tint = aIsOn ? QColor(Qt::white) : QColor::fromRgbF(BUTTON_GREY, BUTTON_GREY, BUTTON_GREY);
    _ButtonCircle->SetColor(tint);
    _ButtonCircle->Find(CONFIGURE_BUTTON)->GetComponentInChildren<ImageElement>()->SetColor(tint);
}

void UserMenuView::UpdateItemCounters(int aAddedItemsNumber, bool aForceUpdate) {
    if (std::exchange(_ItemCount, aAddedItemsNumber) == aAddedItemsNumber && !aForceUpdate)
        return;
    _ItemCounter->SetText(QString::number(_ItemCount));
    const bool wasVisible = std::exchange(_IsCounterVisible, _ItemCount > 0 && _IsConfigureMode);
    if (_IsCounterVisible) {
        StartScaling({.Delay = 0.2f,
                      .FadeIn = true,
                      .Duration = 0.4f,
                      .TargetObject = _SelectedBackground,
                      .Ease = Vosk::StageLib::Animation::Easing::bounceOut});
    } else if (wasVisible) {
        StartScaling({.Delay = 0.1f, .Duration = 0.25f, .TargetObject = _SelectedBackground});
    }
}

void UserMenuView::StartScaling(const ScaleParams& aParams) {
    StartTask("Scale" + aParams.TargetObject->Name(), ScaleSelected(aParams));
}

Task UserMenuView::ScaleSelected(ScaleParams aParams) {
    Element* target = aParams.TargetObject;
    const auto scale = [&](float aProgress) {
        const float size = aParams.FadeIn ? aProgress : 1 - aProgress;
        target->SetLocalScale(Vector2(size));
        // An object without size has no place, so the pointer must not be tested against it.
        target->SetActive(size > 0);
    };
    scale(0);
    target->SetAcceptsInput(aParams.FadeIn);
    if (aParams.Delay > 0)
        co_await Seconds(aParams.Delay);
    co_await Animate(aParams.Duration, [&](float aTime) { scale(aParams.Ease(aTime)); });
    scale(1);
}

Task UserMenuView::FadeGradient(bool aIsOn) {
    const float from = _Gradient->Color().alphaF();
    const float to = aIsOn ? GRADIENT_ALPHA : 0;
    return Animate(FADE_DURATION, [=, this](float aTime) { _Gradient->SetColorAlpha(SmoothStep(from, to, aTime)); });
}

} // namespace Orvex::Bikes::View::Components
