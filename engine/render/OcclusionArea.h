#pragma once

#include <vector>

#include "engine/core/EnabledList.h"
#include "engine/render/OcclusionBox.h"

namespace engine::render {

// A room for occlusion culling: a camera standing in it sees what lies in it and in the areas that
// open portals join to it, and none of what lies wholly inside the other areas.
class OcclusionArea final : public OcclusionBox {
public:
    static const std::vector<OcclusionArea*>& AllEnabled() { return EnabledList<OcclusionArea>::All(); }

    void OnEnable() override { EnabledList<OcclusionArea>::Add(*this); }
    void OnDisable() override { EnabledList<OcclusionArea>::Remove(*this); }

    static void Describe(data::Fields<OcclusionArea>& fields) { DescribeBox(fields); }
};

}  // namespace engine::render
