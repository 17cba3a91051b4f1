#pragma once

#include "baselib/tweens/CanvasGroupAlphaTweenComponent.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/TextElement.h"
#include "reviewtool/annotations/AnnotationIcon.h"
#include "reviewtool/shell/IViewComponent.h"

#include <QQmlComponent>

namespace Orvex::ReviewTool::View::Components {

/// The annotation dialog: a still of the 3D view to draw arrows and circles on, a comment, an optional reference
/// picture, and a bar to page through the item's earlier feedback.
class AnnotationViewComponent : public Orvex::Behaviour, public IViewComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* reviewerLabel MEMBER _ReviewerLabel)
    Q_PROPERTY(Orvex::TextElement* dateLabel MEMBER _DateLabel)
    Q_PROPERTY(Orvex::TextElement* numAnnotationsLabel MEMBER _NumAnnotationsLabel)
    Q_PROPERTY(Orvex::TextElement* currentAnnotationLabel MEMBER _CurrentAnnotationLabel)
    Q_PROPERTY(Orvex::Element* snapshotContainer MEMBER _SnapshotContainer)
    /// What the container shows where the snapshot leaves room.
    Q_PROPERTY(Orvex::Graphic* snapshotBackground MEMBER _SnapshotBackground)
    Q_PROPERTY(Orvex::ImageElement* snapshot MEMBER _Snapshot)
    Q_PROPERTY(Orvex::PointerArea* snapshotPointer MEMBER _SnapshotPointer)
    Q_PROPERTY(Orvex::ImageElement* uploadedImage MEMBER UploadedImage)
    Q_PROPERTY(Orvex::ImageElement* feedbackImage MEMBER FeedbackImage)
    Q_PROPERTY(Orvex::Element* toolBox MEMBER _ToolBox)
    Q_PROPERTY(QQmlComponent* circleIconTemplate MEMBER _CircleIconTemplate)
    Q_PROPERTY(QQmlComponent* arrowIconTemplate MEMBER _ArrowIconTemplate)
    Q_PROPERTY(Orvex::Element* topNavigation MEMBER _TopNavigation)
    /// A Qt Quick text editor.
    Q_PROPERTY(QQuickItem* comments MEMBER _Comments)
    Q_PROPERTY(Orvex::Button* arrowButton MEMBER _ArrowButton)
    Q_PROPERTY(Orvex::Button* circleButton MEMBER _CircleButton)
    Q_PROPERTY(Orvex::Button* uploadButton MEMBER _UploadButton)
    Q_PROPERTY(Orvex::Button* deleteButton MEMBER _DeleteButton)
    Q_PROPERTY(Orvex::Button* cancelButton MEMBER _CancelButton)
    Q_PROPERTY(Orvex::Button* submitButton MEMBER _SubmitButton)
    Q_PROPERTY(Orvex::Button* nextFeedbackButton MEMBER _NextFeedbackButton)
    Q_PROPERTY(Orvex::Button* previousFeedbackButton MEMBER _PreviousFeedbackButton)
    /// The desktop's file dialog, where there is one.
    Q_PROPERTY(QObject* filePicker MEMBER FilePicker)

public:
    using IconType = AnnotationIcon::IconType;

    Event<> OnCancel;
    /// The annotated picture, the reference picture or a null one, and the comment.
    Event<const QImage&, const QImage&, const QString&> OnSubmit;
    Event<> OnUpload;
    Event<> OnNoCommentEntered;
    Event<> OnNextFeedback;
    Event<> OnPreviousFeedback;

    ImageElement* UploadedImage = nullptr;
    ImageElement* FeedbackImage = nullptr;
    QObject* FilePicker = nullptr;

    void Show() override;
    void Hide() override;
    void ClearData();

    void HasPreviousFeedback(bool aHas) { _TopNavigation->SetActive(aHas); }
    void SetReviewerLabel(const QString& aText) { _ReviewerLabel->SetText(aText); }
    void SetDateLabel(const QString& aText) { _DateLabel->SetText(aText); }
    void SetNumAnnotationsLabel(const QString& aText) { _NumAnnotationsLabel->SetText(aText); }
    void SetCurrentAnnotationLabel(const QString& aText) { _CurrentAnnotationLabel->SetText(aText); }
    void SetToolboxActive(bool aActive) { _ToolBox->SetActive(aActive); }
    void SetCancelButtonActive(bool aActive) { _CancelButton->SetActive(aActive); }
    /// Keeps an unsent comment of more than two characters while earlier feedback is shown.
    void SetCommentsEditable(bool aEditable);
    void SetSubmitButtonText(const QString& aText);
    void SetFeedbackComment(const QString& aText) { _Comments->setProperty("text", aText); }
    void SetFeedbackImageActive(bool aActive);
    /// A picture is remembered; none brings back a remembered one, once.
    void SetReferenceImage(const QImage& aPicture);

    QString CommentText() const { return _Comments->property("text").toString(); }
    IconType CurrentIconType() const { return _CurrentIconType; }
    void SetCurrentIconType(IconType aType);
    AnnotationIcon* CurrentIcon() const { return _CurrentIcon; }
    const std::vector<AnnotationIcon*>& AnnotationIcons() const { return _AnnotationIcons; }

    /// The snapshot with its marks, as the dialog shows them, at the window's size. Without a snapshot the marks stand
    /// on the container's background alone.
    QImage GenerateAnnotatedSnapshot() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void TakeSnapshot();
    void SetCurrentIcon(AnnotationIcon* aIcon);
    void ToggleTool(IconType aType);
    void HandlePointerDown(Vector2 aPosition);
    void HandlePointerMove(Vector2 aPosition);
    void DeleteCurrentIcon();
    void Submit();
    Task Pulse(AnnotationIcon* aIcon);

    TextElement* _ReviewerLabel = nullptr;
    TextElement* _DateLabel = nullptr;
    TextElement* _NumAnnotationsLabel = nullptr;
    TextElement* _CurrentAnnotationLabel = nullptr;
    Element* _SnapshotContainer = nullptr;
    Graphic* _SnapshotBackground = nullptr;
    ImageElement* _Snapshot = nullptr;
    PointerArea* _SnapshotPointer = nullptr;
    Element* _ToolBox = nullptr;
    QQmlComponent* _CircleIconTemplate = nullptr;
    QQmlComponent* _ArrowIconTemplate = nullptr;
    Element* _TopNavigation = nullptr;
    QQuickItem* _Comments = nullptr;
    Button* _ArrowButton = nullptr;
    Button* _CircleButton = nullptr;
    Button* _UploadButton = nullptr;
    Button* _DeleteButton = nullptr;
    Button* _CancelButton = nullptr;
    Button* _SubmitButton = nullptr;
    Button* _NextFeedbackButton = nullptr;
    Button* _PreviousFeedbackButton = nullptr;

    CanvasGroupAlphaTweenComponent* _AlphaFade = nullptr;
    std::vector<AnnotationIcon*> _AnnotationIcons;
    QPointer<AnnotationIcon> _CurrentIcon;
    IconType _CurrentIconType = IconType::None;
    QImage _SnapshotPicture;
    QImage _ReferencePicture;
    QImage _PreviousTexture;
    QString _PreviousComments;
    bool _HasComments = false;
    bool _IsEditable = true;
};

} // namespace Orvex::ReviewTool::View::Components
