#pragma once

#include <string>

#include "engine/data/TypeRegistry.h"

namespace Pellrune::Templates::UI {

// The addresses the link buttons open: the asset at "StaticData/Configs/LinksConfig".
struct LinksConfig {
    static constexpr const char* Path = "StaticData/Configs/LinksConfig";

    std::string TelegramChannelLink;

    static void Describe(engine::data::Fields<LinksConfig>& fields) {
        fields.Add("TelegramChannelLink", &LinksConfig::TelegramChannelLink);
    }
};

}  // namespace Pellrune::Templates::UI
