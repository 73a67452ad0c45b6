#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/fx/FeedbackStep.h"
#include "engine/tween/Tween.h"

namespace engine::fx {

// A designer's little timeline of feedback: sounds, tweens, switches, light changes, camera shakes
// and vibrations, run one after another. Scene data:
//
//     {"type": "FeedbackSequence", "fields": {"realTime": false, "steps": [
//         {"kind": "Sound", "clip": {"clip": "Sounds/DoorCreak"}, "atPosition": true, "volume": 0.8},
//         {"kind": "Move", "target": {"ref": "door"}, "to": [0, 0, -1], "duration": 0.5, "ease": "OutQuad"},
//         {"kind": "Rotate", "target": {"ref": "lid"}, "to": [-80, 0, 0], "duration": 0.3},
//         {"kind": "Scale", "target": {"ref": "lid"}, "to": [1, 1, 1], "duration": 0.3},
//         {"kind": "SetActive", "target": {"ref": "glow"}, "active": false, "delay": 0.2},
//         {"kind": "Light", "target": {"ref": "lamp"}, "color": [1, 0.2, 0.1, 1], "intensity": 3,
//          "duration": 1},
//         {"kind": "CameraShake", "amplitude": 0.05, "duration": 0.4},
//         {"kind": "Haptic", "preset": "HeavyImpact"},
//         {"kind": "Wait", "duration": 1}
//     ]}}
//
// A step starts `delay` seconds after the step before it has ended and lasts `duration` seconds
// (default 0: the next step starts in the same instant). Move, Scale and Rotate set local values;
// tweens name an `ease` (default OutQuad) and start moving in the frame after their step starts.
// Time is game time, or real time with "realTime". A step whose data is bad is logged, naming the
// step, and left out; the others still run.
class FeedbackSequence final : public Component {
public:
    // Starts from the first step; playing again while playing starts over.
    void Play();
    // Stops where it is: running tweens halt (a shake settles back), later steps never run.
    void Stop();
    bool IsPlaying() const { return _playing; }

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    static void Describe(data::Fields<FeedbackSequence>& fields) {
        fields.Add("steps", &FeedbackSequence::_steps).Add("realTime", &FeedbackSequence::_realTime);
    }

private:
    void Advance(float seconds);
    void Begin(const FeedbackStep& step);
    void Keep(tween::Tween tween, bool settleOnStop = false);

    std::vector<FeedbackStep> _steps;
    bool _realTime = false;

    bool _playing = false;
    std::size_t _next = 0;  // the first step not yet begun
    float _elapsed = 0.0f;  // seconds since Play
    std::int64_t _playFrame = -1;
    struct Running {
        tween::Tween tween;
        bool settleOnStop = false;
    };
    std::vector<Running> _running;
};

}  // namespace engine::fx
