/*
 * Writes the picture to one temporary file and hands that file to the chosen target. The public
 * share methods differ just in the target and texts they pass to ShareIntentActivity, which does
 * the work. If writing or handing over fails, it sends an error notification that offers a retry.
 */
#include "model/sharing/ShareProxy.h"

#include "core/dialogs/ErrorNotificationVO.h"
#include "core/notes/OrvexBikesNotes.h"
#include "platform/device/Sharing.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace Orvex::Bikes::Model::Proxies {

namespace {

// A photo is never passed on to another program: its result is final. Mail falls through to the
// default program when it cannot be sent, and then loses its subject. The remaining targets go
// straight to the default program.
bool HandOver(ShareProxy::INTENT_APP aTarget, const QString& aFile, const QString& aText, const QString& aSubject) {
    if (aTarget == ShareProxy::INTENT_APP::PHOTO)
        return Sharing::AddToPhotoLibrary(aFile);
    if (aTarget == ShareProxy::INTENT_APP::MAIL && Sharing::SendByMail(aFile, aSubject, aText))
        return true;
    return Sharing::SendToDefaultProgram(aFile, aText);
}

} // namespace

QString ShareProxy::SharedFilePath() {
    return JoinPath(Folders::TemporaryCache(), "screenshot.jpg");
}

void ShareProxy::ShareImageOnFacebook(const QByteArray& aPicture) {
    ShareIntentActivity(INTENT_APP::FB, aPicture);
}

void ShareProxy::ShareImageOnTwitter(const QString& aMessage, const QByteArray& aPicture) {
    ShareIntentActivity(INTENT_APP::TWITTER, aPicture, aMessage);
}

void ShareProxy::ShareImageOnWhatsApp(const QString& aMessage, const QByteArray& aPicture) {
    ShareIntentActivity(INTENT_APP::WHATSAPP, aPicture, aMessage);
}

void ShareProxy::ShareImageOnDefaultApp(const QString& aMessage, const QByteArray& aPicture) {
    ShareIntentActivity(INTENT_APP::DEFAULTAPP, aPicture, aMessage);
}

void ShareProxy::ShareByEmail(const QString& aSubject, const QString& aBody, const QByteArray& aPicture) {
    ShareIntentActivity(INTENT_APP::MAIL, aPicture, aBody, aSubject);
}

bool ShareProxy::HasAccessToPhotoLibrary() const {
    // mkpath also succeeds when the folder already exists, so this check creates a missing folder
    // as a side effect.
    return QDir().mkpath(Folders::Pictures()) && QFileInfo(Folders::Pictures()).isWritable();
}

bool ShareProxy::SaveImageToPhotoLibrary(const QByteArray& aPicture) {
    return ShareIntentActivity(INTENT_APP::PHOTO, aPicture);
}

bool ShareProxy::ShareIntentActivity(INTENT_APP aTarget, const QByteArray& aPicture, const QString& aText,
                                     const QString& aSubject) {
    // The file must be written first, since the target reads it by path; a failed write skips the
    // handover.
    if (WriteFile(SharedFilePath(), aPicture) && HandOver(aTarget, SharedFilePath(), aText, aSubject))
        return true;
    // Captures copies, because the parameters are references that may be gone when the user
    // retries. The retry writes the file again, as another share may have overwritten it, and a
    // further failure brings up a new error.
    const auto retry = [=, this] { ShareIntentActivity(aTarget, aPicture, aText, aSubject); };
    SendNotification(Controller::Notes::OrvexBikesNotes::SHOW_ERROR_NOTIFICATION,
                     VO::ErrorNotificationVO{.RetryCallback = Guard(retry)});
    return false;
}

} // namespace Orvex::Bikes::Model::Proxies
