/*
 * Reads JSON values into one component that has a field for each supported kind, and checks the
 * stored result, the error text and the defaults that remain. LoadWithFields puts a test's field
 * text into a scene file, loads it and returns the component, so every value takes the same path
 * as real scene data. One test gives good values to the fields, one gives a single bad value per
 * load, and the last two cover missing resources and lists with some bad entries. The fixture
 * registers the types and writes the two resource files that the field values refer to.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/data/DataTestSupport.h"

namespace data_test {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::data::Fields;
using engine::data::TemplateRef;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::SizeIs;

// The values skip from 1 to 7, so Flee read as its position in the list, 2, would not match.
enum class Mode { Idle = 0, Chase = 1, Flee = 7 };

// Empty on purpose of its type alone: a Handle<Marker> field can be filled only from an object
// that carries this component.
class Marker : public engine::Component {};

// Used in three ways below: as a value inside the component, as an element of a list, and as a
// shared record loaded from its own file. One Describe serves all three.
struct Stats {
    int health = 1;
    float speed = 0.0f;
    std::vector<std::string> tags;

    static void Describe(Fields<Stats>& fields) {
        fields.Add("health", &Stats::health).Add("speed", &Stats::speed).Add("tags", &Stats::tags);
    }
};

// One field of every kind a data file can set.
class AllKinds : public engine::Component {
public:
    // The plain values start out different from what the good-value test writes, so a field that
    // is silently skipped fails its check.
    bool flag = false;
    int count = -1;
    std::uint8_t small = 3;
    unsigned int unsignedCount = 4;
    float speed = -1.0f;
    double precise = -1.0;
    std::string label = "default";
    Mode mode = Mode::Idle;
    Mode modeByNumber = Mode::Idle;
    glm::vec2 size{-1.0f};
    glm::vec3 offset{-1.0f};
    glm::vec4 colour{-1.0f};
    glm::quat turn{1, 0, 0, 0};
    glm::quat eulerTurn{1, 0, 0, 0};
    Handle<GameObject> target;
    Handle<Marker> marker;
    // Given an explicit null in the file, which must be accepted for a reference without an error.
    Handle<GameObject> nothing;
    TemplateRef spawn;
    std::shared_ptr<const Stats> stats;
    std::vector<int> steps;
    std::vector<Handle<GameObject>> targets;
    std::vector<Stats> waves;
    Stats inlineStats;
    engine::LayerMask layers;
    engine::LayerMask layerBits;
    std::map<std::string, int, std::less<>> scores;
    std::optional<float> reach;
    // Starts with a value so that null in the file has something to clear. An empty start would
    // pass even if null were ignored.
    std::optional<float> cleared = 1.0f;
    std::optional<float> unset;

    static void Describe(Fields<AllKinds>& fields) {
        // Ties each key used in the files to a member. A key without an entry here is reported as
        // an unknown field, so the names must match the JSON in the tests exactly.
        fields.Add("_flag", &AllKinds::flag)
            .Add("_count", &AllKinds::count)
            .Add("_small", &AllKinds::small)
            .Add("_unsigned", &AllKinds::unsignedCount)
            .Add("_speed", &AllKinds::speed)
            .Add("_precise", &AllKinds::precise)
            .Add("_label", &AllKinds::label)
            .Add("_mode", &AllKinds::mode)
            .Add("_modeByNumber", &AllKinds::modeByNumber)
            .Add("_size", &AllKinds::size)
            .Add("_offset", &AllKinds::offset)
            .Add("_colour", &AllKinds::colour)
            .Add("_turn", &AllKinds::turn)
            .Add("_eulerTurn", &AllKinds::eulerTurn)
            .Add("_target", &AllKinds::target)
            .Add("_marker", &AllKinds::marker)
            .Add("_nothing", &AllKinds::nothing)
            .Add("_spawn", &AllKinds::spawn)
            .Add("_stats", &AllKinds::stats)
            .Add("_steps", &AllKinds::steps)
            .Add("_targets", &AllKinds::targets)
            .Add("_waves", &AllKinds::waves)
            .Add("_inline", &AllKinds::inlineStats)
            .Add("_layers", &AllKinds::layers)
            .Add("_layerBits", &AllKinds::layerBits)
            .Add("_scores", &AllKinds::scores)
            .Add("_reach", &AllKinds::reach)
            .Add("_cleared", &AllKinds::cleared)
            .Add("_unset", &AllKinds::unset);
    }
};

class DataReadValue : public DataTest {
protected:
    DataReadValue() {
        types.Component<AllKinds>("AllKinds");
        types.Component<Marker>("Marker");
        types.Record<Stats>("Stats");
        // Gives the names that files may use for each value. The number form needs no name, as
        // _modeByNumber shows with 1 for Chase.
        types.Enum<Mode>({{"Idle", Mode::Idle}, {"Chase", Mode::Chase}, {"Flee", Mode::Flee}});
        assets.Resource("Enemies/Spawn", R"({"name": "Spawned"})");
        assets.Resource("StaticData/Stats", R"({"type": "Stats", "fields": {"health": 40, "speed": 2.5}})");
    }

    // A scene of one AllKinds object with these fields, beside a "marked" object to point at.
    AllKinds* LoadWithFields(const std::string& fields) {
        // The field text is inserted as it stands, so it must be a complete JSON object. Holder
        // comes first, which makes its errors start with objects[0].components[0], and its
        // references point forward to Marked.
        assets.Scene("Kinds", R"({"objects": [
            {"name": "Holder", "components": [{"type": "AllKinds", "fields": )" +
                                  fields + R"(}]},
            {"name": "Marked", "id": "marked", "components": [{"type": "Marker"}],
             "children": [{"name": "Tip"}]}
        ]})");
        // Null can mean that the scene did not load or that Holder has no such component, so each
        // test asserts on the result before using it.
        if (!LoadScene("Kinds"))
            return nullptr;
        return FindComponent<AllKinds>("Holder");
    }
};

TEST_F(DataReadValue, EveryFieldKindReadsItsValue) {
    AllKinds* kinds = LoadWithFields(R"({
        "_flag": true, "_count": -12, "_small": 255, "_unsigned": 4000000000,
        "_speed": 1.5, "_precise": 0.125, "_label": "door",
        "_mode": "Flee", "_modeByNumber": 1,
        "_size": [1, 2], "_offset": [1, 2, 3], "_colour": [0.1, 0.2, 0.3, 1],
        "_turn": [0, 0.7071068, 0, 0.7071068], "_eulerTurn": {"euler": [0, 90, 0]},
        "_target": {"ref": "marked/Tip"}, "_marker": {"ref": "marked"}, "_nothing": null,
        "_spawn": {"template": "Enemies/Spawn"}, "_stats": {"resource": "StaticData/Stats"},
        "_steps": [3, 1, 2], "_targets": [{"ref": "marked"}, {"ref": "marked/Tip"}],
        "_waves": [{"health": 5}, {"health": 6, "tags": ["last"]}],
        "_inline": {"speed": 4, "tags": ["a", "b"]},
        "_layers": [0, 8, 31], "_layerBits": 4294967295, "_scores": {"easy": 1, "hard": 3},
        "_reach": 2.5, "_cleared": null
    })");
    ASSERT_NE(kinds, nullptr);
    EXPECT_THAT(log.lines, IsEmpty());

    EXPECT_TRUE(kinds->flag);
    EXPECT_EQ(kinds->count, -12);
    EXPECT_EQ(kinds->small, 255);
    // This number is above 2147483647, the largest 32-bit signed value, so it would be lost if the
    // reader went through a signed int.
    EXPECT_EQ(kinds->unsignedCount, 4000000000u);
    EXPECT_FLOAT_EQ(kinds->speed, 1.5f);
    EXPECT_DOUBLE_EQ(kinds->precise, 0.125);
    EXPECT_EQ(kinds->label, "door");
    EXPECT_EQ(kinds->mode, Mode::Flee);
    EXPECT_EQ(kinds->modeByNumber, Mode::Chase);
    EXPECT_EQ(kinds->size, glm::vec2(1, 2));
    EXPECT_EQ(kinds->offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(kinds->colour, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(kinds->reach, 2.5f);
    EXPECT_EQ(kinds->cleared, std::nullopt);
    EXPECT_EQ(kinds->unset, std::nullopt);

    // Both spell a quarter turn about y: [x, y, z, w] and Euler degrees.
    const glm::vec3 turnedForward = kinds->turn * engine::Transform::kForward;
    // A quarter turn about y takes the forward direction from -z to -x, so x is -1 and z is 0 for
    // both spellings.
    EXPECT_NEAR(turnedForward.x, -1.0f, 1e-5f);
    EXPECT_NEAR(turnedForward.z, 0.0f, 1e-5f);
    const glm::vec3 eulerForward = kinds->eulerTurn * engine::Transform::kForward;
    EXPECT_NEAR(eulerForward.x, -1.0f, 1e-5f);
    EXPECT_NEAR(eulerForward.z, 0.0f, 1e-5f);

    GameObject* marked = Find("Marked");
    GameObject* tip = Find("Marked/Tip");
    ASSERT_TRUE(marked && tip);
    EXPECT_EQ(kinds->target.Get(), tip);
    // The reference names the object, and the type of the field selects which of its components is
    // stored.
    EXPECT_EQ(kinds->marker.Get(), marked->GetComponent<Marker>());
    EXPECT_FALSE(kinds->nothing);
    ASSERT_THAT(kinds->targets, SizeIs(2));
    EXPECT_EQ(kinds->targets[0].Get(), marked);
    EXPECT_EQ(kinds->targets[1].Get(), tip);

    ASSERT_NE(kinds->spawn, nullptr);
    EXPECT_EQ(kinds->spawn->Path(), "Enemies/Spawn");
    ASSERT_NE(kinds->stats, nullptr);
    EXPECT_EQ(kinds->stats->health, 40);
    EXPECT_FLOAT_EQ(kinds->stats->speed, 2.5f);
    // Compares pointers and not contents, so a second copy with equal values would fail.
    EXPECT_EQ(kinds->stats, resources.Load<Stats>("StaticData/Stats"))
        << "the field shares the cached record";

    EXPECT_THAT(kinds->steps, ElementsAre(3, 1, 2));
    ASSERT_THAT(kinds->waves, SizeIs(2));
    EXPECT_EQ(kinds->waves[0].health, 5);
    EXPECT_THAT(kinds->waves[1].tags, ElementsAre("last"));
    EXPECT_EQ(kinds->inlineStats.health, 1) << "fields a record value leaves out keep their defaults";
    EXPECT_FLOAT_EQ(kinds->inlineStats.speed, 4.0f);
    EXPECT_THAT(kinds->inlineStats.tags, ElementsAre("a", "b"));
    // A list names single layers, while a plain number is taken as the whole mask. For the second
    // field 4294967295 is 2^32 - 1, which has all 32 bits set.
    EXPECT_EQ(kinds->layers, engine::LayerMask::Of(0) | engine::LayerMask::Of(8) | engine::LayerMask::Of(31));
    EXPECT_EQ(kinds->layerBits, engine::LayerMask::Everything());
    // std::map keeps its keys sorted, so the expected order is alphabetical and does not depend on
    // the order in the file.
    EXPECT_THAT(kinds->scores, ElementsAre(Pair("easy", 1), Pair("hard", 3)));
}

// A value the field cannot take is one error naming the file and the field, and the field keeps
// its default while the rest of the object loads.
TEST_F(DataReadValue, BadValueIsOneErrorAndTheFieldKeepsItsDefault) {
    struct Case {
        const char* field;
        // Holds raw JSON, so a text value needs its own quotes inside the C++ string: "\"3\"" is a
        // text, whereas "2.5" is a number.
        const char* value;
        const char* message;
    };
    // Several values sit just past a limit: 256 for an 8-bit field, layer 32 where 31 is the last,
    // and 4294967296, which needs a 33rd bit. Others have the right look but the wrong type, such
    // as the text "3" for a number.
    const Case cases[] = {
        {"_flag", "1", "expected true or false"},
        {"_count", "2.5", "expected a whole number"},
        {"_count", "\"3\"", "expected a whole number"},
        {"_count", "3000000000", "out of range"},
        {"_small", "256", "out of range"},
        {"_unsigned", "-1", "out of range"},
        {"_speed", "\"fast\"", "expected a number"},
        {"_label", "7", "expected a text"},
        {"_mode", "\"Sleep\"", "unknown name 'Sleep'"},
        {"_mode", "true", "expected a whole number or a name"},
        {"_offset", "[1, 2]", "expected a list of 3 numbers"},
        {"_offset", "[1, 2, \"3\"]", "expected a list of 3 numbers"},
        {"_colour", "{\"r\": 1}", "expected a list of 4 numbers"},
        {"_turn", "[0, 0, 1]", "expected a list of 4 numbers"},
        {"_target", "\"marked\"", "expected {\"ref\": \"id\"} or null"},
        {"_target", "{\"ref\": \"nobody\"}", "no object with the id 'nobody'"},
        {"_target", "{\"ref\": \"marked/Nope\"}", "no object with the id 'marked/Nope'"},
        {"_marker", "{\"ref\": \"marked/Tip\"}", "no component of the field's type"},
        {"_spawn", "{\"template\": 3}", "expected {\"template\": \"path\"} or null"},
        {"_stats", "\"StaticData/Stats\"", "expected {\"resource\": \"path\"} or null"},
        {"_steps", "3", "expected a list"},
        {"_inline", "[]", "expected an object of fields"},
        {"_layers", "[3, 32]", "expected a list of layers 0 to 31"},
        {"_layers", "[-1]", "expected a list of layers 0 to 31"},
        {"_layers", "\"Default\"", "expected a list of layers 0 to 31"},
        {"_layers", "4294967296", "a layer mask is 32 bits"},
        {"_scores", "[1]", "expected an object"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.field) + " = " + test.value);
        // Empties the log, so the single error expected below can come only from this case.
        log.Take();
        // For _count and 2.5 this builds {"_label": "read", "_count": 2.5}. The good label is
        // there to show that one bad field does not stop the others.
        AllKinds* kinds =
            LoadWithFields(std::string(R"({"_label": "read", ")") + test.field + "\": " + test.value + "}");
        ASSERT_NE(kinds, nullptr);
        const Lines errors = log.Take();
        ASSERT_THAT(errors, SizeIs(1));
        EXPECT_THAT(
            Containing(errors, {"Kinds.json: objects[0].components[0].fields.", test.field, test.message}),
            SizeIs(1))
            << errors[0];

        // A fresh component supplies the expected values, so the checks follow the initialisers of
        // the class if those change.
        const AllKinds defaults;
        // When _label is itself the field under test, its key occurs twice in the object, so the
        // good text is not expected to survive.
        if (std::string(test.field) != "_label") {
            EXPECT_EQ(kinds->label, "read") << "the other fields still load";
        }
        // These checks run for every case and not only for the field it names, so a bad value that
        // spills into a neighbouring field is caught too.
        EXPECT_EQ(kinds->flag, defaults.flag);
        EXPECT_EQ(kinds->count, defaults.count);
        EXPECT_EQ(kinds->small, defaults.small);
        EXPECT_EQ(kinds->unsignedCount, defaults.unsignedCount);
        EXPECT_EQ(kinds->mode, defaults.mode);
        EXPECT_EQ(kinds->offset, defaults.offset);
        EXPECT_EQ(kinds->colour, defaults.colour);
        EXPECT_FALSE(kinds->target);
        EXPECT_FALSE(kinds->marker);
        EXPECT_EQ(kinds->spawn, nullptr);
        EXPECT_EQ(kinds->stats, nullptr);
        EXPECT_THAT(kinds->steps, IsEmpty());
        EXPECT_EQ(kinds->inlineStats.speed, defaults.inlineStats.speed);
        // One bad layer rejects the whole list: [3, 32] must not leave layer 3 set. Ordinary lists
        // differ, since they drop only the entry that fails.
        EXPECT_EQ(kinds->layers, defaults.layers);
        EXPECT_THAT(kinds->scores, IsEmpty());
    }
}

// Each missing resource is reported twice, once with the file that cannot be read and once with
// the field that asked for it. Both fields stay null, and the component is still created.
TEST_F(DataReadValue, MissingResourcesNameTheFieldAndTheFile) {
    AllKinds* kinds = LoadWithFields(
        R"({"_spawn": {"template": "Enemies/Gone"}, "_stats": {"resource": "StaticData/Missing"}})");
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->spawn, nullptr);
    EXPECT_EQ(kinds->stats, nullptr);
    EXPECT_THAT(Containing(log.lines, {"Enemies/Gone.json", "cannot be read"}), SizeIs(1));
    EXPECT_THAT(Containing(log.lines, {"Kinds.json: objects[0].components[0].fields._spawn"}), SizeIs(1));
    EXPECT_THAT(Containing(log.lines, {"StaticData/Missing.json", "cannot be read"}), SizeIs(1));
    EXPECT_THAT(Containing(log.lines, {"Kinds.json: objects[0].components[0].fields._stats"}), SizeIs(1));
}

TEST_F(DataReadValue, ListAndMapEntriesThatFailAreLeftOutAndNamed) {
    AllKinds* kinds = LoadWithFields(
        R"({"_steps": [1, "two", 3], "_targets": [{"ref": "marked"}, {"ref": "x"}], "_scores": {"a": 1, "b": "2"}})");
    ASSERT_NE(kinds, nullptr);
    // The bad entry is dropped and the rest move up, so 3 ends at index 1. The error's [1] is the
    // position in the file, where "two" stands.
    EXPECT_THAT(kinds->steps, ElementsAre(1, 3));
    // An unresolved reference is removed from the list and leaves no empty handle behind, so code
    // that walks the list sees only entries that were found.
    ASSERT_THAT(kinds->targets, SizeIs(1));
    EXPECT_EQ(kinds->targets[0].Get(), Find("Marked"));
    EXPECT_THAT(Containing(log.lines, {"fields._steps[1]: expected a whole number"}), SizeIs(1));
    EXPECT_THAT(Containing(log.lines, {"fields._targets[1]: no object with the id 'x'"}), SizeIs(1));
    EXPECT_THAT(kinds->scores, ElementsAre(Pair("a", 1)));
    // Map errors are placed by key where list errors use an index, here b for the text "2".
    EXPECT_THAT(Containing(log.lines, {"fields._scores.b: expected a whole number"}), SizeIs(1));
}

}  // namespace
}  // namespace data_test
