#pragma once

#include "model/base/BaseProxy.h"
#include "platform/async/Promise.h"

#include <QImage>

namespace Orvex::Bikes::Model::Proxies {

/// The swatch pictures of the colours.
class ColorsProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "ColorsProxy";

    ColorsProxy() : BaseProxy(NAME) {}

    /// Never rejects: the picture is null when there is none. An empty variant id stands for the current variant.
    Promise<QImage> GetSpriteByID(const QString& aID, const QString& aVariant = {}) const;
};

} // namespace Orvex::Bikes::Model::Proxies
