#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

/// Two thumbs that pick the lowest and the highest price on a bar. The thumbs are anchored at the left edge of the hit
/// area, so their horizontal anchored position is their distance from it; the labels snap to the price step.
class PriceDragBar : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* minPriceLabel MEMBER MinPriceLabel)
    Q_PROPERTY(Orvex::TextElement* maxPriceLabel MEMBER MaxPriceLabel)
    Q_PROPERTY(Orvex::Element* minPriceDrag MEMBER MinPriceDrag)
    Q_PROPERTY(Orvex::Element* maxPriceDrag MEMBER MaxPriceDrag)
    Q_PROPERTY(Orvex::Element* priceBar MEMBER PriceBar)
    Q_PROPERTY(Orvex::Element* hitArea MEMBER HitArea)
    Q_PROPERTY(Orvex::PointerArea* touchArea MEMBER TouchArea)

public:
    /// How near the thumbs may come to each other.
    static constexpr float THUMB_GAP = 48;

    TextElement* MinPriceLabel = nullptr;
    TextElement* MaxPriceLabel = nullptr;
    Element* MinPriceDrag = nullptr;
    Element* MaxPriceDrag = nullptr;
    Element* PriceBar = nullptr;
    Element* HitArea = nullptr;
    /// Takes the presses: around the hit area, so that a thumb at either end can be caught by all of it.
    PointerArea* TouchArea = nullptr;

    /// The lowest and the highest price of the bar.
    Vector2 PriceRange{50, 2500};
    /// As the labels read; (0, 0) after a reset.
    Vector2 PriceRangeSelected{0, 0};
    /// Whether the thumbs have been moved off the prices last selected.
    bool HasUpdatedFilter = false;
    float PriceStepSize = 10;

    void SetPriceRange(Vector2 aRange) { PriceRange = aRange; }

    /// A bound of 0 is open. Bounds outside the bar are taken to its ends.
    void SetSelectedPriceRange(Vector2 aRange);

    /// Thumbs at both ends.
    void ResetFilter();
    /// Puts the thumbs at those distances from the left, and the bar between them.
    void ResetBars(Vector2 aPositions);
    void UpdatePriceLabels();

    /// Moves the thumb being dragged under the pointer, in screen pixels.
    void Drag(Vector2 aCursorPosition);

protected:
    void Awake() override;

private:
    /// The price at a distance from the left, and back. A bar without width or without a span of prices has all its
    /// positions at its lowest price.
    float PriceOf(float aPosition) const;
    float PositionOf(float aPrice) const;
    float TrackWidth() const { return HitArea ? HitArea->Width() : 0; }
    bool HasSpan() const { return PriceRange.y > PriceRange.x && TrackWidth() > 0; }
    float SnappedPrice(const Element& aThumb, float aEnd) const;
    void HandlePress(Vector2 aPosition);
    /// From the left edge of the hit area.
    float LocalX(Vector2 aScreenPoint) const;

    Element* _CurrentDragger = nullptr;
};

} // namespace Orvex::Bikes::View::Components
