#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace engine::audio {

// The enabled components of one kind, the last enabled first in line: "the one listener" and the
// like. Entries are handles, so a component of a world that is gone reads as absent.
template <class T>
class LastEnabled {
public:
    void Add(T& item) {
        Remove(item);
        _items.emplace_back(&item);
    }
    void Remove(T& item) {
        std::erase_if(_items, [&item](const Handle<T>& entry) { return !entry || entry.Get() == &item; });
    }
    T* Current() const {
        for (auto entry = _items.rbegin(); entry != _items.rend(); ++entry) {
            if (T* item = entry->Get())
                return item;
        }
        return nullptr;
    }

private:
    std::vector<Handle<T>> _items;
};

}  // namespace engine::audio
