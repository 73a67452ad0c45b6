#include "app/Program.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include "app/SceneDump.h"
#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/window/Cursor.h"
#include "game/GameTypes.h"
#include "game/framework/ApplicationSettings.h"
#include "game/framework/scenes/SceneNames.h"
#include "game/framework/states/GameStateMachine.h"
#include "game/framework/states/LoadLevelState.h"
#include "game/level/LevelLogic.h"
#include "game/player/input/InputService.h"
#include "game/services/ads/sdk/OverlayAdPresenter.h"
#include "game/services/cloud/desktop/CloudConfig.h"
#include "game/services/cloud/desktop/RemoteConfigFile.h"
#include "game/services/update/InAppUpdateConfig.h"

namespace Latchkey {
namespace {

std::filesystem::path AssetDir(const Options& options) {
    return options.assetDir.empty() ? std::filesystem::path(LATCHKEY_ASSET_DIR)
                                    : std::filesystem::path(options.assetDir);
}

engine::data::TypeRegistry& Registered(engine::data::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    RegisterGameTypes(types);
    return types;
}

std::optional<std::filesystem::path> ExplicitDataDir(const Options& options) {
    if (options.dataDir.empty())
        return std::nullopt;
    return std::filesystem::path(options.dataDir);
}

// The update manifest that the record "StaticData/Configs/InAppUpdateConfig" names; a relative path
// is taken from the asset folder. Empty without the record (its error is logged).
std::filesystem::path UpdateManifestFile(engine::data::Resources& resources) {
    using Pellrune::Templates::Tools::InAppUpdateConfig;
    const auto config = resources.Load<InAppUpdateConfig>(InAppUpdateConfig::Path);
    if (!config || config->ManifestFile.empty())
        return {};
    const std::filesystem::path file(config->ManifestFile);
    return file.is_absolute() ? file : resources.AssetRoot() / file;
}

// The remote values of the desktop's cloud SDK: the file that the record
// "StaticData/Configs/CloudConfig" names, relative to the data folder unless absolute; none without
// the record (its error is logged).
std::unique_ptr<Pellrune::Templates::Tools::RemoteConfigFile> RemoteConfigSource(
    engine::data::Resources& resources, const engine::platform::DataFolder& dataFolder) {
    using Pellrune::Templates::Tools::CloudConfig;
    const auto config = resources.Load<CloudConfig>(CloudConfig::Path);
    const std::filesystem::path file(config ? config->RemoteConfigFile : std::string());
    return std::make_unique<Pellrune::Templates::Tools::RemoteConfigFile>(
        file.empty() || file.is_absolute() ? file : dataFolder.Path() / file);
}

}  // namespace

Program::Program(const Options& options)
    : _options(options),
      _resources(AssetDir(options), Registered(_types)),
      _dataFolder(engine::platform::DataFolder::Locate(kApplication, ExplicitDataDir(options))),
      _preferences(_dataFolder),
      _analyticsLog(_dataFolder.FilePath("analytics.jsonl")),
      _updateLibrary(UpdateManifestFile(_resources), std::string(kApplication.version), _addressOpener),
      _cloudSdk(_engine, _dataFolder.Path(), RemoteConfigSource(_resources, _dataFolder)) {
    _engine.SetService(&_resources);
    // The save stores keep their files in a folder of their own inside it (PersistentDataFolder).
    _engine.SetService(&_dataFolder);
    _engine.SetService(&_preferences);
    _engine.SetService<engine::platform::AddressOpener>(&_addressOpener);
    _engine.SetService<engine::platform::AnalyticsSdk>(&_analyticsLog);
    _engine.SetService<Pellrune::Templates::Tools::IAppUpdateLibrary>(&_updateLibrary);
    _engine.SetService<Pellrune::Templates::Tools::ICloudSdk>(&_cloudSdk);
    _engine.SetService(&_quality);
    _engine.SetService(&_renderSettings);
    _engine.SetService(&_renderPipeline);
    if (!options.headless)
        OpenWindow();
    ChooseTouchControls();
    if (!_render)
        _render = std::make_unique<engine::render::RenderModule>(
            _engine, std::make_unique<engine::render::NullRenderBackend>(/*keepFrames=*/false));
    _engine.AddModule(_physics);
    _engine.SetService(&_physics);
    _engine.Scenes().SetSource(&_sceneSource);
    _audio = engine::audio::AudioModule::Create(_engine, _resources, !options.headless);
    if (!options.inputScript.empty()) {
        _script = std::make_unique<engine::input::ScriptedInput>(
            engine::input::InputScript::Load(options.inputScript));
        _script->QuitReached.Subscribe([this] { _engine.Quit(0); });
        _input.AddSource(*_script);
    }
    ChooseAdPresenter();
    _contexts = std::make_unique<engine::di::Contexts>(_engine, _resources);
    _engine.SetService(_contexts.get());
    // Headless frames step a fixed time, and so does a screenshot, so that it shows the same frame
    // each run; the window build otherwise paces real frames.
    if (_window && options.screenshot.empty())
        _clock = std::make_unique<engine::SteadyClock>();
    else
        _clock = std::make_unique<engine::FixedClock>(options.frameTime);

    _engine.Scenes().SceneLoaded.Subscribe([this](engine::Scene& scene, engine::LoadSceneMode mode) {
        engine::Log::Info("scene loaded: " + scene.Name());
        // The world's lighting belongs to the scene: a new world starts from the defaults.
        if (mode == engine::LoadSceneMode::Single)
            _renderSettings = {};
        if (scene.Name() == Quorvane::Constants::SceneNames::Bootstrap)
            StopUnlessTheGameFlowRuns();
        if (scene.Name() == Quorvane::Constants::SceneNames::MainMenu)
            StartNavigation();
        // The main menu finishes its own start in the frame it loads; the game starts in the next.
        if (scene.Name() == Quorvane::Constants::SceneNames::MainMenu && !_options.startLevel.empty() &&
            _startLevelAtFrame < 0)
            _startLevelAtFrame = _frames + 1;
    });
    _engine.Scenes().SceneLoadFailed.Subscribe([this](const std::string& name, engine::LoadSceneMode mode) {
        // Without the scene that replaces everything there is nothing left to run.
        if (mode == engine::LoadSceneMode::Single) {
            engine::Log::Error("scene '" + name + "' could not be loaded; the game stops");
            _engine.Quit(1);
        }
    });
}

Program::~Program() {
    // Objects go while the services they may still call are there; then the containers, after what
    // listens to the actions they hold.
    _engine.Shutdown();
    _navigation.reset();
    _contexts.reset();
    if (_windowInput)
        _input.RemoveSource(*_windowInput);
    engine::platform::Screen::SetTouchScreen(false);
}

// Adverts show as an overlay in the window; without one they complete by themselves after their
// countdown, so that scripted runs go all the way through a rewarded advert.
void Program::ChooseAdPresenter() {
    using namespace Quorvane::Ads::Sdk;
    std::unique_ptr<IAdPresenter> presenter;
    if (_window)
        presenter = std::make_unique<OverlayAdPresenter>();
    else
        presenter = std::make_unique<ScriptedAdPresenter>();
    _adSdk = std::make_unique<LocalMediationSdk>(std::move(presenter));
    _engine.SetService<IAdMediationSdk>(_adSdk.get());
}

void Program::OpenWindow() {
    engine::window::WindowOptions windowOptions;
    windowOptions.title = "Latchkey";
    _window = engine::window::Window::Open(windowOptions, _windowError);
    if (!_window)
        return;
    try {
        _render = std::make_unique<engine::render::RenderModule>(
            _engine, std::make_unique<engine::render::gl::GlRenderBackend>());
    } catch (const std::exception& error) {
        _windowError = std::string("cannot draw in the window: ") + error.what();
        _window.reset();
        return;
    }
    _windowInput = std::make_unique<engine::window::WindowInput>(_engine, *_window);
    _input.AddSource(*_windowInput);
}

void Program::ChooseTouchControls() {
    const bool touch = _options.touchControls || (_window && _window->HasTouchScreen());
    engine::platform::Screen::SetTouchScreen(touch);
    if (!touch)
        return;
    engine::Log::Info(
        "touch controls on: the stick and buttons on the screen, look by touch on its right half");
    // Where there is a mouse, it plays a finger; handing it to the interface as well would press twice.
    if (_window) {
        _window->SetMouseAsTouch(true);
        _mousePointer.SetEnabled(false);
    }
}

void Program::FinishWindowFrame() {
    if (!_options.screenshot.empty() && _frames == _options.screenshotFrame) {
        std::string error;
        if (_render->SaveScreenshot(_options.screenshot, error)) {
            engine::Log::Info("screenshot of frame " + std::to_string(_frames) + " written to '" +
                              _options.screenshot + "'");
            _screenshotTaken = true;
            _engine.Quit(0);
        } else {
            engine::Log::Error("the screenshot cannot be written: " + error);
            _engine.Quit(1);
        }
    }
    _window->SetSleepTimeout(_engine.SleepTimeout());
    _window->Present(_engine.VSyncCount());
}

void Program::StopUnlessTheGameFlowRuns() {
    // A project container that could not be filled (its template or installer is broken, as logged
    // above) leaves nothing to reach the main menu.
    const auto* flow = _contexts->Project().TryResolve<Quorvane::Infrastructure::GameStateMachine>();
    if (flow && flow->CurrentState())
        return;
    engine::Log::Error("no game state runs after the scene 'Bootstrap' loaded; the game stops");
    _engine.Quit(1);
}

void Program::StartLevel() {
    auto* flow = _contexts->Project().TryResolve<Quorvane::Infrastructure::GameStateMachine>();
    if (!flow)
        return;
    engine::Log::Info("starting a game on '" + _options.startLevel + "'");
    flow->Enter<Quorvane::Infrastructure::States::LoadLevelState, std::string>(_options.startLevel);
}

void Program::StartNavigation() {
    if (_navigation)
        return;
    auto* inputService = _contexts->Project().TryResolve<Quorvane::Input::InputService>();
    if (!inputService)
        return;
    Quorvane::Input::GameInputActions::UIActions& ui = inputService->GameInput().UI();
    _navigation =
        std::make_unique<engine::ui::NavigationInput>(_input, ui.Navigate(), ui.Submit(), ui.Cancel());
}

void Program::UpdateCursor() {
    // Looking round takes the pointer and the keys while a game runs, unless a window wants them.
    const bool looking =
        Quorvane::Gameplay::LevelLogic::Instance.Get() && !engine::ui::CanvasGroup::AnyTakesPointer();
    if (_navigation)
        _navigation->SetEnabled(!looking);
    // With touch controls the mouse is a finger: the cursor stays free to reach the stick and buttons.
    if (engine::platform::Screen::IsTouchScreen())
        return;
    engine::window::Cursor::SetLocked(looking);
    _mousePointer.SetEnabled(!looking);
}

void Program::Start() {
    _started = true;
    _engine.Scenes().LoadSceneAsync(Quorvane::Constants::SceneNames::Bootstrap,
                                    engine::LoadSceneMode::Single);
}

bool Program::Step(float frameTime) {
    if (!_started)
        Start();
    try {
        _engine.Frame(frameTime);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("the game stops: ") + error.what());
        _engine.Quit(1);
    }
    ++_frames;
    if (_frames == _startLevelAtFrame)
        StartLevel();
    if (_window) {
        UpdateCursor();
        FinishWindowFrame();
    }
    return !_engine.QuitRequested();
}

int Program::Run() {
    if (!_options.headless && !_window) {
        std::fprintf(stderr,
                     "latchkey: cannot open a window (%s); run 'latchkey --headless' or './play --headless' "
                     "to play without one\n",
                     _windowError.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto timeIsUp = [&] {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        return _options.timeLimit && elapsed.count() >= *_options.timeLimit;
    };
    while (!_options.frames || _frames < *_options.frames) {
        if (!Step(_clock->NextFrameTime()) || timeIsUp())
            break;
        _clock->Pace(_engine.TargetFrameRate());
    }
    // Scripted runs read from this where the game stopped.
    engine::Log::Info("the game stopped after " + std::to_string(_frames) + " frames");
    if (!_options.screenshot.empty() && !_screenshotTaken && _engine.ExitCode() == 0) {
        engine::Log::Error("the game stopped before frame " + std::to_string(_options.screenshotFrame) +
                           "; no screenshot was written");
        return 1;
    }
    if (!_options.dumpScene.empty() && !WriteSceneDump(_options.dumpScene, _engine.GetWorld(), _types)) {
        return 1;
    }
    return _engine.ExitCode();
}

}  // namespace Latchkey
