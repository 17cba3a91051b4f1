/*
 * Lays out a slanted card, shifts its texts with the direction, tests touches against the slant
 * and slides the card out and back. A new direction is announced both as a signal and as an event.
 * Hide stores the position that Show returns to, so it has to come first.
 */
#include "screens/browse/older/carousel/CarouselItem.h"

#include "baselib/animation/Easing.h"
#include "screens/browse/older/common/Slant.h"

namespace Orvex::Bikes::View::Components::ModelsPanel {

namespace {

constexpr float SLIDE_DURATION = 1;
constexpr float TITLE_INSET = 50;
constexpr float FIRST_TITLE_Y = -10;
constexpr float SIDE_TITLE_Y = -50;
constexpr float BUTTONS_INSET = 100;
constexpr float LAST_BUTTONS_INSET = 70;
constexpr float SHADOW_WIDTH = 100;
constexpr float SHADOW_OVERHANG = 1.2f;

} // namespace

void CarouselItem::SetDirection(float aDirection) {
    // The initial value is the largest float, so the first real direction gets through.
    if (std::exchange(_CurrentDirection, aDirection) == aDirection)
        return;
    // Away from the focus the texts move out beyond the card's outer edge, which brings a side title into its sliver.
    Element& ui = Part("UI");
    // At direction 1 the shift is 0.5, which puts the left edge of "UI" on the card's right edge;
    // at -1 its right edge meets the card's left. At 0 it is centred.
    const float shift = std::clamp(aDirection, -1.0f, 1.0f) / 2;
    ui.SetPivot({0.5f - shift, 0.5f});
    ui.SetAnchorMin({0.5f + shift, 0});
    ui.SetAnchorMax(ui.AnchorMin());
    Q_EMIT directionChanged();
    OnDirectionUpdate();
}

void CarouselItem::Initiate() {
    SetWidth(MaxWidth);
    Element& ui = Part("UI");
    ui.SetSizeDelta({MaxWidth, ui.Height()});

    const float lean = ui.AnchoredPosition().y * Slant::RUN;
    Part("TitleBottom")
        .SetAnchoredPosition(IsFirst() ? Vector2(TITLE_INSET, FIRST_TITLE_Y) : Vector2(MinWidth / 2 + TITLE_INSET, 0));
    // Apart from the lean and any x offset of "UI", both side titles end up 0.75 * MinWidth into a
    // narrow card, whichever side it is on.
    Part("TitleLeft").SetAnchoredPosition({lean - MinWidth * 0.25f, SIDE_TITLE_Y});
    Part("TitleRight").SetAnchoredPosition({lean + MaxWidth + MinWidth * 0.75f, SIDE_TITLE_Y});
    Part("Buttons").SetAnchoredPosition({MaxWidth - (IsLast() ? LAST_BUTTONS_INSET : BUTTONS_INSET), 0});

    Element& shadow = Part("Shadow");
    shadow.SetActive(!IsLast());
    shadow.SetAngle(glm::degrees(Slant::ANGLE));
    shadow.SetSizeDelta({SHADOW_WIDTH, Height * SHADOW_OVERHANG});
    shadow.SetAnchoredX(-Height * Slant::RUN / 2);
    Q_EMIT initiated();
}

bool CarouselItem::IsTouchGood(Vector2 aPoint) const {
    if (!Rect().ContainsScreenPoint(aPoint))
        return false;
    const Vector2 point = Rect().ScreenToLocal(aPoint);
    // Follows the slant down to the bottom edge. Were RUN 0.25 and the height 400, the left limit
    // would be 100: point (60, 200) gives 110 and is in, (40, 200) gives 90 and is out. The row's
    // two outer edges are not slanted.
    const float alongBottom = point.x + point.y * Slant::RUN;
    return (IsFirst() || alongBottom > Height * Slant::RUN) && (IsLast() || alongBottom < Width());
}

void CarouselItem::Hide() {
    _Position = Rect().AnchoredPosition().x;
    // Cards right of the focus, and the last card, leave to the right; others move left by their
    // own width.
    SlideTo(Direction() > 0 || IsLast() ? static_cast<float>(Object()->Parent()->width()) : _Position - Width());
}

void CarouselItem::Show() {
    SlideTo(_Position);
}

void CarouselItem::SlideTo(float aX) {
    // The start is read when the slide begins, so a Show during a Hide sets out from where the
    // card has got to.
    StartTask("Slide", Animate(SLIDE_DURATION, [=, this, from = Rect().AnchoredPosition().x](float aTime) {
                  Rect().SetAnchoredX(Lerp(from, aX, Vosk::StageLib::Animation::Easing::expoOut(aTime)));
              }));
}

} // namespace Orvex::Bikes::View::Components::ModelsPanel
