#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/LayerMask.h"
#include "game/framework/constants/LayerConstants.h"

// The game finds its objects by layer: the interaction cast, the ground and push checks, the held
// item's camera and the pursuers' sight use layer masks from the assets, and items move between the
// item and hand layers in code. These check that the shipped assets agree with LayerConstants.
namespace framework_test {
namespace {

using Quorvane::Constants::LayerConstants;
using json = nlohmann::json;

const std::filesystem::path kAssets = LATCHKEY_ASSET_DIR;

json ReadAsset(const std::filesystem::path& relative) {
    std::ifstream stream(kAssets / relative);
    json asset = json::parse(stream, nullptr, false);
    EXPECT_FALSE(asset.is_discarded()) << relative << " is not JSON";
    return asset;
}

std::vector<std::filesystem::path> SceneAndTemplateFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"Scenes", "Resources"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets / folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                files.push_back(std::filesystem::relative(entry.path(), kAssets));
        }
    }
    return files;
}

// The list under `key`, by reference (json::value would copy it), or an empty one.
const json& ListOf(const json& object, const char* key) {
    static const json kNone = json::array();
    const auto found = object.find(key);
    return found != object.end() ? *found : kNone;
}

bool HasComponent(const json& object, const std::string& type) {
    for (const json& component : ListOf(object, "components")) {
        if (component.value("type", "") == type)
            return true;
    }
    return false;
}

// Every object description of a file (scene objects, template roots and their children), with its path.
void ForEachObject(const json& description, const std::string& parentPath,
                   const std::function<void(const std::string&, const json&)>& visit) {
    if (!description.is_object())
        return;
    const std::string path =
        parentPath.empty() ? description.value("name", "") : parentPath + "/" + description.value("name", "");
    visit(path, description);
    for (const json& child : ListOf(description, "children"))
        ForEachObject(child, path, visit);
}
void ForEachObjectOfFile(const json& file,
                         const std::function<void(const std::string&, const json&)>& visit) {
    if (file.contains("objects")) {
        for (const json& object : file["objects"])
            ForEachObject(object, "", visit);
    } else {
        ForEachObject(file, "", visit);
    }
}

struct ComponentLayer {
    const char* component;
    int layer;
    const char* unlessWith = nullptr;  // objects that also carry this answer to its own rule
};

void PrintTo(const ComponentLayer& rule, std::ostream* out) {
    *out << rule.component;
}

class ShippedComponentLayerTest : public ::testing::TestWithParam<ComponentLayer> {};

TEST_P(ShippedComponentLayerTest, EveryObjectWithTheComponentIsOnItsLayer) {
    int found = 0;
    for (const std::filesystem::path& file : SceneAndTemplateFiles()) {
        ForEachObjectOfFile(ReadAsset(file), [&](const std::string& path, const json& object) {
            if (!HasComponent(object, GetParam().component) ||
                (GetParam().unlessWith && HasComponent(object, GetParam().unlessWith)))
                return;
            ++found;
            EXPECT_EQ(object.value("layer", LayerConstants::Default), GetParam().layer)
                << file << ": " << path;
        });
    }
    if (found == 0)
        GTEST_SKIP() << "no shipped object has a " << GetParam().component;
}

// Props are pushed and stood on through the Pushed layer (items that land loudly stay items); the falling
// prop's placeholder is found by its own.
INSTANTIATE_TEST_SUITE_P(
    Components, ShippedComponentLayerTest,
    ::testing::Values(ComponentLayer{"Item", LayerConstants::Item},
                      ComponentLayer{"HidePlace", LayerConstants::Interact},
                      ComponentLayer{"ItemHandler", LayerConstants::Interact},
                      ComponentLayer{"Lock", LayerConstants::Interact},
                      ComponentLayer{"Padlock", LayerConstants::Interact},
                      ComponentLayer{"Safe", LayerConstants::Interact},
                      ComponentLayer{"ItemViewChanger", LayerConstants::Interact},
                      ComponentLayer{"ItemInstaller", LayerConstants::Interact},
                      ComponentLayer{"PutToInstalledViewItemInstaller", LayerConstants::Interact},
                      ComponentLayer{"ItemBreaker", LayerConstants::Interact},
                      ComponentLayer{"WallBreaker", LayerConstants::Interact},
                      ComponentLayer{"ItemBoltInstaller", LayerConstants::Interact},
                      ComponentLayer{"PushCaller", LayerConstants::Pushed},
                      ComponentLayer{"DropCaller", LayerConstants::Pushed, "Item"},
                      ComponentLayer{"FallingObjectPlaceholder", LayerConstants::PlaceholderFO}),
    [](const auto& info) { return std::string(info.param.component); });

// The ground the player walks on (every room's floor and the stairs' ramps): on Floor, so that the
// pursuers' sight is blocked by it.
TEST(ShippedLayersTest, TheLevelsWalkableGroundIsOnTheFloorLayer) {
    std::vector<std::string> floors;
    ForEachObjectOfFile(
        ReadAsset("Scenes/Active_Level.json"), [&](const std::string& path, const json& object) {
            const std::string name = path.substr(path.rfind('/') + 1);
            if (name.starts_with("Floor") || name == "Ramp") {
                floors.push_back(path);
                EXPECT_EQ(object.value("layer", LayerConstants::Default), LayerConstants::Floor) << path;
            }
        });
    EXPECT_THAT(floors, ::testing::IsSupersetOf({"House/Hall/Floor", "House/Hall/Stairs_Up/Ramp"}));
}

engine::LayerMask ReadMask(const json& value) {
    if (value.is_number_unsigned())
        return engine::LayerMask{value.get<std::uint32_t>()};
    engine::LayerMask mask;
    for (const json& layer : value)
        mask = mask | engine::LayerMask::Of(layer.get<int>());
    return mask;
}

// A layer mask in the assets: a field of a static-data record, or of a component of a template object.
struct MaskCase {
    const char* name;
    const char* file;
    const char* objectPath;  // null: the file is a static-data record
    const char* component;
    const char* field;  // a JSON pointer below the fields
    std::vector<int> needed;
    std::vector<int> refused;
};

void PrintTo(const MaskCase& mask, std::ostream* out) {
    *out << mask.name;
}

const json* FindMask(const MaskCase& mask, const json& file) {
    const json* fields = nullptr;
    if (!mask.objectPath) {
        fields = &file.at("fields");
    } else {
        ForEachObjectOfFile(file, [&](const std::string& path, const json& object) {
            if (path != mask.objectPath)
                return;
            for (const json& component : ListOf(object, "components")) {
                if (component.value("type", "") == mask.component)
                    fields = &component.at("fields");
            }
        });
    }
    const json::json_pointer pointer(mask.field);
    return fields && fields->contains(pointer) ? &fields->at(pointer) : nullptr;
}

class ShippedMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(ShippedMaskTest, FindsTheLayersTheGameReliesOn) {
    const json file = ReadAsset(GetParam().file);
    const json* value = FindMask(GetParam(), file);
    ASSERT_NE(value, nullptr) << GetParam().file << " has no " << GetParam().field;
    const engine::LayerMask mask = ReadMask(*value);
    for (int layer : GetParam().needed)
        EXPECT_TRUE(mask.Contains(layer)) << "layer " << layer << " is missing";
    for (int layer : GetParam().refused)
        EXPECT_FALSE(mask.Contains(layer)) << "layer " << layer << " must not be in it";
}

// The sight ray must be able to end on the player's body, whatever layer the player's template puts it on.
TEST(ShippedLayersTest, ThePursuersSightReachesThePlayersLayer) {
    int playerLayer = -1;
    ForEachObjectOfFile(ReadAsset("Resources/Player/PlayerContainer.json"),
                        [&](const std::string& path, const json& object) {
                            if (path == "PlayerContainer/Player")
                                playerLayer = object.value("layer", LayerConstants::Default);
                        });
    ASSERT_GE(playerLayer, 0) << "no player in its template";
    const json config = ReadAsset("Resources/StaticData/Configs/ZelvraConfig.json");
    EXPECT_TRUE(ReadMask(config.at("fields").at("DetectorConfig").at("SearchLayers")).Contains(playerLayer))
        << "layer " << playerLayer;
}

std::vector<int> EveryLayerBut(int kept) {
    std::vector<int> layers;
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != kept)
            layers.push_back(layer);
    }
    return layers;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, ShippedMaskTest,
    ::testing::Values(
        // Items, highlighted items and handlers are aimed at; the held item, in the hand, is not.
        MaskCase{"InteractionCast",
                 "Resources/StaticData/Configs/PlayerConfig.json",
                 nullptr,
                 nullptr,
                 "/Config/InteractLayers",
                 {LayerConstants::Interact, LayerConstants::Item, LayerConstants::Highlight},
                 {LayerConstants::Hand}},
        MaskCase{"Ground",
                 "Resources/Player/PlayerContainer.json",
                 "PlayerContainer/Player",
                 "FPSController",
                 "/_groundLayers",
                 {LayerConstants::Floor, LayerConstants::Pushed},
                 {}},
        MaskCase{"Push",
                 "Resources/Player/PlayerContainer.json",
                 "PlayerContainer/Player",
                 "BasicRigidBodyPush",
                 "/_pushLayers",
                 {LayerConstants::Pushed},
                 {LayerConstants::Floor}},
        // The item camera draws the held item over the world, and nothing else.
        MaskCase{"HeldItemCamera",
                 "Resources/Player/PlayerContainer.json",
                 "PlayerContainer/Player/CameraTarget/EyesPivot/Eyes/ItemCamera",
                 "Camera",
                 "/cullingMask",
                 {LayerConstants::Hand},
                 EveryLayerBut(LayerConstants::Hand)},
        MaskCase{"PursuerSight",
                 "Resources/StaticData/Configs/ZelvraConfig.json",
                 nullptr,
                 nullptr,
                 "/DetectorConfig/SearchLayers",
                 {LayerConstants::Default, LayerConstants::Floor},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The player's body has a layer of its own (its ground check takes Default); the pursuers' sight ray
// must be able to hit it, or no pursuer ever sees or hears the player.
TEST(ShippedLayersTest, ThePursuersSightReachesThePlayersBody) {
    int playerLayer = -1;
    ForEachObjectOfFile(ReadAsset("Resources/Player/PlayerContainer.json"),
                        [&](const std::string&, const json& object) {
                            if (HasComponent(object, "Player"))
                                playerLayer = object.value("layer", LayerConstants::Default);
                        });
    ASSERT_GE(playerLayer, 0) << "no Player in the player's template";
    const json config = ReadAsset("Resources/StaticData/Configs/ZelvraConfig.json");
    EXPECT_TRUE(ReadMask(config.at("/fields/DetectorConfig/SearchLayers"_json_pointer)).Contains(playerLayer))
        << "layer " << playerLayer;
}

}  // namespace
}  // namespace framework_test
