/*
 * Feeds StaticDataService from an in-memory asset source and checks what it gives out after
 * loading. A test puts records under the service's path constants, calls Initialize or Load, and
 * then reads the configs, the window rows or the storage secrets. Where a record is faulty, the
 * captured log is checked too, both for what it must say and for what it must not. The last test
 * uses the engine's real resources in place of the fake, to check the stored secrets themselves.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/Resources.h"
#include "game/GameTypes.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "support/LogCapture.h"

namespace framework_test {
namespace {

using Quorvane::Gameplay::PlayerStaticData;
using Quorvane::Gameplay::Enemies::EnemyStaticData;
using Quorvane::Services::StaticData::StaticDataService;
using Quorvane::UI::Windows::WindowConfig;
using Quorvane::UI::Windows::WindowId;
using Quorvane::UI::Windows::WindowStaticData;
using ::testing::UnorderedElementsAre;

// Records by path, as the resources would give them; notes every path asked for.
class FakeAssets final : public Quorvane::Stable::AssetManagement::IAssets {
public:
    // A second Put to the same path replaces the first record, which the secrets test uses to feed
    // one service case after case. The pointer is stored as const void but still destroys the
    // record as an R.
    template <class R>
    void Put(const std::string& path, R record) {
        _records[path] = std::make_shared<const R>(std::move(record));
    }
    std::vector<std::string> asked;

    // These tests need records only, so templates and new objects come back as null.
    engine::data::TemplateRef LoadTemplate(const std::string&) override { return nullptr; }
    engine::GameObject* Instantiate(const std::string&) override { return nullptr; }
    engine::GameObject* Instantiate(const std::string&, const glm::vec3&, const glm::quat&) override {
        return nullptr;
    }
    engine::GameObject* Instantiate(const std::string&, engine::Transform&) override { return nullptr; }

protected:
    // The requested type is ignored, so a test must put the very type the service loads from that
    // path.
    std::shared_ptr<const void> LoadRecord(const std::string& path, std::type_index) override {
        // Noted before the lookup, so that paths without a record are listed too.
        asked.push_back(path);
        const auto found = _records.find(path);
        return found == _records.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, std::shared_ptr<const void>> _records;
};

// Tests compare these by pointer: a template made twice under the same name would count as two
// different ones.
engine::data::TemplateRef TemplateNamed(const std::string& name) {
    return std::make_shared<const engine::data::Template>(name, name + ".json", nlohmann::json::object());
}

// Keeps the rows in the order given, repeated ids included, so a test can decide which of two rows
// comes first.
WindowStaticData Table(std::vector<std::pair<WindowId, engine::data::TemplateRef>> rows) {
    WindowStaticData table;
    for (auto& [id, source] : rows)
        table.Configs.push_back(WindowConfig{id, source});
    return table;
}

class StaticDataServiceTest : public ::testing::Test {
protected:
    FakeAssets assets;
    // Built on the fake above, so it has to be declared after it.
    StaticDataService service{assets};
    const engine::data::TemplateRef blackBacking = TemplateNamed("BlackBacking");
    const engine::data::TemplateRef gotcha = TemplateNamed("Gotcha");
};

TEST_F(StaticDataServiceTest, InitializeLoadsTheFourRecordsFromTheirPaths) {
    PlayerStaticData player;
    player.Config.MoveSpeed = 4.5f;
    EnemyStaticData zelvra;
    zelvra.DetectorConfig.AttackRange = 3.25f;
    assets.Put(StaticDataService::PlayerConfigPath, player);
    assets.Put(StaticDataService::ZelvraConfigPath, zelvra);
    assets.Put(StaticDataService::StaticDataWindowPath, Table({{WindowId::Gotcha, gotcha}}));
    service.Initialize();

    // The secrets were not put, yet their path must be among those asked for. The paths are
    // written out here rather than taken from the constants, so that a changed constant shows up,
    // and the load order is left free.
    EXPECT_THAT(assets.asked,
                UnorderedElementsAre("StaticData/Configs/PlayerConfig", "StaticData/Configs/ZelvraConfig",
                                     "StaticData/Configs/StorageSecrets", "StaticData/UI/WindowStaticData"));
    EXPECT_FLOAT_EQ(service.PlayerConfig().MoveSpeed, 4.5f);
    EXPECT_FLOAT_EQ(service.ZelvraConfig().DetectorConfig.AttackRange, 3.25f);
    ASSERT_NE(service.ForWindow(WindowId::Gotcha), nullptr);
    EXPECT_EQ(service.ForWindow(WindowId::Gotcha)->Template, gotcha);
}

TEST_F(StaticDataServiceTest, ForWindowIsNullForEveryIdWithoutARowNoneIncluded) {
    assets.Put(StaticDataService::StaticDataWindowPath,
               Table({{WindowId::BlackBacking, blackBacking}, {WindowId::Gotcha, gotcha}}));
    service.Load();

    // None is treated like the other ids without a row: the lookup gives null and does not fail.
    for (const WindowId id : {WindowId::None, WindowId::MainMenu, WindowId::Settings, WindowId::GameFail})
        EXPECT_EQ(service.ForWindow(id), nullptr) << static_cast<int>(id);
    EXPECT_EQ(service.ForWindow(WindowId::BlackBacking)->Template, blackBacking);
}

TEST_F(StaticDataServiceTest, ARowForNoneIsARowLikeAnyOther) {
    assets.Put(StaticDataService::StaticDataWindowPath, Table({{WindowId::None, blackBacking}}));
    service.Load();

    // Shows that the null for None in the test above comes from the missing row, not from a
    // special check on the id.
    ASSERT_NE(service.ForWindow(WindowId::None), nullptr);
    EXPECT_EQ(service.ForWindow(WindowId::None)->Template, blackBacking);
}

TEST_F(StaticDataServiceTest, ARepeatedWindowIdKeepsTheFirstRowAndSaysSo) {
    assets.Put(StaticDataService::StaticDataWindowPath,
               Table({{WindowId::Gotcha, gotcha}, {WindowId::Gotcha, blackBacking}}));
    // The capture has to exist before Load, since the repeated row is reported during the load.
    const test_support::LogCapture log;
    service.Load();

    EXPECT_EQ(service.ForWindow(WindowId::Gotcha)->Template, gotcha);
    // One repeated row gives one error, and it names the path of the table, so the asset can be
    // found.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], ::testing::HasSubstr("StaticData/UI/WindowStaticData"));
}

TEST_F(StaticDataServiceTest, MissingRecordsLeaveTheDefaultsAndAnEmptyTable) {
    const test_support::LogCapture log;
    service.Load();

    const Quorvane::Gameplay::PlayerConfig defaults;
    EXPECT_FLOAT_EQ(service.PlayerConfig().MoveSpeed, defaults.MoveSpeed);
    EXPECT_FLOAT_EQ(service.ZelvraConfig().Config.PatrolWaitTime, EnemyStaticData{}.Config.PatrolWaitTime);
    EXPECT_EQ(service.ForWindow(WindowId::Gotcha), nullptr);
    // Unlike the two configs, secrets have no default to fall back on, so callers must be ready
    // for null.
    EXPECT_EQ(service.StorageSecrets(), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << "the resources report what they could not read";
}

TEST_F(StaticDataServiceTest, StorageSecretsAreGivenOnlyWhenValidAndNeverLogged) {
    using Pellrune::Templates::Utils::SaveData::StorageSecrets;
    struct Case {
        StorageSecrets secrets;
        const char* field;  // the one at fault; null for valid secrets
    };
    // The valid keys have 16 characters, and the characters used run from the space to the tilde,
    // both ends of printable ASCII. Keys of 15 and 17 characters are refused, as are a tab, a byte
    // above ASCII and the delete character just past the tilde. Each faulty case breaks a single
    // field, so the error can be tied to it.
    const Case cases[] = {
        {{"k7Q#vM2p!Lx9&dRw", "Tz4@hN8qW%e"}, nullptr},
        {{"~ !\\\"0123456789a", "           "}, nullptr},
        {{"k7Q#vM2p!Lx9&dR", "Tz4@hN8qW%e"}, "EncryptionKey"},
        {{"k7Q#vM2p!Lx9&dRwX", "Tz4@hN8qW%e"}, "EncryptionKey"},
        {{"k7Q#vM2p!Lx9&dR\t", "Tz4@hN8qW%e"}, "EncryptionKey"},
        {{"k7Q#vM2p!Lx9&dR\xC3", "Tz4@hN8qW%e"}, "EncryptionKey"},
        {{"k7Q#vM2p!Lx9&dRw", ""}, "Password"},
        {{"k7Q#vM2p!Lx9&dRw", "Tz4@hN8qW%\x7F"}, "Password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secrets.EncryptionKey + " / " + c.secrets.Password);
        assets.Put(StaticDataService::StorageSecretsPath, c.secrets);
        const test_support::LogCapture log;
        // The same service loads again in each round. The first faulty case follows a valid one,
        // so its null also shows that a failed load does not leave the earlier secrets in place.
        service.Load();

        if (!c.field) {
            ASSERT_NE(service.StorageSecrets(), nullptr);
            EXPECT_EQ(service.StorageSecrets()->EncryptionKey, c.secrets.EncryptionKey);
            EXPECT_EQ(service.StorageSecrets()->Password, c.secrets.Password);
            // A valid record must leave the log quite empty, not merely free of errors.
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        EXPECT_EQ(service.StorageSecrets(), nullptr);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_THAT(log.Errors()[0], ::testing::HasSubstr("StaticData/Configs/StorageSecrets"));
        EXPECT_THAT(log.Errors()[0], ::testing::HasSubstr(c.field));
        // Looks through all captured texts, not only the errors, so a secret written in any other
        // message is found too.
        for (const std::string& line : log.Texts()) {
            EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(c.secrets.EncryptionKey)));
            // The empty string is part of every string, so without this condition the check would
            // fail on any line.
            if (!c.secrets.Password.empty()) {
                EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr(c.secrets.Password)));
            }
        }
    }
}

// The shipped values: the stored files were written under them.
TEST(StorageSecretsAsset, IsValid) {
    // The game's types are registered first, because the resources are given this registry to load
    // records by type.
    engine::data::TypeRegistry types;
    Latchkey::RegisterGameTypes(types);
    engine::data::Resources resources(LATCHKEY_ASSET_DIR, types);
    const auto secrets = resources.Load<Pellrune::Templates::Utils::SaveData::StorageSecrets>(
        StaticDataService::StorageSecretsPath);
    ASSERT_NE(secrets, nullptr);
    // An empty result from Problem means that nothing is wrong with the secrets.
    EXPECT_EQ(secrets->Problem(), std::nullopt);
}

}  // namespace
}  // namespace framework_test
