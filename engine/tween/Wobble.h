#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

// A shake kept as a value, as a component field that scene data fills in.
struct ShakeSettings {
    glm::vec3 strength{1.0f};  // largest offset per axis (degrees for rotations)
    float duration = 1.0f;
    int vibrato = 10;  // swings per second
    bool fadeOut = true;
    Ease ease = kDefaultEase;

    // Scene data: {"strength": [x, y, z], "duration": 1, "vibrato": 10, "fadeOut": true, "ease": "OutQuad"}.
    template <class Fields>
    static void Describe(Fields& fields) {
        fields.Add("strength", &ShakeSettings::strength)
            .Add("duration", &ShakeSettings::duration)
            .Add("vibrato", &ShakeSettings::vibrato)
            .Add("fadeOut", &ShakeSettings::fadeOut)
            .Add("ease", &ShakeSettings::ease);
    }
};

namespace detail {

// The offset of a punch or a shake from the rest value at progress t (clamped to [0, 1]). Both are
// exactly zero at the start and at the end, so the object comes to rest where it began.
class Wobble {
public:
    // Oscillates about the rest value, first toward `punch`, dying away linearly. `vibrato` is full
    // swings per second; `elasticity` (0 to 1) is how far it swings past the rest to the other side.
    static Wobble Punch(const glm::vec3& punch, float duration, int vibrato, float elasticity);
    // Jumps between random offsets within `strength`, crossing the rest value at every jump;
    // `vibrato` offsets per second, smaller and smaller toward the end when `fadeOut`.
    static Wobble Shake(const glm::vec3& strength, float duration, int vibrato, bool fadeOut,
                        std::uint32_t seed);

    glm::vec3 Offset(float t) const;

private:
    enum class Kind : std::uint8_t { Punch, Shake };

    glm::vec3 ShakeKey(int index) const;

    Kind _kind = Kind::Punch;
    glm::vec3 _strength{0.0f};
    int _swings = 1;
    float _elasticity = 1.0f;
    bool _fadeOut = true;
    std::uint32_t _seed = 0;
};

// Values a wobble moves: positions and scales add the offset, rotations turn by it (Euler degrees).
inline glm::vec3 AddOffset(const glm::vec3& rest, const glm::vec3& offset) {
    return rest + offset;
}
inline glm::quat AddOffset(const glm::quat& rest, const glm::vec3& offset) {
    return rest * Transform::FromEuler(offset);
}

template <class T>
class WobbleTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    WobbleTween(Getter getter, Setter setter, const Wobble& wobble, float duration, std::int64_t createdFrame)
        : TweenCore(duration, createdFrame),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _wobble(wobble) {}

protected:
    void Begin() override { _rest = _getter(); }
    void Apply(float progress) override {
        const glm::vec3 offset = _wobble.Offset(progress);
        _setter(offset == glm::vec3(0.0f) ? _rest : AddOffset(_rest, offset));
    }

private:
    Getter _getter;
    Setter _setter;
    Wobble _wobble;
    T _rest{};
};

}  // namespace detail
}  // namespace engine::tween
