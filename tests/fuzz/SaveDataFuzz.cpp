// The save-data store's file ("AnalyticsData@2") as start-up reads it: deciphered, parsed into the
// record or the default. Whatever loads must save and load back as the same record.
#include <cstdio>
#include <cstdlib>

#include "game/persistence/records/AnalyticsData.h"
#include "game/persistence/savedata/FileSaveDataService.h"
#include "support/TempAssets.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using Pellrune::Templates::Utils::SaveData::FileSaveDataService;
using Pellrune::Templates::Utils::SaveData::StorageSecrets;
using Quorvane::Data::AnalyticsData;

constexpr const char* kKey = "AnalyticsData@2";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static const test_support::TempAssets folder;
    static const StorageSecrets secrets{"fuzz-key-16-char", "fuzz-pass11"};
    folder.Write(kKey, fuzz::Text(data, size));

    FileSaveDataService store(engine::platform::DataFolder(folder.Root()), &secrets, /*encrypted=*/true);
    const AnalyticsData loaded = store.Load(kKey, AnalyticsData{});
    bool saved = false;
    store.Save(kKey, loaded, [&](bool ok) { saved = ok; });
    if (!saved || !(store.Load(kKey, AnalyticsData{}) == loaded)) {
        std::fprintf(stderr, "save data: a loaded record did not save and load back unchanged\n");
        std::abort();
    }
    return 0;
}
