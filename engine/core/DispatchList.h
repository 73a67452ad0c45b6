#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The components that receive one per-frame callback, in the order they were enabled. Removal
// leaves a hole that is closed after the current pass; additions during a pass wait for the next.
class DispatchList {
public:
    explicit DispatchList(int Component::*slot) : _slot(slot) {}

    void Add(Component& component) {
        component.*_slot = static_cast<int>(_items.size());
        _items.push_back(&component);
    }

    void Remove(Component& component) {
        int& slot = component.*_slot;
        if (slot < 0)
            return;
        _items[static_cast<std::size_t>(slot)] = nullptr;
        slot = -1;
        _holes = true;
        Compact();
    }

    template <class Call>
    void ForEach(Call call) {
        ++_passes;
        const std::size_t count = _items.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* component = _items[i])
                call(*component);
        }
        --_passes;
        Compact();
    }

    std::size_t Size() const { return _items.size(); }

private:
    void Compact() {
        if (_passes > 0 || !_holes)
            return;
        std::size_t kept = 0;
        for (Component* component : _items) {
            if (!component)
                continue;
            component->*_slot = static_cast<int>(kept);
            _items[kept++] = component;
        }
        _items.resize(kept);
        _holes = false;
    }

    int Component::*_slot;
    std::vector<Component*> _items;
    int _passes = 0;
    bool _holes = false;
};

}  // namespace engine
