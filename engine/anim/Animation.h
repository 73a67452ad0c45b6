#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine::anim {

// Stand-in for the clip player: it moves nothing yet and only keeps the name of the clip it was
// last asked to play, which counts as playing until Stop.
class Animation : public Component {
public:
    bool Play(const std::string& clipName) {
        _playing = clipName;
        return true;
    }
    void Stop() { _playing.clear(); }
    bool IsPlaying() const { return !_playing.empty(); }
    bool IsPlaying(const std::string& clipName) const { return !_playing.empty() && _playing == clipName; }

private:
    std::string _playing;
};

}  // namespace engine::anim
