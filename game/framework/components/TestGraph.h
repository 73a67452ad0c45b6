#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Tools {

// A test aid that graphs its object's z over time: each frame it adds a key (seconds of game time
// since the start, the z of its position) to its curve. A frame at the time of a key already there
// (the time scale at 0) adds nothing.
class TestGraph final : public engine::Component {
public:
    void OnUpdate() override;

    const engine::anim::AnimationCurve& Curve() const { return _curve; }

    static void Describe(engine::data::Fields<TestGraph>& fields) { fields.Add("_curve", &TestGraph::_curve); }

private:
    engine::anim::AnimationCurve _curve;
};

}  // namespace Quorvane::Tools
