/*
 * Declares one command per sharing target on top of a common base. The base fixes how the picture
 * is taken from the notification, and each subclass supplies just the private Share step that the
 * base calls.
 */
#pragma once

#include "model/sharing/ShareProxy.h"
#include "platform/mvc/SimpleCommand.h"

namespace Orvex::Bikes::Controller::Commands {

/// The base of the commands that hand a picture to one target.
class ShareImageCommand : public SimpleCommand {
public:
    // Final, so that a subclass cannot bypass the lookup of the picture; it varies Share instead.
    void Execute(const Notification& aNotification) final;

protected:
    QString HashTag() const;

private:
    // Called once per notification, with the picture already extracted. Being private, it can be
    // overridden but not called from a subclass.
    virtual void Share(Model::Proxies::ShareProxy& aSharing, const QByteArray& aPicture) = 0;
};

class ShareImageOnFacebookCommand : public ShareImageCommand {
    void Share(Model::Proxies::ShareProxy& aSharing, const QByteArray& aPicture) override;
};

class ShareImageOnTwitterCommand : public ShareImageCommand {
    void Share(Model::Proxies::ShareProxy& aSharing, const QByteArray& aPicture) override;
};

class ShareImageOnWhatsAppCommand : public ShareImageCommand {
    void Share(Model::Proxies::ShareProxy& aSharing, const QByteArray& aPicture) override;
};

class ShareImageOnDefaultAppCommand : public ShareImageCommand {
    void Share(Model::Proxies::ShareProxy& aSharing, const QByteArray& aPicture) override;
};

class ShareImageByEmailCommand : public ShareImageCommand {
    void Share(Model::Proxies::ShareProxy& aSharing, const QByteArray& aPicture) override;
};

class SaveImageToPhotoLibraryCommand : public ShareImageCommand {
    void Share(Model::Proxies::ShareProxy& aSharing, const QByteArray& aPicture) override;
};

} // namespace Orvex::Bikes::Controller::Commands
