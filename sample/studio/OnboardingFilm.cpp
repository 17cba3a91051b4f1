/*
 * Draws an onboarding video frame by frame: the constructor fixes the layout, the backdrop and the
 * order of the scenes, and FrameAt picks the scene for a moment and hands it a progress from 0 to
 * 1. The scene methods paint the footage on a canvas that already holds the backdrop, and FrameAt
 * then lays black over it for the dips between scenes. Sizes and offsets are mostly shares of the
 * bike's length, so one scene fits each picture size. The drawing methods are const and change no
 * member.
 */
#include "sample/studio/OnboardingFilm.h"

#include "sample/studio/Brand.h"
#include "sample/studio/Canvas.h"
#include "sample/studio/Timing.h"

namespace Orvex::Sample {
namespace {

/// The share of a scene that it takes to come out of black, and to go back.
constexpr double DIP = 0.08;

/// A place among `aCount` stills that rests on each and moves on quickly: 1.5 is halfway from the second to the third.
double Stepped(double aProgress, size_t aCount) {
    // With four stills the moves are centred on 0.25, 0.5 and 0.75, each lasting 0.14 of the
    // scene: 0.25 gives 0.5, and 0.4 rests at 1. The result never exceeds `aCount` - 1.
    double place = 0;
    for (size_t next = 1; next < aCount; ++next) {
        const double moment = double(next) / double(aCount);
        place += Rise(aProgress, moment - 0.07, moment + 0.07);
    }
    return place;
}

/// Draws the still that `aPlace` has reached, and the next one over it as far as it has come.
template <class Still, class Draw>
void Blend(Canvas& aCanvas, const std::vector<Still>& aStills, double aPlace, Draw aDraw) {
    // Needs at least one still. On the last one the place is whole, so the still after it, which
    // does not exist, is not read.
    const auto reached = size_t(aPlace);
    aDraw(aStills[reached]);
    if (aPlace > double(reached)) {
        aCanvas.setOpacity(aPlace - double(reached));
        aDraw(aStills[reached + 1]);
        aCanvas.setOpacity(1);
    }
}

} // namespace

// The backdrop is made from the centre and the length, so both must stay declared before it in the
// class. An upright 720 by 1280 picture gives a length of 604.8 from its width, a 1280 by 720 one
// 633.6 from its height. The portrait here has no picture, as Ground needs only its tint.
OnboardingFilm::OnboardingFilm(const Onboarding& aOnboarding, const Footage& aFootage, QSize aSize)
    : _Footage(aFootage), _Centre(aSize.width() / 2.0, aSize.height() * (aOnboarding.IsLandscape ? 0.37 : 0.4)),
      _Length(std::min(0.84 * aSize.width(), 0.88 * aSize.height())),
      _Backdrop(Portrait{.Tint = QColor(90, 100, 120)}.Ground(aSize, _Centre, _Length)) {
    using F = OnboardingFilm;
    if (aOnboarding.IsLandscape)
        _Scenes = {&F::DragToTurn, &F::PinchToZoom, &F::StepThroughFeatures, &F::FitAccessories};
    else
        _Scenes = {&F::Turn, &F::ParadeModels, &F::ChangeColour, &F::FitAccessories};
}

QImage OnboardingFilm::FrameAt(double aTime) const {
    // The whole part of the quotient is the scene and the rest its progress: 1.25 means a quarter
    // through the second scene. A time at or past the end of the last scene makes `at` throw.
    double scene = 0;
    const double progress = std::modf(aTime / Onboarding::SCENE_SECONDS, &scene);
    Canvas canvas(_Backdrop);
    (this->*_Scenes.at(size_t(scene)))(canvas, progress);
    // The opacity of the black: 1 at the start of a scene, 0.5 at progress 0.04, 0 from 0.08 to
    // 0.92, and back to 1 at the end.
    canvas.setOpacity(1 - Rise(progress, 0, DIP) + Rise(progress, 1 - DIP, 1));
    canvas.fillRect(canvas.Area(), Brand::BLACK);
    return canvas.Finish();
}

void OnboardingFilm::Turn(Canvas& aCanvas, double aProgress) const {
    _Footage.Turntable[size_t(aProgress * double(_Footage.Turntable.size()))].Draw(aCanvas, _Centre, _Length);
}

void OnboardingFilm::ParadeModels(Canvas& aCanvas, double aProgress) const {
    const double place = Stepped(aProgress, _Footage.Models.size());
    for (size_t i = 0; i < _Footage.Models.size(); ++i) {
        // At place 1.25 the second model stands a quarter of the width right of the centre and the
        // third three quarters left of it, so models enter from the left. At rest just one is
        // drawn.
        if (const double offset = place - double(i); std::abs(offset) < 1)
            _Footage.Models[i].Draw(aCanvas, _Centre + QPointF(offset * aCanvas.Area().width(), 0), _Length);
    }
}

void OnboardingFilm::ChangeColour(Canvas& aCanvas, double aProgress) const {
    Dissolve(aCanvas, _Footage.Colours, aProgress);
}

void OnboardingFilm::FitAccessories(Canvas& aCanvas, double aProgress) const {
    Dissolve(aCanvas, _Footage.Accessories, aProgress);
}

void OnboardingFilm::DragToTurn(Canvas& aCanvas, double aProgress) const {
    Turn(aCanvas, aProgress);
    DrawFinger(aCanvas, {0.7 * Rise(aProgress, 0, 1) - 0.35, 0.12});
}

void OnboardingFilm::PinchToZoom(Canvas& aCanvas, double aProgress) const {
    const double zoom = Rise(aProgress, 0.2, 0.8);
    // The bike grows to 2.1 times its length while the fingers part to 3.6 times their first
    // distance.
    _Footage.Detailed.Draw(aCanvas, _Centre, _Length * (1 + 1.1 * zoom));
    DarkenForCaptions(aCanvas);
    const QPointF spread = QPointF(0.07, -0.04) * (1 + 2.6 * zoom);
    DrawFinger(aCanvas, spread);
    DrawFinger(aCanvas, -spread);
}

void OnboardingFilm::StepThroughFeatures(Canvas& aCanvas, double aProgress) const {
    const size_t count = _Footage.CloseUps.size();
    const double place = Stepped(aProgress, count);
    Blend(aCanvas, _Footage.CloseUps, place, [&](const QImage& aCloseUp) {
        // The factor grows from 1.08 to 1.14 with the scene's progress, so a close-up keeps moving
        // even while the place rests.
        QRectF area({}, aCloseUp.size() * (aCanvas.Area().width() / aCloseUp.width()) * (1.08 + 0.06 * aProgress));
        area.moveCenter({_Centre.x(), 0.42 * aCanvas.Area().height()});
        aCanvas.drawImage(area, aCloseUp);
    });
    DarkenForCaptions(aCanvas);

    // Centres the stops below the bike: four of them lie at -0.3, -0.1, 0.1 and 0.3 lengths. The
    // finger passes the fractional place, so it slides in step with the dissolve.
    const auto onSlider = [&](double aPlace) { return QPointF(0.2 * (aPlace - double(count - 1) / 2), 0.28); };
    aCanvas.setPen(QPen(QColor(255, 255, 255, 150), 2));
    aCanvas.setBrush(Brand::WHITE);
    aCanvas.drawLine(_Centre + onSlider(0) * _Length, _Centre + onSlider(double(count - 1)) * _Length);
    for (size_t stop = 0; stop < count; ++stop)
        aCanvas.drawEllipse(_Centre + onSlider(double(stop)) * _Length, 5, 5);
    DrawFinger(aCanvas, onSlider(place));
}

void OnboardingFilm::Dissolve(Canvas& aCanvas, const std::vector<Portrait>& aPortraits, double aProgress) const {
    // Each is blended together with the backdrop, or two shadows would lie on each other.
    Blend(aCanvas, aPortraits, Stepped(aProgress, aPortraits.size()), [&](const Portrait& aPortrait) {
        Canvas still(_Backdrop);
        // Both stills of a dissolve get the same scale, so the bikes stay aligned while one
        // replaces the other.
        aPortrait.Draw(still, _Centre, _Length * (0.97 + 0.05 * aProgress));
        aCanvas.drawImage(0, 0, still.Finish());
    });
}

// The offset is counted in bike lengths from the centre, with y pointing down.
void OnboardingFilm::DrawFinger(Canvas& aCanvas, QPointF aOffset) const {
    const double radius = 0.04 * _Length;
    aCanvas.setPen(QPen(Brand::WHITE, 3));
    aCanvas.setBrush(QColor(255, 255, 255, 110));
    aCanvas.drawEllipse(_Centre + aOffset * _Length, radius, radius);
}

void OnboardingFilm::DarkenForCaptions(Canvas& aCanvas) const {
    const double height = aCanvas.Area().height();
    // Below the gradient's end its last colour carries on, so a picture 1280 high is fully black
    // from about 947 down. Whatever must stay bright there is drawn after this.
    QLinearGradient shade(0, 0.5 * height, 0, 0.74 * height);
    shade.setStops({{0, Qt::transparent}, {1, Brand::BLACK}});
    aCanvas.fillRect(aCanvas.Area(), shade);
}

} // namespace Orvex::Sample
