/*
 * Checks the progress held in memory and its way to storage: the progress service, a wallet that
 * raises an event on change, the JSON text of the records, and the save service. The save test
 * joins them: each writer is called with the current progress, and the resulting text goes to the
 * preference store registered with the engine. Two fakes stand in for the game there, a factory
 * whose writer list the test fills and writers that log their calls into one shared vector.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStore.h"
#include "game/persistence/DataExtensions.h"
#include "game/persistence/PersistentProgressService.h"
#include "game/persistence/SaveLoadService.h"
#include "game/persistence/records/PlayerEconomyData.h"
#include "game/persistence/records/Vector3Data.h"
#include "game/persistence/records/Wallet.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace persistence_test {
namespace {

using Pellrune::Tools::Extensions::DataExtensions;
using Quorvane::Data::LocalPlayerProgress;
using Quorvane::Data::PlayerEconomyData;
using Quorvane::Data::Vector3Data;
using Quorvane::Data::Wallet;
using Quorvane::PersistentProgress::ISavedProgress;
using Quorvane::PersistentProgress::ISavedProgressReader;
using Quorvane::PersistentProgress::PersistentProgressService;
using Quorvane::SaveLoad::SaveLoadService;
using ::testing::ElementsAre;

// Repeating Initialize or calling Load neither clears the flag nor makes a progress object;
// LocalProgress stays null until one is set.
TEST(PersistentProgressService, IsInitialisedAtOnceAndStaysSo) {
    PersistentProgressService service;
    EXPECT_FALSE(service.IsInitialized());
    service.Initialize();
    EXPECT_TRUE(service.IsInitialized());
    service.Initialize();
    service.Load();
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.LocalProgress(), nullptr);
}

// The event always comes before the amount is stored: a handler reading Current sees the old one.
TEST(Wallet, RaisesBeforeStoringAndRefusesNegativeValues) {
    Wallet wallet;
    std::vector<std::vector<int>> events;
    // The handler reads the wallet while the event is being raised, so the third number of each
    // entry shows what was stored at that moment.
    wallet.ChangedEvent.Subscribe([&](int old, int current) {
        events.push_back({old, current, wallet.Current()});
    });

    wallet.Set(10);
    wallet.Add(5);
    EXPECT_TRUE(wallet.TrySpend(15));
    // Set(10) goes 0 to 10, Add(5) goes 10 to 15 and TrySpend(15) goes 15 to 0; the third number
    // equals the first each time. Spending the whole balance is allowed.
    EXPECT_THAT(events, ElementsAre(ElementsAre(0, 10, 0), ElementsAre(10, 15, 10), ElementsAre(15, 0, 15)));
    EXPECT_EQ(wallet.Current(), 0);

    events.clear();
    const test_support::LogCapture log;
    wallet.Add(-1);
    wallet.Set(-1);
    EXPECT_FALSE(wallet.TrySpend(-1));
    EXPECT_FALSE(wallet.TrySpend(1));
    EXPECT_FALSE(wallet.IsEnough(1));
    EXPECT_TRUE(wallet.IsEnough(0));
    EXPECT_TRUE(events.empty());
    // One error for each negative argument. TrySpend(1) on the empty wallet only returns false,
    // since lack of money is a normal answer and not an error.
    EXPECT_THAT(log.Errors(), ElementsAre("value", "value", "value"));

    wallet.SetCurrent(-7);  // no check on the property
    EXPECT_THAT(events, ElementsAre(ElementsAre(0, -7, 0)));
    EXPECT_EQ(wallet.Current(), -7);
}

TEST(DataExtensions, WritesTheFieldsAndReadsThemBack) {
    // A null record becomes empty text, not the word null; the save service test below relies on
    // this.
    EXPECT_EQ(DataExtensions::ToJson<LocalPlayerProgress>(nullptr), "");
    const LocalPlayerProgress progress(3);
    EXPECT_EQ(DataExtensions::ToJson(&progress), R"({"MaxDays":3,"DaysLeft":3})");

    PlayerEconomyData economy;
    economy.PlayerCurrency = 12;
    economy.InventoryItems = {{"Key", 2}};
    const std::string text = DataExtensions::ToJson(&economy);
    EXPECT_EQ(text, R"({"PlayerCurrency":12,"InventoryItems":{"Key":2}})");
    const PlayerEconomyData read = DataExtensions::FromJson<PlayerEconomyData>(text);
    EXPECT_EQ(read.PlayerCurrency, 12);
    EXPECT_EQ(read.InventoryItems, economy.InventoryItems);

    // Y is missing from the text and keeps its default of 0, and the whole number -2 is accepted
    // for a float field.
    const Vector3Data vector = DataExtensions::FromJson<Vector3Data>(R"({"X":1.5,"Z":-2})");
    EXPECT_EQ(vector.X, 1.5f);
    EXPECT_EQ(vector.Y, 0.0f);
    EXPECT_EQ(vector.Z, -2.0f);
    EXPECT_THROW(DataExtensions::FromJson<Vector3Data>("{"), nlohmann::json::parse_error);
}

// Logs its name and whether it was given a progress before it may throw, so a failing writer still
// shows up in the call list.
class Writer final : public ISavedProgress {
public:
    Writer(std::vector<std::string>& calls, std::string name, bool fails = false)
        : _calls(calls), _name(std::move(name)), _fails(fails) {}
    void LoadProgress(const LocalPlayerProgress*) override {}
    void UpdateProgress(LocalPlayerProgress* progress) override {
        _calls.push_back(_name + (progress ? " progress" : " none"));
        if (_fails)
            throw std::runtime_error("writer failed");
    }

private:
    // Shared by the writers of one test, so the order across them is visible; the vector must
    // outlive them.
    std::vector<std::string>& _calls;
    std::string _name;
    bool _fails;
};

// Only the writer list matters to these tests. The lists hold plain pointers that the factory does
// not own, so the writers must live as long as they are listed.
class Factory final : public Quorvane::Infrastructure::Factory::IGameFactory {
public:
    std::vector<ISavedProgressReader*> readers;
    std::vector<ISavedProgress*> writers;
    const std::vector<ISavedProgressReader*>& ProgressReaders() const override { return readers; }
    const std::vector<ISavedProgress*>& ProgressWriters() const override { return writers; }
    engine::GameObject* CreateHero(engine::GameObject&) override { return nullptr; }
    engine::GameObject* CreateHud() override { return nullptr; }
    void Cleanup() override {}
};

TEST(SaveLoadService, WritersUpdateInOrderThenTheProgressPreferenceIsWritten) {
    test_support::TempFolder folder;
    engine::platform::PreferenceStore preferences(folder.Path() / "preferences.json");
    engine::Engine engine;
    // The save service is constructed from the progress and the factory alone, so the preferences
    // have to be reachable through the engine before the first save. The store is declared before
    // the engine and therefore destroyed after it.
    engine.SetService(&preferences);

    PersistentProgressService progress;
    Factory factory;
    std::vector<std::string> calls;
    Writer first(calls, "first"), failing(calls, "failing", true), last(calls, "last");
    SaveLoadService service(progress, factory);

    factory.writers = {&first, &last};
    service.SaveProgress();
    // Without a local progress the writers are still called, with null, and the save goes on to
    // store empty text.
    EXPECT_THAT(calls, ElementsAre("first none", "last none"));
    EXPECT_TRUE(preferences.HasKey("Progress"));
    // The fallback "unset" tells a stored empty string from a missing key.
    EXPECT_EQ(preferences.GetString("Progress", "unset"), "");

    progress.SetLocalProgress(std::make_shared<LocalPlayerProgress>(2));
    factory.writers = {&first, &failing, &last};
    calls.clear();
    EXPECT_THROW(service.SaveProgress(), std::runtime_error);
    // The exception leaves SaveProgress at once: the last writer is not called, and the preference
    // keeps its earlier empty text instead of the JSON of the new progress.
    EXPECT_THAT(calls, ElementsAre("first progress", "failing progress"));
    EXPECT_EQ(preferences.GetString("Progress", "unset"), "");

    // Loading goes by the stored text, which is still empty, so the result is null although the
    // progress service holds an object.
    EXPECT_EQ(service.LoadProgress(), nullptr);
}

}  // namespace
}  // namespace persistence_test
