/*
 * Watches a set of item handlers and unlocks once none of them is locked. OnCreate gathers the
 * handlers if the data names none, OnEnable subscribes to their OnItemUsed and OnDisable drops
 * those subscriptions. A report leads to OnItemInstalled, which checks all the sockets and lets
 * OnAllLocksUnlocked run a single time; derived classes extend that step.
 */
#include "game/level/mechanisms/BaseConstructor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/extensions/LocalizationExtensions.h"

namespace Quorvane::Gameplay {

void BaseConstructor::OnCreate() {
    if (_locks.empty())
        SetAllLocks();
}

void BaseConstructor::OnEnable() {
    // The label is stored here, so a change of language reaches it only at the next enable.
    _itemLabel =
        Pellrune::Tools::Extensions::LocalizationExtensions::GetLocalizedStringOrEmpty(_lockedLocalized);
    // Subscribes to the list as it stands now; sockets gathered by a later SetAllLocks are not
    // heard until the next enable.
    for (const engine::Handle<ItemHandler>& socket : _locks) {
        if (ItemHandler* handler = socket.Get())
            _subscriptions.emplace_back(socket, handler->OnItemUsed.Subscribe([this] { OnItemInstalled(); }));
    }
}

void BaseConstructor::OnDisable() {
    for (const auto& [socket, token] : _subscriptions) {
        if (ItemHandler* handler = socket.Get())
            handler->OnItemUsed.Unsubscribe(token);
    }
    _subscriptions.clear();
}

void BaseConstructor::Interact() {
    for (const engine::Handle<ItemHandler>& socket : _locks) {
        ItemHandler* handler = socket.Get();
        if (handler && handler->IsLocked())
            handler->Highlight(kHighlightSeconds);
    }
    OnInteracted();
}

void BaseConstructor::OnItemInstalled() {
    // Two installers used 0.2 seconds apart are both unlocked before the first lands at 0.7, so
    // that first report already unlocks the mechanism, and the second, at 0.9, is stopped by
    // _unlocked.
    if (_unlocked || IsLocked())
        return;
    // Set before the call, so listeners already read IsUnlocked() as true and a nested report
    // cannot unlock again.
    _unlocked = true;
    OnAllLocksUnlocked();
}

void BaseConstructor::OnAllLocksUnlocked() {
    engine::ui::RaiseThenCall(*this, UnlockedEvent, UnlockedEditorEvent);
    if (engine::fx::FeedbackSequence* feedback = _onUnlockedFeedback.Get())
        feedback->Play();
}

bool BaseConstructor::IsLocked() const {
    // An empty list, or handles that resolve to nothing, count as not locked.
    return std::any_of(_locks.begin(), _locks.end(), [](const engine::Handle<ItemHandler>& socket) {
        const ItemHandler* handler = socket.Get();
        return handler && handler->IsLocked();
    });
}

void BaseConstructor::SetAllLocks() {
    _locks.clear();
    for (ItemHandler* handler : GetGameObject().GetComponentsInChildren<ItemHandler>(true))
        _locks.emplace_back(handler);
    if (_locks.empty())
        engine::Log::Error("BaseConstructor: '" + GetGameObject().Name() + "' has no sockets");
}

nlohmann::ordered_json BaseConstructor::ReportState() const {
    const auto used =
        std::count_if(_locks.begin(), _locks.end(), [](const engine::Handle<ItemHandler>& socket) {
            const ItemHandler* handler = socket.Get();
            return handler && !handler->IsLocked();
        });
    // A socket that no longer resolves still counts in sockets but not in socketsUsed, so the two
    // can differ even when unlocked is true.
    return {{"socketsUsed", used}, {"sockets", _locks.size()}, {"unlocked", _unlocked}};
}

}  // namespace Quorvane::Gameplay
