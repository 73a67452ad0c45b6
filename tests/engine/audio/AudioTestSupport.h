#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/ReadContext.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "support/ProblemLines.h"
#include "support/TempAssets.h"

namespace audio_test {

using Lines = std::vector<std::string>;

using LogLines = test_support::ProblemLines;
using TempAssets = test_support::TempAssets;

// The bytes of a WAV file, built field by field so tests can break any of them.
struct WavSpec {
    std::uint16_t encoding = 1;  // 1 PCM, 3 float, 0xFFFE extensible
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    std::vector<float> samples;
    bool withFormat = true;
    bool withData = true;
    std::uint32_t extraDataClaim = 0;  // bytes the data chunk claims beyond what it holds
};

inline std::string WavBytes(const WavSpec& wav) {
    std::string out;
    auto u16 = [&out](std::uint32_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    std::string data;
    for (const float sample : wav.samples) {
        if (wav.bits == 16) {
            const auto value = static_cast<std::int16_t>(sample * 32767.0f);
            data.push_back(static_cast<char>(value & 0xFF));
            data.push_back(static_cast<char>((value >> 8) & 0xFF));
        } else if (wav.bits == 32) {
            char bytes[4];
            std::memcpy(bytes, &sample, 4);
            data.append(bytes, 4);
        } else {
            data.push_back(static_cast<char>(128 + sample * 127.0f));
        }
    }
    const bool extensible = wav.encoding == 0xFFFE;
    out += "RIFF";
    u32(0);  // readers do not trust the RIFF size; ours ignores it
    out += "WAVE";
    if (wav.withFormat) {
        out += "fmt ";
        u32(extensible ? 40 : 16);
        u16(wav.encoding);
        u16(wav.channels);
        u32(wav.rate);
        u32(wav.rate * wav.channels * wav.bits / 8);
        u16(wav.channels * wav.bits / 8);
        u16(wav.bits);
        if (extensible) {
            u16(22);
            u16(wav.bits);
            u32(0);
            u16(wav.bits == 32 ? 3 : 1);  // the sub-format GUID starts with the real encoding
            out.append(14, '\0');
        }
    }
    out += "LIST";  // a chunk readers must skip
    u32(3);
    out += "abc";
    out.push_back('\0');  // padding to an even size
    if (wav.withData) {
        out += "data";
        u32(static_cast<std::uint32_t>(data.size()) + wav.extraDataClaim);
        out += data;
    }
    return out;
}

// `seconds` of a steady tone at 1000 frames a second, so lengths are exact in float.
inline std::shared_ptr<const engine::audio::AudioClip> ToneClip(std::string name, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * 1000.0f);
    return std::make_shared<const engine::audio::AudioClip>(std::move(name), 1, 1000,
                                                            std::vector<float>(frames, 0.5f));
}

// An engine with the audio module on the null backend, and assets in a temporary folder.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        engine::audio::RegisterAudioTypes(types);
        engine.SetService<engine::data::Resources>(&resources);
        auto null = std::make_unique<engine::audio::NullAudioBackend>();
        backend = null.get();
        module = std::make_unique<engine::audio::AudioModule>(engine, resources, std::move(null));
    }

    engine::GameObject& Object(std::string name, glm::vec3 position = glm::vec3(0.0f)) {
        engine::GameObject& object = engine.GetWorld().CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        return object;
    }

    // A component whose fields come from data, read before its first callbacks (like a scene's).
    template <class T>
    T& FromData(std::string name, const nlohmann::json& fields) {
        engine::World& world = engine.GetWorld();
        engine::GameObject& object = world.CreateHeldObject(std::move(name), world.ActiveScene());
        T& component = object.AddComponent<T>();
        const engine::data::ComponentType* type = types.ComponentOf(typeid(T));
        engine::data::ReadContext context("test data", &resources, types);
        type->fields.ReadAll(type->self(component), fields, context);
        world.Release(object);
        return component;
    }

    // Frames of `seconds` each.
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Frame(seconds);
    }

    const engine::audio::NullAudioBackend::PlayRecord& LastPlay() const {
        EXPECT_FALSE(backend->Plays().empty());
        return backend->Plays().back();
    }

    // Declared first: the engine's last callbacks may still log.
    LogLines log;
    TempAssets assets;
    engine::data::TypeRegistry types;
    engine::data::Resources resources{assets.Root(), types};
    engine::Engine engine;
    engine::audio::NullAudioBackend* backend = nullptr;
    std::unique_ptr<engine::audio::AudioModule> module;
};

}  // namespace audio_test
