// The earlier save-game store's file ("AnalyticsData@") as the one migration read takes it: byte-order
// mark, password cipher, Base64, JSON. Any bytes give the stored record or a new one, never a crash.
#include "game/persistence/records/AnalyticsData.h"
#include "game/persistence/savegame/EarlierAnalyticsData.h"
#include "game/persistence/savegame/SaveGame.h"
#include "support/TempAssets.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static const test_support::TempAssets folder;
    static const bool configured = [] {
        Utils::SaveGame::SaveGame::SetPassword("fuzz-pass11");
        Utils::SaveGame::SaveGame::SetFolder(Utils::SaveGame::SaveGamePath::PersistentDataPath,
                                             folder.Root());
        return true;
    }();
    (void)configured;
    folder.Write("AnalyticsData@", fuzz::Text(data, size));
    (void)Utils::SaveGame::ReadEarlierAnalyticsData();
    return 0;
}
