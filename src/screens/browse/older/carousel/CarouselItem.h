#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Element.h"

namespace Orvex::Bikes::View::Components::ModelsPanel {

/// One slanted card of a CarouselView, which sets its fields before the card is first enabled. Lengths are in the
/// row's units, and a card's position is its lower left corner.
///
/// The template has the children "Shadow" and "UI", and in the latter "TitleBottom", "TitleLeft", "TitleRight" and
/// "Buttons", all anchored to its left edge.
class CarouselItem : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float direction READ Direction NOTIFY directionChanged)
    Q_PROPERTY(bool first READ IsFirst NOTIFY initiated)
    Q_PROPERTY(bool last READ IsLast NOTIFY initiated)

public:
    Event<> OnDirectionUpdate;

    /// The widths with and without the focus.
    float MaxWidth = 0;
    float MinWidth = 0;
    float Height = 0;
    int Index = 0;

    /// How many places the card is away from the focused one.
    float FocusOffset = 0;
    bool Focused = false;

    /// When the card last got the focus.
    double SelectTime = 0;
    CarouselItem* Previous = nullptr;
    CarouselItem* Next = nullptr;

    bool IsFirst() const { return !Previous; }
    bool IsLast() const { return !Next; }
    Element& Rect() const { return *GetComponent<Element>(); }

    float Width() const { return Rect().Width(); }
    void SetWidth(float aWidth) { Rect().SetSizeDelta({aWidth, Height}); }

    /// From -1 left of the focus to 1 right of it.
    float Direction() const { return _CurrentDirection; }
    void SetDirection(float aDirection);

    /// Fits the texts, buttons and shadow to the card's sizes and to its place in the row.
    void Initiate();

    /// Whether a point of the screen lies within the slanted shape.
    bool IsTouchGood(Vector2 aPoint) const;

    /// Slides out of the row, and back to where it stood. A culled card does neither.
    void Hide();
    void Show();

Q_SIGNALS:
    void directionChanged();
    void initiated();

private:
    Element& Part(const char* aName) const { return *Object()->Find<Element>(aName); }
    void SlideTo(float aX);

    float _CurrentDirection = std::numeric_limits<float>::max();
    float _Position = 0;
};

} // namespace Orvex::Bikes::View::Components::ModelsPanel
