#pragma once

#include <string>

#include <glm/gtc/epsilon.hpp>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/OcclusionPortal.h"
#include "game/enemies/Enemy.h"
#include "game/level/doors/Door.h"
#include "tests/game/level/ItemsFixture.h"

namespace doors_test {

using items_test::json;
using namespace Quorvane::Gameplay;
using engine::GameObject;
using engine::platform::HapticPreset;
using engine::platform::Haptics;

inline bool Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, tolerance));
}

// Doors built from scene data at (0, 0, 5), with a trigger volume 3 m wide round them, an occlusion
// portal and a sound point 1 m up; the level shows lock texts.
class DoorsFixture : public items_test::ItemsFixture {
protected:
    // Hiding places play their clips.
    engine::anim::AnimationModule animations{engine, resources};

    static constexpr glm::vec3 kDoorAt{0, 0, 5};
    static constexpr glm::vec3 kOpenedRotation{0, 90, 0};
    static constexpr glm::vec3 kOpenedPosition{1.2f, 0, 0};

    DoorsFixture() { LevelWithPlayer(); }

    // `fields` go into the door; `locks` plain locks that take anything are made as its children;
    // `watched` adds the first-door watcher of this door to its object.
    Door& MakeDoor(bool rotatable, json fields = json::object(), int locks = 0, bool watched = false) {
        const std::string name = "Door" + std::to_string(++_count);
        json children = {{{"name", "SoundPoint"}, {"position", {0, 1, 0}}}};
        for (int i = 1; i <= locks; ++i) {
            const std::string lock = "Lock" + std::to_string(i);
            children.push_back(
                {{"name", lock},
                 {"components",
                  {{{"type", "MeshRenderer"}}, {{"type", "Highlighter"}}, {{"type", "Lock"}}}}});
            fields["_locks"].push_back({{"ref", name + "/" + lock}});
        }
        fields["_rotatable"] = rotatable;
        fields["_openedRotation"] = {kOpenedRotation.x, kOpenedRotation.y, kOpenedRotation.z};
        fields["_openedPosition"] = {kOpenedPosition.x, kOpenedPosition.y, kOpenedPosition.z};
        fields["_soundSourcePoint"] = {{"ref", name + "/SoundPoint"}};
        fields["_openSound"] = {{"clip", "Sounds/DoorCreak"}};
        fields["_closeSound"] = {{"clip", "Sounds/Footstep"}};
        fields["_lockInfoLocalizedString"] = {{"table", "Doors"}, {"entry", "door/locked"}};
        json components = {{{"type", "BoxCollider"}, {"fields", {{"size", {3, 2, 3}}, {"isTrigger", true}}}},
                           {{"type", "OcclusionPortal"}},
                           {{"type", "Door"}, {"fields", fields}}};
        if (watched)
            components.push_back(
                {{"type", "DoorOpenAnalyticsSender"}, {"fields", {{"_door", {{"ref", name}}}}}});
        GameObject& object = Build(
            {{"name", name}, {"id", name}, {"components", components}, {"children", children}}, kDoorAt);
        return *object.GetComponent<Door>();
    }
    static engine::render::OcclusionPortal& PortalOf(const Door& door) {
        return *door.GetGameObject().GetComponent<engine::render::OcclusionPortal>();
    }
    static ItemHandler& LockOf(const Door& door, int index) {
        return *door.GetTransform()
                    .Find("Lock" + std::to_string(index))
                    ->GetGameObject()
                    .GetComponent<ItemHandler>();
    }
    static bool Highlighted(const ItemHandler& lock) {
        return lock.GetGameObject().GetComponent<Highlighter>()->IsHighlighted();
    }

    // A body far from the doors; `enemy` gives it the pursuer's component.
    GameObject& MakeBody(bool enemy) {
        GameObject& object = world.CreateObject(enemy ? "Pursuer" : "Crate");
        object.GetTransform().SetPosition({20, 1, 0});
        object.AddComponent<engine::physics::Rigidbody>().SetIsKinematic(true);
        object.AddComponent<engine::physics::SphereCollider>().SetRadius(0.3f);
        if (enemy)
            object.AddComponent<Enemies::Enemy>();
        return object;
    }

    // The clip names played since the last call.
    std::vector<std::string> NewSounds() {
        std::vector<std::string> clips;
        for (std::size_t i = _soundsSeen; i < Backend().Plays().size(); ++i)
            clips.push_back(Backend().Plays()[i].clip);
        _soundsSeen = Backend().Plays().size();
        return clips;
    }

private:
    int _count = 0;
    std::size_t _soundsSeen = 0;
};

}  // namespace doors_test
