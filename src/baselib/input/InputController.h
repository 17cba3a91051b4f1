#pragma once

#include "baselib/input/OrderedEventHandler.h"
#include "platform/input/GestureReport.h"
#include "platform/scene/Behaviour.h"

namespace Orvex {
class WindowInput;
}

namespace Vosk::StageLib::Input {

enum class InputMode { Touch, Mouse };

/// The one source of touches, gestures, keys and screen-size changes. Positions are screen pixels with y up.
///
/// At the start of a frame it raises the finger events, then the frame's gestures with their conflicts resolved, then
/// the keys; Resize follows all updates. A press that a control or an input-blocking element takes gives finger events
/// and may swipe, but makes no other gesture.
class InputController : public Orvex::Behaviour {
public:
    using MonoTouchEvent = OrderedEventHandler<MonoTouchEventArgs>;
    using MultiTouchEvent = OrderedEventHandler<MultiTouchEventArgs>;
    using KeyEvent = OrderedEventHandler<UIKeyEventArgs>;

    /// Made on first use, on a scene object of its own.
    static InputController& Instance();

    InputController();
    ~InputController() override;

    MonoTouchEvent BeginTouch, MoveTouch, EndTouch;
    MonoTouchEvent BeginStationaryTouch, StationaryTouch, EndStationaryTouch;
    MonoTouchEvent BeginDrag, Drag, EndDrag;
    MonoTouchEvent LongPress, Swipe, Tap, SecondaryTap;
    MonoTouchEvent BeginTwoFingerDrag, TwoFingerDrag, EndTwoFingerDrag;
    MonoTouchEvent LongTwoFingerPress, TwoFingerSwipe, TwoFingerTap;
    MultiTouchEvent BeginPinch, Pinch, EndPinch;
    MultiTouchEvent BeginRotate, Rotate, EndRotate;
    KeyEvent GetChar, BeginKey, EndKey;
    OrderedEventHandler<UIResizeEventArgs> Resize;

    /// Running gestures were cut short by the interface and will not get their end events.
    Orvex::Event<> GesturesAborted;

    /// For interface code to set and read; the controller itself does not look at it.
    bool TextfieldHasFocus = false;

    /// The interface has taken the pointer: aborts the running gestures and drops new ones for a quarter of a second.
    void SetMouseUsedByStageGUI();

    InputMode Mode() const { return _InputMode; }
    void SetInputMode(InputMode aMode);

    /// Reports these keys as well.
    void AddKey(const std::vector<Orvex::KeyCode>& aKeys);

    bool IsAltActive() const;
    bool IsControlActive() const;
    bool IsShiftActive() const;
    int FingerCount() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct ObservedKey {
        Orvex::KeyCode Key;
        bool IsActive = false;
    };

    void ReadInput();
    void Receive(const Orvex::GestureReport& aReport);
    void EvaluateGestures();
    void Raise(const Orvex::GestureReport& aReport);
    void RaiseKeys();

    std::unique_ptr<Orvex::WindowInput> _Source;
    InputMode _InputMode = InputMode::Touch;
    std::vector<ObservedKey> _ObservedKeys;
    std::vector<Orvex::GestureReport> _Gestures;
    Orvex::Vector2 _LastScreenSize{0};
    bool _IsMouseUsedByStageGUI = false;
    double _IsMouseUsedByStageGUITime = 0;
};

} // namespace Vosk::StageLib::Input
