/*
 * Runs the SaveGameAuto component inside a real engine: an object is built from a JSON
 * description, frames are advanced by hand, and disabling the object triggers the save. A second
 * object with the same identifiers then plays the part of the next run. The files are checked
 * through the SaveGame store that the base fixture points at a temporary folder.
 */
#include "game/persistence/savegame/SaveGameAuto.h"

#include <gmock/gmock.h>

#include "SaveGameFixture.h"
#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "game/GameTypes.h"
#include "game/persistence/savedata/types/VectorSave.h"
#include "support/ObjectFromDescription.h"

namespace save_game_test {
namespace {

using nlohmann::json;

class SaveGameAutoTest : public SaveGameFixture {
protected:
    // Types must be registered before Build is called, because the description names the component
    // by its type.
    SaveGameAutoTest() {
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.SetService(&resources);
    }
    // The engine is the first member and would be destroyed after the types and resources, so it
    // is shut down here while they still exist.
    ~SaveGameAutoTest() override { engine.Shutdown(); }

    engine::GameObject& Build(const json& fields) {
        engine::GameObject* object = test_support::BuildObject(
            engine.GetWorld(), resources,
            {{"name", "Crate"},
             {"components", json::array({{{"type", "SaveGameAuto"}, {"fields", fields}}})}});
        EXPECT_NE(object, nullptr);
        return *object;
    }

    engine::Engine engine;
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    const json identifiers = {{"positionIdentifier", "crate position"},
                              {"rotationIdentifier", "crate rotation"},
                              {"scaleIdentifier", "crate scale"}};
};

TEST_F(SaveGameAutoTest, KeepsItsObjectsPlaceFromOneRunToTheNext) {
    engine::GameObject& first = Build(identifiers);
    engine.Frame(0.02f);  // loads at its first frame: nothing stored yet, so the defaults
    EXPECT_EQ(first.GetTransform().LocalScale(), glm::vec3(1));
    first.GetTransform().SetPosition({1, 2, 3});
    first.GetTransform().SetRotation(engine::Transform::FromEuler({0, 90, 0}));
    first.GetTransform().SetLocalScale({2, 2, 2});
    first.SetActive(false);  // saves when disabled
    // One file for each of the position, rotation and scale identifiers.
    EXPECT_EQ(SaveGame::GetFiles().size(), 3u);

    // Drops what the first object logged when it found nothing stored, so the final check covers
    // the second load alone.
    log.Clear();
    engine::GameObject& second = Build(identifiers);
    engine.Frame(0.02f);
    EXPECT_EQ(second.GetTransform().Position(), glm::vec3(1, 2, 3));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_GT(std::abs(glm::dot(second.GetTransform().Rotation(), engine::Transform::FromEuler({0, 90, 0}))),
              1.0f - 1e-5f);
    EXPECT_EQ(second.GetTransform().LocalScale(), glm::vec3(2));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(SaveGameAutoTest, SavesOnlyTheChosenPartsEnciphered) {
    json fields = identifiers;
    // Overrides are laid over the identifiers: rotation and scale keep their identifiers but are
    // switched off, so only the position may produce a file.
    fields.update({{"encode", true},
                   {"saveRotation", false},
                   {"saveScale", false},
                   {"loadOnStart", false},
                   {"format", "XML"},
                   {"defaultPosition", {4, 5, 6}}});
    engine::GameObject& object = Build(fields);
    engine.Frame(0.02f);
    // Asking for XML gives one warning, and the position is still saved in a form that Load reads
    // below.
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("only the JSON format")));
    object.GetTransform().SetPosition({7, 8, 9});
    object.SetActive(false);
    EXPECT_EQ(SaveGame::GetFiles(), std::vector<std::filesystem::path>{saves / "crate position"});
    // Plain JSON would contain the key "x"; the load with decoding on then proves the content is
    // intact.
    EXPECT_EQ(ReadFile(saves / "crate position").find("\"x\""), std::string::npos) << "enciphered";
    EXPECT_EQ(glm::vec3(SaveGame::Load<Pellrune::Templates::Utils::SaveData::Types::Vector3Save>(
                  "crate position", true)),
              glm::vec3(7, 8, 9));
}

}  // namespace
}  // namespace save_game_test
