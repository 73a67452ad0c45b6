#include "engine/anim/ClipLibrary.h"

#include <filesystem>

#include "engine/anim/ClipReader.h"
#include "engine/core/Engine.h"

namespace engine::anim {

std::shared_ptr<const AnimationClip> ClipLibrary::Load(std::string_view path) {
    if (const auto found = _clips.find(path); found != _clips.end())
        return found->second;
    const std::filesystem::path file = _resources.ResourceFile(path);
    std::shared_ptr<const AnimationClip> clip;
    if (auto json = data::Resources::ReadJson(file)) {
        data::ReadContext context(file.string(), &_resources, _resources.Types());
        clip = ReadClip(*json, std::filesystem::path(path).stem().string(), context);
    }
    _clips.emplace(std::string(path), clip);
    return clip;
}

}  // namespace engine::anim

namespace engine::data {

std::shared_ptr<const anim::AnimationClip> ResolveAnimationClip(const nlohmann::json& json,
                                                                ReadContext& context, bool& ok) {
    ok = true;
    if (json.is_null())
        return nullptr;
    std::shared_ptr<const anim::AnimationClip> clip;
    if (json.is_object()) {
        clip = anim::ReadClip(json, {}, context);
    } else if (!json.is_string()) {
        ok = context.Fail("expected a clip's resource path or a clip written in place");
        return nullptr;
    } else if (auto* clips = Engine::Exists() ? Engine::Current().Service<anim::ClipLibrary>() : nullptr) {
        clip = clips->Load(json.get<std::string>());
        if (!clip)
            context.Fail("the clip '" + json.get<std::string>() + "' could not be loaded");
    } else {
        ok = context.Fail("clips are read through the animation module, and none is running");
        return nullptr;
    }
    ok = clip != nullptr;
    return clip;
}

}  // namespace engine::data
