/*
 * Registers the two clip-playing components, and the curve with its key as plain records, under
 * the names given here.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"

namespace engine::anim {

void RegisterAnimTypes(data::TypeRegistry& types) {
    types.Component<Animation>("Animation");
    types.Component<Animator>("Animator");
    types.Record<CurveKey>("CurveKey");
    types.Record<AnimationCurve>("AnimationCurve");
}

}  // namespace engine::anim
