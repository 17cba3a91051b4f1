/*
 * Builds the name and its bar as vector paths, and paints the logo and the colour swatches from
 * such shapes. Lettering and Slash share one baseline, y = 0, and one slant, so they line up when
 * drawn with the same height. Logo and Swatch paint on a transparent Canvas and return its
 * picture.
 */
#include "sample/studio/Brand.h"

#include "sample/studio/Canvas.h"

#include <QFontMetricsF>

namespace Orvex::Sample::Brand {
namespace {

constexpr double SLANT = 0.2;
constexpr double WIDENING = 1.18;

QTransform Slanted() {
    // y points down, so a point 100 above the baseline moves 20 to the right, while the baseline
    // itself stays put.
    return QTransform().shear(-SLANT, 0);
}

} // namespace

QPainterPath Lettering(const QString& aName, double aHeight, double aSpacing) {
    QFont font(FONT);
    font.setWeight(QFont::ExtraBold);
    font.setPixelSize(400);
    const double capHeight = QFontMetricsF(font).capHeight();
    font.setLetterSpacing(QFont::AbsoluteSpacing, aSpacing * capHeight);

    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    letters.addText(0, 0, font, aName.toUpper());
    // aHeight is the height of a capital, not the font size, hence the division by the measured
    // cap height.
    const double scale = aHeight / capHeight;
    // Qt applies the left factor first. Widening before slanting keeps the slope at 0.2, like the
    // bar's; the other way round it would be 0.236.
    letters = (QTransform::fromScale(scale * WIDENING, scale) * Slanted()).map(letters);
    return letters.translated(-letters.boundingRect().left(), 0);
}

QPainterPath Slash(double aHeight) {
    QPainterPath bar;
    // Taller and thinner than the letters, so that it is not read as an "I".
    bar.addRect(-0.55 * aHeight, -1.3 * aHeight, 0.15 * aHeight, 1.6 * aHeight);
    return Slanted().map(bar);
}

QImage Logo(const QString& aName) {
    constexpr double HEIGHT = 110;
    constexpr int MARGIN = 8;
    const QPainterPath letters = Lettering(aName, HEIGHT);
    const QRect area = (letters.boundingRect() | Slash(HEIGHT).boundingRect()).toAlignedRect() +
                       QMargins(MARGIN, MARGIN, MARGIN, MARGIN);

    Canvas canvas(area.size());
    // The bar lies at negative x and the capitals at negative y, so the area's corner is moved to
    // the picture's origin.
    canvas.translate(-area.topLeft());
    canvas.fillPath(Slash(HEIGHT), ACCENT);
    canvas.fillPath(letters, WHITE);
    return canvas.Finish();
}

QImage Swatch(const QColor& aMain, const QColor& aAccent, bool aIsMatt) {
    constexpr int SIZE = 192;
    const QRectF whole(0, 0, SIZE, SIZE);
    QPainterPath disc;
    disc.addEllipse(whole.adjusted(1, 1, -1, -1));

    Canvas canvas(QSize(SIZE, SIZE));
    canvas.fillPath(disc, aMain);
    // From here on paint lands only where the disc already is, so the second tone and the light
    // need no clipping.
    canvas.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QPainterPath secondTone;
    // The edge starts at x = 161 at the top and, once slanted, reaches 123 at the bottom.
    secondTone.addRect(whole.translated(0.84 * SIZE, 0));
    canvas.fillPath(Slanted().map(secondTone), aAccent);

    QLinearGradient light(whole.topLeft(), whole.bottomRight());
    light.setStops(
        {{0.1, QColor(255, 255, 255, aIsMatt ? 24 : 80)}, {0.45, Qt::transparent}, {1, QColor(0, 0, 0, 80)}});
    canvas.fillRect(whole, light);
    return canvas.Finish();
}

} // namespace Orvex::Sample::Brand
