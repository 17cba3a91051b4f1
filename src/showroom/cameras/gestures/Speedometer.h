#pragma once

#include "baselib/math/RunningAverage.h"
#include "platform/scene/FrameLoop.h"

namespace Orvex::Bikes::View::Components::Cameras {

/// The recent speed of a value that is sampled once a frame, in units a second.
template <class Value>
class Speedometer {
public:
    Speedometer() = default;
    Speedometer(int aSamples, float aWeightMultiplier) : _Average(aSamples, aWeightMultiplier) {}

    void Start(const Value& aValue) {
        _Last = aValue;
        _Average.Clear();
    }

    /// Only in frames in which time has passed.
    void Sample(const Value& aValue) { _Average.Add((aValue - std::exchange(_Last, aValue)) / Time::Delta()); }

    Value Speed() const { return _Average.Value(); }

private:
    Vosk::StageLib::Math::RunningAverage<Value> _Average;
    Value _Last{0};
};

} // namespace Orvex::Bikes::View::Components::Cameras
