#pragma once

#include "baselib/input/UsableEventArgs.h"
#include "screens/browse/older/carousel/CarouselItem.h"

namespace Orvex::Bikes::View::Components::ModelsPanel {

/// A row of slanted cards, of which the focused one is wide and the others are slivers. Its cards are its object's
/// children, the last one first; it serves one set of them.
///
/// It reads the input controller's gestures, so neither the row nor anything behind it may block input.
class CarouselView : public Behaviour {
public:
    static constexpr float ANIM_DUR = 0.4f;

    /// Both are raised with the card's name: it has got the focus, and it was tapped while it had it.
    Event<const QString&> OnItemFocused;
    Event<const QString&> OnSelectItem;

    /// Where the row is to stand; fractional while it moves.
    float DestIndex = 0;

    void Initiate();

    /// Input begins a second later.
    void Show();
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override { _Listeners.RenewLifetime(); }
    void Update() override;

private:
    using Touch = Vosk::StageLib::Input::MonoTouchEventArgs;

    /// Why the focus changes. Every reason but None moves the row to it.
    enum class FocusAction { None, Tap, Swipe, Release };

    Element& Rect() const { return *GetComponent<Element>(); }
    void Measure();
    void Arrange();
    void SetIndex(float aIndex, FocusAction aAction);
    void SetFocused(CarouselItem* aItem, FocusAction aAction);

    void AddListeners();
    void HandleBeginDrag(const Touch&);
    void HandleDrag(const Touch& aTouch);
    void HandleEndTouch(const Touch&);
    void HandleSwipe(const Touch& aTouch);
    void HandleTap(const Touch& aTouch);

    Task AnimateIn();
    Task AnimateOut();

    std::vector<CarouselItem*> _Items;
    CarouselItem* _Focused = nullptr;
    Vector2 _MeasuredSize{0};

    /// Where the row stands; no valid index at first, so that the first layout focuses a card.
    float _CurrentIndex = -1;
    bool _Initiated = false;

    /// From Hide until the cards are back: they are not the layout's to place.
    bool _IsAnimating = false;
    bool _IsDragging = false;
    double _TouchStart = 0;
    Lifetime _Listeners;
};

} // namespace Orvex::Bikes::View::Components::ModelsPanel
