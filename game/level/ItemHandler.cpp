/*
 * Decides whether a locked spot takes what the player holds, and plays the effects of a use.
 * TryUse compares ItemIDs and calls Use, which unlocks the spot and goes on to OnUsed. Both are
 * virtual, so a subclass can change either half. The lock flag gates uses and highlights alike.
 */
#include "game/level/ItemHandler.h"

#include "engine/core/GameObject.h"
#include "game/framework/constants/LayerConstants.h"
#include "game/framework/extensions/LocalizationExtensions.h"
#include "game/level/LevelLogic.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsConsts.h"

namespace Quorvane::Gameplay {
namespace {

using Pellrune::Tools::Extensions::LocalizationExtensions;

// An item already being destroyed counts as an empty hand.
bool IsHeld(const Item* item) {
    return item && !item->GetGameObject().IsDestroying();
}

}  // namespace

void ItemHandler::OnCreate() {
    if (!_highlighter)
        _highlighter = GetGameObject().GetComponentInChildren<Highlighter>(true);
}

void ItemHandler::OnHoverEnter() {
    if (Highlighter* highlighter = _highlighter.Get())
        highlighter->SetOutlineHighlight(true, Highlighter::kAimedOutlineColor);
}

void ItemHandler::OnHoverExit() {
    if (Highlighter* highlighter = _highlighter.Get())
        highlighter->SetOutlineHighlight(false, Highlighter::kItemOutlineColor);
}

void ItemHandler::Initialize() {
    _itemLabel = LocalizationExtensions::GetLocalizedStringOrEmpty(_itemLabelLocalized);
    _lockInfo = LocalizationExtensions::GetLocalizedStringOrEmpty(_lockInfoLocalized);
}

void ItemHandler::Highlight(float interval) {
    Highlighter* highlighter = _highlighter.Get();
    if (highlighter && _isLocked && GetGameObject().ActiveInHierarchy())
        highlighter->Highlight(interval);
}

bool ItemHandler::TryUse(Item* item) {
    if (!_isLocked)
        return false;
    // A spot set to BlueKey takes only a live item with that ID. One set to Empty takes whatever
    // comes, so an override of Use must expect null.
    if (_itemID == ItemID::Empty || (IsHeld(item) && item->KeyID() == _itemID)) {
        Use(IsHeld(item) ? item : nullptr);
        return true;
    }
    // Only a refused item gets here; an unlocked spot has returned false above without a message.
    if (LevelLogic* level = LevelLogic::Instance.Get())
        level->ShowLockInfo(_lockInfo, _itemID);
    return false;
}

void ItemHandler::Use(Item* /*item*/) {
    Unlock();
    OnUsed();
}

void ItemHandler::Unlock() {
    _itemLabel.clear();
    _isLocked = false;
    GetGameObject().SetLayer(Constants::LayerConstants::PlayerIgnore);
}

void ItemHandler::OnUsed() {
    if (_usedSound)
        Tools::Sound::SoundMediator::PlayAtPointSfx3D(_usedSound, GetTransform().Position(), 1.0f);
    engine::platform::Haptics::Play(_onUsedHapticPattern);
    for (const engine::Handle<engine::Transform>& target : _onUsedActivate) {
        if (engine::Transform* transform = target.Get())
            transform->GetGameObject().SetActive(true);
    }
    if (engine::fx::FeedbackSequence* feedback = _onUsedFeedback.Get())
        feedback->Play();
    // Raised after the targets are switched on, so listeners find them active.
    if (OnItemUsed.HasListeners())
        OnItemUsed.Raise();
    // A spot without an analytics name logs nothing.
    if (!_analyticsName.empty())
        Analytics_QV::Analytics::LogEvent(Constants::AnalyticsConsts::Event_LockUnlocked, _analyticsName);
}

nlohmann::ordered_json ItemHandler::ReportState() const {
    return {{"id", ToString(_itemID)}, {"locked", _isLocked}};
}

}  // namespace Quorvane::Gameplay
