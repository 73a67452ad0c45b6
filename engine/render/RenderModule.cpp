/*
 * Ties the frame's rendering together: OnRender settles pending interface layout, makes the
 * texture library once resources exist, then builds a frame and has the backend draw it. For a
 * backend that wants no frames it only marks the last frame stale, and LastFrame builds it on
 * demand, at most once per OnRender. The engine, held by reference, must outlive the module.
 */
#include "engine/render/RenderModule.h"

#include "engine/data/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/PngFile.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::render {

RenderModule::RenderModule(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : _engine(engine), _backend(std::move(backend)) {
    _engine.AddModule(*this);
    _engine.SetService(this);
}

RenderModule::~RenderModule() {
    _engine.RemoveModule(*this);
    // Another module may have taken over the service since, and that one must stay registered.
    if (_engine.Service<RenderModule>() == this)
        _engine.SetService<RenderModule>(nullptr);
}

void RenderModule::OnRender() {
    // The interface's layout pass: what was marked for a rebuild is laid out before it is drawn.
    ui::LayoutRebuilder::RunPending();
    // Tried each frame until the resources service appears, then never remade.
    if (const data::Resources* resources = _engine.Service<data::Resources>(); resources && !_textures)
        _textures = std::make_unique<TextureLibrary>(resources->AssetRoot());
    if (!_backend->WantsFrames()) {
        _lastIsStale = true;
        return;
    }
    BuildLast();
    _backend->Draw(_last);
}

const FrameState& RenderModule::LastFrame() {
    if (_lastIsStale)
        BuildLast();
    return _last;
}

void RenderModule::BuildLast() {
    const RenderSettings* settings = _engine.Service<RenderSettings>();
    const RenderPipelineSettings* pipeline = _engine.Service<RenderPipelineSettings>();
    const QualitySettings* quality = _engine.Service<QualitySettings>();
    // Level 1 is also where QualitySettings starts, so a missing service gives the same medium
    // profile.
    const FrameInputs inputs{_engine.GetWorld(),
                             settings ? *settings : _defaultSettings,
                             pipeline ? *pipeline : _defaultPipeline,
                             ProfileForLevel(quality ? quality->Level() : 1),
                             {platform::Screen::Width(), platform::Screen::Height()},
                             _textures.get()};
    BuildFrame(inputs, _last);
    _lastIsStale = false;
}

bool RenderModule::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    const Picture picture = _backend->ReadPicture();
    if (picture.rgba.empty()) {
        error = "nothing was drawn to take a picture of";
        return false;
    }
    return WritePng(file, picture, error);
}

}  // namespace engine::render
