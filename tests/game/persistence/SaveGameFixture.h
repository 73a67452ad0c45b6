#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/crypto/Base64.h"
#include "game/persistence/savedata/SimpleCryptographer.h"
#include "game/persistence/savegame/SaveGame.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace save_game_test {

using Utils::SaveGame::SaveGame;
using Utils::SaveGame::SaveGamePath;

constexpr const char* kPassword = "k3y-0f-t3st";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The save-game store over a fresh persistent folder ("saves" in a temporary folder, made by the
// first save) with the test password.
class SaveGameFixture : public ::testing::Test {
protected:
    SaveGameFixture() {
        SaveGame::SetFolder(SaveGamePath::PersistentDataPath, saves);
        SaveGame::SetFolder(SaveGamePath::DataPath, root.Path() / "data");
        SaveGame::SetPassword(kPassword);
        SaveGame::SetSerializer(nullptr);
        SaveGame::SetSavePath(SaveGamePath::PersistentDataPath);
        SaveGame::SetEncode(false);
    }
    ~SaveGameFixture() override {
        SaveGame::SavedEvent.Clear();
        SaveGame::LoadedEvent.Clear();
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& contents) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        return contents.str();
    }

    // An enciphered file as the store lays it out: a byte-order mark, then the cipher of the Base64
    // of a byte-order mark and the JSON text; either mark may be left out.
    static std::string EncipheredFile(const std::string& json, bool outerMark = true, bool innerMark = true,
                                      const std::string& password = kPassword) {
        const std::string inner = std::string(innerMark ? kByteOrderMark : "") + json;
        const std::string base64 = engine::crypto::Base64Encode(engine::crypto::BytesOf(inner));
        return std::string(outerMark ? kByteOrderMark : "") +
               Pellrune::Templates::Utils::SaveData::SimpleCryptographer(password).Encrypt(base64);
    }

    test_support::LogCapture log;
    test_support::TempFolder root;
    const std::filesystem::path saves = root.Path() / "saves";
};

}  // namespace save_game_test
