#include "game/framework/tools/MyUtils.h"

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

engine::RoutineHandle MyUtils::StartTimer(float time, std::function<void()> onCallback,
                                          engine::Component* host, TimescaleModes mode) {
    engine::Component* context = host ? host : TimeMediator::CoroutineRunner.Get();
    if (!context)
        return {};
    return context->StartCoroutine(WaitThenCall(time, std::move(onCallback), mode));
}

}  // namespace Quorvane::Tools
