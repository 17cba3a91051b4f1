/*
 * Renders the splash video from a function of time alone, so a frame depends on no earlier one.
 * FrameAt sets the fade and a slow growth about the centre, and DrawName paints within them.
 */
#include "sample/studio/SplashVideo.h"

#include "sample/studio/Brand.h"
#include "sample/studio/Canvas.h"
#include "sample/studio/Timing.h"
#include "sample/studio/VideoFile.h"

namespace Orvex::Sample {
namespace {

constexpr QSize SIZE(720, 1280);
constexpr double SECONDS = 2.4;
constexpr double LETTER_HEIGHT = 70;

void DrawName(Canvas& aCanvas, double aTime) {
    const QPainterPath letters = Brand::Lettering("Orvex", LETTER_HEIGHT, 0.1);
    const double width = letters.boundingRect().right();
    // The origin is the picture's centre on entry, and from here on it is the left end of the
    // letters' baseline.
    aCanvas.translate(0.2 * LETTER_HEIGHT - width / 2, LETTER_HEIGHT / 2);

    // The bar sweeps from right to left and leaves the letters behind it.
    const double barX = (width + 0.5 * LETTER_HEIGHT) * (1 - Rise(aTime, 0.2, 1));
    aCanvas.save();
    // At first the clip begins 21 units right of the letters and hides them all; at the end it
    // begins 14 units left of them. It must be lifted before the bar and the caption are drawn.
    aCanvas.setClipRect(QRectF(barX - 0.2 * LETTER_HEIGHT, -2 * LETTER_HEIGHT, 2 * width, 3 * LETTER_HEIGHT));
    aCanvas.fillPath(letters, Brand::WHITE);
    aCanvas.restore();
    aCanvas.fillPath(Brand::Slash(LETTER_HEIGHT).translated(barX, 0), Brand::ACCENT);

    QFont font(Brand::FONT);
    font.setPixelSize(20);
    font.setWeight(QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 11);
    QPainterPath caption;
    caption.addText(0, 58, font, "MOTORCYCLES");
    // Multiplied by the opacity already set, or the caption would ignore the fade of the whole
    // frame.
    aCanvas.setOpacity(aCanvas.opacity() * 0.6 * Rise(aTime, 0.85, 1.3));
    aCanvas.fillPath(caption.translated((width - caption.boundingRect().width()) / 2, 0), Brand::WHITE);
}

QImage FrameAt(double aTime) {
    Canvas canvas(SIZE);
    canvas.fillRect(canvas.Area(), Brand::BLACK);
    // The fade ends at 2.35 seconds, so the last of the 60 frames, at 2.36, is fully black.
    canvas.setOpacity(Rise(aTime, 0, 0.2) - Rise(aTime, SECONDS - 0.45, SECONDS - 0.05));
    canvas.translate(canvas.Area().center());
    const double growth = 1 + 0.02 * aTime;
    canvas.scale(growth, growth);
    DrawName(canvas, aTime);
    return canvas.Finish();
}

} // namespace

void WriteSplashVideo(const QString& aFile) {
    WriteVideo(aFile, SIZE, SECONDS, FrameAt);
}

} // namespace Orvex::Sample
