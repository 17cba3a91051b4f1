#pragma once

#include <QColor>
#include <QImage>

class QPainter;

namespace Orvex::Sample {

/// A whole bike with its shadow and its reflection in the floor, on a transparent ground.
struct Portrait {
    /// The picture's proportions, in lengths of a bike.
    static constexpr double WIDTH = 1.3;
    static constexpr double HEIGHT = 1.1;

    QImage Picture;
    QColor Tint;

    /// Draws it so that the bike, seen from the side, would be `aLength` pixels long and centred on `aCentre`.
    void Draw(QPainter& aPainter, QPointF aCentre, double aLength) const;
    /// The backdrop that belongs behind such a drawing.
    QImage Ground(QSize aSize, QPointF aCentre, double aLength) const;
    /// Both together. The centre is given in shares of the size.
    QImage Staged(QSize aSize, QPointF aCentre, double aLength) const;
};

} // namespace Orvex::Sample
