#pragma once

#include "sample/range/Onboardings.h"
#include "sample/studio/Footage.h"

namespace Orvex::Sample {

class Canvas;

/// Cuts one onboarding video from the footage. The lower part of the picture stays dark, for the captions that the
/// application lays over it. The footage must outlive the film.
class OnboardingFilm {
public:
    OnboardingFilm(const Onboarding& aOnboarding, const Footage& aFootage, QSize aSize);

    QImage FrameAt(double aTime) const;

private:
    /// A scene is drawn for its progress, from 0 to 1.
    using Scene = void (OnboardingFilm::*)(Canvas&, double) const;

    void Turn(Canvas& aCanvas, double aProgress) const;
    void ParadeModels(Canvas& aCanvas, double aProgress) const;
    void ChangeColour(Canvas& aCanvas, double aProgress) const;
    void FitAccessories(Canvas& aCanvas, double aProgress) const;
    void DragToTurn(Canvas& aCanvas, double aProgress) const;
    void PinchToZoom(Canvas& aCanvas, double aProgress) const;
    void StepThroughFeatures(Canvas& aCanvas, double aProgress) const;

    void Dissolve(Canvas& aCanvas, const std::vector<Portrait>& aPortraits, double aProgress) const;
    void DrawFinger(Canvas& aCanvas, QPointF aOffset) const;
    void DarkenForCaptions(Canvas& aCanvas) const;

    const Footage& _Footage;
    std::array<Scene, Onboarding::SCENES> _Scenes;
    QPointF _Centre;
    double _Length;
    QImage _Backdrop;
};

} // namespace Orvex::Sample
