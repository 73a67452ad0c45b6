#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/data/Resources.h"

namespace engine::anim {

// Clips by resource path, each read once: "Animations/WardrobeOpen" is
// assets/Resources/Animations/WardrobeOpen.json (form in ClipReader.h), named by the file's stem unless
// it says otherwise. A missing or unreadable clip is one error naming the file, and null ever after.
class ClipLibrary {
public:
    explicit ClipLibrary(data::Resources& resources) : _resources(resources) {}

    std::shared_ptr<const AnimationClip> Load(std::string_view path);

private:
    data::Resources& _resources;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> _clips;
};

}  // namespace engine::anim
