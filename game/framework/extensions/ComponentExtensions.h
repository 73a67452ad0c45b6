#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Pellrune::Tools::Extensions {

// Shows or hides a component's object; no check of its current state, no event.
class ComponentExtensions {
public:
    static void Activate(engine::Component& component) { component.GetGameObject().SetActive(true); }
    static void Deactivate(engine::Component& component) { component.GetGameObject().SetActive(false); }
};

}  // namespace Pellrune::Tools::Extensions
