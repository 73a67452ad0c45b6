/*
 * Sets up an engine that renders without a real graphics device, so a test can read back what
 * would have been drawn. The settings and the render module go in first. A test then adds cameras
 * and meshes to the world, steps a frame and inspects the frame state held by the backend. The
 * module owns the backend, while the fixture keeps only a plain pointer to it.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/RenderSettings.h"

namespace render_test {

// An engine whose frames are drawn by the null backend at 1280 by 720, with a main camera at the
// origin looking down -z.
class RenderFixture : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::render::RenderSettings settings;
    engine::render::RenderPipelineSettings pipeline;
    // Not owned: the object belongs to `module`, so this pointer must not be used once the module
    // is gone.
    engine::render::NullRenderBackend* backend = nullptr;
    std::unique_ptr<engine::render::RenderModule> module;
    engine::render::Camera* mainCamera = nullptr;

    RenderFixture() {
        engine::platform::Screen::SetSize(1280, 720);
        engine.SetService(&settings);
        engine.SetService(&pipeline);
        auto nullBackend = std::make_unique<engine::render::NullRenderBackend>();
        // Taken before the move, which leaves `nullBackend` empty.
        backend = nullBackend.get();
        module = std::make_unique<engine::render::RenderModule>(engine, std::move(nullBackend));
        mainCamera = &AddCamera("Main Camera", 0.0f);
        mainCamera->GetGameObject().SetTag("MainCamera");
    }
    ~RenderFixture() override {
        // Runs while the settings and the module still exist. Members are destroyed after this
        // body, in reverse order, with the engine last.
        engine.Shutdown();
        engine::platform::Screen::SetSize(1920, 1080);
    }

    engine::render::Camera& AddCamera(const std::string& name, float depth) {
        auto& camera = engine.GetWorld().CreateObject(name).AddComponent<engine::render::Camera>();
        camera.depth = depth;
        return camera;
    }
    engine::render::MeshRenderer& AddMesh(const std::string& name, const glm::vec3& position, int layer = 0) {
        engine::GameObject& object = engine.GetWorld().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<engine::render::MeshRenderer>();
    }
    const engine::render::FrameState& Frame() {
        engine.Frame(1.0f / 60.0f);
        return backend->LastFrame();
    }
};

}  // namespace render_test
