/*
 * Builds what the fuzz targets load their inputs through. The asset folder and the type registry
 * are made on first use and shared by the whole process, while each FuzzGame has its own
 * resources, engine and modules.
 */
#include "tests/fuzz/FuzzGame.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/EngineTypes.h"
#include "game/GameTypes.h"
#include "tests/fuzz/FuzzTarget.h"

namespace fuzz {
namespace {

// Truncates first, so a short input leaves no tail of a longer one before it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream)
        throw std::runtime_error("fuzz: cannot write " + file.string());
}

}  // namespace

const FuzzAssets& FuzzAssets::Instance() {
    static const FuzzAssets assets;
    return assets;
}

FuzzAssets::FuzzAssets() {
    const std::filesystem::path& root = Root();
    const std::filesystem::path real = std::filesystem::path(LATCHKEY_ASSET_DIR) / "Resources";
    // Resources is a real folder with a link per entry; were it one link itself, Fuzz would be
    // created inside the real assets.
    std::filesystem::create_directories(root / "Resources" / "Fuzz");
    std::filesystem::create_directories(root / "Scenes");
    for (const auto& entry : std::filesystem::directory_iterator(real))
        std::filesystem::create_symlink(entry.path(), root / "Resources" / entry.path().filename());
}

// For "Record" the result is "Fuzz/Record", without the folder and extension that the file on disk
// has.
std::string FuzzAssets::WriteResource(std::string_view name, std::string_view bytes) const {
    const std::string path = "Fuzz/" + std::string(name);
    WriteFile(Root() / "Resources" / (path + ".json"), bytes);
    return path;
}

void FuzzAssets::WriteScene(std::string_view name, std::string_view bytes) const {
    WriteFile(Root() / "Scenes" / (std::string(name) + ".json"), bytes);
}

const engine::data::TypeRegistry& FuzzGame::Types() {
    static const engine::data::TypeRegistry types = [] {
        engine::data::TypeRegistry registry;
        engine::RegisterEngineTypes(registry);
        Latchkey::RegisterGameTypes(registry);
        return registry;
    }();
    return types;
}

FuzzGame::FuzzGame() : _resources(FuzzAssets::Instance().Root(), Types()) {
    QuietConsole();
    _engine.SetService(&_resources);
    _audio = engine::audio::AudioModule::Create(_engine, _resources, /*realOutput=*/false);
}

// Members are destroyed in reverse order, audio before the engine, so leaving the objects to the
// engine's destructor would be too late.
FuzzGame::~FuzzGame() {
    // Objects go while the modules they may call are still there.
    _engine.Shutdown();
}

}  // namespace fuzz
