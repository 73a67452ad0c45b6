/*
 * Polls one door each frame, logs an analytics event once it is open, and stores a preference key
 * that makes later runs remove the component at start.
 */
#include "game/level/doors/DoorOpenAnalyticsSender.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/services/analytics/Analytics.h"

namespace Quorvane::Gameplay {
namespace {

engine::platform::PreferenceStore* Preferences() {
    return engine::Engine::Current().Service<engine::platform::PreferenceStore>();
}

}  // namespace

void DoorOpenAnalyticsSender::OnStart() {
    const engine::platform::PreferenceStore* preferences = Preferences();
    // Only the presence of the key counts; its stored value is not read.
    if (preferences && preferences->HasKey(kEventName))
        RemoveSelf();
}

void DoorOpenAnalyticsSender::OnUpdate() {
    const Door* door = _door.Get();
    // IsOpen turns true when the opening movement ends, so the event follows the finished swing,
    // not the touch. With no door the component just keeps waiting.
    if (!door || !door->IsOpen())
        return;
    Analytics_QV::Analytics::LogEvent(kEventName);
    engine::Log::Info(kEventName);
    if (engine::platform::PreferenceStore* preferences = Preferences())
        preferences->SetInt(kEventName, 1);
    else
        engine::Log::Error("DoorOpenAnalyticsSender: no preference store; the event may be sent again");
    RemoveSelf();
}

// Switched off as well, since the removal waits for the end of the frame.
void DoorOpenAnalyticsSender::RemoveSelf() {
    SetEnabled(false);
    GetWorld().Destroy(*this);
}

}  // namespace Quorvane::Gameplay
