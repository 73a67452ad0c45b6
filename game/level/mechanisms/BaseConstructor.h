#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/StateReporter.h"
#include "engine/data/TypeRegistry.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/loc/LocalizedString.h"
#include "engine/ui/PersistentListeners.h"
#include "game/level/ItemHandler.h"
#include "game/player/IInteractable.h"

namespace Quorvane::Gameplay {

// A mechanism that works once all its sockets (item handlers) have been used: touching it shows the
// missing ones, and the last socket's use unlocks it for good.
class BaseConstructor : public engine::Component, public IInteractable, public engine::data::StateReporter {
public:
    static constexpr float kHighlightSeconds = 3.0f;

    // Raised once, when all sockets are done.
    engine::Event<> UnlockedEvent;
    // The calls bound in scene data, made right after UnlockedEvent.
    engine::ui::PersistentListeners UnlockedEditorEvent;

    // Sockets left empty in the data are every handler below the mechanism.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string GetLabel() override { return _itemLabel; }
    void OnHoverEnter() override {}
    void OnHoverExit() override {}
    void OnHoverStay() override {}
    void Interact() override;

    // Heard from every socket's OnItemUsed while the mechanism is enabled.
    virtual void OnItemInstalled();
    virtual void OnInteracted() {}
    virtual void OnAllLocksUnlocked();

    bool IsLocked() const;
    // True from the moment UnlockedEvent was raised.
    bool IsUnlocked() const { return _unlocked; }
    // Every item handler on the mechanism and its children, inactive ones too.
    void SetAllLocks();

    nlohmann::ordered_json ReportState() const override;

    template <class T>
    static void Describe(engine::data::Fields<T>& fields) {
        fields.Add("_locks", &BaseConstructor::_locks)
            .Add("_lockedLocalized", &BaseConstructor::_lockedLocalized)
            .Add("_onUnlockedFeedback", &BaseConstructor::_onUnlockedFeedback)
            .Add("UnlockedEditorEvent", &BaseConstructor::UnlockedEditorEvent);
    }

protected:
    std::vector<engine::Handle<ItemHandler>> _locks;
    engine::loc::LocalizedString _lockedLocalized;
    engine::Handle<engine::fx::FeedbackSequence> _onUnlockedFeedback;
    std::string _itemLabel;

private:
    std::vector<std::pair<engine::Handle<ItemHandler>, engine::Event<>::Token>> _subscriptions;
    // Sockets with installation flights can report after the last one unlocked, so the unlock is kept.
    bool _unlocked = false;
};

}  // namespace Quorvane::Gameplay
