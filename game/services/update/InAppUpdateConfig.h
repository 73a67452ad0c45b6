#pragma once

#include <string>

#include "engine/data/TypeRegistry.h"

namespace Pellrune::Templates::Tools {

// Where the desktop's in-app update library finds its update manifest: the asset at
// "StaticData/Configs/InAppUpdateConfig"; a relative path is taken from the asset folder.
struct InAppUpdateConfig {
    static constexpr const char* Path = "StaticData/Configs/InAppUpdateConfig";

    std::string ManifestFile;

    static void Describe(engine::data::Fields<InAppUpdateConfig>& fields) {
        fields.Add("ManifestFile", &InAppUpdateConfig::ManifestFile);
    }
};

}  // namespace Pellrune::Templates::Tools
