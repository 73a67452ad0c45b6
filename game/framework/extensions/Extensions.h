#pragma once

#include <concepts>

#include <glm/vec4.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Pellrune::Tools::Extensions {

class Extensions {
public:
    // Local position zero, rotation identity, scale one, in that order.
    static void LocalReset(engine::Transform& transform);
    // Requests the destruction of every direct child's object, in child order; the engine removes
    // them at the end of the frame.
    static void DestroyChildren(engine::Transform& transform);

    // `hard`: lays out the rectangle and everything under it at once (engine::ui::LayoutRebuilder);
    // otherwise marks it for the next layout pass, before the frame is drawn.
    static void RefreshLayout(engine::ui::RectTransform& rect, bool hard);
    // Keeps the interface graphic's red, green and blue and replaces its alpha.
    static void SetColorAlpha(engine::ui::Graphic& graphic, float alpha);
    // The same on the colour of anything that has one to get and set: a sprite renderer's in the
    // tool kit. The engine has no sprite renderer, so here it takes any such coloured thing (an
    // interface graphic among them).
    template <class Coloured>
    requires requires(Coloured& coloured) {
        { coloured.Color() } -> std::convertible_to<glm::vec4>;
        coloured.SetColor(glm::vec4(1.0f));
    }
    static void Fade(Coloured& spriteRenderer, float alpha) {
        glm::vec4 color = spriteRenderer.Color();
        color.a = alpha;
        spriteRenderer.SetColor(color);
    }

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
