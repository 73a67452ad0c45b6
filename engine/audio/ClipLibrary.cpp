/*
 * Finds clips by resource path and caches them, and turns JSON clip references into clips. Load
 * asks Decode on a miss, which tries the WAV file, then a recipe, then falls back to silence.
 * ResolveClip reaches the same cache through the running engine.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::audio {

std::shared_ptr<const AudioClip> ClipLibrary::Load(std::string_view path) {
    if (const auto found = _clips.find(path); found != _clips.end())
        return found->second;
    const std::string key(path);
    auto clip = Decode(key);
    _clips.emplace(key, clip);
    return clip;
}

std::filesystem::path ClipLibrary::WavFile(std::string_view path) const {
    return _resources.AssetRoot() / "Resources" / (std::string(path) + ".wav");
}

std::shared_ptr<const AudioClip> ClipLibrary::Decode(const std::string& path) {
    const std::filesystem::path wav = WavFile(path);
    std::error_code error;
    // The error_code overload does not throw; a failed check reads as no file and goes on to the
    // recipe.
    if (std::filesystem::exists(wav, error)) {
        WavResult read = ReadWavFile(path, wav);
        if (auto* clip = std::get_if<AudioClip>(&read))
            return std::make_shared<const AudioClip>(std::move(*clip));
        // A WAV file that exists but cannot be decoded ends here; the recipe is not tried.
        Log::Warning(wav.string() + ": cannot be played (" + std::get<WavDecodeError>(read).reason +
                     "); the clip is silent");
        return AudioClip::Silent(path);
    }
    if (_resources.Exists(path)) {
        // A broken recipe has been reported by the resource reader, with its place in the file.
        if (auto recipe = _resources.Load<SoundRecipe>(path))
            return std::make_shared<const AudioClip>(Synthesize(path, *recipe));
        return AudioClip::Silent(path);
    }
    Log::Warning(wav.string() + ": missing (no such clip, nor a recipe " +
                 _resources.ResourceFile(path).string() + "); the clip is silent");
    return AudioClip::Silent(path);
}

}  // namespace engine::audio

namespace engine::data {

std::shared_ptr<const audio::AudioClip> ResolveClip(const nlohmann::json& json, ReadContext& context,
                                                    bool& ok) {
    // Null is a valid value meaning no clip, so ok is left untouched; only the failures below
    // write to it.
    if (json.is_null())
        return nullptr;
    if (!json.is_object() || !json.contains("clip") || !json["clip"].is_string()) {
        ok = context.Fail("expected {\"clip\": \"Resource/Path\"} or null");
        return nullptr;
    }
    auto* clips = Engine::Exists() ? Engine::Current().Service<audio::ClipLibrary>() : nullptr;
    if (!clips) {
        ok = context.Fail("clips are read through the audio module, and none is running");
        return nullptr;
    }
    return clips->Load(json["clip"].get<std::string>());
}

}  // namespace engine::data
