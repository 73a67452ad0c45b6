#pragma once

#include "engine/core/Component.h"

namespace engine::render {

// Stand-in for the rendering portal: it keeps its open flag and hides nothing yet.
class OcclusionPortal : public Component {
public:
    void SetOpen(bool open) { _open = open; }
    bool IsOpen() const { return _open; }

private:
    bool _open = false;
};

}  // namespace engine::render
