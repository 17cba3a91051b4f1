/*
 * Applies a state change in the next Update and, during a download, eases the ring and the text
 * towards LoadPercentage.
 */
#include "screens/browse/bikes/BikeSelectDownloadIndicator.h"

namespace Orvex::Bikes::View::Components {

using Model::Enums::ModelState;

namespace {

/// The share of the way to its target that the ring goes each frame.
constexpr float EASING = 0.1f;

} // namespace

void BikeSelectDownloadIndicator::SetState(ModelState aState) {
    // The mark is or-ed in, so setting the same state again before the next frame does not lose an
    // earlier change.
    _StateInvalidated |= std::exchange(_State, aState) != aState;
}

void BikeSelectDownloadIndicator::UpdateState() {
    _ShownPercentage = 0;
    _LoadingIcon->SetActive(_State == ModelState::NotLoaded || _State == ModelState::CanUpdate);
    _ConfigureIcon->SetActive(_State == ModelState::Loaded);
    _DownloadText->SetActive(_State != ModelState::Loaded);
    _DownloadIndicator->SetFillAmount(_State == ModelState::Downloading ? 0 : 1);
    _StateInvalidated = false;
}

void BikeSelectDownloadIndicator::Update() {
    if (_StateInvalidated)
        UpdateState();
    if (_State != ModelState::Downloading)
        return;
    // From 0 towards 1, the frames show 10 %, 19 % and so on; a target below the shown value holds
    // the ring still.
    _ShownPercentage += std::max(0.0f, LoadPercentage - _ShownPercentage) * EASING;
    _DownloadText->SetText(QString::number(RoundToInt(_ShownPercentage * 100)) + " %");
    _DownloadIndicator->SetFillAmount(_ShownPercentage);
}

} // namespace Orvex::Bikes::View::Components
