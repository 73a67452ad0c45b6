// The cost of the animation phase: many figures of a dozen joints, each playing a looping clip with a
// rotation track per joint and a position track on its root, beside a plain loop that writes the same
// kind of values through the same setters; and the same figures on animators held in a cross-fade
// between two such clips. The allocation counter should read 0: advancing allocates nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"

namespace {

namespace anim = engine::anim;

constexpr int kFigures = 200;
constexpr int kJoints = 12;
constexpr float kFrame = 1.0f / 60.0f;

std::string Joint(int index) {
    return "Joint" + std::to_string(index);
}

// A two-second walk: every joint swings through four keys, the root bobs.
std::shared_ptr<const anim::AnimationClip> Walk() {
    auto clip = std::make_shared<anim::AnimationClip>();
    clip->name = "Walk";
    clip->length = 2.0f;
    clip->wrapMode = anim::WrapMode::Loop;
    anim::TransformTrack bob{"", anim::TrackProperty::Position, false, {}};
    for (int key = 0; key < 4; ++key)
        bob.keys.push_back({key * 0.5f, {0.0f, 0.05f * (key % 2), 0.0f, 0.0f}});
    clip->tracks.push_back(bob);
    for (int joint = 0; joint < kJoints; ++joint) {
        anim::TransformTrack swing{Joint(joint), anim::TrackProperty::Rotation, false, {}};
        for (int key = 0; key < 4; ++key) {
            const glm::quat turn =
                glm::angleAxis(glm::radians(20.0f * (key % 2 ? 1.0f : -1.0f)), glm::vec3(1, 0, 0));
            swing.keys.push_back({key * 0.5f, {turn.x, turn.y, turn.z, turn.w}});
        }
        clip->tracks.push_back(swing);
    }
    clip->events.push_back({0.5f, "OnAnimationFootStepPlay", {}, 0.0f});
    clip->events.push_back({1.5f, "OnAnimationFootStepPlay", {}, 0.0f});
    return clip;
}

struct Crowd {
    engine::data::TypeRegistry types;
    engine::data::Resources resources{".", types};
    engine::Engine engine;
    anim::AnimationModule module{engine, resources};
    std::vector<engine::Transform*> joints;

    Crowd() {
        const auto walk = Walk();
        for (int figure = 0; figure < kFigures; ++figure) {
            engine::GameObject& root = engine.GetWorld().CreateObject("Figure");
            for (int joint = 0; joint < kJoints; ++joint) {
                engine::GameObject& child = engine.GetWorld().CreateObject(Joint(joint));
                child.GetTransform().SetParent(&root.GetTransform(), false);
                joints.push_back(&child.GetTransform());
            }
            auto& animation = root.AddComponent<anim::Animation>();
            animation.clips.push_back(walk);
            animation.OnAnimationEvent.Subscribe([](const anim::AnimationEvent&) {});
            animation.Play("Walk");
        }
        engine.Frame(kFrame);
    }
};

// Runs the animation phase once per iteration and counts what it allocates.
void MeasurePhase(benchmark::State& state, anim::AnimationModule& module) {
    const long before = bench::allocations.load();
    for (auto _ : state)
        module.OnAnimate();
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_AnimationPhase(benchmark::State& state) {
    Crowd crowd;
    MeasurePhase(state, crowd.module);
    state.counters["tracks"] = kFigures * (kJoints + 1);
}
BENCHMARK(BM_AnimationPhase)->Unit(benchmark::kMicrosecond);

// The floor: the same number of slerps written through the same setter, with nothing to look up.
void BM_PlainSlerpLoop(benchmark::State& state) {
    Crowd crowd;
    const glm::quat a = glm::angleAxis(glm::radians(-20.0f), glm::vec3(1, 0, 0));
    const glm::quat b = glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0));
    float t = 0.0f;
    for (auto _ : state) {
        t = t > 1.0f ? 0.0f : t + 0.01f;
        for (engine::Transform* joint : crowd.joints)
            joint->SetLocalRotation(glm::slerp(a, b, t));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainSlerpLoop)->Unit(benchmark::kMicrosecond);

// Animators that cross-fade from the walk to a second walk, held midway: every joint is sampled twice
// and blended, each frame.
struct FadingCrowd {
    engine::data::TypeRegistry types;
    engine::data::Resources resources{".", types};
    engine::Engine engine;
    anim::AnimationModule module{engine, resources};

    FadingCrowd() {
        auto controller = std::make_shared<anim::AnimatorController>();
        controller->name = "Bench";
        const auto walk = Walk();
        controller->states.push_back({"Walk", walk, 1.0f, -1, {}});
        controller->states.push_back({"Run", Walk(), 1.5f, -1, {}});
        for (int figure = 0; figure < kFigures; ++figure) {
            engine::GameObject& root = engine.GetWorld().CreateObject("Figure");
            for (int joint = 0; joint < kJoints; ++joint) {
                engine::GameObject& child = engine.GetWorld().CreateObject(Joint(joint));
                child.GetTransform().SetParent(&root.GetTransform(), false);
            }
            auto& animator = root.AddComponent<anim::Animator>();
            animator.controller = controller;
            animator.CrossFade("Run", 1e6f);  // a fade that never ends
        }
        engine.Frame(kFrame);
    }
};

void BM_AnimatorCrossFade(benchmark::State& state) {
    FadingCrowd crowd;
    MeasurePhase(state, crowd.module);
    state.counters["animators"] = kFigures;
}
BENCHMARK(BM_AnimatorCrossFade)->Unit(benchmark::kMicrosecond);

}  // namespace
