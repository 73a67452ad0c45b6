#pragma once

#include <string>

namespace Quorvane::Gameplay {

// Anything in the world the player can aim at and use.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual std::string GetLabel() = 0;
    // The object has become the aimed-at one (objects switch their outline on).
    virtual void OnHoverEnter() = 0;
    virtual void OnHoverExit() = 0;
    // Every frame while it stays aimed at.
    virtual void OnHoverStay() = 0;
    // Pressed on an object that is neither an item nor an item handler.
    virtual void Interact() = 0;
};

}  // namespace Quorvane::Gameplay
