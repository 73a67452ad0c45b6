#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ControllerReader.h"
#include "engine/anim/JsonResourceCache.h"

namespace engine::anim {

// Animator controllers by resource path, each read once: "Animators/Pursuer" is
// assets/Resources/Animators/Pursuer.json (form in ControllerReader.h), named by the file's stem unless
// it says otherwise.
class ControllerLibrary : public JsonResourceCache<AnimatorController> {
public:
    explicit ControllerLibrary(data::Resources& resources) : JsonResourceCache(resources, &ReadController) {}
};

}  // namespace engine::anim
