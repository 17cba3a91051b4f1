#pragma once

#include "baselib/tweens/TweenEasing.h"
#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"

/// What a QML tween names as its base: ORVEX_TWEEN_BASE(LinearTweenComponent<float>). moc cannot read a template base,
/// and the QML type description made from its output would lose all that the tween inherits; QML sees the behaviour
/// beneath the template anyway, so moc is shown that.
#ifdef Q_MOC_RUN
#define ORVEX_TWEEN_BASE(...) Orvex::Behaviour
#else
#define ORVEX_TWEEN_BASE(...) __VA_ARGS__
#endif

namespace Orvex::ReviewTool::View::Components {

struct TweenOptions {
    Easing::Functions Ease = Easing::Functions::Linear;
    float Delay = 0;
    /// Called when the tween has run to its end.
    std::function<void()> Callback;
};

/// Animates one property of its own object. At most one tween runs: a new one stops the old where it stands, without
/// its callback, and so does switching the object off. On an object that is off, none starts.
template <class T>
class BaseTweenComponent : public Behaviour {
public:
    virtual T Property() const = 0;
    virtual void SetProperty(const T& aValue) = 0;

    /// Clamps the fraction, so curves that overshoot are flattened at the end values.
    virtual T InterpolationFunction(const T& aFrom, const T& aTo, float aFraction) const = 0;

    void To(const T& aTo, float aDuration, TweenOptions aOptions = {}) {
        FromTo(Property(), aTo, aDuration, std::move(aOptions));
    }

    void From(const T& aFrom, float aDuration, TweenOptions aOptions = {}) {
        FromTo(aFrom, Property(), aDuration, std::move(aOptions));
    }

    void FromTo(const T& aFrom, const T& aTo, float aDuration, TweenOptions aOptions = {}) {
        StopAllTasks();
        StartTask(DoTween(aFrom, aTo, aDuration, std::move(aOptions)));
    }

    Task DoTween(T aFrom, T aTo, float aDuration, TweenOptions aOptions) {
        DoInterpolate(aFrom, aTo, 0, aOptions.Ease);
        if (aOptions.Delay > 0)
            co_await Seconds(aOptions.Delay);
        for (float elapsed = 0; elapsed < aDuration;) {
            elapsed += Time::Delta();
            DoInterpolate(aFrom, aTo, elapsed / aDuration, aOptions.Ease);
            co_await EndOfFrame();
        }
        SetProperty(aTo);
        if (aOptions.Callback)
            aOptions.Callback();
    }

    void DoInterpolate(const T& aFrom, const T& aTo, float aProgress, Easing::Functions aEase) {
        SetProperty(InterpolationFunction(aFrom, aTo, Easing::Interpolate(aProgress, aEase)));
    }

    /// Hands the value to aSetter instead of the property.
    void DoInterpolate(const std::function<void(const T&)>& aSetter, const T& aFrom, const T& aTo, float aProgress,
                       Easing::Functions aEase) const {
        aSetter(InterpolationFunction(aFrom, aTo, Easing::Interpolate(aProgress, aEase)));
    }
};

/// A tween of a number or a vector.
template <class T>
class LinearTweenComponent : public BaseTweenComponent<T> {
public:
    T InterpolationFunction(const T& aFrom, const T& aTo, float aFraction) const override {
        return Lerp(aFrom, aTo, aFraction);
    }
};

} // namespace Orvex::ReviewTool::View::Components
