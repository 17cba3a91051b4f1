/*
 * Holds the annotation dialog's widgets, the frozen snapshot of the scene and the marks drawn on
 * it. A press on the snapshot creates a mark of the chosen type and dragging turns and scales it;
 * with no tool chosen, a click on a mark selects it for deletion. SetCurrentIconType and
 * SetCurrentIcon keep the buttons, the pulsing and the marks' input in step, so changes of tool or
 * selection should go through them. Submit draws the marks again into a picture of the window's
 * size and hands it to the listeners with the reference picture and the comment.
 */
#include "reviewtool/annotations/AnnotationViewComponent.h"

#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "reviewtool/annotations/StageExtensions.h"
#include "showroom/image/SceneImageContainer.h"

#include <QPainter>

namespace Orvex::ReviewTool::View::Components {

namespace {

// Reached after a drag of 200 units, at 0.01 for each unit.
constexpr float MAX_MARK_SCALE = 2;
constexpr char PULSE[] = "Pulse";

// A button without a child named Text is left as it is.
void SetCaption(Button* aButton, const QString& aText) {
    if (auto* caption = aButton->Find<TextElement>("Text"))
        caption->SetText(aText);
}

} // namespace

void AnnotationViewComponent::Awake() {
    // Show and Hide depend on the fade, so it is added if the object has none.
    _AlphaFade = GetComponent<CanvasGroupAlphaTweenComponent>();
    if (!_AlphaFade)
        _AlphaFade = Object()->AddComponent<CanvasGroupAlphaTweenComponent>();
    _ArrowButton->OnClick.Add(this, [this] { ToggleTool(IconType::Arrow); });
    _CircleButton->OnClick.Add(this, [this] { ToggleTool(IconType::Circle); });
    _UploadButton->OnClick.Add(this, [this] {
        SetCurrentIconType(IconType::None);
        OnUpload();
    });
    _DeleteButton->OnClick.Add(this, &AnnotationViewComponent::DeleteCurrentIcon);
    _CancelButton->OnClick.Add(this, [this] { OnCancel(); });
    _SubmitButton->OnClick.Add(this, &AnnotationViewComponent::Submit);
    _NextFeedbackButton->OnClick.Add(this, [this] { OnNextFeedback(); });
    _PreviousFeedbackButton->OnClick.Add(this, [this] { OnPreviousFeedback(); });
    _SnapshotPointer->OnPress.Add(this, &AnnotationViewComponent::HandlePointerDown);
    _SnapshotPointer->OnDrag.Add(this, &AnnotationViewComponent::HandlePointerMove);
    // Puts the tool buttons and the delete button into their idle state.
    SetCurrentIconType(IconType::None);
}

void AnnotationViewComponent::Update() {
    // Typing a comment ends the drawing.
    if (_CurrentIcon && _CurrentIconType != IconType::None && _Comments->hasActiveFocus()) {
        // Pulsing stops here, and with no tool left the marks can be clicked again.
        SetCurrentIcon(nullptr);
        SetCurrentIconType(IconType::None);
    }
}

void AnnotationViewComponent::Show() {
    // Active before the fade, which starts from fully transparent.
    Object()->SetActive(true);
    _AlphaFade->FromTo(0, 1, 0.25f);
    TakeSnapshot();
}

void AnnotationViewComponent::Hide() {
    // Deactivating and clearing wait for the end of the fade, so the content stays in view while
    // it disappears.
    _AlphaFade->To(0, 0.25f, {.Callback = [this] {
                       Object()->SetActive(false);
                       ClearData();
                   }});
}

void AnnotationViewComponent::TakeSnapshot() {
    const auto* container = Scene::FindOfType<Mediators::SceneImageContainer>();
    const auto texture = container && container->SceneImage() ? container->SceneImage()->Texture() : nullptr;
    // Without a scene texture the dialog opens with an empty snapshot, and the annotated picture
    // then has only the background and the marks.
    if (!texture) {
        _SnapshotPicture = {};
        _Snapshot->SetPicture({});
        return;
    }
    // The bike is drawn over the backdrop, as the screen shows it.
    QImage picture = container->PaintBackdrop(texture->Size()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.drawImage(0, 0, texture->ReadPixels());
    // The painter has to let go of the image before it is converted. The result drops the alpha
    // channel, as the backdrop lies under the whole picture.
    painter.end();
    _SnapshotPicture = picture.convertToFormat(QImage::Format_RGB32);
    _Snapshot->SetPicture(_SnapshotPicture);
    Utils::StageExtensions::SizeToParent(*_Snapshot, 0);
}

// Maps the snapshot container onto the window with one factor for both axes, then draws the
// snapshot and each mark with its own position, angle and scale. Marks are painted afresh, so a
// pulsing mark comes out at full strength.
QImage AnnotationViewComponent::GenerateAnnotatedSnapshot() const {
    // The container as it is drawn, centred and enlarged to the window's width.
    QImage picture(Screen::Width(), Screen::Height(), QImage::Format_RGB32);
    picture.fill(_SnapshotBackground ? _SnapshotBackground->Color() : Qt::black);
    // Guards the division below. The result is then the bare background.
    if (_SnapshotContainer->Width() <= 0)
        return picture;
    // A container 960 wide in a window 1920 wide gives 2 pixels per unit. Height uses the same
    // factor, so whatever goes beyond the window is cut off.
    const qreal toPixels = picture.width() / _SnapshotContainer->Width();
    const QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (!_SnapshotPicture.isNull()) {
        // Item coordinates start at the container's top left corner, so the container's centre is
        // subtracted before scaling.
        const QRectF snapshot = _Snapshot->mapRectToItem(_SnapshotContainer, _Snapshot->boundingRect());
        const QPointF containerCentre(_SnapshotContainer->Width() / 2.0, _SnapshotContainer->Height() / 2.0);
        painter.drawImage(
            QRectF(centre + (snapshot.topLeft() - containerCentre) * toPixels, snapshot.size() * toPixels),
            _SnapshotPicture);
    }
    for (const AnnotationIcon* icon : _AnnotationIcons) {
        // From the container's y-up local point to the picture's y-down pixels.
        const Vector2 local = _SnapshotContainer->ScreenToLocal(icon->LocalToScreen({0, 0}));
        painter.save();
        painter.translate(centre.x() + local.x * toPixels, centre.y() - local.y * toPixels);
        // The sign turns because angles run counterclockwise with y up, while QPainter rotates
        // clockwise with y down.
        painter.rotate(-icon->Angle());
        painter.scale(toPixels * icon->LocalScale().x, toPixels * icon->LocalScale().y);
        // Moves the pivot to the origin, counting its y from the bottom. For an arrow of 100 by
        // 100 with the pivot at (1, 0.5) this is (-100, -50), which puts the head's end on the
        // pressed point.
        painter.translate(-icon->Pivot().x * icon->Width(), -(1 - icon->Pivot().y) * icon->Height());
        AnnotationIcon::Paint(painter, icon->Type(), QSizeF(icon->Width(), icon->Height()));
        painter.restore();
    }
    return picture;
}

void AnnotationViewComponent::ClearData() {
    // The list is emptied before the marks are destroyed, so the calls below, which walk through
    // it, don't meet them again.
    for (AnnotationIcon* icon : std::exchange(_AnnotationIcons, {}))
        icon->Destroy();
    SetCurrentIcon(nullptr);
    SetCurrentIconType(IconType::None);
    _Comments->setProperty("text", QString());
    _PreviousTexture = {};
    _PreviousComments.clear();
    _ReferencePicture = {};
    UploadedImage->SetPicture({});
    _Snapshot->SetPicture({});
}

void AnnotationViewComponent::ToggleTool(IconType aType) {
    SetCurrentIconType(_CurrentIconType == aType ? IconType::None : aType);
}

// Drops the selection as well, so a mark drawn with the former tool no longer follows the pointer.
void AnnotationViewComponent::SetCurrentIconType(IconType aType) {
    SetCurrentIcon(nullptr);
    _CurrentIconType = aType;
    _ArrowButton->SetSelected(aType == IconType::Arrow);
    _CircleButton->SetSelected(aType == IconType::Circle);
    // While a tool is chosen the marks ignore input, so they can't be picked and a press on one
    // can start a new mark.
    for (AnnotationIcon* icon : _AnnotationIcons)
        icon->SetAcceptsInput(aType == IconType::None);
}

void AnnotationViewComponent::SetCurrentIcon(AnnotationIcon* aIcon) {
    // The old pulse must end before the alpha is reset, or it would go on changing it. It can stop
    // at any strength, hence the reset to 1.
    StopTask(PULSE);
    for (AnnotationIcon* icon : _AnnotationIcons)
        icon->SetAlpha(1);
    _CurrentIcon = aIcon;
    if (aIcon)
        StartTask(PULSE, Pulse(aIcon));
    _DeleteButton->SetActive(aIcon != nullptr);
}

// Fades from 1 to 0 in 0.4 seconds and back in the next 0.4, without end, until SetCurrentIcon
// stops the task. The QPointer covers a mark destroyed in the meantime.
Task AnnotationViewComponent::Pulse(AnnotationIcon* aIcon) {
    QPointer<AnnotationIcon> icon = aIcon;
    for (float to = 0;; to = 1 - to) {
        const float from = 1 - to;
        co_await Animate(0.4f, [icon, from, to](float aFraction) {
            if (icon)
                icon->SetAlpha(Lerp(from, to, aFraction));
        });
    }
}

void AnnotationViewComponent::HandlePointerDown(Vector2 aPosition) {
    if (_CurrentIconType == IconType::None)
        return;
    QQmlComponent* iconTemplate = _CurrentIconType == IconType::Arrow ? _ArrowIconTemplate : _CircleIconTemplate;
    auto* icon = Scene::Instantiate<AnnotationIcon>(iconTemplate, _SnapshotContainer);
    _AnnotationIcons.push_back(icon);
    icon->SetAcceptsInput(false);
    icon->OnIconSelected.Add(this, [this](AnnotationIcon* aIcon) {
        // Tested at the time of the click, since the tool may have changed since the mark was
        // made.
        if (_CurrentIconType == IconType::None)
            SetCurrentIcon(aIcon);
    });
    // Kept in the container's coordinates, the same ones in which HandlePointerMove measures the
    // drag.
    icon->StartPosition = _SnapshotContainer->ScreenToLocal(aPosition);
    icon->SetAnchoredPosition(icon->StartPosition);
    // Starts at nothing and grows with the drag.
    icon->SetLocalScale(Vector2(0));
    icon->SetActive(true);
    SetCurrentIcon(icon);
}

// Sizes the current mark by the distance from the pressed point. A drag of (30, 40) is 50 long and
// gives scale 0.5. An arrow gets 53 - 180 = -127 degrees, so its head stays at the pressed point
// and its tail follows the pointer.
void AnnotationViewComponent::HandlePointerMove(Vector2 aPosition) {
    if (!_CurrentIcon || _CurrentIconType == IconType::None)
        return;
    const Vector2 point = _SnapshotContainer->ScreenToLocal(aPosition);
    const Vector2 drag = point - _CurrentIcon->StartPosition;
    if (_CurrentIcon->Type() == IconType::Arrow)
        _CurrentIcon->SetAngle(glm::degrees(std::atan2(drag.y, drag.x)) - 180);
    _CurrentIcon->SetLocalScale(Vector2(std::min(glm::length(drag) * 0.01f, MAX_MARK_SCALE)));
}

void AnnotationViewComponent::DeleteCurrentIcon() {
    // Kept in a local, because SetCurrentIconType clears _CurrentIcon before the mark is
    // destroyed.
    AnnotationIcon* icon = _CurrentIcon;
    if (!icon)
        return;
    std::erase(_AnnotationIcons, icon);
    SetCurrentIconType(IconType::None);
    icon->Destroy();
}

void AnnotationViewComponent::Submit() {
    SetCurrentIcon(nullptr);
    // One character is refused and two are enough.
    if (CommentText().size() < 2) {
        OnNoCommentEntered();
        return;
    }
    OnSubmit(GenerateAnnotatedSnapshot(), _ReferencePicture, CommentText());
}

// Swaps the one text field between the user's draft and the earlier feedback. On leaving edit mode
// a draft of more than two characters is put into _PreviousComments, and on return it is written
// back.
void AnnotationViewComponent::SetCommentsEditable(bool aEditable) {
    // Looks at the old _IsEditable, so it has to come before the assignment. Text shown in
    // read-only mode is thereby not taken for a draft.
    if (_IsEditable && CommentText().size() > 2)
        _HasComments = true;
    _IsEditable = aEditable;
    _Comments->setProperty("readOnly", !aEditable);
    if (aEditable) {
        _Comments->setProperty("text", _PreviousComments);
        _HasComments = false;
        _PreviousComments.clear();
    } else if (_PreviousComments.isEmpty() && _HasComments) {
        _PreviousComments = CommentText();
    }
}

void AnnotationViewComponent::SetSubmitButtonText(const QString& aText) {
    SetCaption(_SubmitButton, aText);
}

void AnnotationViewComponent::SetFeedbackImageActive(bool aActive) {
    FeedbackImage->SetActive(aActive);
    // Placed above the container, so it covers the snapshot and its marks without removing them.
    if (aActive)
        FeedbackImage->stackAfter(_SnapshotContainer);
    if (!aActive)
        FeedbackImage->SetPicture({});
}

void AnnotationViewComponent::SetReferenceImage(const QImage& aPicture) {
    if (!aPicture.isNull())
        _PreviousTexture = aPicture;
    const QImage shown = aPicture.isNull() ? std::exchange(_PreviousTexture, {}) : aPicture;
    // This is what Submit sends. Paging writes to UploadedImage directly and leaves this one
    // alone.
    _ReferencePicture = shown;
    UploadedImage->SetPicture(shown);
}

} // namespace Orvex::ReviewTool::View::Components
