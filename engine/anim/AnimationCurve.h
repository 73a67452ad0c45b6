#pragma once

#include <vector>

namespace engine::anim {

// One point of a curve.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;

    template <class Fields>
    static void Describe(Fields& fields) {
        fields.Add("time", &CurveKey::time).Add("value", &CurveKey::value);
    }
};

// A number over time through keys kept in time order, straight between keys and held beyond the
// first and the last. Scene data: {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]}.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // Puts a key in its place by time and returns its index; -1, and no key, when one already
    // stands at that time.
    int AddKey(float time, float value);
    // The value at `time`; 0 without keys.
    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return keys; }
    int Length() const { return static_cast<int>(keys.size()); }

    template <class Fields>
    static void Describe(Fields& fields) {
        fields.Add("keys", &AnimationCurve::keys);
    }

private:
    std::vector<CurveKey> keys;
};

}  // namespace engine::anim
