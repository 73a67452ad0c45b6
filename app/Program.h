#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/data/JsonSceneSource.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Contexts.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loc/Localization.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/AnalyticsLogFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DesktopAddressOpener.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/MousePointer.h"
#include "engine/ui/NavigationInput.h"
#include "engine/ui/TouchPointer.h"
#include "engine/window/Window.h"
#include "engine/window/WindowInput.h"
#include "game/services/ads/sdk/LocalMediationSdk.h"
#include "game/services/cloud/desktop/DesktopCloudSdk.h"
#include "game/services/update/DesktopAppUpdateLibrary.h"

namespace Latchkey {

// The whole game: the engine with its services, started at the scene "Bootstrap". Headless runs
// never start SDL; the window build draws into a window and paces frames on the real clock.
class Program {
public:
    explicit Program(const Options& options);
    ~Program();

    // Runs frames until the game quits or the frame limit is reached; the process's exit code.
    int Run();
    // One frame of the given time; false once the game wants to stop.
    bool Step(float frameTime);

    engine::Engine& Engine() { return _engine; }
    engine::di::Contexts& Contexts() { return *_contexts; }
    engine::input::InputModule& Input() { return _input; }
    engine::render::RenderModule& Render() { return *_render; }
    const engine::data::TypeRegistry& Types() const { return _types; }
    long long FrameCount() const { return _frames; }

private:
    void Start();
    void StopUnlessTheGameFlowRuns();
    void StartLevel();
    void StartNavigation();
    void UpdateCursor();
    void OpenWindow();
    void ChooseAdPresenter();
    // On a touch screen, or when asked for: the on-screen controls, and look by touch.
    void ChooseTouchControls();
    // After a frame of the window build: the screenshot when it is due, then the frame is shown.
    void FinishWindowFrame();

    Options _options;
    engine::Engine _engine;
    engine::data::TypeRegistry _types;
    engine::data::Resources _resources;
    engine::data::JsonSceneSource _sceneSource{_resources};
    engine::platform::DataFolder _dataFolder;
    engine::platform::PreferenceStore _preferences;
    // The desktop's analytics SDK: "analytics.jsonl" in the data folder.
    engine::platform::AnalyticsLogFile _analyticsLog;
    engine::platform::DesktopAddressOpener _addressOpener;
    Pellrune::Templates::Tools::DesktopAppUpdateLibrary _updateLibrary;
    // Outlives the containers, whose start-up holds on to it.
    Pellrune::Templates::Tools::DesktopCloudSdk _cloudSdk;
    engine::render::QualitySettings _quality;
    engine::render::RenderSettings _renderSettings;
    engine::render::RenderPipelineSettings _renderPipeline;
    engine::loc::Localization _localization{_engine, _resources.AssetRoot(), &_preferences};
    // The modules in their frame order: input first; they go before the engine and after its objects.
    engine::input::InputModule _input{_engine};
    engine::ui::MousePointer _mousePointer{_input};
    engine::ui::TouchPointer _touchPointer{_input};
    // Agents move before the simulation, so it sees them where they stand.
    engine::nav::NavModule _nav{_engine};
    engine::physics::PhysicsModule _physics;
    engine::tween::TweenModule _tweens{_engine};
    engine::anim::AnimationModule _animation{_engine, _resources};
    std::unique_ptr<engine::audio::AudioModule> _audio;
    std::unique_ptr<engine::input::ScriptedInput> _script;
    // The ad-mediation SDK outlives the containers, whose advertising service uses it.
    std::unique_ptr<Quorvane::Ads::Sdk::LocalMediationSdk> _adSdk;
    std::unique_ptr<engine::di::Contexts> _contexts;
    // Keys and pads on the interface, through the game's "UI" actions; made when the menu first loads.
    std::unique_ptr<engine::ui::NavigationInput> _navigation;
    std::unique_ptr<engine::Clock> _clock;
    // The window goes after the renderer that draws into its context and the input that reads it.
    std::unique_ptr<engine::window::Window> _window;
    std::unique_ptr<engine::window::WindowInput> _windowInput;
    std::unique_ptr<engine::render::RenderModule> _render;
    std::string _windowError;
    bool _screenshotTaken = false;
    long long _frames = 0;
    bool _started = false;
    long long _startLevelAtFrame = -1;
};

}  // namespace Latchkey
