/*
 * Plays several launches of the analytics service over one temporary folder and checks what it
 * sends and what it stores. Launch ends the previous run, sets the clock and initialises a new
 * service, so whatever a later run knows must have come from disk. Minute ticks, game results and
 * ratings are then fed in by hand. Stored() reads the record back through a separate store with
 * the same folder and secrets, while Record() shows the service's copy in memory. Further tests
 * cover taking over the earlier store's file and records that cannot be read.
 */
#include "game/services/analytics/AnalyticsService.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <map>

#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/GameTypes.h"
#include "game/framework/assets/ResourcesAssetProvider.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/persistence/savedata/FileSaveDataService.h"
#include "game/persistence/savegame/SaveGame.h"
#include "game/ui/rateus/RateUs.h"
#include "support/AnalyticsLog.h"
#include "support/LogCapture.h"
#include "support/ObjectFromDescription.h"
#include "support/RecordingAddressOpener.h"
#include "support/TempFolder.h"

namespace analytics_test {
namespace {

using engine::platform::DateTime;
using Quorvane::Data::AnalyticsData;
using Quorvane::GameAnalytics::AnalyticsService;
using Utils::SaveGame::SaveGame;
using Utils::SaveGame::SaveGamePath;

// DateTime is built from ticks here, so an hour is 3600 seconds times the ticks in a second.
constexpr std::int64_t kHour = 3600 * DateTime::TicksPerSecond;
// The single-digit parts bring out the format of the registration property: day and month are
// padded and the hour is not, as in "03.03.2027 7:05:09".
const DateTime kRegistration =
    *DateTime::FromParts(2027, 3, 3, 7, 5, 9, 0, engine::platform::DateTimeKind::Utc);

// Launches of the service over one persistent folder, with a clock the test steps and the rate
// pop-ups of a scene.
class AnalyticsServiceTest : public ::testing::Test {
protected:
    AnalyticsServiceTest() {
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.SetService(&resources);
        engine.SetService<engine::platform::AddressOpener>(&opener);
        // Made in the body rather than in a member initialiser, because those run before the types
        // and the resources above are registered.
        difficulty = std::make_unique<Quorvane::Gameplay::Difficulty::DifficultyLevelProvider>(assets);
        difficulty->SetLevelIndex(2);  // "Normal"
        // SaveGame's settings are static and shared by the tests of this process, so they are set
        // afresh for each one.
        SaveGame::SetSavePath(SaveGamePath::PersistentDataPath);
        SaveGame::SetSerializer(nullptr);
        secrets.EncryptionKey = "0123456789abcdef";
        secrets.Password = "p4ssw0rd-11";
        Quorvane::Analytics_QV::Analytics::AddBackend(analytics);
        popUps = test_support::BuildObject(
            engine.GetWorld(), resources,
            {{"name", "PopUps"},
             {"components",
              {{{"type", "PopUpEnabler"},
                {"fields",
                 {{"_rateUsPopUp", {{"ref", "rate"}}}, {"_rateUsThanksPopUp", {{"ref", "thanks"}}}}}}}},
             {"children",
              {{{"name", "RateUs"}, {"id", "rate"}, {"active", false}},
               {{"name", "Thanks"}, {"id", "thanks"}, {"active", false}}}}});
    }
    ~AnalyticsServiceTest() override {
        // The service goes first, while the analytics backend and the other objects it works with
        // still exist.
        service.reset();
        Quorvane::Analytics_QV::Analytics::RemoveBackend(analytics);
        // These events are static and outlive the fixture, so handlers left on them would reach
        // into the next test.
        SaveGame::SavedEvent.Clear();
        SaveGame::LoadedEvent.Clear();
    }

    // A new run of the game at `time`: the service made and initialised, the events of earlier runs
    // forgotten.
    AnalyticsService& Launch(DateTime time) {
        // The old run ends before the new one is made, so two services never answer the same
        // minute tick or work on the same file.
        service.reset();
        now = time;
        analytics->events.clear();
        analytics->properties.clear();
        // The clock is a function that reads `now` when called, so a test can move time without
        // making a new service.
        service = std::make_unique<AnalyticsService>(*difficulty, engine::platform::DataFolder(saves),
                                                     &secrets, [this] { return now; });
        service->Initialize();
        return *service;
    }

    Pellrune::Templates::Utils::SaveData::FileSaveDataService Store() {
        return {engine::platform::DataFolder(saves), &secrets, true};
    }
    // Gives a default record when there is none to load, so a missing file shows up as a mismatch
    // in the comparison.
    AnalyticsData Stored() { return Store().Load(AnalyticsService::AnalyticsDataKey, AnalyticsData{}); }

    // The earlier store's file, written as earlier versions wrote it.
    void WriteEarlierFile(const AnalyticsData& record) {
        // Folder and password are static settings that Save relies on, so both come before it.
        SaveGame::SetFolder(SaveGamePath::PersistentDataPath, saves);
        SaveGame::SetPassword(secrets.Password);
        SaveGame::Save("AnalyticsData@", record, true);
        // A fatal failure in a helper leaves only the helper; the calling test would still go on.
        ASSERT_TRUE(std::filesystem::is_regular_file(EarlierFile()));
    }
    std::filesystem::path EarlierFile() const { return saves / "AnalyticsData@"; }

    // The other fields keep their defaults, so comparing with this record also shows that a launch
    // left them alone.
    static AnalyticsData Registered(int sessions, int minutes) {
        AnalyticsData record;
        record.SessionCount = sessions;
        record.TotalPlaytime = minutes;
        record.RegistrationDay = kRegistration;
        return record;
    }

    bool Shown(const char* panel) const {
        return popUps->GetTransform().Find(panel)->GetGameObject().ActiveSelf();
    }

    test_support::LogCapture log;
    engine::Engine engine;
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    Quorvane::Stable::AssetManagement::ResourcesAssetProvider assets;
    std::unique_ptr<Quorvane::Gameplay::Difficulty::DifficultyLevelProvider> difficulty;
    test_support::RecordingAddressOpener opener;
    test_support::TempFolder root;
    // Uses `root`, so it has to be declared after it. Being a subfolder, it can be deleted by a
    // test without touching the temporary folder itself.
    const std::filesystem::path saves = root.Path() / "saves";
    Pellrune::Templates::Utils::SaveData::StorageSecrets secrets;
    std::shared_ptr<test_support::AnalyticsLog> analytics = std::make_shared<test_support::AnalyticsLog>();
    engine::GameObject* popUps = nullptr;
    DateTime now;
    std::unique_ptr<AnalyticsService> service;
};

TEST_F(AnalyticsServiceTest, TheFirstLaunchRegistersThePlayerAndLaterLaunchesCountDays) {
    AnalyticsService& first = Launch(kRegistration);
    EXPECT_TRUE(first.IsFirstOpen());
    EXPECT_EQ(analytics->events, std::vector<std::string>{"new_player"});
    EXPECT_EQ(analytics->properties,
              (std::vector<std::string>{"reg_day=03.03.2027 7:05:09", "session_count=1"}));
    AnalyticsData expected;
    // A new player's record gets this value at registration; a record taken over from the earlier
    // store keeps its own.
    expected.NextTimeToAskRateUs = 45;
    expected.SessionCount = 1;
    expected.RegistrationDay = kRegistration;
    EXPECT_EQ(Stored(), expected);

    // Days are whole spans of 24 hours, not calendar dates: 23 hours later it is 6:05 on 4 March,
    // already the next date, and still no `days_in_game` is sent. At 25 hours the first day is
    // counted.
    Launch(DateTime(kRegistration.Ticks() + 23 * kHour, engine::platform::DateTimeKind::Utc));
    EXPECT_FALSE(service->IsFirstOpen());
    EXPECT_THAT(analytics->events, testing::IsEmpty());
    EXPECT_EQ(analytics->properties, std::vector<std::string>{"session_count=2"});

    Launch(DateTime(kRegistration.Ticks() + 25 * kHour, engine::platform::DateTimeKind::Utc));
    EXPECT_EQ(analytics->properties, (std::vector<std::string>{"days_in_game=1", "session_count=3"}));
    EXPECT_EQ(Stored().RegistrationDay, kRegistration) << "set once";
    EXPECT_EQ(Stored().SessionCount, 3);
}

TEST_F(AnalyticsServiceTest, EveryMinuteOfPlayIsReportedWithItsMilestones) {
    Launch(kRegistration);
    std::map<int, std::vector<std::string>> milestones;
    std::map<int, std::vector<std::string>> hourProperties;
    for (int minute = 1; minute <= 120; ++minute) {
        analytics->events.clear();
        analytics->properties.clear();
        // Raising the static event stands for one minute of play; no real time or frame passes.
        Quorvane::Tools::CoroutineRunner::OnMinuteTicked.Raise();
        // Fatal on failure, because the line below reads the first event.
        ASSERT_GE(analytics->events.size(), 1u);
        EXPECT_EQ(analytics->events[0], "total_playtime minutes_total=" + std::to_string(minute));
        EXPECT_EQ(analytics->properties[0], "total_playtime=" + std::to_string(minute));
        // The first entry is the report sent each minute; whatever follows it is a milestone and
        // is kept for the table below.
        milestones[minute].assign(analytics->events.begin() + 1, analytics->events.end());
        hourProperties[minute].assign(analytics->properties.begin() + 1, analytics->properties.end());
    }
    // Whole hours are named in hours, so minute 60 gives "playtime_hours_1" and not "playtime_60",
    // while 70 goes back to minutes. Minutes that are not listed here have their milestones
    // collected but not compared.
    const std::map<int, std::vector<std::string>> expected = {
        {1, {"playtime_1"}},
        {2, {}},
        {3, {"playtime_3"}},
        {4, {}},
        {5, {"playtime_5"}},
        {6, {}},
        {7, {}},
        {8, {}},
        {9, {}},
        {10, {"playtime_10"}},
        {20, {"playtime_20"}},
        {30, {"playtime_30"}},
        {40, {"playtime_40"}},
        {50, {"playtime_50"}},
        {60, {"playtime_hours_1"}},
        {70, {"playtime_70"}},
        {120, {"playtime_hours_2"}},
    };
    for (const auto& [minute, events] : expected)
        EXPECT_EQ(milestones[minute], events) << "minute " << minute;
    EXPECT_EQ(hourProperties[60], std::vector<std::string>{"total_playtime_hours=1"});
    EXPECT_EQ(hourProperties[120], std::vector<std::string>{"total_playtime_hours=2"});
    EXPECT_THAT(hourProperties[70], testing::IsEmpty());
    EXPECT_EQ(Stored().TotalPlaytime, 120) << "saved each minute";
}

TEST_F(AnalyticsServiceTest, AWinAsksForARatingUntilThePlayerHasRated) {
    Launch(kRegistration);
    analytics->events.clear();
    // A lost game is reported but must not ask for a rating.
    service->OnGameOver(false);
    EXPECT_FALSE(Shown("RateUs"));
    service->OnGameOver(true);
    EXPECT_TRUE(Shown("RateUs"));
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"game_failed difficulty=Normal", "game_win difficulty=Normal"}));

    // Hidden by hand, because the panel would otherwise still be showing from the first win and
    // the last check could not tell.
    popUps->GetTransform().Find("RateUs")->GetGameObject().SetActive(false);
    service->OnRated();
    EXPECT_TRUE(Stored().IsRated);
    // The new run has to learn of the rating from the stored record.
    Launch(kRegistration);
    service->OnGameOver(true);
    EXPECT_FALSE(Shown("RateUs")) << "rated in an earlier run";
}

TEST_F(AnalyticsServiceTest, AnyRatingCountsButOnlyFourAndFiveStarsOpenTheStorePage) {
    // Three and four lie on either side of the limit for opening the store page.
    for (const int rating : {3, 4}) {
        // Without its folder the next launch is a new player's; otherwise the second round would
        // start out as already rated.
        std::filesystem::remove_all(saves);
        opener.addresses.clear();
        Launch(kRegistration);
        // Drops the events of the launch itself, so that the rating event stands alone.
        analytics->events.clear();
        popUps->GetTransform().Find("Thanks")->GetGameObject().SetActive(false);
        auto& rateUs = engine.GetWorld().CreateObject("RateUs").AddComponent<Pellrune::Meta::RateUs>();
        // The component gets its service directly here, and must have it before the click is
        // handled.
        rateUs.Construct(*service);

        rateUs.OnClickRateUs(rating);
        EXPECT_TRUE(service->IsRated()) << rating;
        EXPECT_TRUE(Stored().IsRated) << rating;
        EXPECT_EQ(analytics->events, std::vector<std::string>{"rate_us_rating_" + std::to_string(rating)});
        EXPECT_TRUE(Shown("Thanks")) << rating;
        if (rating == 3)
            EXPECT_THAT(opener.addresses, testing::IsEmpty());
        else
            EXPECT_EQ(opener.addresses,
                      std::vector<std::string>{"market://details?id=com.pellrune.latchkey"});
    }
}

TEST_F(AnalyticsServiceTest, TheEarlierStoresRecordIsTakenOverAndItsFileDeleted) {
    WriteEarlierFile(Registered(7, 95));
    Launch(kRegistration);
    EXPECT_THAT(analytics->events, testing::IsEmpty()) << "registered in an earlier version";
    EXPECT_FALSE(std::filesystem::exists(EarlierFile()));
    // The launch counts itself, so the 7 sessions taken over become 8, while the 95 minutes stay
    // as they were.
    EXPECT_EQ(Stored(), Registered(8, 95));

    Launch(kRegistration);
    // The earlier file is gone by now, so the 9 can only have grown from the record under the new
    // key.
    EXPECT_EQ(Stored(), Registered(9, 95)) << "counted on under the new key";
}

TEST_F(AnalyticsServiceTest, AnUnreadableEarlierFileLeavesTheGoodRecordAndIsDeletedOnceSaved) {
    // A good record under the new key stands beside a broken earlier file; the good one must win
    // and go from 4 sessions to 5.
    Store().Save(AnalyticsService::AnalyticsDataKey, Registered(4, 30));
    std::filesystem::create_directories(saves);
    std::ofstream(EarlierFile(), std::ios::binary) << "\xEF\xBB\xBFnot the cipher's text";

    Launch(kRegistration);
    EXPECT_THAT(analytics->events, testing::IsEmpty());
    EXPECT_EQ(Stored(), Registered(5, 30));
    EXPECT_FALSE(std::filesystem::exists(EarlierFile()));
}

TEST_F(AnalyticsServiceTest, TheEarlierFileStaysUntilItsRecordHasBeenSaved) {
    WriteEarlierFile(Registered(7, 95));
    // A folder with the record's own name blocks the save, so the service has the record in memory
    // but not on disk.
    std::filesystem::create_directories(saves /
                                        AnalyticsService::AnalyticsDataKey);  // no save can replace it

    Launch(kRegistration);
    EXPECT_EQ(service->Record(), Registered(8, 95));
    EXPECT_TRUE(std::filesystem::exists(EarlierFile())) << "the failed save lost nothing";

    // The folder is empty, so a plain remove is enough to let saves through again.
    std::filesystem::remove(saves / AnalyticsService::AnalyticsDataKey);
    Launch(kRegistration);
    // Again 8 and not 9: the count of the failed run was never stored, so this launch starts once
    // more from the earlier file's 7.
    EXPECT_EQ(Stored(), Registered(8, 95));
    EXPECT_FALSE(std::filesystem::exists(EarlierFile()));
}

TEST_F(AnalyticsServiceTest, ANullOrUnreadableRecordStartsANewPlayer) {
    // Each row writes its own kind of bad record; std::function lets the lambdas capture the
    // fixture.
    const struct {
        const char* name;
        std::function<void()> store;
    } cases[] = {
        {"null", [this] { Store().Save<AnalyticsData>(AnalyticsService::AnalyticsDataKey, nullptr); }},
        {"not the cipher's text",
         [this] {
             std::filesystem::create_directories(saves);
             std::ofstream(saves / AnalyticsService::AnalyticsDataKey) << "\x01\x02 garbage";
         }},
    };
    for (const auto& testCase : cases) {
        std::filesystem::remove_all(saves);
        testCase.store();
        // Makes sure that the bad file is really there; without it the row would merely repeat the
        // case of a first launch.
        ASSERT_TRUE(std::filesystem::exists(saves / AnalyticsService::AnalyticsDataKey)) << testCase.name;

        Launch(kRegistration);
        EXPECT_EQ(analytics->events, std::vector<std::string>{"new_player"}) << testCase.name;
        EXPECT_EQ(service->Record().SessionCount, 1) << testCase.name;
        // The new player's record must also have replaced the bad one on disk, or the next launch
        // would start over again.
        EXPECT_EQ(Stored().SessionCount, 1) << testCase.name;
    }
}

}  // namespace
}  // namespace analytics_test
