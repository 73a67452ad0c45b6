#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureLibrary.h"

namespace engine::render {

// The rendering phase of the frame: works out what the world shows and hands it to the backend.
// It reads the engine's RenderSettings, RenderPipelineSettings and QualitySettings services, with
// defaults for any that is missing. Constructing it joins the engine's frame and makes it a service.
// Pictures come from the engine's data::Resources asset root; without that service none is shown.
class RenderModule final : public EngineModule {
public:
    RenderModule(Engine& engine, std::unique_ptr<RenderBackend> backend);
    ~RenderModule() override;
    RenderModule(const RenderModule&) = delete;
    RenderModule& operator=(const RenderModule&) = delete;

    RenderBackend& Backend() { return *_backend; }
    // What the last frame showed; for a backend that wants no frames, worked out now from the world.
    const FrameState& LastFrame();
    // Null until a frame has found the engine's resources.
    TextureLibrary* Textures() { return _textures.get(); }

    void OnRender() override;

    // Writes the last drawn picture as a PNG (through a temporary file); false with the reason.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

private:
    void BuildLast();

    Engine& _engine;
    std::unique_ptr<RenderBackend> _backend;
    RenderSettings _defaultSettings;
    RenderPipelineSettings _defaultPipeline;
    std::unique_ptr<TextureLibrary> _textures;
    FrameState _last;
    bool _lastIsStale = false;
};

}  // namespace engine::render
