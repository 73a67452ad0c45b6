#pragma once

#include "engine/core/Transform.h"

namespace Pellrune::Tools::Extensions {

class Extensions {
public:
    // Local position zero, rotation identity, scale one, in that order.
    static void LocalReset(engine::Transform& transform);
    // Requests the destruction of every direct child's object, in child order; the engine removes
    // them at the end of the frame.
    static void DestroyChildren(engine::Transform& transform);

    // The key of the first pair, in the map's enumeration order, whose stored value equals `value`.
    // A miss sets `key` to the key type's default and returns false.
    template <class Map>
    static bool TryGetKey(const Map& dictionary, const typename Map::mapped_type& value,
                          typename Map::key_type& key) {
        for (const auto& [storedKey, storedValue] : dictionary) {
            if (storedValue == value) {
                key = storedKey;
                return true;
            }
        }
        key = typename Map::key_type{};
        return false;
    }
};

}  // namespace Pellrune::Tools::Extensions
