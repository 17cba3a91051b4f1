#pragma once

#include "platform/mvc/Proxy.h"

namespace Orvex::Bikes::Model::Proxies {

/// Hands a JPEG picture to another program, by way of one shared file that every share overwrites. A target that the
/// desktop has no program for goes to the default one; a share that nothing takes ends in the error dialog.
class ShareProxy : public Proxy {
public:
    static constexpr char NAME[] = "ShareProxy";

    enum class INTENT_APP { FB, TWITTER, MAIL, PHOTO, WHATSAPP, DEFAULTAPP, OTHER };

    ShareProxy() : Proxy(NAME) {}

    static QString SharedFilePath();

    void ShareImageOnFacebook(const QByteArray& aPicture);
    void ShareImageOnTwitter(const QString& aMessage, const QByteArray& aPicture);
    void ShareImageOnWhatsApp(const QString& aMessage, const QByteArray& aPicture);
    void ShareImageOnDefaultApp(const QString& aMessage, const QByteArray& aPicture);
    void ShareByEmail(const QString& aSubject, const QString& aBody, const QByteArray& aPicture);

    /// A desktop has nobody to ask: access is whether the Pictures folder can be written.
    bool HasAccessToPhotoLibrary() const;
    /// Answers whether the picture is in the library.
    bool SaveImageToPhotoLibrary(const QByteArray& aPicture);

    /// Answers whether the target, or the default program in its place, took the picture.
    bool ShareIntentActivity(INTENT_APP aTarget, const QByteArray& aPicture, const QString& aText = {},
                             const QString& aSubject = {});
};

} // namespace Orvex::Bikes::Model::Proxies
