#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace core_test {

using Lines = std::vector<std::string>;

// The lines that contain `part`, in order.
inline Lines Only(const Lines& lines, std::string_view part) {
    Lines kept;
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos)
            kept.push_back(line);
    }
    return kept;
}

// Appends "name:Callback" to a shared log for every lifecycle callback it gets. A hook per callback
// lets a test act from inside the frame, e.g. hooks["OnUpdate"] = [&] { world.Destroy(object); }.
class Recorder : public engine::Component {
public:
    Recorder(std::string name, Lines& log) : _name(std::move(name)), _log(log) {}

    std::map<std::string, std::function<void()>, std::less<>> hooks;

    void OnCreate() override { Record("OnCreate"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnStart() override { Record("OnStart"); }
    void OnUpdate() override { Record("OnUpdate"); }
    void OnLateUpdate() override { Record("OnLateUpdate"); }
    void OnFixedUpdate() override { Record("OnFixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* callback) {
        _log.push_back(_name + ":" + callback);
        const auto hook = hooks.find(callback);
        if (hook == hooks.end())
            return;
        // A copy: the hook may destroy this component, and the map with it.
        const std::function<void()> run = hook->second;
        run();
    }

    std::string _name;
    Lines& _log;
};

// Records the module hooks of the frame in the same log as the components.
class RecordingModule : public engine::EngineModule {
public:
    explicit RecordingModule(Lines& log) : _log(log) {}

    std::function<void()> onInput;
    std::function<void()> onPhysicsStep;

    void OnInput() override {
        _log.push_back("module:OnInput");
        if (onInput)
            onInput();
    }
    void OnPhysicsStep(float /*step*/) override {
        _log.push_back("module:OnPhysicsStep");
        if (onPhysicsStep)
            onPhysicsStep();
    }
    void OnTweens() override { _log.push_back("module:OnTweens"); }
    void OnRender() override { _log.push_back("module:OnRender"); }

private:
    Lines& _log;
};

using test_support::LogCapture;

class CoreTest : public ::testing::Test {
protected:
    // Declared before the engine: the engine's last callbacks still write to it.
    Lines log;
    engine::Engine engine;
    engine::World& world = engine.GetWorld();

    engine::GameObject& Make(std::string name, engine::GameObject* parent = nullptr) {
        return world.CreateObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
    }
    Recorder& Record(engine::GameObject& object, std::string name) {
        return object.AddComponent<Recorder>(std::move(name), log);
    }
    // An object named `name` with a recorder of the same name.
    Recorder& MakeRecorded(const std::string& name, engine::GameObject* parent = nullptr) {
        return Record(Make(name, parent), name);
    }
    Lines Take() { return std::exchange(log, {}); }
    // Zero-length frames run no physics step, which keeps lifecycle logs short.
    void Frame(float seconds = 0.0f) { engine.Frame(seconds); }
};

}  // namespace core_test
