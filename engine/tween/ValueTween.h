/*
 * Moves one value along a TweenPath. Begin must run before Distance or Apply: it fixes both ends,
 * and until then the path is a default one of zero length.
 */
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

namespace engine::tween::detail {

// A tween of one value read and written through a getter and a setter.
template <TweenValue T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, const T& end, float duration, std::int64_t createdFrame)
        : TweenCore(duration, createdFrame),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _end(end) {}

    // A start of an unsuitable type is refused with false before anything has changed.
    bool SetStart(const StartValue& start) override {
        if (const T* value = std::get_if<T>(&start)) {
            _start = *value;
        } else if constexpr (std::is_same_v<T, glm::quat>) {
            // A rotation may start from Euler angles in degrees.
            const glm::vec3* degrees = std::get_if<glm::vec3>(&start);
            if (!degrees)
                return false;
            _start = Transform::FromEuler(*degrees);
        } else {
            return false;
        }
        _hasStart = true;
        // The start is written at once instead of waiting for the first Apply, so the value does
        // not show its old state until then.
        if (Writable())
            _setter(_start);
        return true;
    }

protected:
    void Begin() override {
        // An explicit start wins, and the getter is then not called. Otherwise the value is read
        // here, so changes made since construction count.
        if (!_hasStart)
            _start = _getter();
        _path = TweenPath<T>(_start, _end);
    }
    float Distance() const override { return _path.Length(); }
    void Apply(float progress) override { _setter(_path.At(progress)); }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
    bool _hasStart = false;
    TweenPath<T> _path;
};

}  // namespace engine::tween::detail
