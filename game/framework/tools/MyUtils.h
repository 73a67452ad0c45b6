#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/tools/TimescaleModes.h"

namespace Quorvane::Tools {

class MyUtils {
public:
    // The name of the active scene; empty when no engine runs.
    static std::string GetActiveSceneName();

    // Calls back after `time` seconds of scaled or real frame time, on the host's routine (the
    // global runner when none is given); never when the host goes away first.
    static engine::RoutineHandle StartTimer(float time, std::function<void()> onCallback,
                                            engine::Component* host = nullptr,
                                            TimescaleModes mode = TimescaleModes::Scaled);

    // Whether any interface element would take a pointer at that screen position, visible or not.
    // Runs on every finger press, so the pointer record and the result list are reused.
    static bool IsPointerOnUIObject(const glm::vec2& screenPosition);
    static bool IsOnButtonClick(const engine::ui::PointerEventData& pointerEvent);

    static bool IsSceneLoaded(std::string_view name);
    // Squared distances, so no square root: called on the pursuers' updates.
    static bool IsDistanceLess(const glm::vec3& from, const glm::vec3& to, float maxRange);

private:
    // Made on the first call that finds an event system, bound to it, and kept.
    inline static std::optional<engine::ui::PointerEventData> _clickData;
    inline static std::vector<engine::ui::RaycastResult> _results;
};

}  // namespace Quorvane::Tools
