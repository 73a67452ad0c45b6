#pragma once

#include <string>

#include "engine/data/TypeRegistry.h"

namespace Pellrune::Templates::Tools {

// The desktop cloud SDK's settings: the asset at "StaticData/Configs/CloudConfig". RemoteConfigFile is
// the JSON file of remote values, relative to the data folder unless absolute.
struct CloudConfig {
    static constexpr const char* Path = "StaticData/Configs/CloudConfig";

    std::string RemoteConfigFile;

    static void Describe(engine::data::Fields<CloudConfig>& fields) {
        fields.Add("RemoteConfigFile", &CloudConfig::RemoteConfigFile);
    }
};

}  // namespace Pellrune::Templates::Tools
