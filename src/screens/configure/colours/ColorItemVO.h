#pragma once

#include <QImage>

namespace Orvex::Bikes::View::Components::Configuration {

/// One swatch of the colour bar.
struct ColorItemVO {
    QString ColorID;
    QImage Image; ///< Null when the colour has no picture.
    QString Variant;
};

} // namespace Orvex::Bikes::View::Components::Configuration
