/*
 * Draws the review screen and passes its clicks on as events, leaving their meaning to the
 * listeners. Awake wires the controls, Show plays the entrance, and the entries of both lists are
 * made from templates and held in vectors until they are cleared. Animations run as named tasks,
 * and a name is reused where tasks drive the same element, as ListFade is by the entrance,
 * ShowFeedback and HideFeedback. The state flags change at once, ahead of the animations that
 * follow them.
 */
#include "reviewtool/review/ReviewViewComponent.h"

#include "baselib/tweens/TweenEasing.h"
#include "platform/scene/Scene.h"
#include "reviewtool/client/LoadTextureUtils.h"
#include "reviewtool/records/SessionStatus.h"

namespace Orvex::ReviewTool::View::Components {

using Easing::Functions;
namespace SessionItemStatus = Model::Enums::SessionItemStatus;

namespace {

// The caption is the child named "Text"; a button without one is left unchanged.
void SetCaption(Button* aButton, const QString& aText) {
    if (auto* caption = aButton->Find<TextElement>("Text"))
        caption->SetText(aText);
}

QString CaptionOf(const Button* aButton) {
    const auto* caption = aButton->Find<TextElement>("Text");
    return caption ? caption->Text() : QString();
}

} // namespace

void ReviewViewComponent::Awake() {
    _PrevItemButton->OnClick.Add(this, [this] { OnPrevItem(); });
    _NextItemButton->OnClick.Add(this, [this] { OnNextItem(); });
    _LeftPanelToggleButton->OnClick.Add(this, &ReviewViewComponent::ToggleLeftPanel);
    _FeedbackBackButton->OnClick.Add(this, &ReviewViewComponent::HideFeedback);
    _RejectButton->OnClick.Add(this, [this] { OnReject(); });
    _ApproveChangesButton->OnClick.Add(this, [this] { OnApproveChanges(); });
    _ApproveButton->OnClick.Add(this, [this] { OnApprove(); });
    _FinishButton->OnClick.Add(this, [this] { OnFinish(); });
    for (CameraButtonComponent* camera : _CameraButtons)
        camera->OnClick.Add(this, [this, camera] { SelectCamera(camera->Preset); });
    // The colour has to be read before the first tween changes it, since Appear fades from white
    // back to this value.
    _LeftPanelColor = _LeftPanel->Color();
    _LeftColorFade = _LeftPanel->AddComponent<ImageColorTweenComponent>();
    _TopPanel->SetActive(false);
    UpdateTopPanel();
    _BottomPanel->SetActive(false);
    // The same offset that ToggleLeftPanel gives the bottom panel when the left one is open.
    _BottomPanel->SetOffset({LEFT_PANEL_WIDTH / 2, 0});
    _FeedbackView->SetActive(false);
}

void ReviewViewComponent::Show() {
    Object()->SetActive(true);
    StartTask("Appear", Appear());
}

Task ReviewViewComponent::Appear() {
    auto* view = Object()->GetComponent<Element>();
    // The view stays invisible for a frame until its layout is finished, because the sweep below
    // starts from its width and the unfinished layout should not be seen.
    view->SetAlpha(0);
    co_await EndOfFrame();
    Element::FinishLayout(view);
    view->SetAlpha(1);
    StartTask("LeftSize", SweepInLeftPanel(view->Width()));
    _LeftColorFade->FromTo(Qt::white, _LeftPanelColor, 1);
    _ItemListView->SetAlpha(0);
    _RightPanel->SetAlpha(0);
    _BottomPanel->SetAlpha(0);
    // The delays are set against the half-second sweep: the right and bottom panels start at 0.4
    // seconds, shortly before it ends, and the list at 0.6, just after it, to be fully visible at
    // 0.85.
    StartTask("ListFade", Fade(_ItemListView, 1, 0.25f, 0.6f));
    StartTask("RightFade", Fade(_RightPanel, 1, 0.25f, 0.4f));
    StartTask("BottomFade", Fade(_BottomPanel, 1, 0.25f, 0.4f));
    // Each opening goes back to the default preset, and the event this raises lets the listener
    // turn the camera to match.
    SelectCamera(_DefaultCameraPreset);
}

/// The panel narrows from the whole screen to its own width while its content is still faded out.
Task ReviewViewComponent::SweepInLeftPanel(float aFromWidth) {
    co_await Animate(0.5f, [this, aFromWidth](float aFraction) {
        _LeftPanel->setWidth(
            Lerp(aFromWidth, LEFT_PANEL_WIDTH, Easing::Interpolate(aFraction, Functions::QuadraticEaseOut)));
    });
}

// Closes the feedback directly, without the fades of HideFeedback, as the whole screen goes at
// once. With the flag reset, a later HideFeedback returns early.
void ReviewViewComponent::Hide() {
    ClearFeedbackItems();
    _FeedbackView->SetActive(false);
    _IsFeedbackShown = false;
    Object()->SetActive(false);
}

// Every button is set, so the one chosen before is reset in the same pass. Presets are compared as
// text: "90" and "90.0" are different ones.
void ReviewViewComponent::SelectCamera(const QString& aPreset) {
    for (CameraButtonComponent* camera : _CameraButtons)
        camera->SetActiveState(camera->Preset == aPreset);
    OnChangeCamera(aPreset);
}

// Another status gives an empty address, and the callers treat that differently: list entries and
// the feedback title hide their icon, while AddFeedbackItem falls back to the approved picture.
QUrl ReviewViewComponent::StatusPicture(const QString& aStatus) const {
    if (aStatus == SessionItemStatus::APPROVED)
        return _ApprovedTexture;
    if (aStatus == SessionItemStatus::APPROVED_W_CHANGES)
        return _ChangesTexture;
    if (aStatus == SessionItemStatus::REJECTED)
        return _RejectedTexture;
    return {};
}

void ReviewViewComponent::AddReviewItem(const QString& aId, const QString& aLabel, int aFeedbackCount,
                                        const QString& aStatus) {
    auto* entry = Scene::Instantiate<ReviewItemComponent>(_ReviewItemTemplate, _ReviewItemListContainer);
    // The id is captured by copy, because the parameter refers to a string of the caller that may
    // be gone when the click comes.
    entry->OnClick.Add(this, [this, aId] { OnReviewItemClicked(aId); });
    entry->OnFeedbackClick.Add(this, [this, aId] { OnViewFeedbackClicked(aId); });
    entry->SetActive(true);
    entry->Label->SetText(aLabel);
    entry->SID = aId;
    entry->SetName("Item-" + aId);
    // The label below gets its "0" even when the icon is hidden.
    entry->FeedbackIcon->SetActive(aFeedbackCount > 0);
    entry->FeedbackLabel->SetText(QString::number(aFeedbackCount));
    const QUrl picture = StatusPicture(aStatus);
    entry->StatusIcon->SetActive(!picture.isEmpty());
    entry->StatusIcon->SetSource(picture);
    _ReviewItems.push_back(entry);
}

void ReviewViewComponent::ClearReviewItems() {
    // The member is emptied before the entries are destroyed, so nothing reached from Destroy can
    // find a dying entry in it.
    for (ReviewItemComponent* entry : std::exchange(_ReviewItems, {}))
        entry->Destroy();
}

void ReviewViewComponent::SetActiveReviewItemButton(const QString& aId) {
    for (ReviewItemComponent* entry : _ReviewItems)
        entry->SetSelected(entry->SID == aId);
}

void ReviewViewComponent::SetFeedbackViewStatusIcon(const QString& aStatus) {
    const QUrl picture = StatusPicture(aStatus);
    _FeedbackViewStatusIcon->SetActive(!picture.isEmpty());
    _FeedbackViewStatusIcon->SetSource(picture);
}

void ReviewViewComponent::AddFeedbackItem(const QString& aStatus, const QString& aItemNumber, const QString& aReviewer,
                                          const QString& aDate, const QString& aComment, const QString& aImageUrl,
                                          const QString& aRefImageUrl) {
    auto* entry = Scene::Instantiate<FeedbackItemComponent>(_FeedbackItemTemplate, _FeedbackItemListContainer);
    entry->SetActive(true);
    const QUrl picture = StatusPicture(aStatus);
    entry->StatusIcon->SetSource(picture.isEmpty() ? _ApprovedTexture : picture);
    entry->ItemNumber->SetText(aItemNumber);
    entry->Reviewer->SetText("Reviewer: " + aReviewer);
    entry->Date->SetText("Date: " + aDate);
    entry->Comment->SetText(aComment);
    entry->ImageUrl = aImageUrl;
    entry->RefImageUrl = aRefImageUrl;
    // The element for the reference picture is hidden when there is none to load.
    entry->RefImage->SetActive(!aRefImageUrl.isEmpty());
    _FeedbackItems.push_back(entry);
}

void ReviewViewComponent::ClearFeedbackItems() {
    // The loader keeps entry pointers across frames, so it has to stop before the entries are
    // destroyed.
    StopTask("Pictures");
    for (FeedbackItemComponent* entry : std::exchange(_FeedbackItems, {}))
        entry->Destroy();
}

void ReviewViewComponent::ShowFeedback() {
    _FeedbackView->SetActive(true);
    // Undoes the input block that HideFeedback leaves behind.
    _FeedbackView->SetAcceptsInput(true);
    _FeedbackView->SetAlpha(0);
    StartTask("ListFade", Fade(_ItemListView, 0, 0.25f));
    // The feedback starts to appear at 0.2 seconds, when the 0.25-second fade of the list is
    // nearly over.
    StartTask("FeedbackFade", Fade(_FeedbackView, 1, 0.25f, 0.2f));
    _IsFeedbackShown = true;
    StartTask("Pictures", LoadFeedbackPictures());
}

void ReviewViewComponent::HideFeedback() {
    // A call while no feedback is shown does nothing, so RefreshList can call this each time
    // without restarting the fades.
    if (!std::exchange(_IsFeedbackShown, false))
        return;
    StopTask("Pictures");
    _FeedbackView->SetAcceptsInput(false);
    StartTask("FeedbackFade", Fade(_FeedbackView, 0, 0.25f));
    // The view is passed as a parameter and not captured: a coroutine keeps its parameters in its
    // frame, whereas captures would vanish with the temporary lambda at the end of this statement.
    StartTask("ListFade", [](ReviewViewComponent* aView) -> Task {
        co_await Fade(aView->_ItemListView, 1, 0.25f, 0.2f, Functions::QuadraticEaseOut);
        // About 0.45 seconds have passed by now and the feedback's own 0.25-second fade has run,
        // so the entries do not vanish while still visible.
        aView->ClearFeedbackItems();
        aView->_FeedbackView->SetActive(false);
    }(this));
}

Task ReviewViewComponent::LoadFeedbackPictures() {
    co_await EndOfFrame();
    // The loop runs over a copy, since the member may change while the coroutine waits between
    // frames.
    for (FeedbackItemComponent* entry : std::vector(_FeedbackItems)) {
        if (!entry->ImageUrl.isEmpty())
            Utils::LoadTextureUtils::LoadImage(entry->ImageUrl, entry->Image, true);
        if (!entry->RefImageUrl.isEmpty())
            Utils::LoadTextureUtils::LoadImage(entry->RefImageUrl, entry->RefImage, true);
        // One entry per frame, which spreads the start of the loads over a long list.
        co_await EndOfFrame();
    }
}

void ReviewViewComponent::UpdateApprovedWithChangesButtonLabel(bool aIsCurrent) {
    SetDecisionLabel(_ApproveChangesButton, aIsCurrent ? "Add more feedback" : "Approve with changes", aIsCurrent);
}

void ReviewViewComponent::UpdateRejectedButtonLabel(bool aIsCurrent) {
    SetDecisionLabel(_RejectButton, aIsCurrent ? "Add more feedback" : "Reject", aIsCurrent);
}

void ReviewViewComponent::SetDecisionLabel(Button* aButton, const QString& aText, bool aOutlined) {
    aButton->SetSelected(aOutlined);
    // The outline is set each time, but an unchanged caption needs no new layout.
    if (CaptionOf(aButton) == aText)
        return;
    SetCaption(aButton, aText);
    StartTask("Remeasure", RemeasureDecisions());
}

/// A caption of another length lays the row of decisions out again.
Task ReviewViewComponent::RemeasureDecisions() {
    // Waiting for the end of the frame lets captions changed in the same pass be measured
    // together.
    co_await EndOfFrame();
    Element::FinishLayout(_BottomPanel);
}

void ReviewViewComponent::ToggleLeftPanel() {
    _IsLeftPanelActive = !_IsLeftPanelActive;
    const bool open = _IsLeftPanelActive;
    StartTask("LeftPanel", Slide(_LeftPanel, {open ? 0 : -LEFT_PANEL_WIDTH, 0}, 0.4f,
                                 static_cast<int>(Functions::QuadraticEaseOut)));
    StartTask("BottomPanel", Slide(_BottomPanel, {open ? LEFT_PANEL_WIDTH / 2 : 0, 0}, 0.5f,
                                   static_cast<int>(Functions::CubicEaseOut)));
    // The angle is read now, so the icon turns from where it stands, even partway through an
    // earlier turn. It rests at 0 degrees when open and 90 when closed.
    const float fromAngle = _LeftPanelToggleIcon->Angle();
    StartTask("Toggle", [](Element* aIcon, float aFrom, float aTo) -> Task {
        co_await Seconds(0.15f);
        co_await Animate(0.15f, [=](float aFraction) {
            aIcon->SetAngle(Lerp(aFrom, aTo, Easing::Interpolate(aFraction, Functions::QuadraticEaseOut)));
        });
    }(_LeftPanelToggleIcon, fromAngle, open ? 0.0f : 90.0f));
    SetCaption(_LeftPanelToggleButton, open ? "close" : "open");
    if (open)
        OnMenuOpen();
    else
        OnMenuClose();
    UpdateTopPanel();
}

// The top panel is visible only while the left one is closed. Hiding it switches it off after the
// fade, and one that is already off, as in Awake, needs no fade.
void ReviewViewComponent::UpdateTopPanel() {
    if (!_TopPanel)
        return;
    if (!_IsLeftPanelActive) {
        _TopPanel->SetActive(true);
        StartTask("TopFade", Fade(_TopPanel, 1, 0.2f));
    } else if (_TopPanel->IsActive()) {
        StartTask("TopFade", [](Element* aPanel) -> Task {
            co_await Fade(aPanel, 0, 0.2f);
            aPanel->SetActive(false);
        }(_TopPanel));
    }
}

Task ReviewViewComponent::Slide(Element* aElement, Vector2 aTo, float aDuration, int aEase) {
    // Starting from the present offset lets a slide be reversed midway without a jump.
    const Vector2 from = aElement->Offset();
    co_await Animate(aDuration, [=](float aFraction) {
        aElement->SetOffset(Lerp(from, aTo, Easing::Interpolate(aFraction, static_cast<Functions>(aEase))));
    });
}

Task ReviewViewComponent::Fade(Element* aElement, float aTo, float aDuration, float aDelay, Functions aEase) {
    if (aDelay > 0)
        co_await Seconds(aDelay);
    // The alpha is read after the delay, so the fade starts from whatever other animations have
    // left by then.
    const float from = aElement->Alpha();
    co_await Animate(aDuration, [=](float aFraction) {
        aElement->SetAlpha(Lerp(from, aTo, Easing::Interpolate(aFraction, aEase)));
    });
}

} // namespace Orvex::ReviewTool::View::Components
