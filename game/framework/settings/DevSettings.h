#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Toggle.h"

namespace Quorvane::Settings {

// A developer panel (no scene uses it): at its first frame it shows the developer button, sets its
// two toggles from whether the developer items and the high-quality object are active, applies the
// first and listens to both; each toggle switches its object on and off.
class DevSettings final : public engine::Component {
public:
    void OnStart() override;
    void OnDestroy() override;

    // The first toggle: the developer items on or off.
    void DevItems(bool enabled);
    // The second toggle: the high-quality object on or off.
    void HighQuality(bool enabled);

    static void Describe(engine::data::Fields<DevSettings>& fields) {
        fields.Add("_devButton", &DevSettings::_devButton)
            .Add("_devItemsToggle", &DevSettings::_devItemsToggle)
            .Add("_highQualityToggle", &DevSettings::_highQualityToggle)
            .Add("_devItems", &DevSettings::_devItems)
            .Add("_highQuality", &DevSettings::_highQuality);
    }

private:
    engine::Handle<engine::GameObject> _devButton;
    engine::Handle<engine::ui::Toggle> _devItemsToggle;
    engine::Handle<engine::ui::Toggle> _highQualityToggle;
    engine::Handle<engine::GameObject> _devItems;
    engine::Handle<engine::GameObject> _highQuality;
    engine::Event<bool>::Token _devItemsToken = 0;
    engine::Event<bool>::Token _highQualityToken = 0;
};

}  // namespace Quorvane::Settings
