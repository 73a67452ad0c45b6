#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Tools {

// Gives the mesh renderer on its object a new, empty per-renderer property block when it is made
// (the tool kit's switch for instanced drawing of identical meshes); an object without a mesh
// renderer is an error in the log.
class GpuInctancingEnabler final : public engine::Component {
public:
    void OnCreate() override;
};

}  // namespace Quorvane::Tools
