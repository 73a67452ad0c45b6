// The preference store's file (preferences.json in the data folder) read at start-up, then the first
// change the game makes, which writes the file anew (moving an unusable one aside). What it wrote
// must read back, with no error, holding that change and every value the first read found.
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "support/TempAssets.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

using engine::platform::PreferenceStore;

// Keys the game reads, and one text key.
constexpr const char* kIntKeys[] = {"QualityLevel", "HapticEnabled", "DebugEnabled", "tutorial_completed"};
constexpr const char* kFloatKeys[] = {"MusicVolume", "SfxVolume", "Sensitivity", "SensitivityLast"};
constexpr const char* kStringKeys[] = {"Localization_SelectedLocale"};

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "preferences: %s\n", what);
        std::abort();
    }
}

bool SameValues(const PreferenceStore& a, const PreferenceStore& b) {
    for (const char* key : kIntKeys) {
        if (a.HasKey(key) != b.HasKey(key) || a.GetInt(key, -7) != b.GetInt(key, -7))
            return false;
    }
    for (const char* key : kFloatKeys) {
        if (a.HasKey(key) != b.HasKey(key) || a.GetFloat(key, -7.0f) != b.GetFloat(key, -7.0f))
            return false;
    }
    for (const char* key : kStringKeys) {
        if (a.HasKey(key) != b.HasKey(key) || a.GetString(key, "-") != b.GetString(key, "-"))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static const test_support::TempAssets folder;
    std::error_code ignored;
    std::filesystem::remove(folder.Root() / "preferences.json.bad", ignored);
    const std::filesystem::path file =
        folder.Write(std::string(PreferenceStore::kFileName), fuzz::Text(data, size));

    PreferenceStore first(file);
    first.SetInt("QualityLevel", 2);

    int errors = 0;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view) {
        errors += level == engine::LogLevel::Error ? 1 : 0;
    });
    const PreferenceStore again(file);
    engine::Log::RemoveSink(sink);
    Require(errors == 0, "the file the store wrote does not read back");
    Require(again.GetInt("QualityLevel") == 2, "the change is not in the file");
    Require(SameValues(first, again), "a value changed on its way through the file");
    return 0;
}
