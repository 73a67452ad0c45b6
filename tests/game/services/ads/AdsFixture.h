#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameTypes.h"
#include "game/services/ads/AdsService.h"
#include "support/AnalyticsLog.h"
#include "support/FakeAdMediationSdk.h"
#include "support/LogCapture.h"
#include "support/ObjectFromDescription.h"
#include "support/TempFolder.h"

namespace ads_test {

using Quorvane::Ads::AdReward;
using Quorvane::Ads::ServiceAds::AdsService;

// The advertising service over the real adapter and a fake SDK, with a preference store of its
// own, the analytics it sends, and a scene whose pop-up holder has the ads-error panel.
class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() {
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.SetService(&resources);
        engine.SetService(&preferences);
        engine.SetService<Quorvane::Ads::Sdk::IAdMediationSdk>(&sdk);
        Quorvane::Analytics_QV::Analytics::AddBackend(analytics);
    }
    ~AdsFixture() override {
        Quorvane::Analytics_QV::Analytics::RemoveBackend(analytics);
        engine.Shutdown();
    }

    // The service initialised and the SDK's initialisation reported.
    void Initialize() {
        ads.Initialize();
        Manager().FinishInitialization();
    }
    test_support::FakeMediationManager& Manager() const { return sdk.Manager(); }
    // A pop-up holder with the ads-error panel, hidden.
    engine::GameObject& PopUps() {
        const nlohmann::json description = {
            {"name", "PopUps"},
            {"id", "popups"},
            {"components",
             {{{"type", "PopUpEnabler"}, {"fields", {{"_adsErrorPopUp", {{"ref", "popups/AdsError"}}}}}}}},
            {"children", {{{"name", "AdsError"}, {"active", false}}}}};
        engine::GameObject* object = test_support::BuildObject(engine.GetWorld(), resources, description);
        EXPECT_NE(object, nullptr);
        return *object;
    }
    static bool ErrorShown(const engine::GameObject& popUps) {
        return popUps.GetTransform().Find("AdsError")->GetGameObject().ActiveSelf();
    }

    test_support::LogCapture log;
    test_support::TempFolder folder;
    engine::platform::PreferenceStore preferences{folder.Path() / "preferences.json"};
    engine::Engine engine;
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    test_support::FakeAdMediationSdk sdk;
    std::shared_ptr<test_support::AnalyticsLog> analytics = std::make_shared<test_support::AnalyticsLog>();
    AdsService ads;
};

}  // namespace ads_test
