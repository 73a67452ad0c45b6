#pragma once

#include "engine/di/Container.h"

namespace Quorvane::Infrastructure {

// The game states, each the container's one instance of its class.
class StateFactory {
public:
    using Dependencies = engine::di::Dependencies<engine::di::Container>;
    explicit StateFactory(engine::di::Container& container) : _container(container) {}

    template <class TState>
    TState& CreateState() {
        return _container.Resolve<TState>();
    }

private:
    engine::di::Container& _container;
};

}  // namespace Quorvane::Infrastructure
