/*
 * Turns thumb positions into prices and back, and keeps the labels and the bar between the thumbs
 * in step. A press picks a thumb, Drag moves it along the track but not up to the other one, and
 * UpdatePriceLabels reads the prices back from both thumbs; a release lets go.
 * SetSelectedPriceRange goes the other way, from prices to positions, so the price range and the
 * track width have to be in place before it is called.
 */
#include "screens/configure/catalogue/filters/PriceDragBar.h"

#include "model/localization/LanguageUtilities.h"
#include "platform/device/Screen.h"

#include <cmath>

namespace Orvex::Bikes::View::Components {

namespace {

/// To the nearest whole number, halves to the even one.
float Nearest(float aValue) {
    return std::nearbyint(aValue);
}

} // namespace

void PriceDragBar::Awake() {
    if (!TouchArea || !HitArea)
        return;
    TouchArea->OnPress.Add(this, &PriceDragBar::HandlePress);
    TouchArea->OnDrag.Add(this, [this](Vector2 aPosition) {
        if (_CurrentDragger)
            Drag(aPosition);
    });
    TouchArea->OnRelease.Add(this, [this](Vector2) { _CurrentDragger = nullptr; });
}

float PriceDragBar::PriceOf(float aPosition) const {
    if (!HasSpan())
        return PriceRange.x;
    // On a track of 400 with prices from 50 to 2500, position 200 gives 50 + 0.5 * 2450 = 1275.
    // PositionOf is the inverse; HasSpan keeps both from dividing by zero.
    return PriceRange.x + aPosition / TrackWidth() * (PriceRange.y - PriceRange.x);
}

float PriceDragBar::PositionOf(float aPrice) const {
    if (!HasSpan())
        return 0;
    return (aPrice - PriceRange.x) * TrackWidth() / (PriceRange.y - PriceRange.x);
}

void PriceDragBar::SetSelectedPriceRange(Vector2 aRange) {
    if (aRange.x == 0 && aRange.y == 0) {
        ResetFilter();
    } else {
        const float lower = std::max(aRange.x, PriceRange.x);
        // An upper bound that is 0, beyond the bar or below the lower bound becomes the bar's
        // highest price: on a bar from 50 to 2500, (100, 0) selects 100 to 2500.
        const float upper = aRange.y == 0 || aRange.y > PriceRange.y || aRange.y < lower ? PriceRange.y : aRange.y;
        PriceRangeSelected = {lower, upper};
        // Without a span every price is at the left, so the thumbs keep to the ends.
        ResetBars(HasSpan() ? Vector2(PositionOf(lower), PositionOf(upper)) : Vector2(0, TrackWidth()));
    }
    HasUpdatedFilter = false;
    UpdatePriceLabels();
}

void PriceDragBar::ResetFilter() {
    ResetBars({0, TrackWidth()});
    PriceRangeSelected = {0, 0};
}

void PriceDragBar::ResetBars(Vector2 aPositions) {
    if (!MinPriceDrag || !MaxPriceDrag || !PriceBar)
        return;
    MinPriceDrag->SetAnchoredX(aPositions.x);
    MaxPriceDrag->SetAnchoredX(aPositions.y);
    PriceBar->SetAnchoredX(aPositions.x);
    PriceBar->SetSizeDelta({aPositions.y - aPositions.x, PriceBar->SizeDelta().y});
}

float PriceDragBar::SnappedPrice(const Element& aThumb, float aEnd) const {
    const float price = Nearest(PriceOf(aThumb.AnchoredPosition().x));
    const float stepped = Nearest(price / PriceStepSize) * PriceStepSize;
    // A price less than one step from the end becomes the end itself, so an end that is no
    // multiple of the step can still be picked. With a step of 10 and an end of 2495, 2492 is
    // first stepped to 2490 and then taken to 2495.
    return std::abs(stepped - aEnd) < PriceStepSize ? aEnd : stepped;
}

void PriceDragBar::UpdatePriceLabels() {
    if (!MinPriceDrag || !MaxPriceDrag)
        return;
    const Vector2 prices(SnappedPrice(*MinPriceDrag, PriceRange.x), SnappedPrice(*MaxPriceDrag, PriceRange.y));
    for (const auto& [label, price] : {std::pair(MinPriceLabel, prices.x), std::pair(MaxPriceLabel, prices.y)})
        if (label)
            label->SetText(Model::LanguageUtilities::GetFormattedPrice(price, false));
    if (prices != PriceRangeSelected)
        HasUpdatedFilter = true;
    PriceRangeSelected = prices;
}

void PriceDragBar::HandlePress(Vector2 aPosition) {
    _CurrentDragger = nullptr;
    // Where the thumbs' touch areas overlap, the nearer one is taken.
    const float x = LocalX(aPosition);
    // The comparison is strict, so at equal distance the minimum thumb, which is tried first, is
    // kept.
    for (Element* thumb : {MinPriceDrag, MaxPriceDrag})
        if (thumb && thumb->ContainsScreenPoint(aPosition) &&
            (!_CurrentDragger ||
             std::abs(thumb->AnchoredPosition().x - x) < std::abs(_CurrentDragger->AnchoredPosition().x - x)))
            _CurrentDragger = thumb;
    // The thumb jumps to the pointer on the press itself, without waiting for a drag.
    if (_CurrentDragger)
        Drag(aPosition);
}

float PriceDragBar::LocalX(Vector2 aScreenPoint) const {
    return static_cast<float>(HitArea->mapFromScene(Screen::ToWindow(aScreenPoint)).x());
}

void PriceDragBar::Drag(Vector2 aCursorPosition) {
    const float width = TrackWidth();
    if (!_CurrentDragger || !MinPriceDrag || !MaxPriceDrag || width <= 0)
        return;
    // The pointer is held to the track first, then to the gap: with the maximum thumb at 100, a
    // pointer at 90 leaves the minimum thumb at 100 - 48 = 52.
    float x = std::clamp(LocalX(aCursorPosition) / width, 0.0f, 1.0f) * width;
    if (_CurrentDragger == MinPriceDrag)
        x = std::min(x, MaxPriceDrag->AnchoredPosition().x - THUMB_GAP);
    else
        x = std::max(x, MinPriceDrag->AnchoredPosition().x + THUMB_GAP);
    _CurrentDragger->SetAnchoredX(x);
    // The thumbs get their own positions back here; the call is for the bar, which has to be
    // stretched between them again.
    ResetBars({MinPriceDrag->AnchoredPosition().x, MaxPriceDrag->AnchoredPosition().x});
    UpdatePriceLabels();
}

} // namespace Orvex::Bikes::View::Components
