/*
 * Fetches a picture through ReviewManagementProxy and puts it into an image element, scaled
 * beforehand if asked.
 */
#include "reviewtool/client/LoadTextureUtils.h"

#include "platform/net/Addresses.h"
#include "reviewtool/client/ReviewManagementProxy.h"

#include <QPointer>

#include <cmath>

namespace Orvex::ReviewTool::Utils {

using Model::Proxies::ReviewManagementProxy;

// Needs a picture with a width above zero, as it divides by it. With a limit above these sizes, 8
// x 5 at width 4 gives a height of 2.5, which rounds to the even 2.
QSize LoadTextureUtils::FittedSize(QSize aPicture, float aWidth) {
    const float side = ReviewManagementProxy::MAX_PICTURE_SIDE;
    const float width = std::min(aWidth, side);
    const float height =
        std::min(width / static_cast<float>(aPicture.width()) * static_cast<float>(aPicture.height()), side);
    return {static_cast<int>(std::nearbyint(width)), static_cast<int>(std::nearbyint(height))};
}

Promise<> LoadTextureUtils::LoadImage(const QString& aImageUrl, ImageElement* aImage, bool aResizeToImageComponent) {
    auto* client = Facade::GetInstance("ReviewTool").RetrieveProxy<ReviewManagementProxy>();
    if (!client)
        return Promise<>::Resolved();
    // The element may be destroyed while the download runs; the guarded pointer then reads as null
    // in the callback.
    QPointer<ImageElement> image = aImage;
    return client->GetPicture(aImageUrl)
        .Then([image, aResizeToImageComponent](const QImage& aPicture) {
            if (!image)
                return;
            QImage shown = aPicture;
            // An element without a size yet would scale the picture to nothing, so the picture is
            // then shown unscaled.
            if (aResizeToImageComponent && image->Width() > 0 && image->Height() > 0 && !aPicture.isNull())
                shown = aPicture.scaled(FittedSize(aPicture.size(), image->Width()), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
            image->SetPicture(shown);
        })
        .Catch([aImageUrl] { qWarning().noquote() << "No media loaded for :" + WithoutQuery(aImageUrl); });
}

} // namespace Orvex::ReviewTool::Utils
