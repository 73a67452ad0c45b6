/*
 * Samples its object's z position into a curve once per frame, keyed by engine time.
 */
#include "game/framework/components/TestGraph.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace Quorvane::Tools {

void TestGraph::OnUpdate() {
    const auto time = static_cast<float>(engine::Engine::Current().Time().Time());
    _curve.AddKey(time, GetTransform().Position().z);
}

}  // namespace Quorvane::Tools
