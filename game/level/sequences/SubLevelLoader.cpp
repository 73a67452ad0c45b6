/*
 * Loads additional scenes in response to play: using the fireplace brings in the mystic room, and
 * picking up an outside key brings in the outside. Subscriptions last while the component is
 * enabled, and disabling it also unloads all sub-scenes.
 */
#include "game/level/sequences/SubLevelLoader.h"

#include "game/framework/scenes/SceneNames.h"
#include "game/framework/scenes/SubSceneLoader.h"

namespace Quorvane::Gameplay {

using Stable::SceneManagement::SubSceneLoader;

void SubLevelLoader::OnEnable() {
    if (ItemHandler* fireplace = _fireplaceFire.Get())
        _fireplaceToken = fireplace->OnItemUsed.Subscribe([this] { OnFireplaceUsed(); });
    for (const engine::Handle<Item>& key : _outsideKeys) {
        // Each token is stored beside its key, because a token has to be handed back to the event
        // that issued it. Empty handles add no entry.
        if (Item* item = key.Get())
            _keyTokens.emplace_back(key,
                                    item->ItemPickedUpEvent.Subscribe([this] { OnOutsideKeyPickedUp(); }));
    }
}

void SubLevelLoader::OnDisable() {
    StopListeningToFireplace();
    StopListeningToOutsideKeys();
    SubSceneLoader::UnloadAllSubScenes();
}

void SubLevelLoader::OnFireplaceUsed() {
    SubSceneLoader::LoadSubScene(Constants::SceneNames::MysticRoom);
}

// One key is enough: the others stay quiet from now on.
void SubLevelLoader::OnOutsideKeyPickedUp() {
    StopListeningToOutsideKeys();
    SubSceneLoader::LoadSubScene(Constants::SceneNames::Outside);
}

void SubLevelLoader::StopListeningToFireplace() {
    if (ItemHandler* fireplace = _fireplaceFire.Get())
        fireplace->OnItemUsed.Unsubscribe(_fireplaceToken);
    _fireplaceToken = 0;
}

void SubLevelLoader::StopListeningToOutsideKeys() {
    for (const auto& [key, token] : _keyTokens) {
        // A key may have gone since it was subscribed to, so its handle is resolved again.
        if (Item* item = key.Get())
            item->ItemPickedUpEvent.Unsubscribe(token);
    }
    // Emptying the list makes a later call, such as the one from OnDisable, do nothing.
    _keyTokens.clear();
}

}  // namespace Quorvane::Gameplay
