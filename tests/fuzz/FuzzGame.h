#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "support/TempAssets.h"

namespace fuzz {

// The game's own assets seen through a throwaway folder made once per process: its Resources/ links
// every entry of the real assets/Resources, so a fuzzed file can name real templates, records, clips
// and sounds, while the input itself is written beside them (Resources/Fuzz/, Scenes/) and never
// into the real assets.
class FuzzAssets {
public:
    static const FuzzAssets& Instance();

    const std::filesystem::path& Root() const { return _folder.Root(); }
    // Writes the bytes as the resource "Fuzz/NAME" (Resources/Fuzz/NAME.json) and returns its path.
    std::string WriteResource(std::string_view name, std::string_view bytes) const;
    // Writes the bytes as the scene NAME (Scenes/NAME.json).
    void WriteScene(std::string_view name, std::string_view bytes) const;

private:
    FuzzAssets();

    test_support::TempAssets _folder;
};

// A fresh engine per input, as the program sets one up for what its data files may reach: every
// engine and game type registered, the resources over FuzzAssets, the animation module's clip and
// controller caches and the audio module (null backend) for sound clips.
class FuzzGame {
public:
    FuzzGame();
    ~FuzzGame();

    engine::Engine& Engine() { return _engine; }
    engine::data::Resources& Resources() { return _resources; }
    static const engine::data::TypeRegistry& Types();

private:
    engine::data::Resources _resources;
    engine::Engine _engine;
    engine::anim::AnimationModule _animation{_engine, _resources};
    std::unique_ptr<engine::audio::AudioModule> _audio;
};

}  // namespace fuzz
