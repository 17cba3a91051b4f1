/*
 * Runs the annotation dialog in two modes that share one view: writing a new annotation, and
 * reading the current item's earlier ones. _FeedbackIndex says where the user is, with the values
 * below the number of stored annotations standing for those and the number itself for the new one.
 * Submitting goes from the view through a confirmation question to REQUEST_ADD_ANNOTATION, and the
 * dialog closes when ANNOTATION_CREATED comes back. While it is open the camera is held still.
 */
#include "reviewtool/annotations/AnnotationMediator.h"

#include "core/notes/OrvexBikesNotes.h"
#include "platform/async/Worker.h"
#include "platform/media/Pictures.h"
#include "platform/storage/Files.h"
#include "reviewtool/annotations/AnnotationsProxy.h"
#include "reviewtool/client/LoadTextureUtils.h"
#include "reviewtool/client/ReviewManagementProxy.h"
#include "reviewtool/interface/DialogMediator.h"
#include "reviewtool/interface/DialogVO.h"
#include "reviewtool/interface/OpenFileDialog.h"
#include "reviewtool/records/FormatUtils.h"
#include "reviewtool/view/ViewControllerMediator.h"

#include <QUuid>

namespace Orvex::ReviewTool::View::Mediators {

using namespace Model::VO;
using Bikes::Controller::Notes::OrvexBikesNotes;
using Utils::FormatUtils;

void AnnotationMediator::OnRegister() {
    // Without a view nothing is wired, and HandleNotification stops early too, so the methods
    // below can use _View without a test.
    if (!_View)
        return;
    _View->Object()->SetActive(false);
    _View->OnCancel.Add(this, &AnnotationMediator::Close);
    _View->OnSubmit.Add(this, &AnnotationMediator::HandleSubmit);
    _View->OnUpload.Add(this, &AnnotationMediator::ChooseReferenceImage);
    _View->OnNextFeedback.Add(this, [this] { PageFeedback(1); });
    _View->OnPreviousFeedback.Add(this, [this] { PageFeedback(-1); });
    _View->OnNoCommentEntered.Add(this, [this] {
        SendNotification(Notes::SHOW_DIALOG, DialogVO::Message("Enter Feedback", "Please enter some feedback text"));
    });
}

QStringList AnnotationMediator::ListNotificationInterests() const {
    return BaseMediator::ListNotificationInterests() << Notes::SHOW_ANNOTATIONS_DIALOG << Notes::ANNOTATION_CREATED;
}

void AnnotationMediator::HandleNotification(const Notification& aNotification) {
    BaseMediator::HandleNotification(aNotification);
    if (!_View)
        return;
    if (aNotification.Name() == Notes::SHOW_ANNOTATIONS_DIALOG) {
        ShowNewAnnotation();
    } else if (aNotification.Name() == Notes::ANNOTATION_CREATED && _View->IsActiveAndEnabled()) {
        // Takes down the indicator that the confirmed submit put up. Both use NAME as the key, so
        // they have to agree.
        SendNotification(OrvexBikesNotes::HIDE_ACTIVITY_INDICATOR, QString(NAME));
        Close();
    }
}

// Gives an empty list when no session item is current, which the callers treat like an item
// without feedback.
std::vector<AnnotationPtr> AnnotationMediator::ItemAnnotations(bool aSortDescending) const {
    const SessionItemPtr& item = TheReviewManagementProxy()->CurrentSessionItem();
    return item ? TheAnnotationsProxy()->GetAnnotationsBySessionItemID(item->_id, aSortDescending)
                : std::vector<AnnotationPtr>();
}

// Old data is cleared before the labels are filled, since ClearData would also wipe what the
// dialog is to show.
void AnnotationMediator::ShowNewAnnotation() {
    _View->ClearData();
    FillNewAnnotation();
    _View->Show();
    _IsOpen = true;
    SendNotification(Notes::SET_CAMERA_INTERACTION, false);
}

void AnnotationMediator::FillNewAnnotation() {
    const auto& user = TheReviewManagementProxy()->GetUser();
    const int count = static_cast<int>(ItemAnnotations(true).size());
    // One past the last stored annotation, which marks the new one: with 3 stored, they have the
    // indices 0 to 2 and the new one has 3.
    _FeedbackIndex = count;
    SetAnnotationMode();
    // Has to follow SetAnnotationMode, which switches the button off.
    _View->HasPreviousFeedback(count > 0);
    _View->SetReviewerLabel(user ? user->fullName : QString());
    _View->SetDateLabel(FormatUtils::DateToString(QDateTime::currentDateTime()));
    // The new annotation counts itself, so with 3 stored both labels read 4.
    _View->SetCurrentAnnotationLabel(QString::number(count + 1));
    _View->SetNumAnnotationsLabel(QString::number(count + 1));
}

void AnnotationMediator::SetAnnotationMode() {
    _View->HasPreviousFeedback(false);
    _View->SetToolboxActive(true);
    _View->SetCancelButtonActive(true);
    _View->SetCommentsEditable(true);
    _View->SetFeedbackImageActive(false);
    _View->SetReferenceImage({});
    _View->SetSubmitButtonText("SUBMIT");
    _FeedbackMode = false;
}

// Making the comments read-only is also what lets the view put the user's draft aside, so this
// must run before an earlier comment is written into the field.
void AnnotationMediator::SetFeedbackMode() {
    _View->HasPreviousFeedback(true);
    _View->SetToolboxActive(false);
    _View->SetCancelButtonActive(false);
    _View->SetCommentsEditable(false);
    _View->SetFeedbackImageActive(true);
    _View->SetSubmitButtonText("DONE");
    _FeedbackMode = true;
}

// Moves by one step and stops at both ends. With 3 stored and the new annotation open at 3, a step
// of -1 shows index 2, labelled 3 of 4. From there +1 gives target 3, which is the new annotation
// again. A step of -1 at index 0, or +1 at index 3, ends at the same index and changes nothing.
void AnnotationMediator::PageFeedback(int aStep) {
    const std::vector<AnnotationPtr> annotations = ItemAnnotations(false);
    const int size = static_cast<int>(annotations.size());
    const int target = std::max(_FeedbackIndex + aStep, 0);
    const int index = std::min(target, size);
    if (index == _FeedbackIndex)
        return;
    _FeedbackIndex = index;
    // Past the last stored annotation lies the new one, so the dialog returns to writing.
    if (size == 0 || target >= size) {
        FillNewAnnotation();
        return;
    }
    SetFeedbackMode();
    const AnnotationVO& annotation = *annotations[index];
    _View->SetReviewerLabel(annotation.user);
    _View->SetDateLabel(FormatUtils::DateToString(annotation.date));
    _View->SetFeedbackComment(annotation.comments);
    _View->SetCurrentAnnotationLabel(QString::number(index + 1));
    // Counts the unsent annotation too, so the total stays the same while paging.
    _View->SetNumAnnotationsLabel(QString::number(size + 1));
    // Emptied before the downloads start, so the pictures of the annotation just left don't stand
    // beside this one's text.
    _View->FeedbackImage->SetPicture({});
    _View->UploadedImage->SetPicture({});
    // A picture that arrives after the user has paged on is for another annotation, and is dropped.
    const auto shows = [this, index] { return _View && _FeedbackMode && _FeedbackIndex == index; };
    for (auto [url, image] : {std::pair(annotation.annotatedImageUrl, _View->FeedbackImage),
                              std::pair(annotation.referenceImageUrl, _View->UploadedImage)})
        if (!url.isEmpty())
            TheReviewManagementProxy()->GetPicture(url).Then(Guard([shows, image](const QImage& aPicture) {
                if (shows())
                    image->SetPicture(aPicture);
            }));
}

void AnnotationMediator::HandleSubmit(const QImage& aAnnotated, const QImage& aReference, const QString& aComment) {
    // In this mode the same button reads DONE, and there is nothing to send.
    if (_FeedbackMode)
        return Close();
    Facade& facade = GetFacade();
    // Captures the facade and the submitted values but not this mediator, so the answer to the
    // question works on what was submitted, whatever the dialog shows by then. The mediators and
    // proxies are looked up when the answer comes.
    const auto confirm = facade.Guard([&facade, aAnnotated, aReference, aComment](int) {
        auto* annotation = new AnnotationVO;
        // Owns the object from here on. The raw pointer serves to fill in the fields before the
        // annotation is sent.
        AnnotationPtr shared(annotation);
        auto* client = facade.RetrieveProxy<Model::Proxies::ReviewManagementProxy>();
        annotation->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        annotation->date = QDateTime::currentDateTime();
        // Without a current item the annotation keeps its default itemID.
        if (const SessionItemPtr& item = client->CurrentSessionItem())
            annotation->itemID = item->_id;
        if (auto* view = facade.RetrieveMediator<ViewControllerMediator>(); view && view->Controller())
            if (const auto& pose = view->Controller()->ActiveCameraTransform()) {
                annotation->cameraPosition = pose->Position();
                // glm gives Euler angles in radians, and they are stored in degrees.
                annotation->cameraRotation = glm::degrees(glm::eulerAngles(pose->Rotation()));
                annotation->cameraFOV = pose->FieldOfView();
            }
        annotation->annotatedImage = aAnnotated;
        annotation->referenceImage = aReference;
        annotation->comments = aComment;
        // Read when the user confirms, not when the question is raised.
        annotation->sessionItemStatus = facade.RetrieveProxy<Model::Proxies::AnnotationsProxy>()->CurrentStatus;
        // Goes out before the request, so that the answer to the request finds the indicator
        // already up.
        facade.SendNotification(OrvexBikesNotes::SHOW_ACTIVITY_INDICATOR, QString(NAME));
        facade.SendNotification(Notes::REQUEST_ADD_ANNOTATION, shared);
    });
    SendNotification(Notes::SHOW_DIALOG,
                     DialogVO::Question("Confirm", "Are you sure you want to submit this feedback?", confirm));
}

// Reached from cancel, from DONE and from the stored annotation. _IsOpen falls at once, although
// the view is still fading out.
void AnnotationMediator::Close() {
    _View->Hide();
    _IsOpen = false;
    // A question that is still up keeps the camera still until it is answered.
    if (const auto* dialog = GetFacade().RetrieveMediator<DialogMediator>(); !dialog || !dialog->IsOpen())
        SendNotification(Notes::SET_CAMERA_INTERACTION, true);
}

void AnnotationMediator::ChooseReferenceImage() {
    // The picker is optional, and a view without one only logs a warning.
    if (!_View->FilePicker)
        return qWarning("Image upload feature is not implemented on this platform");
    Components::OpenFileDialog::Show(_View->FilePicker, Guard([this](const QString& aPath) {
                                         // Reading and decoding happen on the worker, and the view
                                         // is touched only in the continuation. The path is
                                         // captured by value because it outlives this callback.
                                         RunOnWorker([aPath] {
                                             return DecodePicture(ReadFile(aPath).value_or(QByteArray()));
                                         }).Then(Guard([this](const QImage& aPicture) {
                                             // Decoding outlasts the picker: by now the dialog may show earlier
                                             // feedback, or be closed, and the picture belongs to neither.
                                             if (_View && _IsOpen && !_FeedbackMode && !aPicture.isNull())
                                                 _View->SetReferenceImage(aPicture);
                                         }));
                                     }));
}

} // namespace Orvex::ReviewTool::View::Mediators
