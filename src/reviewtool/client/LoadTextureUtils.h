#pragma once

#include "platform/async/Promise.h"
#include "platform/ui/ImageElement.h"

namespace Orvex::ReviewTool::Utils {

/// Pictures from the review service's file addresses.
class LoadTextureUtils {
public:
    /// Shows the picture in aImage, when that still exists; with aResizeToImageComponent it is scaled to the image's
    /// width first. Always resolves: a failure leaves the image as it was and is logged without the address's query.
    static Promise<> LoadImage(const QString& aImageUrl, ImageElement* aImage, bool aResizeToImageComponent);

    /// aPicture scaled to aWidth, rounded half to even, keeping its aspect; at most the service's picture size.
    static QSize FittedSize(QSize aPicture, float aWidth);
};

} // namespace Orvex::ReviewTool::Utils
