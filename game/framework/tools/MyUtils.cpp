#include "game/framework/tools/MyUtils.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/framework/tools/TimeMediator.h"

namespace Quorvane::Tools {
namespace {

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
    if (!_clickData)
        _clickData.emplace(*eventSystem);
    _clickData->position = screenPosition;
    eventSystem->RaycastAll(*_clickData, _results);
    return !_results.empty();
}

bool MyUtils::IsOnButtonClick(const engine::ui::PointerEventData& pointerEvent) {
    return pointerEvent.button == engine::ui::PointerButton::Left;
}

bool MyUtils::IsSceneLoaded(std::string_view name) {
    return engine::Engine::Exists() && engine::Engine::Current().Scenes().IsLoaded(name);
}

bool MyUtils::IsDistanceLess(const glm::vec3& from, const glm::vec3& to, float maxRange) {
    const glm::vec3 offset = to - from;
    return glm::dot(offset, offset) < maxRange * maxRange;
}

}  // namespace Quorvane::Tools
