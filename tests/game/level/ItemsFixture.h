#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "game/level/Item.h"
#include "game/level/ItemHandler.h"
#include "game/level/LevelLogic.h"
#include "game/player/Player.h"
#include "tests/game/level/PropsFixture.h"

namespace items_test {

using engine::GameObject;
using nlohmann::json;
using namespace Quorvane::Gameplay;

// The props' engine with the game's string tables in English, a hand to hold items and, on request,
// a level controller with a bare player and a lock panel text.
class ItemsFixture : public props_test::PropsFixture {
protected:
    ItemsFixture() { localization.Settings().SetSelectedLocale("en"); }

    // An item with its body; `extra` fields go into the Item, e.g. a highlighter.
    static json ItemDescription(const std::string& name, const std::string& id,
                                const json& extra = json::object()) {
        json fields = {{"_itemID", id}};
        fields.update(extra);
        return {{"name", name},
                {"layer", 10},
                {"components",
                 {{{"type", "BoxCollider"}, {"fields", {{"size", {0.2, 0.2, 0.2}}}}},
                  {{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}}}},
                  {{"type", "MeshRenderer"}},
                  {{"type", "Highlighter"}},
                  {{"type", "Item"}, {"fields", fields}}}}};
    }
    Item& MakeItem(const std::string& id, const glm::vec3& position = glm::vec3(0.0f)) {
        return *Build(ItemDescription(id, id), position).GetComponent<Item>();
    }
    engine::Transform& Hand() {
        if (!_hand)
            _hand = &world.CreateObject("Hand").GetTransform();
        return *_hand.Get();
    }
    // A level controller whose player stands at `at`.
    Player& LevelWithPlayer(const glm::vec3& at = glm::vec3(0.0f)) {
        GameObject& playerObject = world.CreateObject("Player");
        playerObject.GetTransform().SetPosition(at);
        Player& player = playerObject.AddComponent<Player>();
        GameObject& level =
            Build({{"name", "LevelLogic"},
                   {"id", "logic"},
                   {"components",
                    {{{"type", "LevelLogic"}, {"fields", {{"_lockInfoText", {{"ref", "logic/Text"}}}}}}}},
                   {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}}}}}}}});
        level.GetComponent<LevelLogic>()->SetPlayer(player);
        _lockText = level.GetTransform().Find("Text")->GetGameObject().GetComponent<engine::ui::Text>();
        return player;
    }
    // What the lock panel shows; "" without a level.
    std::string LockText() const { return _lockText ? _lockText->GetText() : std::string(); }
    void ClearLockText() {
        if (_lockText)
            _lockText->SetText("");
    }

    engine::loc::Localization localization{engine, LATCHKEY_ASSET_DIR, nullptr, "en"};

private:
    engine::Handle<engine::Transform> _hand;
    engine::Handle<engine::ui::Text> _lockText;
};

}  // namespace items_test
