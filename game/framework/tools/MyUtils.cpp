/*
 * Gathers small static helpers over the engine: the main camera, scene queries, delayed callbacks
 * and interface hit tests. The camera handle, pointer record and result list are class-wide and
 * reused between calls. StartTimer wraps a private routine and runs it on a component, and
 * GetWorldPositionOfCanvasElement goes through Camera() for its ray.
 */
#include "game/framework/tools/MyUtils.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectSpace.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/framework/tools/TimeMediator.h"

namespace Quorvane::Tools {
namespace {

// Time and callback are taken by value, so the suspended routine owns them after StartTimer has
// returned. An empty callback makes it a plain wait.
engine::Routine WaitThenCall(float time, std::function<void()> onCallback, TimescaleModes mode) {
    if (mode == TimescaleModes::Scaled) {
        co_await engine::WaitForSeconds(time);
    } else {
        co_await engine::WaitForSecondsRealtime(time);
    }
    if (onCallback)
        onCallback();
}

}  // namespace

engine::render::Camera* MyUtils::Camera() {
    if (!_camera)
        _camera = engine::render::Camera::Main();
    return _camera.Get();
}

std::string MyUtils::GetActiveSceneName() {
    if (!engine::Engine::Exists())
        return {};
    return engine::Engine::Current().Scenes().GetActiveScene().Name();
}

engine::RoutineHandle MyUtils::StartTimer(float time, std::function<void()> onCallback,
                                          engine::Component* host, TimescaleModes mode) {
    engine::Component* context = host ? host : TimeMediator::CoroutineRunner.Get();
    if (!context)
        return {};
    return context->StartCoroutine(WaitThenCall(time, std::move(onCallback), mode));
}

bool MyUtils::IsPointerOnUIObject(const glm::vec2& screenPosition) {
    engine::ui::EventSystem* const eventSystem = engine::ui::EventSystem::Current();
    if (!eventSystem)
        return false;
    if (!_clickData || !_clickData->GetEventSystem())
        _clickData.emplace(*eventSystem);
    _clickData->position = screenPosition;
    eventSystem->RaycastAll(*_clickData, _results);
    return !_results.empty();
}

bool MyUtils::IsOnButtonClick(const engine::ui::PointerEventData& pointerEvent) {
    return pointerEvent.button == engine::ui::PointerButton::Left;
}

glm::vec2 MyUtils::GetWorldPositionOfCanvasElement(const engine::ui::RectTransform& rect) {
    const glm::vec2 screenPoint = engine::ui::LocalToScreenPoint(rect, glm::vec2(0.0f));
    const engine::Transform& transform = rect.GetTransform();
    const glm::vec3 planePoint = transform.Position();
    const glm::vec3 normal = transform.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // Fallback ray for when Camera() is null: it starts 100 units in front of the element's
    // position on z and runs towards -z.
    engine::render::Ray ray{glm::vec3(screenPoint, planePoint.z + 100.0f), glm::vec3(0.0f, 0.0f, -1.0f)};
    if (const engine::render::Camera* camera = Camera())
        ray = camera->ScreenPointToRay(screenPoint);
    const float facing = glm::dot(normal, ray.direction);
    // A ray parallel to the plane would make the division below run on nearly zero.
    if (std::fabs(facing) < 1e-6f)
        return glm::vec2(0.0f);
    // Solves the ray-plane equation for the distance along the ray. With the fallback ray, normal
    // (0, 0, 1) and the element at z 5, the origin is at z 105, so -100 / -1 gives 100 and the
    // point lands back on z 5.
    const float distance = glm::dot(normal, planePoint - ray.origin) / facing;
    if (distance < 0.0f)
        return glm::vec2(0.0f);
    const glm::vec3 world = ray.GetPoint(distance);
    return {world.x, world.y};
}

bool MyUtils::IsSceneLoaded(std::string_view name) {
    return engine::Engine::Exists() && engine::Engine::Current().Scenes().IsLoaded(name);
}

bool MyUtils::IsDistanceLess(const glm::vec3& from, const glm::vec3& to, float maxRange) {
    const glm::vec3 offset = to - from;
    // Strict: a point exactly at maxRange does not count as less.
    return glm::dot(offset, offset) < maxRange * maxRange;
}

}  // namespace Quorvane::Tools
