#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/ClipBinding.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeRegistry.h"

namespace engine::anim {

// Plays one clip at a time, by name, on its object's hierarchy. The animation module advances it in
// the frame's animation phase, on game time unless `useUnscaledTime`, times `speed`. In data:
//
//   {"type": "Animation", "fields": {
//       "clip": "Animations/WardrobeOpen",              the default clip: a resource path or a clip in place
//       "clips": ["Animations/WardrobeClose", {"name": "Shake", "wrapMode": "Loop", "tracks": [...]}],
//       "playAutomatically": false,                     plays the default clip whenever it is enabled
//       "useUnscaledTime": false, "speed": 1}}
//
// A clip is named by its "name", or by its file's stem. Events that the playhead passes are raised on
// OnAnimationEvent, then handed to every enabled AnimationEventReceiver on this object, after the
// frame's pose is put on the hierarchy.
class Animation final : public Component {
public:
    std::shared_ptr<const AnimationClip> clip;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    bool playAutomatically = true;
    bool useUnscaledTime = false;
    float speed = 1.0f;

    Event<const AnimationEvent&> OnAnimationEvent;

    static void Describe(data::Fields<Animation>& fields);

    void OnEnable() override;
    void OnDisable() override;

    // Plays the named clip from its start, in place of the one playing; false, with a warning, when
    // there is no such clip. The start pose is put on the hierarchy at once.
    bool Play(const std::string& clipName);
    // Stops where it is: the pose stays.
    void Stop();
    bool IsPlaying() const { return _playing >= 0; }
    bool IsPlaying(const std::string& clipName) const;
    // The default clip or one of `clips` by name; null when none has it.
    std::shared_ptr<const AnimationClip> GetClip(std::string_view clipName) const;
    // Seconds since the playing clip started, before wrapping (speed included).
    double Time() const { return _time; }

    // One frame's step, from the animation module.
    void Advance(float deltaTime, float unscaledDeltaTime);

private:
    int BindingFor(const std::shared_ptr<const AnimationClip>& wanted);
    // How log lines name this player.
    std::string Owner() const;

    std::vector<ClipBinding> _bindings;  // one per clip played so far
    int _playing = -1;                   // index in _bindings
    double _time = 0.0;
    std::uint64_t _plays = 0;  // changes with every Play and Stop, so that a handler's call wins
    bool _warnedNoModule = false;
};

}  // namespace engine::anim
