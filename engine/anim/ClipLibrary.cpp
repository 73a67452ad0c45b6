/*
 * Resolves a JSON value to a shared clip by giving the common JSON resource resolver the clip
 * library type and ReadClip as the reader.
 */
#include "engine/anim/ClipLibrary.h"

namespace engine::data {

std::shared_ptr<const anim::AnimationClip> ResolveAnimationClip(const nlohmann::json& json,
                                                                ReadContext& context, bool& ok) {
    return anim::ResolveJsonResource<anim::ClipLibrary, anim::AnimationClip>(json, context, ok,
                                                                             &anim::ReadClip, "clip");
}

}  // namespace engine::data
