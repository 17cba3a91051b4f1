#include "sample/studio/ModelFilm.h"

#include "sample/bikes/BikeBuilder.h"
#include "sample/studio/Backdrop.h"
#include "sample/studio/Brand.h"
#include "sample/studio/Canvas.h"
#include "sample/studio/Studio.h"
#include "sample/studio/Timing.h"

#include <map>
#include <variant>

namespace Orvex::Sample {
namespace {

/// A still is larger than the frame, so that the view can move across it and close in without blurring.
constexpr QSize STILL(1024, 576);
constexpr int BIKE_LENGTH = 740;
/// Seconds in which one shot gives way to the next, and in which the film comes out of black or goes back.
constexpr double DISSOLVE = 0.7;
constexpr double FADE = 0.5;

/// The whole bike, from a bearing and in one of its colours.
struct Turned {
    float Bearing;
    size_t Colour = 0;
};

/// The model's name over the studio's wall.
struct Name {};

using Subject = std::variant<Turned, PointOfInterest, Name>;

/// A shot as a cut describes it: what it shows, its share of the film, and how close the view is and how far it lies
/// right of the still's middle (in shares of the still's width) at its start and at its end.
struct Take {
    Subject What;
    double Share;
    double ZoomFrom;
    double ZoomTo;
    double PanFrom = 0;
    double PanTo = 0;
};

const std::map<std::string_view, std::vector<Take>>& Cuts() {
    using enum PointOfInterest;
    static const std::map<std::string_view, std::vector<Take>> CUTS = {
        {"reveal",
         {{Turned{35}, 0.42, 1, 1.12, -0.02, 0.02},
          {Turned{-140, 1}, 0.36, 1.12, 1, 0.03, -0.03},
          {Name{}, 0.22, 1, 1.05}}},
        {"engine", {{Engine, 0.55, 1, 1.2, -0.04, 0.04}, {Exhaust, 0.45, 1.18, 1.02, 0.03, -0.02}}},
        {"design",
         {{Headlamp, 0.38, 1.02, 1.18, 0.03, -0.02},
          {Seat, 0.3, 1.15, 1.02, -0.03, 0.03},
          {Turned{90}, 0.32, 1.06, 1}}},
    };
    return CUTS;
}

const std::vector<Take>& CutOf(const Film& aFilm) {
    const auto cut = Cuts().find(aFilm.Key);
    if (cut == Cuts().end())
        throw std::invalid_argument(std::string("There is no cut of the film ") + aFilm.Key);
    return cut->second;
}

/// The part of a still in view: it keeps the still's proportions and stays inside it.
QRectF Framing(double aZoom, double aPan) {
    const QSizeF size = QSizeF(STILL) / aZoom;
    const double left = std::clamp(STILL.width() * (0.5 + aPan) - size.width() / 2, 0.0, STILL.width() - size.width());
    return {{left, (STILL.height() - size.height()) / 2}, size};
}

QImage NameCard(const Model& aModel) {
    const QPointF middle(STILL.width() / 2.0, STILL.height() / 2.0);
    Canvas canvas(Backdrop(STILL, {middle - QPointF(300, 120), QSizeF(600, 300)}, aModel.Colours.front().Finish.Main));
    const double height = 0.11 * STILL.height();
    const QPainterPath name = Brand::Lettering(aModel.Name, height);
    const QPainterPath slash = Brand::Slash(height);
    canvas.translate(middle.x() - (name.boundingRect() | slash.boundingRect()).center().x(), middle.y() + height / 2);
    canvas.fillPath(slash, Brand::ACCENT);
    canvas.fillPath(name, Brand::WHITE);

    QFont font(Brand::FONT);
    font.setPixelSize(18);
    font.setWeight(QFont::Medium);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 7);
    QPainterPath caption;
    caption.addText(0, 0.75 * height, font, QString("%1  ·  %2").arg(aModel.Category.toUpper()).arg(aModel.Year));
    canvas.setOpacity(0.65);
    canvas.fillPath(caption.translated(name.boundingRect().center().x() - caption.boundingRect().width() / 2, 0),
                    Brand::WHITE);
    return canvas.Finish();
}

QImage Shoot(Studio& aStudio, const Model& aModel, const Subject& aSubject) {
    if (const auto* turned = std::get_if<Turned>(&aSubject)) {
        const Outfit outfit{&aModel, turned->Colour % aModel.Colours.size()};
        return aStudio.ShootPortrait(outfit, turned->Bearing, BIKE_LENGTH).Staged(STILL, {0.5, 0.5}, BIKE_LENGTH);
    }
    if (const auto* point = std::get_if<PointOfInterest>(&aSubject))
        return aStudio.ShootCloseUp({&aModel}, ViewOf(aModel.Style, *point), STILL);
    return NameCard(aModel);
}

} // namespace

ModelFilm::ModelFilm(const Film& aFilm, const Model& aModel, Studio& aStudio) : _Film(aFilm), _Model(aModel) {
    double start = 0;
    for (const Take& take : CutOf(aFilm)) {
        const double end = start + take.Share * Length();
        _Shots.push_back({.Still = Shoot(aStudio, aModel, take.What),
                          .From = Framing(take.ZoomFrom, take.PanFrom),
                          .To = Framing(take.ZoomTo, take.PanTo),
                          .Start = start,
                          .End = end});
        start = end;
    }
}

QImage ModelFilm::FrameAt(double aTime) const {
    Canvas canvas(SIZE);
    canvas.fillRect(canvas.Area(), Brand::BLACK);
    for (const Shot& shot : _Shots) {
        if (aTime < shot.Start - DISSOLVE / 2 || aTime > shot.End + DISSOLVE / 2)
            continue;
        // The first shot comes out of black instead.
        canvas.setOpacity(&shot == &_Shots.front() ? 1
                                                   : Rise(aTime, shot.Start - DISSOLVE / 2, shot.Start + DISSOLVE / 2));
        DrawShot(canvas, shot, aTime);
    }
    canvas.setOpacity(1 - Rise(aTime, 0, FADE) + Rise(aTime, Length() - FADE, Length()));
    canvas.fillRect(canvas.Area(), Brand::BLACK);
    return canvas.Finish();
}

void ModelFilm::DrawShot(QPainter& aPainter, const Shot& aShot, double aTime) {
    const double progress =
        std::clamp((aTime - aShot.Start + DISSOLVE / 2) / (aShot.End - aShot.Start + DISSOLVE), 0.0, 1.0);
    const QRectF view(aShot.From.topLeft() + (aShot.To.topLeft() - aShot.From.topLeft()) * progress,
                      aShot.From.size() + (aShot.To.size() - aShot.From.size()) * progress);
    aPainter.drawImage(QRectF(QPointF(), SIZE), aShot.Still, view);
}

} // namespace Orvex::Sample
