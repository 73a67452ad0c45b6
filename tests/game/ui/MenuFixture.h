/*
 * Builds the main menu from its scene description for tests and gives them short ways to reach its
 * controls. Construction sets up the engine, resources, localization and difficulty provider; a
 * test then calls Open() before it uses any accessor that searches the menu. Between construction
 * and Open() a test can still subscribe to localization events, ahead of the menu's own listeners.
 * The members depend on each other in declaration order, and the destructor shuts the engine down
 * while they are still alive.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameTypes.h"
#include "game/framework/assets/ResourcesAssetProvider.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/ui/menu/DifficultyLevelView.h"
#include "support/LogCapture.h"
#include "support/ObjectFromDescription.h"

namespace menu_test {

namespace ui = engine::ui;
using Quorvane::Gameplay::Difficulty::DifficultyLevelProvider;

// The main menu's interface as its scene describes it, built alone: the difficulty view injected with
// a provider, the language drop-down on the game's string tables (English first, unless the locale
// folder says otherwise), no game flow behind the start button.
class MenuFixture : public ::testing::Test {
protected:
    explicit MenuFixture(std::filesystem::path localeFolder = LATCHKEY_ASSET_DIR)
        : localeRoot(std::move(localeFolder)) {
        engine.SetService(&resources);
        provider = std::make_unique<DifficultyLevelProvider>(assets);
        engine.GetWorld().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    }
    ~MenuFixture() override { engine.Shutdown(); }

    // Builds the menu, hands the view its provider and runs its first frame.
    void Open() {
        nlohmann::json scene;
        std::ifstream(std::filesystem::path(LATCHKEY_ASSET_DIR) / "Scenes" / "MainMenu.json") >> scene;
        // The menu is taken by position, as the second entry of the scene's objects, so reordering
        // the scene file changes what is built here.
        menu = test_support::BuildObject(engine.GetWorld(), resources, scene["objects"][1], false);
        ASSERT_NE(menu, nullptr);
        view = menu->GetComponent<Quorvane::UI::DifficultyLevelView>();
        ASSERT_NE(view, nullptr);
        // Must stay between building and Release(): the view is given its provider before the menu
        // is let go into the world and runs its first frame.
        view->Construct(*provider);
        engine.GetWorld().Release(*menu);
        Frame();
    }
    void Frame() { engine.Frame(1.0f / 60.0f); }

    template <class T>
    T& Find(const std::string& path) {
        // The path is relative to the menu's root and must name an object that carries a T. EXPECT
        // is used because ASSERT needs a function that returns void; the path in the message tells
        // which lookup missed.
        engine::Transform* found = menu->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        T* component = found ? found->GetGameObject().GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    ui::Slider& Slider() { return Find<ui::Slider>("DifficultySlider"); }
    ui::Toggle& DarkToggle() { return Find<ui::Toggle>("DarkMode"); }
    std::string Rules() { return Find<ui::Text>("DifficultyRules").GetText(); }
    ui::Dropdown& Language() { return Find<ui::Dropdown>("Footer/Language"); }
    std::string Entry(const std::string& key) { return localization.GetString("UI", key); }

    // Fills the registry and hands back the same reference, so that registration can happen inside
    // the initializer of `resources`. It is static because it runs while the fixture is still
    // being constructed.
    static engine::data::TypeRegistry& Registered(engine::data::TypeRegistry& types) {
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        return types;
    }

    test_support::LogCapture log;
    engine::Engine engine;
    engine::data::TypeRegistry types;
    // Has to follow `types`, which its initializer fills and passes on.
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, Registered(types)};
    std::filesystem::path localeRoot;
    // Reads localeRoot, so that member must be declared above it; the order in the constructor's
    // initializer list does not decide this.
    engine::loc::Localization localization{engine, localeRoot, nullptr, "en"};
    Quorvane::Stable::AssetManagement::ResourcesAssetProvider assets;
    std::unique_ptr<DifficultyLevelProvider> provider;
    engine::GameObject* menu = nullptr;
    Quorvane::UI::DifficultyLevelView* view = nullptr;
};

}  // namespace menu_test
