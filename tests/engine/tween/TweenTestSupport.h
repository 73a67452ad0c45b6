#pragma once

#include <vector>

#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

namespace tween = engine::tween;

// A component with two tweenable floats; writing either after it is freed is a use-after-free that
// the sanitizer reports.
class Gauge : public engine::Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    float Level() const { return _level; }
    void SetLevel(float level) { _level = level; }

private:
    float _alpha = 0.0f;
    float _level = 0.0f;
};

// An engine with its tween module; frames are stepped by hand with exact times.
class TweenFixture : public ::testing::Test {
protected:
    engine::Engine engine;
    tween::TweenModule tweens{engine};

    engine::GameObject& Make(const std::string& name) { return engine.GetWorld().CreateObject(name); }
    Gauge& MakeGauge(const std::string& name = "gauge") { return Make(name).AddComponent<Gauge>(); }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i)
            engine.Frame(seconds);
    }
};

// One gauge to fade, and its alpha read after each frame.
class GaugeFixture : public TweenFixture {
protected:
    Gauge& gauge = MakeGauge();

    // The alpha after each of `count` frames of `seconds`.
    std::vector<float> AlphaOver(int count, float seconds) {
        std::vector<float> values;
        for (int i = 0; i < count; ++i) {
            engine.Frame(seconds);
            values.push_back(gauge.Alpha());
        }
        return values;
    }
};

// The angle in degrees between two orientations.
inline float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    const float cosine = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(cosine));
}

}  // namespace tween_test
