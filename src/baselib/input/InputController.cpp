/*
 * Turns the window's raw input into events for gestures, keys and resizing. WindowInput passes
 * each recognised gesture to Receive, which raises finger events at once and collects the rest
 * until EvaluateGestures has settled conflicts within the frame. ReadInput drives this once per
 * pass of the frame loop's input phase, in a fixed order: guard, dispatch, gestures, keys. While
 * the stage's interface has claimed the mouse, the collected gestures are dropped, but finger
 * events and keys still go out.
 */
#include "baselib/input/InputController.h"

#include "platform/device/Screen.h"
#include "platform/input/WindowInput.h"

namespace Vosk::StageLib::Input {

using namespace Orvex;

namespace {

constexpr double UI_GUARD_SECONDS = 0.25;

bool IsFingerEvent(GestureKind aKind) {
    // Depends on the order of GestureKind: the kinds up to StationaryEnd count as finger events. A
    // new kind must be placed on the right side of that limit, as it decides whether Receive
    // raises it at once.
    return aKind <= GestureKind::StationaryEnd;
}

void ResolveConflicts(std::vector<GestureReport>& aGestures) {
    using enum GestureKind;
    const auto has = [&](GestureKind aKind) { return std::ranges::count(aGestures, aKind, &GestureReport::Kind) > 0; };
    const auto remove = [&](GestureKind aKind) {
        std::erase_if(aGestures, [aKind](const GestureReport& aGesture) { return aGesture.Kind == aKind; });
    };
    // Done before the test for LongPress, which looks at what is left. With TwoFingerTap, Tap and
    // LongPress in one frame, Tap is removed first and LongPress stays; with only Tap and
    // LongPress, LongPress goes.
    if (has(TwoFingerTap)) {
        remove(Tap);
        remove(FingerTap);
    }
    if (has(TwoFingerLongPress) || has(Tap) || has(FingerTap))
        remove(LongPress);
}

} // namespace

InputController& InputController::Instance() {
    static QPointer<InputController> instance;
    // A controller whose scene object was destroyed is replaced by a new one, so callers should
    // fetch the instance again and not keep the reference.
    if (!instance || instance->Object()->IsDestroyed())
        instance = SceneObject::Create("Input Controller")->AddComponent<InputController>();
    return *instance;
}

InputController::InputController()
    : _Source(std::make_unique<WindowInput>(std::bind_front(&InputController::Receive, this))),
      _LastScreenSize(Screen::Size()) {
    using enum KeyCode;
    AddKey({LeftShift, LeftAlt, LeftControl, RightShift, RightAlt, RightControl, RightArrow, LeftArrow, UpArrow,
            DownArrow, PageUp, PageDown, RightCommand, LeftCommand, Delete});
}

InputController::~InputController() = default;

// Each call starts the guard time again, so the interface has to repeat it for as long as it uses
// the mouse. Gestures under way are aborted, because their remaining parts would otherwise still
// reach listeners.
void InputController::SetMouseUsedByStageGUI() {
    _IsMouseUsedByStageGUI = true;
    _IsMouseUsedByStageGUITime = Time::Now();
    if (_Source->Gestures().Abort())
        GesturesAborted();
}

void InputController::SetInputMode(InputMode aMode) {
    _InputMode = aMode;
    _Source->Gestures().SetSettings(aMode == InputMode::Mouse ? GestureSettings::Mouse()
                                                              : GestureSettings::TouchScreen());
}

// A key that is already observed is skipped, since a second entry would raise its events twice.
void InputController::AddKey(const std::vector<KeyCode>& aKeys) {
    for (const KeyCode key : aKeys)
        if (!std::ranges::count(_ObservedKeys, key, &ObservedKey::Key))
            _ObservedKeys.push_back({key});
}

// Asks the keyboard's current state, so the answer does not depend on which keys are observed or
// on BeginKey and EndKey.
bool InputController::IsAltActive() const {
    return _Source->Keys().IsHeld(KeyCode::LeftAlt) || _Source->Keys().IsHeld(KeyCode::RightAlt);
}

bool InputController::IsControlActive() const {
    return _Source->Keys().IsHeld(KeyCode::LeftControl) || _Source->Keys().IsHeld(KeyCode::RightControl);
}

bool InputController::IsShiftActive() const {
    return _Source->Keys().IsHeld(KeyCode::LeftShift) || _Source->Keys().IsHeld(KeyCode::RightShift);
}

int InputController::FingerCount() const {
    return _Source->Gestures().FingerCount();
}

void InputController::Awake() {
    const bool isMobile = QSysInfo::productType() == "android" || QSysInfo::productType() == "ios";
    SetInputMode(isMobile ? InputMode::Touch : InputMode::Mouse);
    FrameLoop::Instance().Input.Add(this, &InputController::ReadInput);
}

void InputController::LateUpdate() {
    const Vector2 size = Screen::Size();
    // The exchange stores the new size and yields the old one, so Resize is raised once per change
    // and not in every frame.
    if (std::exchange(_LastScreenSize, size) != size)
        Resize.Invoke(UIResizeEventArgs(size));
}

void InputController::ReadInput() {
    // A claim made at 10 s still holds at 10.25 s and lapses in the first frame after that. It is
    // tested before the dispatch, so gestures that arrive in this frame are already let through.
    if (Time::Now() - _IsMouseUsedByStageGUITime > UI_GUARD_SECONDS)
        _IsMouseUsedByStageGUI = false;
    _Source->Dispatch(Time::Now());
    EvaluateGestures();
    RaiseKeys();
}

void InputController::Receive(const GestureReport& aReport) {
    if (IsFingerEvent(aReport.Kind))
        Raise(aReport);
    else
        _Gestures.push_back(aReport);
}

void InputController::EvaluateGestures() {
    // The list is emptied before a listener runs, so a gesture reported meanwhile waits in the new
    // list for the next frame and does not disturb the loop below.
    std::vector<GestureReport> gestures = std::exchange(_Gestures, {});
    if (_IsMouseUsedByStageGUI) {
        // The rest of a gesture whose beginning is dropped must not arrive later.
        if (!gestures.empty())
            _Source->Gestures().Abort();
        return;
    }
    ResolveConflicts(gestures);
    // A FingerTap is raised, as SecondaryTap, only while at least one finger is still down.
    for (const GestureReport& gesture : gestures)
        if (gesture.Kind != GestureKind::FingerTap || FingerCount() > 0)
            Raise(gesture);
}

void InputController::Raise(const GestureReport& aReport) {
    using Kind = GestureKind;
    using Self = InputController;
    // The two tables sort the kinds by the arguments their events take: one position with its
    // movement, or two positions with an amount. A new kind needs an entry in one of them, since a
    // kind in neither makes the at() below throw.
    static const std::map<Kind, MonoTouchEvent Self::*> MONO_TOUCH_EVENTS{
        {Kind::FingerDown, &Self::BeginTouch},
        {Kind::FingerUp, &Self::EndTouch},
        {Kind::StationaryBegin, &Self::BeginStationaryTouch},
        {Kind::Stationary, &Self::StationaryTouch},
        {Kind::StationaryEnd, &Self::EndStationaryTouch},
        {Kind::FingerTap, &Self::SecondaryTap},
        {Kind::DragBegin, &Self::BeginDrag},
        {Kind::DragMove, &Self::Drag},
        {Kind::DragEnd, &Self::EndDrag},
        {Kind::LongPress, &Self::LongPress},
        {Kind::Swipe, &Self::Swipe},
        {Kind::Tap, &Self::Tap},
        {Kind::TwoFingerDragBegin, &Self::BeginTwoFingerDrag},
        {Kind::TwoFingerDragMove, &Self::TwoFingerDrag},
        {Kind::TwoFingerDragEnd, &Self::EndTwoFingerDrag},
        {Kind::TwoFingerLongPress, &Self::LongTwoFingerPress},
        {Kind::TwoFingerSwipe, &Self::TwoFingerSwipe},
        {Kind::TwoFingerTap, &Self::TwoFingerTap},
    };
    static const std::map<Kind, MultiTouchEvent Self::*> MULTI_TOUCH_EVENTS{
        {Kind::PinchBegin, &Self::BeginPinch}, {Kind::PinchMove, &Self::Pinch},
        {Kind::PinchEnd, &Self::EndPinch},     {Kind::RotationBegin, &Self::BeginRotate},
        {Kind::RotationMove, &Self::Rotate},   {Kind::RotationEnd, &Self::EndRotate},
    };

    // A failing listener must not leave the recogniser half way through a frame.
    RunReporting([&] {
        if (const auto mono = MONO_TOUCH_EVENTS.find(aReport.Kind); mono != MONO_TOUCH_EVENTS.end())
            (this->*mono->second)
                .Invoke({{},
                         aReport.Finger,
                         aReport.Position,
                         aReport.StartPosition,
                         aReport.Direction,
                         aReport.Delta,
                         aReport.Time,
                         aReport.Speed,
                         aReport.Count});
        else
            (this->*MULTI_TOUCH_EVENTS.at(aReport.Kind))
                .Invoke({{}, aReport.Position, aReport.SecondPosition, aReport.Amount});
    });
}

void InputController::RaiseKeys() {
    // Taken once, so typed characters and key events come from the same set of changes.
    const Keyboard::Changes changes = _Source->Keys().TakeChanges();
    // The conversion allocates even when nothing was typed, which is nearly every frame.
    if (!changes.Typed.isEmpty())
        for (const char32_t character : changes.Typed.toUcs4())
            GetChar.Invoke(UIKeyEventArgs(KeyCode(character)));

    // By index, since a listener may add keys.
    for (std::size_t index = 0; index < _ObservedKeys.size(); ++index) {
        // Copied, because a listener that adds keys can make the vector move its elements. For the
        // same reason the entry is indexed afresh below.
        const KeyCode key = _ObservedKeys[index].Key;
        const bool isPressed = changes.Pressed.contains(key);
        // A key that is simply held raises nothing. One pressed and released within a frame still
        // gets BeginKey now, and EndKey in the next frame, when it is no longer held.
        if (!isPressed && _Source->Keys().IsHeld(key))
            continue;
        // Stores the new state and tests the old one. A key that is still active and pressed again
        // gets EndKey before BeginKey, so the two stay paired.
        if (std::exchange(_ObservedKeys[index].IsActive, isPressed))
            EndKey.Invoke(UIKeyEventArgs(key));
        if (isPressed)
            BeginKey.Invoke(UIKeyEventArgs(key));
    }
}

} // namespace Vosk::StageLib::Input
