#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

// The maker's colours and lettering, and the small pictures made of nothing else.
namespace Orvex::Sample::Brand {

inline constexpr QColor BLACK(0x0B, 0x0B, 0x0D);
inline constexpr QColor WHITE(0xFF, 0xFF, 0xFF);
inline constexpr QColor ACCENT(0xE4, 0x32, 0x2B);
inline constexpr char FONT[] = "Inter";

/// A name in the maker's slanted capitals, standing on y = 0 from x = 0. `aSpacing` is a share of the height.
QPainterPath Lettering(const QString& aName, double aHeight, double aSpacing = 0.06);
/// The slanted bar that stands before such a name, left of x = 0.
QPainterPath Slash(double aHeight);

QImage Logo(const QString& aName);
QImage Swatch(const QColor& aMain, const QColor& aAccent, bool aIsMatt);

} // namespace Orvex::Sample::Brand
