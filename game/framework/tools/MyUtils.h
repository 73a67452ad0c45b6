#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/tools/TimescaleModes.h"

namespace Quorvane::Tools {

class MyUtils {
public:
    // The main camera, looked up on a read that finds none held and then kept. It is held by a weak
    // handle, so once that camera is destroyed the next read looks again and finds its successor;
    // null while there is no main camera.
    static engine::render::Camera* Camera();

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

    // The element's pivot as shown on the screen, cast from the main camera onto the plane of the
    // element's rectangle (through its object's position, facing along its rotation's z); the x and
    // y of the world point met there. Without a main camera the cast goes straight into the screen,
    // as if the interface stood in front of a camera looking down -z; a cast that misses the plane
    // (parallel, or the plane behind the camera) gives (0, 0).
    static glm::vec2 GetWorldPositionOfCanvasElement(const engine::ui::RectTransform& rect);

    static bool IsSceneLoaded(std::string_view name);
    // Squared distances, so no square root: called on the pursuers' updates.
    static bool IsDistanceLess(const glm::vec3& from, const glm::vec3& to, float maxRange);

private:
    inline static engine::Handle<engine::render::Camera> _camera;
    // Made on the first call that finds an event system, bound to it, and kept while that event
    // system lives; made again for the current one once it has gone (a scene load replaces it).
    inline static std::optional<engine::ui::PointerEventData> _clickData;
    inline static std::vector<engine::ui::RaycastResult> _results;
};

}  // namespace Quorvane::Tools
