#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimationEvent.h"

namespace engine::data {
struct ComponentType;
struct FieldInfo;
}  // namespace engine::data

namespace engine::anim {

// What happens when the playhead runs past the end of a clip.
enum class WrapMode {
    Once,          // holds the last pose and stops playing
    Loop,          // starts again from the beginning
    PingPong,      // runs back to the beginning, then forward again
    ClampForever,  // holds the last pose and goes on playing
};

// Alpha is the interface group's on the animated object: how overlays fade in and out.
enum class TrackProperty { Position, Rotation, Scale, Alpha };

// One keyed value at a time: xyz for a position or scale, the quaternion's xyzw for a rotation, x
// for an alpha.
struct Keyframe {
    float time = 0.0f;
    glm::vec4 value{0.0f};
};

// The keys of one local property of one transform (or of the interface group on its object),
// addressed by its path of names from the animated root ("" the root itself, "Door/Hinge" a
// grandchild). Times increase strictly.
struct TransformTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    bool step = false;  // hold each key until the next instead of interpolating
    std::vector<Keyframe> keys;

    // The value at `time` (clip time, already wrapped): the first key before it, the last after it.
    glm::vec3 SampleVector(float time) const;
    glm::quat SampleRotation(float time) const;
    float SampleFloat(float time) const { return SampleVector(time).x; }
};

// The keys of a number or bool field of a component (a bool is 0 or 1, true from 0.5 up): the
// component of registered type `type` on the transform at `path` below the root. Held from key to key
// unless linear, so that a clip can switch a flag while it plays.
struct FieldTrack {
    std::string path;
    const data::ComponentType* type = nullptr;  // in the registry that read the clip
    const data::FieldInfo* field = nullptr;     // with a setNumber
    bool step = true;
    std::vector<Keyframe> keys;  // the value in x

    float Sample(float time) const;
};

// Keyframed tracks over a hierarchy, with named events; immutable once read, shared by
// every player. Play time is the time since the clip started, unwrapped; clip time is where that
// lands in [0, length] under the wrap mode.
class AnimationClip {
public:
    std::string name;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<TransformTrack> tracks;
    std::vector<FieldTrack> fieldTracks;
    std::vector<AnimationEvent> events;  // by time

    bool Repeats() const {
        return (wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong) && length > 0;
    }
    // True once a clip that does not repeat has reached its end.
    bool IsOver(double playTime) const { return !Repeats() && playTime >= length; }
    float ClipTime(double playTime) const;

    // Calls `raise(event)` for every event the playhead passes going from `from` to `to` (play
    // times), in order: those in [from, to) on every pass, a loop's end and start both at the wrap,
    // a ping-pong's turning points once. The end of a clip that does not repeat counts when it is
    // reached. Allocates nothing.
    template <class Raise>
    void ForEachEventCrossed(double from, double to, Raise&& raise) const;
};

template <class Raise>
void AnimationClip::ForEachEventCrossed(double from, double to, Raise&& raise) const {
    if (events.empty() || to <= from)
        return;
    if (!Repeats()) {
        for (const AnimationEvent& event : events) {
            const bool passed = event.time < length && event.time >= from && event.time < to;
            const bool endReached = event.time >= length && to >= length && (from < length || from == 0.0);
            if (passed || endReached)
                raise(event);
        }
        return;
    }
    const double span = length;
    const auto first = static_cast<long long>(glm::floor(from / span));
    const auto last = static_cast<long long>(glm::floor(to / span));
    // The pass before `from`'s may end exactly at `from`; play time has no pass before the first.
    for (long long pass = std::max(first - 1, 0LL); pass <= last; ++pass) {
        const double start = static_cast<double>(pass) * span;
        const bool backward = wrapMode == WrapMode::PingPong && (pass % 2 != 0);
        for (std::size_t i = 0; i < events.size(); ++i) {
            const AnimationEvent& event = backward ? events[events.size() - 1 - i] : events[i];
            double at = start + event.time;
            if (wrapMode == WrapMode::PingPong) {
                // Each pass owns [start, start + span): a turning point belongs to the pass it begins.
                if (backward ? event.time <= 0.0f : event.time >= length)
                    continue;
                if (backward)
                    at = start + (span - event.time);
            }
            if (at >= from && at < to)
                raise(event);
        }
    }
}

}  // namespace engine::anim
