#pragma once

#include "platform/ui/TextElement.h"

// What the components that place texts have in common.
namespace Vosk::StageLib::UI {

/// What such a component remembers of a text, to work only when it has changed.
struct TextState {
    explicit TextState(const Orvex::TextElement& aText)
        : Text(aText.Text()), Size(aText.Size()), Pivot(aText.Pivot()) {}

    bool operator==(const TextState&) const = default;

    QString Text;
    Orvex::Vector2 Size;
    Orvex::Vector2 Pivot;
};

/// The part of the parent that lies between the element's anchors, in the parent item's coordinates.
QRectF AnchorArea(const Orvex::Element& aElement);

void SetSizeKeepingAnchors(Orvex::Element& aElement, Orvex::Vector2 aSize);

/// Sizes the element so that, with its scale, it is as large as its anchor area.
void StretchToAnchorArea(Orvex::Element& aElement);

/// aShift is in screen pixels, y up.
void MoveOnScreen(Orvex::Element& aElement, Orvex::Vector2 aShift);

} // namespace Vosk::StageLib::UI
