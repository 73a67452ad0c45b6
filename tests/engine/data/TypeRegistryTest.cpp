/*
 * Checks that a type registry finds components, records and enum values both by data name and by
 * C++ class, and that the two lookups agree on one entry. One test registers each type once and
 * reads everything back; the other registers clashing names and classes and expects the first
 * entry to survive. Both finish by naming live components, since ComponentName has to work for
 * unregistered classes too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/data/DataTestSupport.h"

namespace data_test {
namespace {

using engine::data::Fields;
using ::testing::SizeIs;

class Door : public engine::Component {
public:
    float speed = 1.0f;
    static void Describe(Fields<Door>& fields) { fields.Add("_speed", &Door::speed); }
};
class Hatch : public engine::Component {};
// Has no Describe, yet can be registered: its entry simply has an empty field list.
class NoFields : public engine::Component {};

struct Config {
    int value = 0;
    static void Describe(Fields<Config>& fields) { fields.Add("value", &Config::value); }
};
struct OtherConfig {};

// The values have gaps so that a position cannot pass for a value: Blue is second in the list, but
// the lookup must give 5.
enum class Colour { Red = 2, Blue = 5 };

TEST(DataTypeRegistry, FindsTypesByNameAndByClass) {
    engine::data::TypeRegistry types;
    types.Component<Door>("Door");
    types.Component<NoFields>("NoFields");
    types.Record<Config>("Config");
    types.Enum<Colour>({{"Red", Colour::Red}, {"Blue", Colour::Blue}});

    const engine::data::ComponentType* door = types.FindComponent("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(types.ComponentOf(typeid(Door)), door);
    EXPECT_NE(door->fields.Find("_speed"), nullptr);
    EXPECT_TRUE(types.FindComponent("NoFields")->fields.All().empty());
    EXPECT_EQ(types.FindComponent("Hatch"), nullptr);
    EXPECT_EQ(types.RecordOf(typeid(Config)), types.FindRecord("Config"));
    EXPECT_EQ(types.EnumValue(typeid(Colour), "Blue"), 5);
    EXPECT_EQ(types.EnumValue(typeid(Colour), "Green"), std::nullopt);

    engine::Engine engine;
    engine::GameObject& object = engine.GetWorld().CreateObject("A");
    // The entry can create its component on an object without the caller naming the class, and the
    // result maps back to the registered name.
    EXPECT_EQ(types.ComponentName(door->add(object)), "Door");
    EXPECT_EQ(types.ComponentName(object.AddComponent<Hatch>()), "Hatch")
        << "an unregistered type by its class name";
}

// A name or class registered twice keeps its first registration, and nothing is left dangling.
TEST(DataTypeRegistry, RegisteringTwiceKeepsTheFirstAndWarns) {
    // Must exist before the registrations below, since their warnings are counted.
    LogCapture log;
    engine::data::TypeRegistry types;
    types.Component<Door>("Door");
    types.Component<Door>("Door");
    types.Component<Hatch>("Door");
    types.Component<Door>("SecondDoor");
    types.Record<Config>("Config");
    types.Record<Config>("Config");
    types.Record<OtherConfig>("Config");

    // Seven registrations, of which the first Door and the first Config are accepted. The other
    // five clash by name, by class or by both, and each gives one line.
    EXPECT_THAT(log.lines, SizeIs(5));
    const engine::data::ComponentType* door = types.FindComponent("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->type, std::type_index(typeid(Door)));
    EXPECT_EQ(types.ComponentOf(typeid(Door)), door);
    // Hatch itself was new, but its name was taken, so the class lookup must not keep half of the
    // entry.
    EXPECT_EQ(types.ComponentOf(typeid(Hatch)), nullptr);
    EXPECT_EQ(types.FindComponent("SecondDoor"), nullptr);
    EXPECT_EQ(types.RecordOf(typeid(Config)), types.FindRecord("Config"));
    EXPECT_EQ(types.RecordOf(typeid(OtherConfig)), nullptr);

    engine::Engine engine;
    engine::GameObject& object = engine.GetWorld().CreateObject("A");
    EXPECT_EQ(types.ComponentName(object.AddComponent<Door>()), "Door");
    EXPECT_EQ(types.ComponentName(object.AddComponent<Hatch>()), "Hatch")
        << "its dropped registration is gone";
}

}  // namespace
}  // namespace data_test
