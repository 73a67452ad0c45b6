// A static-data record (assets/Resources/StaticData/..., {"type": ..., "fields": ...}) read by the
// resources as the registered record type it names, as the game asks for its configs, levels,
// patrols and phrase lists; one that names no record type is asked for as a PlayerConfig, which it
// then fails to be.
#include <nlohmann/json.hpp>

#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

const engine::data::RecordType& TypeAskedFor(std::string_view text) {
    const engine::data::TypeRegistry& types = fuzz::FuzzGame::Types();
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_object() && json.contains("type") && json["type"].is_string()) {
        if (const auto* named = types.FindRecord(json["type"].get<std::string>()))
            return *named;
    }
    return *types.FindRecord("PlayerConfig");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const std::string path = fuzz::FuzzAssets::Instance().WriteResource("Record", text);
    fuzz::FuzzGame game;
    game.Resources().LoadRecord(path, TypeAskedFor(text).type);
    return 0;
}
