#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/framework/tools/ICoroutineRunner.h"

namespace Quorvane::Tools {

// The project-wide routine host; also raises the one-second and one-minute ticks of game time.
class CoroutineRunner final : public engine::Component, public ICoroutineRunner {
public:
    inline static engine::Event<> OnSecondTicked;
    inline static engine::Event<> OnMinuteTicked;

    void OnStart() override;

    engine::RoutineHandle StartCoroutine(engine::Routine routine) override {
        return engine::Component::StartCoroutine(std::move(routine));
    }

private:
    static engine::Routine Tick(float seconds, engine::Event<>& tick);
};

}  // namespace Quorvane::Tools
