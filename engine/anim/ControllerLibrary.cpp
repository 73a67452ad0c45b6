/*
 * Resolves a JSON value to an animator controller: a string goes through the ControllerLibrary
 * service, an object is read in place by ReadController.
 */
#include "engine/anim/ControllerLibrary.h"

namespace engine::data {

std::shared_ptr<const anim::AnimatorController> ResolveAnimatorController(const nlohmann::json& json,
                                                                          ReadContext& context, bool& ok) {
    return anim::ResolveJsonResource<anim::ControllerLibrary, anim::AnimatorController>(
        json, context, ok, &anim::ReadController, "controller");
}

}  // namespace engine::data
