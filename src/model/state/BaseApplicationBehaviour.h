#pragma once

#include "core/CoreBehaviour.h"

namespace Orvex::Bikes {

/// The part of the configurator's application behaviour that every layer may use: the frame rate, the back key, and a
/// place for tasks that last as long as the application.
class BaseApplicationBehaviour : public Orvex::Core::CoreBehaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(float updateInterval MEMBER _UpdateInterval)

public:
    BaseApplicationBehaviour();

    /// The one made last; null once it is gone.
    static BaseApplicationBehaviour* Instance();

    /// Frames a second over the last finished window.
    float GetFPS() const { return _Fps; }

    /// The system's back key, once a press.
    Event<> OnHardBackButtonPressed;
    /// For other sources of "back"; the desktop has none.
    Event<> OnBackButtonPressed;

protected:
    void Start() override;
    void Update() override;

private:
    void CountFrame();

    float _UpdateInterval = 0.5f;
    double _LastInterval = 0;
    int _Frames = 0;
    float _Fps = 0;
};

} // namespace Orvex::Bikes
