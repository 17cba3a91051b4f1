/*
 * Answers the show and hide notifications for the share dialog and passes its picture on to the
 * chosen target. Showing takes a screenshot, keeps it in _Texture and opens the dialog; a share
 * button then sends that picture off as a JPEG in a notification. The close button sends the hide
 * notification instead of hiding the dialog directly, so it takes the same path as other senders.
 */
#include "screens/configure/share/ShareDialogMediator.h"

#include <QQmlFile>

#include "model/analytics/AnalyticsProxy.h"
#include "model/state/ARSession.h"
#include "model/state/ApplicationProxy.h"
#include "platform/device/Screen.h"
#include "platform/media/Pictures.h"
#include "screens/configure/share/ShareScreenshot.h"

namespace Orvex::Bikes::View::Mediators {

using Components::ShareDialog;
using Model::Proxies::AnalyticsProxy;

namespace {

/// In the order in which the dialog lists them.
const QStringList SHARE_BUTTONS{ShareDialog::BUTTON_DEFAULT,  ShareDialog::BUTTON_EMAIL,
                                ShareDialog::BUTTON_TWITTER,  ShareDialog::BUTTON_FACEBOOK,
                                ShareDialog::BUTTON_WHATSAPP, ShareDialog::BUTTON_PHOTOLIBRARY};

} // namespace

QStringList ShareDialogMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::SHOW_SHARE_DIALOG, OrvexBikesNotes::HIDE_SHARE_DIALOG};
}

void ShareDialogMediator::HandleNotification(const Notification& aNotification) {
    if (!_View)
        return;
    if (aNotification.Name() == OrvexBikesNotes::SHOW_SHARE_DIALOG)
        ShowDialog(aNotification.Body(OrvexBikesNotes::SHOW_SHARE_DIALOG));
    else
        HideDialog();
}

void ShareDialogMediator::SetTexture(QImage aPicture) {
    // Keys tell pictures apart by identity, not by content: an unchanged copy has the same key,
    // and null images have 0, so clearing twice does nothing.
    if (aPicture.cacheKey() == _Texture.cacheKey())
        return;
    _Texture = std::move(aPicture);
    // Otherwise ImageData would go on returning the JPEG of the previous picture.
    _ImageData.clear();
    _View->SetTexture(_Texture);
}

const QByteArray& ShareDialogMediator::ImageData() {
    // Empty stands for not yet encoded, so sharing to a second target reuses the bytes made for
    // the first.
    if (_ImageData.isEmpty() && !_Texture.isNull())
        _ImageData = EncodeJpeg(_Texture, JPEG_QUALITY);
    return _ImageData;
}

void ShareDialogMediator::BindView() {
    ShareDialog& view = *_View;
    view.Close.Add(this, [this] { SendNotification(OrvexBikesNotes::HIDE_SHARE_DIALOG); });
    // Cleared on Hidden and not in HideDialog, so that the picture stays up during the fade.
    view.Hidden.Add(this, [this] { SetTexture({}); });
    view.ShareEmail.Add(this, [this] { Share(OrvexBikesNotes::SHARE_IMAGE_BY_EMAIL, "Email"); });
    view.ShareFacebook.Add(this, [this] { Share(OrvexBikesNotes::SHARE_IMAGE_ON_FACEBOOK, "Facebook"); });
    view.ShareTwitter.Add(this, [this] { Share(OrvexBikesNotes::SHARE_IMAGE_ON_TWITTER, "Twitter"); });
    view.SaveToLibrary.Add(this, [this] { Share(OrvexBikesNotes::SAVE_IMAGE_TO_PHOTO_LIBRARY, "Save"); });
    view.ShareWhatsapp.Add(this, [this] { Share(OrvexBikesNotes::SHARE_IMAGE_ON_WHATSAPP, "Whatsapp"); });
    view.ShareDefaultapp.Add(this, [this] { Share(OrvexBikesNotes::SHARE_IMAGE_ON_DEFAULTAPP, "Defaultapp"); });
    RegisterText("APP_SHARE_SHARE", view.Title, true);
    RegisterText("APP_SHARE_TARGET_EMAIL", view.EmailText);
    RegisterText("APP_SHARE_TARGET_MORE", view.MoreText);
    RegisterText("APP_SHARE_TARGET_SAVE", view.SaveText);
}

void ShareDialogMediator::ShowDialog(const Model::VO::ShareImageVO& aRequest) {
    AnalyticsProxy::TrackPage(AnalyticsProxy::SCREEN_SHARE);
    SetTexture(TakeScreenShot(aRequest));
    // Without a picture the dialog is not opened and the AR interface is left as it was.
    if (_Texture.isNull())
        return;
    _View->Object()->SetActive(true);
    _View->SetVisibleButtons(SHARE_BUTTONS);
    _View->Show(0.3f, 0);
    if (auto* ar = TheARProxy())
        ar->HideUI();
}

void ShareDialogMediator::HideDialog() {
    AnalyticsProxy::TrackPage(AnalyticsProxy::GetScreenName());
    // ShareDialog ignores both values and uses its own times.
    _View->Hide(0.3f, 0);
    if (auto* ar = TheARProxy())
        ar->ShowUI();
}

QImage ShareDialogMediator::TakeScreenShot(const Model::VO::ShareImageVO& aRequest) const {
    // An empty logo URL gives an empty path, and then no logo is stamped. A "qrc:/" URL becomes
    // the ":/" path that QImageReader can open.
    const Components::ShareLook look{.IsOverBackdrop = !IsInAR(),
                                     .PostEffectShader = _View->PostEffectShader,
                                     .LogoPath = QQmlFile::urlToLocalFileOrQrc(_View->Logo)};
    return Components::TakeShareScreenshot(aRequest, look, QSize(Screen::Width(), Screen::Height()));
}

bool ShareDialogMediator::IsInAR() const {
    const auto* application = TheApplicationProxy();
    // No application proxy counts as not in AR, which puts the backdrop behind the bike.
    return application && application->State() == ApplicationState::AR;
}

void ShareDialogMediator::Share(Note<QByteArray> aNotification, const QString& aTarget) {
    // The tracked action joins the mode and the target: "PhotoShareEmail" in AR, "ShareBikeEmail"
    // elsewhere.
    AnalyticsProxy::TrackEvent(AnalyticsProxy::CAT_CONFIGURATOR, (IsInAR() ? "PhotoShare" : "ShareBike") + aTarget,
                               AnalyticsProxy::GetVariantName());
    SendNotification(aNotification, ImageData());
}

} // namespace Orvex::Bikes::View::Mediators
