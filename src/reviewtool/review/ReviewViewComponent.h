/*
 * Declares the review screen as a QML element that sits between the QML layout and the code that
 * drives the review. QML binds the panels, texts, buttons and templates through the properties;
 * outside code then fills in items, feedback and titles through the public methods and hears of
 * the user's actions through the events. The inline setters use the bound elements without a
 * check, so the properties have to be set before the first call. None of the properties has a
 * notify signal, so a QML binding that reads one is not evaluated again when it changes.
 */
#pragma once

#include "baselib/tweens/ImageColorTweenComponent.h"
#include "platform/scene/Behaviour.h"
#include "reviewtool/review/CameraButtonComponent.h"
#include "reviewtool/review/FeedbackItemComponent.h"
#include "reviewtool/review/ReviewItemComponent.h"
#include "reviewtool/shell/IViewComponent.h"

#include <QQmlComponent>
#include <QQmlListProperty>

namespace Orvex::ReviewTool::View::Components {

/// The review screen: the item list on a panel at the left that slides away, the earlier feedback of an item in its
/// place, the camera presets at the right and the three decisions at the bottom.
class ReviewViewComponent : public Orvex::Behaviour, public Orvex::ReviewTool::View::Components::IViewComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Element* topPanel MEMBER _TopPanel)
    Q_PROPERTY(Orvex::TextElement* reviewItemTitle MEMBER _ReviewItemTitle)
    Q_PROPERTY(Orvex::Graphic* leftPanel MEMBER _LeftPanel)
    Q_PROPERTY(Orvex::Element* itemListView MEMBER _ItemListView)
    Q_PROPERTY(Orvex::Element* feedbackView MEMBER _FeedbackView)
    Q_PROPERTY(Orvex::TextElement* feedbackTitle MEMBER _FeedbackTitle)
    Q_PROPERTY(Orvex::ImageElement* feedbackViewStatusIcon MEMBER _FeedbackViewStatusIcon)
    Q_PROPERTY(QQuickItem* reviewItemListContainer MEMBER _ReviewItemListContainer)
    Q_PROPERTY(QQmlComponent* reviewItemTemplate MEMBER _ReviewItemTemplate)
    Q_PROPERTY(QQuickItem* feedbackItemListContainer MEMBER _FeedbackItemListContainer)
    Q_PROPERTY(QQmlComponent* feedbackItemTemplate MEMBER _FeedbackItemTemplate)
    Q_PROPERTY(Orvex::Element* rightPanel MEMBER _RightPanel)
    Q_PROPERTY(Orvex::Element* bottomPanel MEMBER _BottomPanel)
    Q_PROPERTY(Orvex::Button* prevItemButton MEMBER _PrevItemButton)
    Q_PROPERTY(Orvex::Button* nextItemButton MEMBER _NextItemButton)
    Q_PROPERTY(Orvex::Button* leftPanelToggleButton MEMBER _LeftPanelToggleButton)
    Q_PROPERTY(Orvex::Element* leftPanelToggleIcon MEMBER _LeftPanelToggleIcon)
    Q_PROPERTY(Orvex::Button* feedbackBackButton MEMBER _FeedbackBackButton)
    Q_PROPERTY(Orvex::Button* rejectButton MEMBER _RejectButton)
    Q_PROPERTY(Orvex::Button* approveChangesButton MEMBER _ApproveChangesButton)
    Q_PROPERTY(Orvex::Button* approveButton MEMBER _ApproveButton)
    Q_PROPERTY(Orvex::Button* finishButton MEMBER _FinishButton)
    Q_PROPERTY(QUrl approvedTexture MEMBER _ApprovedTexture)
    Q_PROPERTY(QUrl rejectedTexture MEMBER _RejectedTexture)
    Q_PROPERTY(QUrl changesTexture MEMBER _ChangesTexture)
    Q_PROPERTY(QQmlListProperty<Orvex::ReviewTool::View::Components::CameraButtonComponent> cameraButtons READ
                   QmlCameraButtons)
    Q_PROPERTY(QString defaultCameraPreset MEMBER _DefaultCameraPreset)

public:
    // Public, so that code outside the class can lay itself out by the same width.
    static constexpr float LEFT_PANEL_WIDTH = 480;

    // These events pass their text by const reference, so a handler that needs it after it returns
    // has to keep a copy.
    Event<const QString&> OnChangeCamera;
    Event<const QString&> OnReviewItemClicked;
    Event<const QString&> OnViewFeedbackClicked;
    // From here on the events carry no argument: a listener has to know by itself which item is
    // current when, for example, OnApprove fires.
    Event<> OnPrevItem;
    Event<> OnNextItem;
    Event<> OnReject;
    Event<> OnApprove;
    Event<> OnApproveChanges;
    Event<> OnFinish;
    Event<> OnMenuOpen;
    Event<> OnMenuClose;

    // The flag starts as true, so this reports an open menu even before Show() has been called.
    bool MenuOpen() const { return _IsLeftPanelActive; }

    void Show() override;
    void Hide() override;

    // Acts on the bottom panel as a whole and not on its buttons one by one.
    void SetReviewButtonsActive(bool aActive) { _BottomPanel->SetActive(aActive); }
    // Changes only whether the button can be used, where the call above switches a whole element.
    void SetFinishButtonActive(bool aActive) { _FinishButton->SetInteractable(aActive); }
    void AddReviewItem(const QString& aId, const QString& aLabel, int aFeedbackCount, const QString& aStatus);
    void ClearReviewItems();
    void SetActiveReviewItemButton(const QString& aId);
    // This title and the feedback view's title are separate elements, so a text meant for both
    // takes both calls.
    void SetCurrentReviewItemTitle(const QString& aTitle) { _ReviewItemTitle->SetText(aTitle); }
    void SetFeedbackViewItemTitle(const QString& aTitle) { _FeedbackTitle->SetText(aTitle); }
    void SetFeedbackViewStatusIcon(const QString& aStatus);
    void ShowFeedback();
    void HideFeedback();
    void AddFeedbackItem(const QString& aStatus, const QString& aItemNumber, const QString& aReviewer,
                         const QString& aDate, const QString& aComment, const QString& aImageUrl,
                         const QString& aRefImageUrl);
    void ClearFeedbackItems();
    // Only the button's selected state changes here; its text stays as it is.
    void UpdateApprovedButton(bool aOutlined) { _ApproveButton->SetSelected(aOutlined); }
    /// "Add more feedback", outlined, for the decision that was made; "Approve with changes" otherwise.
    void UpdateApprovedWithChangesButtonLabel(bool aIsCurrent);
    void UpdateRejectedButtonLabel(bool aIsCurrent);

    // Both getters return the view's own vector and not a copy. A loop over it must not add or
    // clear items on the way, as that invalidates its iterators.
    const std::vector<ReviewItemComponent*>& ReviewItems() const { return _ReviewItems; }
    const std::vector<FeedbackItemComponent*>& FeedbackItems() const { return _FeedbackItems; }

protected:
    void Awake() override;

private:
    // Hands QML direct access to _CameraButtons, so buttons declared in QML are appended to that
    // very list. The list has to live as long as the property does, which holds because both
    // belong to this object.
    QQmlListProperty<CameraButtonComponent> QmlCameraButtons() { return {this, &_CameraButtons}; }
    QUrl StatusPicture(const QString& aStatus) const;
    void SetDecisionLabel(Button* aButton, const QString& aText, bool aOutlined);
    void ToggleLeftPanel();
    void UpdateTopPanel();
    void SelectCamera(const QString& aPreset);
    Task Appear();
    Task SweepInLeftPanel(float aFromWidth);
    Task LoadFeedbackPictures();
    Task RemeasureDecisions();
    // Slide and Fade are static: they work on the element passed in and cannot reach the view's
    // flags, so a caller has to update those itself.
    static Task Slide(Element* aElement, Vector2 aTo, float aDuration, int aEase);
    // With only a target and a duration the fade has no delay and is linear: Fade(panel, 0, 0.2f)
    // equals Fade(panel, 0, 0.2f, 0, Easing::Functions::Linear).
    static Task Fade(Element* aElement, float aTo, float aDuration, float aDelay = 0,
                     Easing::Functions aEase = Easing::Functions::Linear);

    // The element pointers are null until QML assigns the matching properties, so a constructor
    // cannot use them yet.
    Element* _TopPanel = nullptr;
    TextElement* _ReviewItemTitle = nullptr;
    Graphic* _LeftPanel = nullptr;
    QColor _LeftPanelColor;
    // Has no property, unlike its neighbours, so QML cannot supply it and the class has to set it
    // itself.
    ImageColorTweenComponent* _LeftColorFade = nullptr;
    Element* _ItemListView = nullptr;
    Element* _FeedbackView = nullptr;
    TextElement* _FeedbackTitle = nullptr;
    ImageElement* _FeedbackViewStatusIcon = nullptr;
    QQuickItem* _ReviewItemListContainer = nullptr;
    QQmlComponent* _ReviewItemTemplate = nullptr;
    QQuickItem* _FeedbackItemListContainer = nullptr;
    QQmlComponent* _FeedbackItemTemplate = nullptr;
    Element* _RightPanel = nullptr;
    Element* _BottomPanel = nullptr;
    Button* _PrevItemButton = nullptr;
    Button* _NextItemButton = nullptr;
    Button* _LeftPanelToggleButton = nullptr;
    Element* _LeftPanelToggleIcon = nullptr;
    Button* _FeedbackBackButton = nullptr;
    Button* _RejectButton = nullptr;
    Button* _ApproveChangesButton = nullptr;
    Button* _ApproveButton = nullptr;
    Button* _FinishButton = nullptr;
    // A picture that QML leaves out is an empty URL, not a null pointer.
    QUrl _ApprovedTexture;
    QUrl _RejectedTexture;
    QUrl _ChangesTexture;
    QList<CameraButtonComponent*> _CameraButtons;
    QString _DefaultCameraPreset;

    // Plain pointers: clearing a vector does not destroy the components it points to, so they have
    // to be removed separately.
    std::vector<FeedbackItemComponent*> _FeedbackItems;
    std::vector<ReviewItemComponent*> _ReviewItems;
    // The two flags are independent: one tells whether the panel is out, the other what it holds,
    // so feedback can stay chosen while the panel is closed.
    bool _IsLeftPanelActive = true;
    bool _IsFeedbackShown = false;
};

} // namespace Orvex::ReviewTool::View::Components
