#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipReader.h"
#include "engine/anim/JsonResourceCache.h"

namespace engine::anim {

// Clips by resource path, each read once: "Animations/WardrobeOpen" is
// assets/Resources/Animations/WardrobeOpen.json (form in ClipReader.h), named by the file's stem unless
// it says otherwise. A missing or unreadable clip is one error naming the file, and null ever after.
class ClipLibrary : public JsonResourceCache<AnimationClip> {
public:
    explicit ClipLibrary(data::Resources& resources) : JsonResourceCache(resources, &ReadClip) {}
};

}  // namespace engine::anim
