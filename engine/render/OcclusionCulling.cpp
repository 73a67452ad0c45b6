/*
 * Culls boxes in three steps that must run in order: Build flattens the world's areas and open
 * portals into index lists, SeeFrom turns a camera position into one seen flag per area, and Hides
 * tests boxes against those flags. The flags are indexed like the area list, so after each Build,
 * SeeFrom has to run again before Hides is asked.
 */
#include "engine/render/OcclusionCulling.h"

#include <algorithm>

#include "engine/render/OcclusionArea.h"
#include "engine/render/OcclusionPortal.h"

namespace engine::render {
namespace {

// The enabled lists are shared by every world; a frame culls by its own world's boxes only.
template <class T>
bool InWorld(const T& box, const World& world) {
    return &box.GetWorld() == &world && box.IsActiveAndEnabled();
}

}  // namespace

void OcclusionCulling::Build(const World& world) {
    _areas.clear();
    _joined.clear();
    _portalStart.clear();
    for (const OcclusionArea* area : OcclusionArea::AllEnabled()) {
        if (InWorld(*area, world))
            _areas.push_back(area->WorldBounds());
    }
    if (_areas.empty())
        return;
    for (const OcclusionPortal* portal : OcclusionPortal::AllEnabled()) {
        if (!portal->IsOpen() || !InWorld(*portal, world))
            continue;
        const Bounds box = portal->WorldBounds();
        // With portal 0 joining areas 0 and 1, and portal 1 joining 1 and 2, _joined is {0, 1, 1,
        // 2} and _portalStart ends as {0, 2, 4}.
        _portalStart.push_back(static_cast<int>(_joined.size()));
        for (std::size_t area = 0; area < _areas.size(); ++area) {
            if (_areas[area].Overlaps(box))
                _joined.push_back(static_cast<int>(area));
        }
    }
    // The closing entry gives the last portal an end, so SeeFrom can read portal + 1 for it too.
    _portalStart.push_back(static_cast<int>(_joined.size()));
}

void OcclusionCulling::SeeFrom(const glm::vec3& position) {
    _seen.assign(_areas.size(), 0);
    bool standsInAny = false;
    for (std::size_t area = 0; area < _areas.size(); ++area) {
        if (_areas[area].Contains(position)) {
            _seen[area] = 1;
            standsInAny = true;
        }
    }
    _hidesAnything = standsInAny;
    if (!standsInAny)
        return;
    // A handful of portals: sweeping them all until no area is newly seen is simpler than a graph.
    const std::size_t portals = _portalStart.empty() ? 0 : _portalStart.size() - 1;
    // Marks are only added here, so the loop ends. With portals joining 0 to 1 and 1 to 2 and the
    // camera in area 2, the first sweep reaches area 1, the second area 0, and the third adds
    // nothing.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t portal = 0; portal < portals; ++portal) {
            const auto first = _joined.begin() + _portalStart[portal];
            const auto last = _joined.begin() + _portalStart[portal + 1];
            if (std::none_of(first, last, [&](int area) { return _seen[static_cast<std::size_t>(area)]; }))
                continue;
            for (auto area = first; area != last; ++area) {
                grew = grew || !_seen[static_cast<std::size_t>(*area)];
                _seen[static_cast<std::size_t>(*area)] = 1;
            }
        }
    }
    // With every area seen no box can be hidden, and Hides returns at its first test.
    _hidesAnything = std::find(_seen.begin(), _seen.end(), 0) != _seen.end();
}

bool OcclusionCulling::Hides(const Bounds& box) const {
    if (!_hidesAnything)
        return false;
    bool insideHidden = false;
    for (std::size_t area = 0; area < _areas.size(); ++area) {
        if (_seen[area]) {
            if (_areas[area].Overlaps(box))
                return false;
        } else {
            // No early return: a seen area later in the list may still overlap the box and keep it
            // visible.
            insideHidden = insideHidden || _areas[area].Contains(box);
        }
    }
    return insideHidden;
}

}  // namespace engine::render
