/*
 * Turns a position counted in dots into what the track shows, and pointer input back into such a
 * position. The anchors of the dots are the shared ground: LayoutDots moves them,
 * ValidateThumbnailPosition derives thumb, line and dot opacity from them, and GetSliderPosition
 * measures against them. Layout, movement and fading run as named tasks, each stopped before it is
 * started again, so a new request goes on from where the old one left off. A changed count is only
 * noted; Update then starts the layout.
 */
#include "screens/configure/features/FeatureSlider.h"

#include "baselib/animation/Easing.h"
#include "baselib/input/InputController.h"
#include "baselib/logging/DebugLogger.h"
#include "baselib/ui/BaseFadeTransitionBehavior.h"
#include "platform/scene/Scene.h"

namespace Orvex::Bikes::View::Components {

namespace {

using Vosk::StageLib::Utilities::Logging::DebugLogger;

constexpr char LAYOUT_TASK[] = "LayoutDots";
constexpr char POSITION_TASK[] = "AnimatePosition";
constexpr char FADE_TASK[] = "Fade";
constexpr float LAYOUT_DURATION = 0.5f;
constexpr float DEFAULT_FADE_DURATION = 0.3f;
constexpr float RELEASE_DURATION = 0.7f;
constexpr float DOT_ALPHA = 0.95f;

/// Dots centred on a horizontal anchor, like the thumb.
void SetHorizontalAnchor(Element& aElement, float aX) {
    aElement.SetAnchorMin({aX, 0.5f});
    aElement.SetAnchorMax({aX, 0.5f});
}

} // namespace

// Longer rows get narrower gaps to stay within the track: 7 dots take 7/9 of it, 10 take 0.95 and
// 16 take 0.96. From 17 on the gap is fixed at 0.05, which fills the track at 20 dots.
float FeatureSlider::DotSpacing(int aCount) {
    if (aCount <= 7)
        return 1.0f / 9;
    if (aCount <= 10)
        return 0.095f;
    if (aCount <= 12)
        return 0.08f;
    if (aCount <= 14)
        return 0.07f;
    if (aCount <= 16)
        return 0.06f;
    return 0.05f;
}

void FeatureSlider::Initialize() {
    if (_TechButton)
        _TechButton->OnClick.Add(this, [this] { TechButtonClicked(); });
    RunStartStep();
}

void FeatureSlider::Awake() {
    auto* track = qobject_cast<PointerArea*>(Object());
    if (!track)
        return DebugLogger::LogError("The feature slider needs to sit on a pointer area.");
    track->OnPress.Add(this, &FeatureSlider::HandlePress);
    track->OnDrag.Add(this, &FeatureSlider::HandleDrag);
    track->OnRelease.Add(this, &FeatureSlider::HandleRelease);
}

void FeatureSlider::Start() {
    RunStartStep();
}

// Runs from both Initialize and Start; the second call replaces the layout begun by the first.
// _CanShow is set without a fade, and LateUpdate then corrects it by the width.
void FeatureSlider::RunStartStep() {
    _CanShow = true;
    StopTask(LAYOUT_TASK);
    StartTask(LAYOUT_TASK, LayoutDots());
}

void FeatureSlider::Update() {
    // The flag is cleared before the layout starts, so several count changes within a frame lead
    // to one layout, and a change made during a layout starts another.
    if (std::exchange(_Invalidated, false)) {
        StopTask(LAYOUT_TASK);
        StartTask(LAYOUT_TASK, LayoutDots());
    }
    if (_IsDraggingThumb)
        UpdateDwell();
}

void FeatureSlider::LateUpdate() {
    SetCanShow(Track().Width() >= MIN_WIDTH);
}

void FeatureSlider::OnDisable() {
    if (std::exchange(_IsLayingOut, false))
        _Invalidated = true;
}

void FeatureSlider::SetNumItems(int aCount) {
    if (std::exchange(_NumItems, aCount) != aCount)
        _Invalidated = true;
}

void FeatureSlider::SetPosition(float aPosition) {
    _SliderPosition = aPosition;
    ValidateThumbnailPosition();
}

float FeatureSlider::DotAnchor(int aIndex) const {
    return _Dots[aIndex]->AnchorMin().x;
}

// Has to run after each change of position or anchors. With the first dot at 0.3, gaps of 0.1 and
// position 2.5, the thumb lands at 0.55. Fewer than two dots give a spacing of 0, which keeps the
// thumb at the first dot, or at 0 without any.
void FeatureSlider::ValidateThumbnailPosition() {
    const float first = _Dots.empty() ? 0 : DotAnchor(0);
    const float spacing = _Dots.size() < 2 ? 0 : DotAnchor(1) - DotAnchor(0);
    const float thumb = first + spacing * _SliderPosition;
    if (_Thumb)
        SetHorizontalAnchor(*_Thumb, thumb);
    if (_Line) {
        _Line->SetAnchorMin({first, 0.5f});
        _Line->SetAnchorMax({thumb, 0.5f});
        _Line->SetActive(_Line->Width() > 0);
    }
    for (size_t i = 0; i < _Dots.size(); ++i) {
        const float index = static_cast<float>(i);
        float alpha = 0;
        // Dots at or before the thumb are transparent, and a dot ahead fades while the thumb
        // covers the last quarter before it: at position 2.9, dot 3 gets 0.1 * 4 = 0.4. The second
        // factor ties dots to the row's width: at a width of 3.5 gaps, dot 3 gets 0.5 and dot 4
        // nothing. The spacing check also prevents a division by zero.
        if (_SliderPosition + std::numeric_limits<float>::denorm_min() < index && spacing > 0)
            alpha = Clamp01((index - _SliderPosition) * 4) * Clamp01((_SliderWidth - spacing * index) / spacing);
        _Dots[i]->SetColorAlpha(DOT_ALPHA * alpha);
    }
}

void FeatureSlider::PlaceDots(float aStart, float aSpacing) {
    for (size_t i = 0; i < _Dots.size(); ++i)
        SetHorizontalAnchor(*_Dots[i], aStart + aSpacing * static_cast<float>(i));
}

void FeatureSlider::AddMissingDots() {
    if (!_Dot)
        return;
    while (std::ssize(_Dots) < _NumItems) {
        auto* clone = Scene::Instantiate(_Dot, &Track());
        auto* image = clone->GetComponent<ImageElement>();
        // Has to leave the loop: no dot was added, so its condition would hold for ever.
        if (!image) {
            DebugLogger::Log("The dot needs to have an image.");
            clone->Destroy();
            return;
        }
        // Behind line and thumb.
        if (QQuickItem* first = Track().childItems().value(0); first && first != clone)
            clone->stackBefore(first);
        image->SetActive(true);
        _Dots.push_back(image);
    }
}

// The row stays centred while it grows or shrinks; the dots that are no longer wanted go when it has settled.
Task FeatureSlider::LayoutDots() {
    _IsLayingOut = true;
    // Counted before the new dots come in, as only the old ones have anchors to animate from.
    const size_t oldCount = _Dots.size();
    AddMissingDots();
    const float spacing = DotSpacing(_NumItems);
    // Centres the row: 5 dots with gaps of 1/9 start at 0.5 - 4/18 = 0.278 and end at 0.722.
    const float start = 0.5f - spacing * 0.5f * static_cast<float>(_NumItems - 1);
    const float width = spacing * static_cast<float>(_NumItems);
    float oldStart = start;
    float oldSpacing = spacing;
    float oldWidth = width;
    if (oldCount > 0) {
        oldStart = DotAnchor(0);
        oldSpacing = oldCount > 1 ? DotAnchor(1) - DotAnchor(0) : spacing;
        oldWidth = oldSpacing * static_cast<float>(oldCount);
    }
    co_await Animate(LAYOUT_DURATION, [=, this](float aTime) {
        const float f = SmoothStep(0, 1, aTime);
        PlaceDots(Lerp(oldStart, start, f), Lerp(oldSpacing, spacing, f));
        _SliderWidth = Lerp(oldWidth, width, f);
        ValidateThumbnailPosition();
    });
    // The shrinking width has faded the surplus dots out. The bound of 0 ends the loop at an empty
    // list even for a negative count.
    while (std::ssize(_Dots) > std::max(_NumItems, 0)) {
        _Dots.back()->Destroy();
        _Dots.pop_back();
    }
    ValidateThumbnailPosition();
    _IsLayingOut = false;
}

void FeatureSlider::SetSliderPosition(float aTargetPosition, float aDuration) {
    if (_IsDraggingThumb)
        return;
    // The same target does not prove that the thumb is moving, since a press stops the task and
    // keeps the target. With the thumb stopped at 1.5 on its way to 3, a move to 3 still has to
    // run. A duration of 0 skips this test.
    const bool isOnItsWay = IsTaskRunning(POSITION_TASK) || _SliderPosition == aTargetPosition;
    if (aDuration > 0 && aTargetPosition == _TargetPosition && isOnItsWay)
        return;
    StopTask(POSITION_TASK);
    _TargetPosition = aTargetPosition;
    StartTask(POSITION_TASK, AnimatePosition(_SliderPosition, aTargetPosition, aDuration));
}

Task FeatureSlider::AnimatePosition(float aFrom, float aTo, float aDuration) {
    using Vosk::StageLib::Animation::Easing::quadOut;
    co_await Animate(aDuration, [=, this](float aTime) { SetPosition(SmoothStep(aFrom, aTo, quadOut(aTime))); });
}

void FeatureSlider::SetState(ComponentState aState) {
    if (std::exchange(_State, aState) == aState)
        return;
    if (aState == ComponentState::Active)
        Object()->SetActive(true);
    // -1 picks the default duration. The callback also runs after a fade in, hence its look at the
    // state.
    StartFade(-1, [this] {
        if (_State == ComponentState::Hidden)
            Object()->SetActive(false);
    });
}

void FeatureSlider::SetCanShow(bool aCanShow) {
    if (std::exchange(_CanShow, aCanShow) != aCanShow)
        StartFade(0, {});
}

void FeatureSlider::StartFade(float aDuration, std::function<void()> aCallback) {
    StopTask(FADE_TASK);
    StartTask(FADE_TASK, Fade(aDuration < 0 ? DEFAULT_FADE_DURATION : aDuration, std::move(aCallback)));
}

// Starts from the current alpha, so turning round halfway causes no jump. Input goes off before a
// fade out but on only after a fade in, and MayDrag refuses presses until then.
Task FeatureSlider::Fade(float aDuration, std::function<void()> aCallback) {
    const bool isHidden = _State == ComponentState::Hidden || !_CanShow;
    const float from = Track().Alpha();
    const float to = isHidden ? 0 : 1;
    if (isHidden)
        Track().SetAcceptsInput(false);
    co_await Animate(aDuration, [=, this](float aTime) { Track().SetAlpha(SmoothStep(from, to, aTime)); });
    if (!isHidden)
        Track().SetAcceptsInput(true);
    if (aCallback)
        aCallback();
}

bool FeatureSlider::MayDrag() const {
    return IsActiveAndEnabled() && Track().AcceptsInput() && _State == ComponentState::Active && _CanShow &&
           _NumItems > 1;
}

void FeatureSlider::HandlePress(Vector2 aPointer) {
    _IsPressed = MayDrag();
    if (!_IsPressed)
        return;
    Vosk::StageLib::Input::InputController::Instance().SetMouseUsedByStageGUI();
    _IsDraggingThumb = _Thumb && _Thumb->ContainsScreenPoint(aPointer);
    // Keeps the distance between finger and thumb: pressed 10 to the right of the thumb's origin,
    // the offset is -10, so the thumb does not jump to the pointer.
    _DragOffset = _IsDraggingThumb ? _Thumb->LocalToScreen(Vector2(0)) - aPointer : Vector2(0);
    // The thumb goes where the finger takes it, not where it was heading.
    if (_IsDraggingThumb)
        StopTask(POSITION_TASK);
    _DidDrag = false;
    _CurrentDragIndex = RoundToInt(_SliderPosition);
    _ElapsedTimeOnCurrentDragIndex = 0;
}

void FeatureSlider::HandleDrag(Vector2 aPointer) {
    // Asked again, as the slider may have been hidden since the press. It also makes the upper
    // bound of the clamp at least 1.
    if (_IsPressed && MayDrag()) {
        Vosk::StageLib::Input::InputController::Instance().SetMouseUsedByStageGUI();
        if (_IsDraggingThumb) {
            const float position = std::clamp(GetSliderPosition(aPointer), 0.0f, float(_NumItems - 1));
            _TargetPosition = position;
            SetPosition(position);
        }
    }
    _DidDrag = true;
}

// Counting stops once the limit is passed, so a rest raises ItemSelected once until the thumb
// reaches another dot. With frames of 0.04 s that happens at 0.12, on the third one counted.
void FeatureSlider::UpdateDwell() {
    const int index = ClampedIndex(_SliderPosition);
    if (index != _CurrentDragIndex) {
        _CurrentDragIndex = index;
        _ElapsedTimeOnCurrentDragIndex = 0;
    } else if (_ElapsedTimeOnCurrentDragIndex < UPDATE_ITEM_AFTER_SECONDS) {
        _ElapsedTimeOnCurrentDragIndex += Time::Delta();
        if (_ElapsedTimeOnCurrentDragIndex >= UPDATE_ITEM_AFTER_SECONDS)
            ItemSelected(index);
    }
}

void FeatureSlider::HandleRelease(Vector2 aPointer) {
    if (!std::exchange(_IsPressed, false))
        return;
    // A tap selects the dot under the finger.
    if (!_DidDrag)
        _DragOffset = Vector2(0);
    const int target = ClampedIndex(GetSliderPosition(aPointer));
    // Cleared before the move, which SetSliderPosition would otherwise ignore.
    _IsDraggingThumb = false;
    SetSliderPosition(static_cast<float>(target), RELEASE_DURATION);
    // Raised after the move has started: a listener that answers with a move to the same dot finds
    // it under way, and the longer glide goes on.
    ItemSelected(target);
}

int FeatureSlider::ClampedIndex(float aPosition) const {
    // The inner max keeps the bounds in order for a slider without items, which yields 0.
    return std::clamp(RoundToInt(aPosition), 0, std::max(_NumItems - 1, 0));
}

// Reverses the thumb's placement, measured on the dots as they stand, even during a layout. With
// dots at 100 and 150, a pointer at 225 gives 2.5. The result is not clamped; the callers do that.
float FeatureSlider::GetSliderPosition(Vector2 aPointer) const {
    if (_Dots.size() < 2)
        return 0;
    const float pointer = Track().ScreenToLocal(aPointer + _DragOffset).x;
    const float first = Track().ScreenToLocal(_Dots[0]->LocalToScreen(Vector2(0))).x;
    const float second = Track().ScreenToLocal(_Dots[1]->LocalToScreen(Vector2(0))).x;
    return second == first ? 0 : (pointer - first) / (second - first);
}

} // namespace Orvex::Bikes::View::Components
