#pragma once

#include "engine/core/Component.h"

namespace engine::audio {

// The ear: positional sounds are heard from its transform. One listens at a time, the one enabled
// last; with none, sounds are heard from the world origin.
class AudioListener final : public Component {
public:
    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::audio
