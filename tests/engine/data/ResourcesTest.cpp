/*
 * Checks how JSON files become shared, typed records and templates, and what is logged when they
 * cannot. Typically a test writes a file through assets, asks resources for it by a path without
 * root folder or extension, and then looks at the returned pointer and at log.lines. The fixture's
 * constructor registers the record types first, because a load looks its type up in types. Results
 * are cached by path, so a test that wants new content takes a new path, and rewriting a loaded
 * file shows that the cached object stays.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/data/DataTestSupport.h"

namespace data_test {
namespace {

using engine::data::Fields;
using ::testing::IsEmpty;
using ::testing::SizeIs;

struct EnemyConfig {
    float speed = 1.0f;
    int damage = 0;

    static void Describe(Fields<EnemyConfig>& fields) {
        fields.Add("speed", &EnemyConfig::speed).Add("damage", &EnemyConfig::damage);
    }
};

struct PlayerConfig {
    float height = 1.8f;

    static void Describe(Fields<PlayerConfig>& fields) { fields.Add("height", &PlayerConfig::height); }
};

// A record that can point at another one of its kind, or at itself.
struct Chain {
    int value = 0;
    // Const because the record it points at is shared with whoever else loads the same path. Null
    // ends the chain.
    std::shared_ptr<const Chain> next;

    static void Describe(Fields<Chain>& fields) {
        fields.Add("value", &Chain::value).Add("next", &Chain::next);
    }
};

// Left out of the fixture's registrations on purpose, so that a load of it fails in the type
// lookup.
struct Unregistered {
    int value = 0;
};

// GoogleTest builds a new fixture for each test, so the registrations run again before each test
// body and are in place for its first Load.
class Resources : public DataTest {
protected:
    Resources() {
        types.Record<EnemyConfig>("EnemyConfig");
        types.Record<PlayerConfig>("PlayerConfig");
        types.Record<Chain>("Chain");
    }
};

TEST_F(Resources, PathsAreFilesUnderResourcesAndScenes) {
    // The path is built from the name alone: nothing has been written yet, and neither call needs
    // the file to exist.
    EXPECT_EQ(resources.ResourceFile("UI/UIRoot"), assets.Root() / "Resources/UI/UIRoot.json");
    EXPECT_EQ(resources.SceneFile("Level"), assets.Root() / "Scenes/Level.json");
    EXPECT_FALSE(resources.Exists("UI/UIRoot"));
    assets.Resource("UI/UIRoot", R"({"name": "UIRoot"})");
    // The false answer from before is not remembered; Exists sees the file once it is written.
    EXPECT_TRUE(resources.Exists("UI/UIRoot"));
}

TEST_F(Resources, RecordsAndTemplatesAreReadOnceAndShared) {
    assets.Resource("StaticData/Ghost", R"({"type": "EnemyConfig", "fields": {"speed": 3.5, "damage": 2}})");
    assets.Resource("UI/UIRoot", R"({"name": "UIRoot"})");
    const auto ghost = resources.Load<EnemyConfig>("StaticData/Ghost");
    const auto root = resources.LoadTemplate("UI/UIRoot");
    ASSERT_NE(ghost, nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(ghost->speed, 3.5f);
    EXPECT_EQ(ghost->damage, 2);
    EXPECT_EQ(root->Path(), "UI/UIRoot");
    EXPECT_EQ(root->Root()["name"], "UIRoot");

    // Changed on disk after the first read: the cached copies stay.
    assets.Resource("StaticData/Ghost", R"({"type": "EnemyConfig", "fields": {"speed": 9}})");
    assets.Resource("UI/UIRoot", R"({"name": "Changed"})");
    // Compares pointers, not values: a second read would make another object and fail here, even
    // with equal content.
    EXPECT_EQ(resources.Load<EnemyConfig>("StaticData/Ghost"), ghost);
    EXPECT_EQ(resources.LoadTemplate("UI/UIRoot"), root);
    EXPECT_FLOAT_EQ(ghost->speed, 3.5f);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Resources, ARecordAskedForAsAnotherTypeIsAnErrorAndNeverACast) {
    assets.Resource("StaticData/Ghost", R"({"type": "EnemyConfig", "fields": {"speed": 3.5}})");
    const auto ghost = resources.Load<EnemyConfig>("StaticData/Ghost");
    ASSERT_NE(ghost, nullptr);
    // File and path are fine and only the requested class differs. The result is null with one log
    // line, and the cached EnemyConfig is still handed out afterwards.
    EXPECT_EQ(resources.Load<PlayerConfig>("StaticData/Ghost"), nullptr)
        << "the cached record is no PlayerConfig";
    ASSERT_THAT(log.lines, SizeIs(1));
    EXPECT_THAT(
        Containing(log.lines, {"StaticData/Ghost.json", "holds a 'EnemyConfig', expected 'PlayerConfig'"}),
        SizeIs(1))
        << log.lines[0];
    EXPECT_EQ(resources.Load<EnemyConfig>("StaticData/Ghost"), ghost);

    // The other way round: a wrong request first does not spoil the right one.
    assets.Resource("StaticData/Player", R"({"type": "PlayerConfig", "fields": {"height": 1.6}})");
    // The file holds a PlayerConfig, so this request fails, but it must not leave a failure behind
    // for the path, or the next Load would get null too.
    EXPECT_EQ(resources.Load<EnemyConfig>("StaticData/Player"), nullptr);
    const auto player = resources.Load<PlayerConfig>("StaticData/Player");
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->height, 1.6f);
}

TEST_F(Resources, AFailedReadIsReportedOnceAndStaysEmpty) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        const char* message;
    };
    // Too deep to print back: the error names its kind only.
    const std::string deepType =
        R"({"type": )" + std::string(100000, '[') + std::string(100000, ']') + R"(, "fields": {}})";
    // The table holds plain pointers, so deepType has to be a named string that outlives it. In
    // the last case 1e400 is beyond the largest double, about 1.8e308, so the whole text is
    // refused as malformed instead of only the field speed.
    const Case cases[] = {
        {"missing file", nullptr, "cannot be read"},
        {"type that nests deep", deepType.c_str(),
         "holds a type that is not a text (array), expected 'EnemyConfig'"},
        {"no type", R"({"fields": {}})", "a record needs \"type\" and \"fields\""},
        {"no fields", R"({"type": "EnemyConfig"})", "a record needs \"type\" and \"fields\""},
        {"not an object", R"([1, 2])", "a record needs \"type\" and \"fields\""},
        {"malformed", R"({"type": )", "malformed JSON"},
        {"number beyond a double", R"({"type": "EnemyConfig", "fields": {"speed": 1e400}})",
         "malformed JSON: number overflow parsing '1e400'"},
    };
    int index = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Drops what the previous case logged, so that the count below covers this case alone.
        log.Take();
        // Gives Case0, Case1 and so on. A failure is remembered by path, so a reused path would
        // hide the message of the next case.
        const std::string path = "StaticData/Case" + std::to_string(index++);
        if (test.text)
            assets.Resource(path, test.text);
        EXPECT_EQ(resources.Load<EnemyConfig>(path), nullptr);
        // The repeated request gives null again without a new message, which is why two loads
        // leave one line.
        EXPECT_EQ(resources.Load<EnemyConfig>(path), nullptr);
        ASSERT_THAT(log.lines, SizeIs(1));
        EXPECT_THAT(Containing(log.lines, {path + ".json", test.message}), SizeIs(1)) << log.lines[0];
    }
}

TEST_F(Resources, FieldErrorsInARecordKeepTheDefaultsOfThoseFields) {
    assets.Resource("StaticData/Odd",
                    R"({"type": "EnemyConfig", "fields": {"speed": "fast", "damage": 4, "x": 1}})");
    const auto odd = resources.Load<EnemyConfig>("StaticData/Odd");
    ASSERT_NE(odd, nullptr);
    // The text "fast" is no number, so speed stays at 1.0, while damage is still read as 4: one
    // bad field does not stop the others or discard the record.
    EXPECT_FLOAT_EQ(odd->speed, 1.0f);
    EXPECT_EQ(odd->damage, 4);
    EXPECT_THAT(log.lines, SizeIs(2));
    EXPECT_THAT(Containing(log.lines, {"StaticData/Odd.json: fields.speed: expected a number"}), SizeIs(1));
    EXPECT_THAT(Containing(log.lines, {"StaticData/Odd.json: fields.x: unknown field"}), SizeIs(1));
}

TEST_F(Resources, RecordsMayReferToRecordsButNotToThemselves) {
    assets.Resource("Chain/First",
                    R"({"type": "Chain", "fields": {"value": 1, "next": {"resource": "Chain/Second"}}})");
    assets.Resource("Chain/Second", R"({"type": "Chain", "fields": {"value": 2, "next": null}})");
    assets.Resource("Chain/Loop",
                    R"({"type": "Chain", "fields": {"value": 3, "next": {"resource": "Chain/Loop"}}})");

    // Loading First brings in Second as well, through the resource reference in its next field.
    const auto first = resources.Load<Chain>("Chain/First");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->next, nullptr);
    EXPECT_EQ(first->next->value, 2);
    // A referenced record and a directly loaded one come from the same cache, so the pointers are
    // equal.
    EXPECT_EQ(first->next, resources.Load<Chain>("Chain/Second"));
    EXPECT_THAT(log.lines, IsEmpty());

    // Here next names the file that is still being loaded. Only that field is given up: the record
    // comes back with value 3 and a null next, and the log says why.
    const auto loop = resources.Load<Chain>("Chain/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->value, 3);
    EXPECT_EQ(loop->next, nullptr);
    EXPECT_THAT(Containing(log.lines, {"Chain/Loop.json: fields.next", "refers to itself"}), SizeIs(1));
}

TEST_F(Resources, ARecordTypeThatIsNotRegisteredIsAnError) {
    assets.Resource("StaticData/Plain", R"({"type": "Unregistered", "fields": {}})");
    EXPECT_EQ(resources.Load<Unregistered>("StaticData/Plain"), nullptr);
    EXPECT_THAT(Containing(log.lines, {"StaticData/Plain.json", "not registered"}), SizeIs(1));
}

TEST_F(Resources, MalformedJsonNamesTheFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* where;
        const char* reason;
    };
    const Case cases[] = {
        {"{\n  \"name\": \"A\",\n  \"layer\": x\n}", "line 3, column 12", "invalid literal"},
        {"{\"name\": \"A\",}", "line 1, column 14", "unexpected '}'"},
        {"\n\n   [1 2]", "line 3, column 7", "unexpected number literal"},
        {"", "line 1, column 1", "unexpected end of input"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        log.Take();
        const auto file = assets.Root() / "Resources/Broken.json";
        assets.Write("Resources/Broken.json", test.text);
        // Static, and given a full file path instead of a resource name. It reads the disk on each
        // call, so the cases can all overwrite the same file.
        EXPECT_FALSE(engine::data::Resources::ReadJson(file));
        ASSERT_THAT(log.lines, SizeIs(1));
        EXPECT_THAT(
            Containing(log.lines, {file.string() + ": " + test.where + ": malformed JSON", test.reason}),
            SizeIs(1))
            << log.lines[0];
    }
}

TEST_F(Resources, ATemplateIsOneObjectDescription) {
    assets.Resource("UI/List", R"([{"name": "A"}])");
    assets.Resource("UI/Broken", R"({"name": )");
    // An array is well-formed JSON but not a single object, so this is refused for another reason
    // than UI/Broken, whose text stops after the key.
    EXPECT_EQ(resources.LoadTemplate("UI/List"), nullptr);
    EXPECT_EQ(resources.LoadTemplate("UI/Broken"), nullptr);
    EXPECT_EQ(resources.LoadTemplate("UI/Missing"), nullptr);
    // Each failure is found by its file name and message together, so the order of the log lines
    // does not matter.
    EXPECT_THAT(Containing(log.lines, {"UI/List.json", "one object description"}), SizeIs(1));
    EXPECT_THAT(Containing(log.lines, {"UI/Broken.json", "malformed JSON"}), SizeIs(1));
    EXPECT_THAT(Containing(log.lines, {"UI/Missing.json", "cannot be read"}), SizeIs(1));
}

}  // namespace
}  // namespace data_test
