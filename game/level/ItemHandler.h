#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/data/StateReporter.h"
#include "engine/data/TypeRegistry.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/loc/LocalizedString.h"
#include "engine/platform/Haptics.h"
#include "game/framework/sound/SoundMediator.h"
#include "game/level/Item.h"
#include "game/level/ItemID.h"
#include "game/player/Highlighter.h"
#include "game/player/IInteractable.h"

namespace Quorvane::Gameplay {

// A spot that takes the item in the player's hand: a lock, a socket, a crate to break. It accepts
// one ItemID (Empty: anything, an empty hand too) while locked, and once used it never locks again.
class ItemHandler : public engine::Component, public IInteractable, public engine::data::StateReporter {
public:
    // Raised when the handler has been used (for an installer, when its flight ends).
    engine::Event<> OnItemUsed;

    void OnCreate() override;
    void OnStart() override { Initialize(); }

    std::string GetLabel() override { return _itemLabel; }
    void OnHoverEnter() override;
    void OnHoverExit() override;
    void OnHoverStay() override {}
    void Interact() override {}

    // The labels, looked up once at the first frame.
    virtual void Initialize();
    virtual void Highlight(float interval);
    virtual void Use(Item* item);
    virtual void OnUsed();

    ItemID GetItemID() const { return _itemID; }
    bool IsLocked() const { return _isLocked; }
    bool IsNeedRemoveAfterOpen() const { return _isNeedRemoveAfterOpen; }
    const std::string& GetLockInfo() const { return _lockInfo; }
    // True when the held item (null: an empty hand) was taken. Virtual so that tests of the
    // interaction can script the answer.
    virtual bool TryUse(Item* item);

    nlohmann::ordered_json ReportState() const override;

    // A template, so that every subclass reads the same fields.
    template <class T>
    static void Describe(engine::data::Fields<T>& fields) {
        fields.Add("_itemID", &ItemHandler::_itemID)
            .Add("_itemLabelLocalized", &ItemHandler::_itemLabelLocalized)
            .Add("_lockInfoLocalized", &ItemHandler::_lockInfoLocalized)
            .Add("_analyticsName", &ItemHandler::_analyticsName)
            .Add("_isNeedRemoveAfterOpen", &ItemHandler::_isNeedRemoveAfterOpen)
            .Add("_isLocked", &ItemHandler::_isLocked)
            .Add("_usedSound", &ItemHandler::_usedSound)
            .Add("_highlighter", &ItemHandler::_highlighter)
            .Add("_onUsedActivate", &ItemHandler::_onUsedActivate)
            .Add("_onUsedFeedback", &ItemHandler::_onUsedFeedback)
            .Add("_onUsedHapticPattern", &ItemHandler::_onUsedHapticPattern);
    }

protected:
    // What every use does before its effects: no label, unlocked, out of the interaction's reach.
    void Unlock();

    ItemID _itemID = ItemID::Empty;
    engine::loc::LocalizedString _itemLabelLocalized;
    engine::loc::LocalizedString _lockInfoLocalized;
    std::string _analyticsName;
    bool _isNeedRemoveAfterOpen = true;
    bool _isLocked = true;
    Tools::Sound::AudioClipRef _usedSound;
    engine::Handle<Highlighter> _highlighter;
    std::vector<engine::Handle<engine::Transform>> _onUsedActivate;
    engine::Handle<engine::fx::FeedbackSequence> _onUsedFeedback;
    engine::platform::HapticPreset _onUsedHapticPattern = engine::platform::HapticPreset::MediumImpact;

    std::string _itemLabel;
    std::string _lockInfo;
};

}  // namespace Quorvane::Gameplay
