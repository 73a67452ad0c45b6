#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {
class Collider;
}

namespace engine::physics {

struct SimObject;

// Finds, after each step, which collider pairs began or stopped touching and tells their objects:
// trigger enter and exit on both sides, collision-begin for pairs with a dynamic body. A pair counts
// once however many contact points it has.
class ContactReporter {
public:
    // Compares the step's contacts with the last step's and delivers the callbacks.
    void Report(btDispatcher& dispatcher);
    // The collider leaves the simulation: its trigger pairs end, and their exits are delivered at
    // the next report to whichever side is still there and active.
    void Forget(const Collider& collider);
    void Clear();

private:
    struct Pair {
        Handle<Collider> a;
        Handle<Collider> b;
        bool trigger = false;
    };
    struct Begin {
        Pair pair;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};            // toward a
        glm::vec3 relativeVelocity{0.0f};  // a's minus b's
    };

    struct Touch {
        std::uint64_t key;
        Pair pair;
    };
    // A touching contact point of the step, before pairs are told apart.
    struct Candidate {
        std::uint64_t key;
        Collider* a;
        Collider* b;
        bool trigger;
        const btPersistentManifold* manifold;
        int point;
        int order;  // of finding, so the begins are delivered in the order Bullet reported them
    };

    static glm::vec3 VelocityOf(const SimObject& sim);
    static bool Contains(const std::vector<Touch>& touches, std::uint64_t key);
    void FindCandidates(btDispatcher& dispatcher);
    Begin BeginOf(const Candidate& candidate, const Pair& pair) const;
    void Deliver(const std::vector<Pair>& exits, const std::vector<Begin>& begins);

    // Both sorted by key. The step's lists are kept to reuse their room.
    std::vector<Touch> _touching;
    std::vector<Touch> _found;
    std::vector<Candidate> _candidates;
    std::vector<Pair> _ended;  // by Forget, since the last report
};

}  // namespace engine::physics
