/*
 * Builds an AnalyticsValue from each sort of input in one table and checks both the alternative it
 * holds and the text it gives. The two are needed together, because different kinds can share the
 * same text.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "game/level/ItemID.h"
#include "game/services/analytics/AnalyticsValue.h"

namespace {

using Quorvane::Analytics_QV::AnalyticsValue;
using Quorvane::Gameplay::ItemID;

// Only the exact numeric kinds go out as numbers; everything else as its text.
TEST(AnalyticsValueTest, ValuesAreTypedByTheirExactKind) {
    struct Case {
        const char* name;
        AnalyticsValue value;
        std::size_t kind;  // index in AnalyticsValue::Kinds: double, int32, int64, text
        std::string text;
    };
    // 2 to the power 40 does not fit 32 bits, so a narrowed value would show. The item value 99
    // has no name to give and falls back to its number.
    const Case cases[] = {
        {"64-bit float", AnalyticsValue(1.5), 0, "1.500000"},
        {"32-bit integer", AnalyticsValue(std::int32_t{42}), 1, "42"},
        {"64-bit integer", AnalyticsValue(std::int64_t{1} << 40), 2, "1099511627776"},
        {"text", AnalyticsValue("Normal"), 3, "Normal"},
        {"an item goes as its member's name", AnalyticsValue(ItemID::Picklock), 3, "Picklock"},
        {"a seasonal item", AnalyticsValue(ItemID::Event_Snowman_Hat), 3, "Event_Snowman_Hat"},
        {"an item value without a member", AnalyticsValue(static_cast<ItemID>(99)), 3, "99"},
        {"a 32-bit float is text", AnalyticsValue(1.5f), 3, "1.500000"},
        {"a boolean is text", AnalyticsValue(true), 3, "true"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The double 1.5 and the float 1.5f both read "1.500000"; the index is what tells the
        // number from the text.
        EXPECT_EQ(test.value.Value().index(), test.kind);
        EXPECT_EQ(test.value.Text(), test.text);
    }
}

}  // namespace
