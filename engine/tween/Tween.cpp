/*
 * Forwards calls on a handle to the tween core it weakly refers to. Setters, Pause and Play go
 * through Edit, which locks the reference and skips a core that has ended or lost its target or
 * owner. Kill and the queries lock it themselves. The handle keeps no settings, so copies of it
 * all act on the same tween.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

namespace engine::tween {

// The locked pointer keeps the core alive until the change is done. The handle is returned even
// when nothing was changed, so a chain of setters can go on.
template <class Change>
Tween& Tween::Edit(Change change) {
    if (const std::shared_ptr<detail::TweenCore> core = _core.lock(); core && core->Active())
        change(*core);
    return *this;
}

// A refusal by the core is logged and the tween goes on with the start it had.
Tween& Tween::SetStart(const StartValue& start) {
    return Edit([&](detail::TweenCore& core) {
        if (!core.SetStart(start))
            Log::Error("Tween: From() was given a value of another kind than the tween moves; ignored");
    });
}

Tween& Tween::SetDelay(float seconds) {
    return Edit([&](detail::TweenCore& core) { core.SetDelay(seconds); });
}

Tween& Tween::SetEase(Ease ease) {
    return Edit([&](detail::TweenCore& core) { core.SetEase(ease); });
}

Tween& Tween::SetLoops(int count, LoopType type) {
    return Edit([&](detail::TweenCore& core) { core.SetLoops(count, type); });
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    return Edit([&](detail::TweenCore& core) { core.SetSpeedBased(speedBased); });
}

Tween& Tween::SetUpdate(TimeMode mode) {
    return Edit([&](detail::TweenCore& core) { core.SetTimeMode(mode); });
}

Tween& Tween::SetTarget(const Object& target) {
    return Edit([&](detail::TweenCore& core) { core.SetTarget(target); });
}

Tween& Tween::SetOwner(const Object& owner) {
    return Edit([&](detail::TweenCore& core) { core.SetOwner(owner); });
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return Edit([&](detail::TweenCore& core) { core.SetOnUpdate(std::move(callback)); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return Edit([&](detail::TweenCore& core) { core.SetOnComplete(std::move(callback)); });
}

// Bypasses Edit so that a tween whose target is gone, no longer active, is still dropped.
void Tween::Kill(bool complete) {
    // Held while it completes: its callback may drop the last other reference.
    if (const std::shared_ptr<detail::TweenCore> core = _core.lock())
        core->Kill(complete);
}

void Tween::Pause() {
    Edit([](detail::TweenCore& core) { core.SetPaused(true); });
}

void Tween::Play() {
    Edit([](detail::TweenCore& core) { core.SetPaused(false); });
}

bool Tween::IsActive() const {
    const std::shared_ptr<detail::TweenCore> core = _core.lock();
    return core && core->Active();
}

bool Tween::IsPlaying() const {
    const std::shared_ptr<detail::TweenCore> core = _core.lock();
    return core && core->Active() && !core->Paused();
}

}  // namespace engine::tween
