/*
 * Carries a picture from a sharing note to the share proxy. Execute finds the picture by the
 * note's name and passes it to the Share override of the concrete command, which picks the target
 * and the accompanying text. Saving to the photo library is the one command that also checks
 * access first and reports success to the user.
 */
#include "model/sharing/ShareImageCommands.h"

#include "core/notes/OrvexBikesNotes.h"
#include "model/bike/BikeProxy.h"
#include "model/configuration/Config.h"
#include "model/localization/LanguageUtilities.h"
#include "model/sharing/CameraProxy.h"
#include "platform/device/Desktop.h"
#include "platform/storage/Folders.h"

#include <stdexcept>

namespace Orvex::Bikes::Controller::Commands {

using namespace Model::Proxies;
using Model::LanguageUtilities;
using Notes::OrvexBikesNotes;

namespace {

QString ShareText() {
    return LanguageUtilities::GetText("APP_SHARE_FACEBOOK_SHARE", "This is the bike for me!");
}

void ShowSavedNotice(const CameraProxy& aAlerts) {
    aAlerts.ShowAlert(
        LanguageUtilities::GetText("APP_IMAGE_SAVED", "Image Saved"),
        LanguageUtilities::GetText("APP_IMAGE_SAVED_TO_LIBRARY", "The image has been added to the photo library."),
        LanguageUtilities::GetText("APP_IMAGE_SAVED_OK", "OK"));
}

// The dialog's action opens the parent of the Pictures folder, since QFileInfo::path drops the
// last element: "/home/x/Pictures" gives "/home/x". There the folder itself can be selected and
// its permissions changed.
void ShowNoAccess(const CameraProxy& aAlerts) {
    // On a desktop the access is set on the folder, in the file manager.
    const auto showFolder = [] { Desktop::Current().Open(QUrl::fromLocalFile(QFileInfo(Folders::Pictures()).path())); };
    aAlerts.ShowNoAccessDialog(
        LanguageUtilities::GetText("APP_SAVE_PHOTOS", "Save Photos"),
        LanguageUtilities::GetText("APP_SAVE_PHOTOS_DETAIL",
                                   "This feature requires permission to save photos. Accessing the photo library can "
                                   "be allowed in the application Settings."),
        LanguageUtilities::GetText("APP_SAVE_PHOTOS_CANCEL", "Cancel"),
        LanguageUtilities::GetText("APP_SAVE_PHOTOS_SETTINGS", "Open Settings"), showFolder);
}

/// The picture, read through whichever of the sharing notes brought it.
const QByteArray& PictureOf(const Notification& aNotification) {
    // The notes in this list all carry a QByteArray and are told apart by name. A new sharing note
    // must be added here as well, or its command ends in the exception below.
    for (const Note<QByteArray> note :
         {OrvexBikesNotes::SHARE_IMAGE_ON_FACEBOOK, OrvexBikesNotes::SHARE_IMAGE_ON_TWITTER,
          OrvexBikesNotes::SHARE_IMAGE_ON_WHATSAPP, OrvexBikesNotes::SHARE_IMAGE_ON_DEFAULTAPP,
          OrvexBikesNotes::SHARE_IMAGE_BY_EMAIL, OrvexBikesNotes::SAVE_IMAGE_TO_PHOTO_LIBRARY})
        if (aNotification.Name() == note)
            return aNotification.Body(note);
    throw std::logic_error(aNotification.Name().toStdString() + " brings no picture to share");
}

} // namespace

// The share proxy must be registered before any of these notes is sent, because the result is
// dereferenced unchecked.
void ShareImageCommand::Execute(const Notification& aNotification) {
    Share(*RetrieveProxy<ShareProxy>(), PictureOf(aNotification));
}

QString ShareImageCommand::HashTag() const {
    // Without a current bike the tag is looked up for an empty model name.
    const auto bike = RetrieveProxy<BikeProxy>()->Bike();
    return Bikes::Configuration::Config::GetShareHashTag(bike ? bike->Model : QString());
}

void ShareImageOnFacebookCommand::Share(ShareProxy& aSharing, const QByteArray& aPicture) {
    aSharing.ShareImageOnFacebook(aPicture);
}

void ShareImageOnTwitterCommand::Share(ShareProxy& aSharing, const QByteArray& aPicture) {
    aSharing.ShareImageOnTwitter(HashTag(), aPicture);
}

void ShareImageOnWhatsAppCommand::Share(ShareProxy& aSharing, const QByteArray& aPicture) {
    aSharing.ShareImageOnWhatsApp(HashTag(), aPicture);
}

void ShareImageOnDefaultAppCommand::Share(ShareProxy& aSharing, const QByteArray& aPicture) {
    aSharing.ShareImageOnDefaultApp(ShareText(), aPicture);
}

// The share text becomes the subject of the mail and the body stays empty.
void ShareImageByEmailCommand::Share(ShareProxy& aSharing, const QByteArray& aPicture) {
    aSharing.ShareByEmail(ShareText(), {}, aPicture);
}

// There are three outcomes: no access opens the dialog and writes nothing, success shows the
// notice, and a failed save adds nothing here because ShareProxy has already sent the error
// notification.
void SaveImageToPhotoLibraryCommand::Share(ShareProxy& aSharing, const QByteArray& aPicture) {
    const CameraProxy& alerts = *RetrieveProxy<CameraProxy>();
    if (!aSharing.HasAccessToPhotoLibrary())
        ShowNoAccess(alerts);
    else if (aSharing.SaveImageToPhotoLibrary(aPicture))
        ShowSavedNotice(alerts);
}

} // namespace Orvex::Bikes::Controller::Commands
