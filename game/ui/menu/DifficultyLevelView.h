#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/loc/Locale.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"

namespace Quorvane::UI {

// The difficulty choice of the main menu: the level on a slider (0 the ghost level, 4 the extreme
// level, which plays in the dark and locks the dark-mode toggle), the dark mode on a toggle, the chosen
// level's rules text, and optionally the ghost level behind a rewarded advert.
class DifficultyLevelView final : public engine::Component {
public:
    void Construct(Gameplay::Difficulty::DifficultyLevelProvider& difficultyLevelProvider) {
        _difficultyLevelProvider = &difficultyLevelProvider;
    }

    // Shows the provider's choice, then starts listening to the controls and the locale.
    void OnStart() override;
    void OnDestroy() override;

    void OnChangeDifficultyLevel(float index);
    void OnDarkModeChanged(bool value);
    void OnGhostModeChanged(bool value);
    void UpdateString();
    // With the remote switch on, the rewarded play button stands in for the ordinary one in ghost mode.
    void SetPlayButton();
    void OnLocaleChanged(const engine::loc::Locale& locale);
    // Shows a finished string lookup: its text, or none when it failed.
    void SetString(const std::optional<std::string>& operation);

    static void Describe(engine::data::Fields<DifficultyLevelView>& fields) {
        fields.Add("_difficultySlider", &DifficultyLevelView::_difficultySlider)
            .Add("_difficultyRulesText", &DifficultyLevelView::_difficultyRulesText)
            .Add("_darkModeToggle", &DifficultyLevelView::_darkModeToggle)
            .Add("_ghostPlayButton", &DifficultyLevelView::_ghostPlayButton)
            .Add("_normalPlayButton", &DifficultyLevelView::_normalPlayButton)
            .Add("_darkModeLast", &DifficultyLevelView::_darkModeLast);
    }

private:
    static constexpr int ExtremeLevel = 4;

    engine::Handle<engine::ui::Slider> _difficultySlider;
    engine::Handle<engine::ui::Text> _difficultyRulesText;
    engine::Handle<engine::ui::Toggle> _darkModeToggle;
    engine::Handle<engine::GameObject> _ghostPlayButton;
    engine::Handle<engine::GameObject> _normalPlayButton;
    bool _darkModeLast = false;
    Gameplay::Difficulty::DifficultyLevelProvider* _difficultyLevelProvider = nullptr;

    engine::Event<float>::Token _sliderListener = 0;
    engine::Event<bool>::Token _toggleListener = 0;
    engine::Event<const engine::loc::Locale&>::Token _localeListener = 0;
    bool _listening = false;
};

}  // namespace Quorvane::UI
