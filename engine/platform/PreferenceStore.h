#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/DataFolder.h"

namespace engine::platform {

// One stored value; the alternative held is its kind.
using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// The key-value preference store: settings and flags kept between runs. Each value keeps its kind
// (int, float or string); reading a key as another kind gives the default, as for a missing key.
// Every change is written at once, through a temporary file and a rename, so no Save call is needed
// and a crash never leaves half a file.
//
// The file is one JSON object; each key holds one member that names the value's kind:
//   {"MusicVolume": {"float": 0.5}, "QualityLevel": {"int": 1}, "Name": {"string": "text"}}
// A missing file is an empty store. A file that cannot be used (not JSON, other shapes) is one logged
// error and the store starts empty; the file is left as it is until the first change, which moves it
// aside to "NAME.bad" and writes a new one, so reading never destroys anything.
//
// Keys are any UTF-8 text; they are never used as paths. Text that is not UTF-8 and floats that are
// not finite are refused with a logged error, since the file could not hold them.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    // The store of kFileName in the data folder.
    explicit PreferenceStore(const DataFolder& folder);
    // The store of a given file (tests use a temporary folder).
    explicit PreferenceStore(std::filesystem::path file);

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the whole store now; every change already does. False, with a logged error, on failure.
    bool Save();

    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    void Set(std::string_view key, PreferenceValue value);
    void MoveUnusableFileAside();
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path _file;
    PreferenceValues _values;
    bool _unusableFileOnDisk = false;
};

}  // namespace engine::platform
