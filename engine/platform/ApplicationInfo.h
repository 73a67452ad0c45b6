#pragma once

#include <string_view>

namespace engine::platform {

// Who the running application is. The engine holds no application's own values: the application
// declares its one constant of this type and hands it to the parts that need it (the data folder's
// name, the version shown in menus, store addresses built from the identifier).
struct ApplicationInfo {
    std::string_view identifier;      // reverse-domain form, "org.example.app"
    std::string_view version;         // "major.minor.patch"
    std::string_view dataFolderName;  // the folder under the user's data home; never empty
};

}  // namespace engine::platform
