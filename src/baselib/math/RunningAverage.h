/*
 * Keeps the newest samples in a ring buffer of fixed size and weighs them by age when the average
 * is read. Adding overwrites the oldest sample once the buffer is full.
 */
#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace Vosk::StageLib::Math {

/// A weighted average of the newest samples: the newest weighs 1, each older one the multiplier times the next.
template <class Sample>
class RunningAverage {
public:
    static constexpr int DEFAULT_SAMPLE_COUNT = 10;
    static constexpr float DEFAULT_WEIGHT_MULTIPLIER = 0.5f;

    RunningAverage() : RunningAverage(DEFAULT_SAMPLE_COUNT, DEFAULT_WEIGHT_MULTIPLIER) {}
    // aMaxSamples must be at least 1, since Add takes the index modulo the buffer's size.
    RunningAverage(int aMaxSamples, float aWeightMultiplier)
        : _Buffer(aMaxSamples, Sample(0)), _WeightMultiplier(aWeightMultiplier) {}

    void Add(const Sample& aSample) {
        _Buffer[_BufferIndex] = aSample;
        _BufferIndex = (_BufferIndex + 1) % _Buffer.size();
        _SampleCount = std::min(_SampleCount + 1, _Buffer.size());
    }

    // The old samples stay in the buffer, but Value reads only as many as have been counted since.
    void Clear() { _SampleCount = 0; }

    /// Zero without samples.
    Sample Value() const {
        Sample sum(0);
        float total = 0;
        float weight = 1;
        for (std::size_t age = 1; age <= _SampleCount; ++age, weight *= _WeightMultiplier) {
            // The size is added first because the unsigned index would wrap below zero: index 0
            // with age 1 in ten slots reads slot 9.
            sum += _Buffer[(_BufferIndex + _Buffer.size() - age) % _Buffer.size()] * weight;
            total += weight;
        }
        return _SampleCount ? sum / total : sum;
    }

private:
    std::vector<Sample> _Buffer;
    std::size_t _BufferIndex = 0;
    std::size_t _SampleCount = 0;
    float _WeightMultiplier;
};

using FloatAverage = RunningAverage<float>;
using Vector2Average = RunningAverage<Orvex::Vector2>;
using Vector3Average = RunningAverage<Orvex::Vector3>;

} // namespace Vosk::StageLib::Math
