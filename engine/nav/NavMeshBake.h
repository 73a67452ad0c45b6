#pragma once

#include <memory>
#include <string>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavSettings.h"

namespace engine::nav {

class NavMesh;

// Bakes one navigation mesh (a single tile) over the geometry with Recast. Null, with the reason in
// `problem`, when nothing walkable comes out or the settings cannot make a grid.
std::unique_ptr<NavMesh> BakeNavMesh(const NavGeometry& geometry, const NavSettings& settings,
                                     std::string& problem);

}  // namespace engine::nav
