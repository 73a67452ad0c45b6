/*
 * Checks two value holders that notify subscribers. ObservableQV raises three events, and only
 * when the new value differs from the held one, while ObservableVariable raises its single event
 * on every write and remembers the previous value. Handlers run inside the setter call, so the
 * tests record what they hear in a list or counter and compare it right after the write.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/tools/ObservableQV.h"
#include "game/framework/tools/ObservableVariable.h"

namespace framework_test {
namespace {

using Quorvane::Tools::ObservableQV;
using Quorvane::Tools::ObservableVariable;

class ObservableQVTest : public ::testing::Test {
protected:
    ObservableQV<std::string> observable;
    std::vector<std::string> heard;

    // All three events write to one list, which makes their relative order visible. The quotes
    // around the old value keep an empty string readable.
    void Listen() {
        observable.ValueChanged.Subscribe([this] { heard.push_back("changed"); });
        observable.ValueChangedTo.Subscribe([this](const std::string& to) { heard.push_back("to " + to); });
        observable.ValueChangedFromTo.Subscribe([this](const std::string& from, const std::string& to) {
            heard.push_back("from '" + from + "' to " + to);
        });
    }
};

TEST_F(ObservableQVTest, AChangeRaisesTheThreeEventsInOrder) {
    Listen();
    // Set and SetValue are used in turn to show that both notify in the same way.
    observable.Set("open");
    observable.SetValue("locked");
    EXPECT_EQ(observable.Value(), "locked");
    EXPECT_EQ(heard, (std::vector<std::string>{"changed", "to open", "from '' to open", "changed",
                                               "to locked", "from 'open' to locked"}));
}

TEST_F(ObservableQVTest, TheValueItAlreadyHoldsRaisesNothing) {
    Listen();
    observable.Set("");  // the type's default, held from the start
    observable.Set("open");
    heard.clear();
    observable.Set("open");
    observable.SetValue("open");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(observable.Value(), "open");
}

TEST_F(ObservableQVTest, HandlersSeeTheValueOfTheirOwnChange) {
    // The first handler changes the value again; the later handlers of the first change still hear it.
    observable.ValueChanged.Subscribe([this] {
        if (observable.Value() == "open")
            observable.Set("jammed");
    });
    // Subscribed after the handler above, so the nested change to "jammed" runs through all three
    // events before the outer change reaches these listeners. They then still receive '' and
    // "open", although Value() is already "jammed".
    Listen();
    observable.Set("open");
    EXPECT_EQ(observable.Value(), "jammed");
    EXPECT_EQ(heard, (std::vector<std::string>{"changed", "to jammed", "from 'open' to jammed", "changed",
                                               "to open", "from '' to open"}));
}

TEST_F(ObservableQVTest, UnsubscribedHandlersHearNothing) {
    int heardCount = 0;
    const auto token = observable.ValueChanged.Subscribe([&] { ++heardCount; });
    observable.Set("open");
    observable.ValueChanged.Unsubscribe(token);
    observable.Set("shut");
    EXPECT_EQ(heardCount, 1);
}

TEST(ObservableQVNumberTest, NaNAgainIsNoChange) {
    ObservableQV<float> observable;
    int changes = 0;
    observable.ValueChanged.Subscribe([&] { ++changes; });
    observable.Set(std::numeric_limits<float>::quiet_NaN());
    // NaN compares unequal to itself, so a plain comparison would count this as a change. The two
    // changes expected are 0 to NaN and NaN to 0.5.
    observable.Set(std::numeric_limits<float>::quiet_NaN());
    observable.Set(0.5f);
    observable.Set(0.5f);
    EXPECT_EQ(changes, 2);
}

TEST(ObservableVariableTest, EveryWriteRaisesAlsoTheSameValue) {
    ObservableVariable<int> variable;
    int raised = 0;
    variable.ChangedEvent.Subscribe([&] { ++raised; });
    variable.SetValue(4);
    variable.SetValue(4);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(variable.Value(), 4);
    // The second write moved the first 4 into the old value.
    EXPECT_EQ(variable.OldValue(), 4);
}

TEST(ObservableVariableTest, KeepsTheValueBeforeTheLastWrite) {
    ObservableVariable<std::string> variable("day 1");
    EXPECT_EQ(variable.Value(), "day 1");
    // The initial value does not pass through a write, so the old value is still the type's
    // default.
    EXPECT_EQ(variable.OldValue(), "");
    std::vector<std::string> seen;
    // Reads both values inside the handler, which shows that they are updated before the event is
    // raised.
    variable.ChangedEvent.Subscribe([&] { seen.push_back(variable.OldValue() + " -> " + variable.Value()); });
    variable.SetValue("day 2");
    variable.SetValue("day 3");
    EXPECT_EQ(seen, (std::vector<std::string>{"day 1 -> day 2", "day 2 -> day 3"}));
}

TEST(ObservableVariableTest, AWriteWithoutSubscribersStillStores) {
    ObservableVariable<int> variable(7);
    variable.SetValue(9);
    EXPECT_EQ(variable.Value(), 9);
    EXPECT_EQ(variable.OldValue(), 7);
}

}  // namespace
}  // namespace framework_test
