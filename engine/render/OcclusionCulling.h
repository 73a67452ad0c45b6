#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Bounds.h"

namespace engine::render {

// Which occlusion areas a camera sees into. Once per frame `Build` takes the world boxes of the
// enabled areas and the areas each open portal joins; per camera `SeeFrom` marks the areas the
// camera stands in, then, until nothing changes, every area an open portal joins to a marked one.
// A box is hidden when it lies wholly inside an unmarked area and overlaps no marked one. A camera
// outside every area, and a box outside every area, hide nothing.
class OcclusionCulling {
public:
    void Build(const World& world);
    void SeeFrom(const glm::vec3& position);
    // False at once while the camera's position hides nothing, so the common case costs one test.
    bool Hides(const Bounds& box) const;
    bool HidesAnything() const { return _hidesAnything; }

private:
    std::vector<Bounds> _areas;
    // The areas each open portal joins, flattened: portal p joins _joined[_portalStart[p] ..
    // _portalStart[p + 1]).
    std::vector<int> _joined;
    std::vector<int> _portalStart;
    std::vector<std::uint8_t> _seen;
    bool _hidesAnything = false;
};

}  // namespace engine::render
