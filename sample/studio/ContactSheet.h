#pragma once

#include <QImage>

namespace Orvex::Sample {

class Studio;

/// The whole range on one page: a row for each model, from four sides and in every colour, and fully equipped.
QImage ContactSheet(Studio& aStudio);

} // namespace Orvex::Sample
