#include "engine/tween/TweenModule.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine::tween {

TweenModule::TweenModule(Engine& engine) {
    engine.AddModule(*this);
    engine.SetService(this);
}

TweenModule::~TweenModule() {
    // Nothing may reach a module that is gone: the world's last callbacks still kill tweens.
    if (Engine::Exists()) {
        Engine& engine = Engine::Current();
        if (engine.Service<TweenModule>() == this)
            engine.SetService<TweenModule>(nullptr);
        engine.RemoveModule(*this);
    }
}

std::int64_t TweenModule::CurrentFrame() {
    return Engine::Exists() ? Engine::Current().Time().FrameCount() : 0;
}

Tween TweenModule::Add(std::shared_ptr<detail::TweenCore> tween) {
    Tween handle(tween);
    _added.push_back(std::move(tween));
    return handle;
}

void TweenModule::OnTweens() {
    const FrameTime& time = Engine::Current().Time();
    const std::int64_t frame = time.FrameCount();
    _tweens.insert(_tweens.end(), std::make_move_iterator(_added.begin()),
                   std::make_move_iterator(_added.end()));
    _added.clear();

    // By index over the count at the start: callbacks may start tweens (they go to _added) or kill
    // any tween (it is only marked), so nothing here moves while it runs.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore& tween = *_tweens[i];
        if (tween.CreatedFrame() == frame && tween.Active())
            continue;
        const bool real = tween.GetTimeMode() == TimeMode::Real;
        tween.Advance(real ? time.UnscaledDeltaTime() : time.DeltaTime());
    }
    std::erase_if(_tweens, [](const std::shared_ptr<detail::TweenCore>& tween) { return !tween->Active(); });
}

int TweenModule::KillAll(const Object& object, bool complete) {
    // Only the tweens that exist now: completions may start new ones on the same object.
    std::vector<std::shared_ptr<detail::TweenCore>> matches;
    for (const auto* list : {&_tweens, &_added}) {
        for (const auto& tween : *list) {
            if (tween && tween->Active() && tween->BelongsTo(object))
                matches.push_back(tween);
        }
    }
    for (const auto& tween : matches)
        tween->Kill(complete);
    return static_cast<int>(matches.size());
}

int TweenModule::ActiveCount() const {
    int active = 0;
    for (const auto* list : {&_tweens, &_added}) {
        active += static_cast<int>(std::count_if(list->begin(), list->end(),
                                                 [](const auto& tween) { return tween && tween->Active(); }));
    }
    return active;
}

}  // namespace engine::tween
