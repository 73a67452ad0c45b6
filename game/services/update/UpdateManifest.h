#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/services/update/AppUpdateTypes.h"
#include "game/services/update/AppVersion.h"

namespace Pellrune::Templates::Tools {

// The desktop's local update manifest, a JSON file:
//     {"latestVersion": "1.2.0", "immediateUpdateAllowed": true, "flexibleUpdateAllowed": false,
//      "downloadPage": "https://example.com/latchkey/download"}
// Only "latestVersion" is required; the switches default to false and the page to none.
struct UpdateManifest {
    std::string latestVersionText;
    AppVersion latestVersion;
    bool immediateUpdateAllowed = false;
    bool flexibleUpdateAllowed = false;
    std::string downloadPage;

    // Nothing, with the problem logged naming the file, when it is missing or malformed; `error`
    // then says which.
    static std::optional<UpdateManifest> Read(const std::filesystem::path& file, AppUpdateErrorCode& error);
};

}  // namespace Pellrune::Templates::Tools
