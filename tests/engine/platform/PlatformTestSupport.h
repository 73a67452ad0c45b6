/*
 * Shared helpers for the platform tests: a temporary folder and an environment variable that are
 * undone at the end of a scope, and short functions to read, write and list files. The two classes
 * do their cleanup in destructors, so it also happens when an assertion leaves the test early.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace platform_test {

// A fresh folder under the system's temporary folder, removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp replaces the six X characters in place with a unique ending, so it needs a
        // writable string, and tests running side by side get different folders.
        std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "cannot make a temporary folder";
        _path = pattern;
    }
    ~TemporaryFolder() {
        // The overload with an error code does not throw on a file system error, which would end
        // the program if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Sets or unsets one environment variable for a scope, then puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value) : _name(std::move(name)) {
        // Must come before Apply(), which overwrites the value. It is copied into a string because
        // getenv's pointer may not stay valid after the environment changes.
        if (const char* previous = getenv(_name.c_str()))
            _previous = previous;
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(_previous); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) const {
        // An empty text still sets the variable; just nullopt removes it.
        if (value) {
            setenv(_name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }

    std::string _name;
    std::optional<std::string> _previous;
};

using test_support::LogCapture;

// A file that cannot be opened reads as an empty string, so callers cannot tell it from an empty
// file.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& contents) {
    // Replaces earlier contents; the temporary stream closes at the end of the statement, so the
    // data can be read back right after.
    std::ofstream(path, std::ios::binary) << contents;
}

// The names of the entries directly in a folder, sorted.
inline std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so sorting is what allows comparison with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform_test
