#pragma once

#include "baselib/input/UsableEventArgs.h"
#include "platform/scene/Behaviour.h"

namespace Vosk::StageLib::UI {

/// Makes its element take the pointer. With BlockGestures, a touch that begins on it also keeps every gesture from
/// starting, anywhere, until all fingers have lifted.
class HitArea : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool blockGestures MEMBER BlockGestures)

public:
    bool BlockGestures = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void HandleBeginTouch(Input::MonoTouchEventArgs& aTouch);

    /// Ends when the area is switched off.
    Orvex::Lifetime _Listening;
    bool _IsBlockingGestures = false;
};

} // namespace Vosk::StageLib::UI
