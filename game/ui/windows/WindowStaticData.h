#pragma once

#include <vector>

#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "game/ui/windows/WindowId.h"

namespace Quorvane::UI::Windows {

// One row of the window table: an id and the window's template.
struct WindowConfig {
    Windows::WindowId WindowId = Windows::WindowId::None;
    engine::data::TemplateRef Template;

    static void Describe(engine::data::Fields<WindowConfig>& fields) {
        fields.Add("WindowId", &WindowConfig::WindowId).Add("Template", &WindowConfig::Template);
    }
};

// The asset at "StaticData/UI/WindowStaticData".
struct WindowStaticData {
    std::vector<WindowConfig> Configs;

    static void Describe(engine::data::Fields<WindowStaticData>& fields) {
        fields.Add("Configs", &WindowStaticData::Configs);
    }
};

}  // namespace Quorvane::UI::Windows
