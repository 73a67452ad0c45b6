#include "tests/window/PictureAssets.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace window_test {
namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream stream(file);
    return nlohmann::json::parse(stream);
}

void WriteJson(const fs::path& file, const nlohmann::json& json) {
    std::ofstream(file) << json.dump(1);
}

// Sets the colour of every component of `type` on objects named `name`, at any depth.
void Recolour(nlohmann::json& object, const std::string& name, const std::string& type,
              const nlohmann::json& color) {
    if (object.value("name", "") == name) {
        for (nlohmann::json& component : object["components"]) {
            if (component.value("type", "") == type)
                component["fields"]["color"] = color;
        }
    }
    if (object.contains("children")) {
        for (nlohmann::json& child : object["children"])
            Recolour(child, name, type, color);
    }
}

}  // namespace

fs::path PictureAssets(const fs::path& source, const fs::path& folder) {
    const fs::path assets = folder / "assets";
    fs::copy(source, assets, fs::copy_options::recursive);

    // The test room's open floor, not the house, fills the bottom of the picture.
    const fs::path levelFile = assets / "Scenes" / "Active_Level.json";
    fs::copy_file(fs::path(LATCHKEY_TEST_FIXTURES) / "TestRoom.json", levelFile,
                  fs::copy_options::overwrite_existing);
    nlohmann::json level = ReadJson(levelFile);
    for (nlohmann::json& object : level["objects"])
        Recolour(object, "Floor", "MeshRenderer", {0.1, 0.2, 0.9, 1.0});
    WriteJson(levelFile, level);
    // A game started from the command line plays the menu's first choice, the ghost level, which
    // opens without the days window: nothing covers the room.
    return assets;
}

void AddTouchControls(const fs::path& assets) {
    const fs::path levelFile = assets / "Scenes" / "Active_Level.json";
    nlohmann::json level = ReadJson(levelFile);
    level["objects"].push_back({{"name", "TouchControls"}, {"template", "UI/TouchControls"}});
    WriteJson(levelFile, level);
}

}  // namespace window_test
