#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class Engine;
}

namespace engine::tween {

// Runs every tween once per frame, in the frame's tween phase, on game or real frame time. A tween
// first moves in the frame after the one it was started in, as waits do. Game code reaches it
// through the calls of Tweens.h; the app installs it:
//
//     tween::TweenModule tweens(engine);  // or AddModule + SetService by hand
class TweenModule final : public EngineModule {
public:
    TweenModule() = default;
    // Joins the engine's frame and becomes its tween service until destroyed.
    explicit TweenModule(Engine& engine);
    ~TweenModule() override;
    TweenModule(const TweenModule&) = delete;
    TweenModule& operator=(const TweenModule&) = delete;

    void OnTweens() override;

    Tween Add(std::shared_ptr<detail::TweenCore> tween);
    // Kills every tween that targets or belongs to `object`; returns how many.
    int KillAll(const Object& object, bool complete = false);
    // Tweens still running or waiting.
    int ActiveCount() const;
    // The frame that a tween started now belongs to.
    static std::int64_t CurrentFrame();
    // A fresh seed for a shake.
    std::uint32_t NextSeed() { return _random(); }

private:
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    // Started since the last tween phase; they join it at the next.
    std::vector<std::shared_ptr<detail::TweenCore>> _added;
    std::minstd_rand _random{std::random_device{}()};
};

}  // namespace engine::tween
