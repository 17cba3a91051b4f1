#pragma once

#include "model/sharing/ShareImageVO.h"
#include "screens/browse/common/ViewMediator.h"
#include "screens/configure/share/ShareDialog.h"

namespace Orvex::Bikes::View::Mediators {

/// Takes the share picture when asked, shows it in the dialog and hands it as a JPEG to the target the user picks.
/// The AR placement aids are hidden while the dialog is open.
class ShareDialogMediator : public ViewMediator<Components::ShareDialog> {
public:
    static constexpr char NAME[] = "ShareDialogMediator";
    static constexpr int JPEG_QUALITY = 100;

    explicit ShareDialogMediator(Components::ShareDialog* aDialog)
        : ViewMediator(NAME, aDialog, "No ShareDialog assigned.") {}

    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

    const QImage& Texture() const { return _Texture; }
    /// A different picture drops the JPEG of the old one.
    void SetTexture(QImage aPicture);

    /// Encoded on first use and kept until the picture changes; empty without a picture.
    const QByteArray& ImageData();

private:
    void BindView() override;
    void ShowDialog(const Model::VO::ShareImageVO& aRequest);
    void HideDialog();
    QImage TakeScreenShot(const Model::VO::ShareImageVO& aRequest) const;
    bool IsInAR() const;
    void Share(Note<QByteArray> aNotification, const QString& aTarget);

    QImage _Texture;
    QByteArray _ImageData;
};

} // namespace Orvex::Bikes::View::Mediators
