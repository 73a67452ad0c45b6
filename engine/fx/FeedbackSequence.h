#pragma once

#include "engine/core/Component.h"

namespace engine::fx {

// Stand-in for the timed feedback sequence: it has no steps yet and only keeps whether it was
// started and not stopped since.
class FeedbackSequence : public Component {
public:
    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

private:
    bool _playing = false;
};

}  // namespace engine::fx
