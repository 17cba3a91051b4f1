#pragma once

#include "model/links/LinksProxy.h"

#include <optional>

namespace Orvex::Bikes::View::Mediators {

/// For the save, reserve, dealer and test-ride buttons: reports the tap to analytics and answers the link to open.
/// Any other button has none.
std::optional<QString> FollowCallToAction(const QString& aButtonName, const Model::Proxies::LinksProxy& aLinks);

} // namespace Orvex::Bikes::View::Mediators
