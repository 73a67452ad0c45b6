/*
 * Checks a holder that pairs a value with a release callback, by listing or counting the
 * callback's runs. A value enters through Borrow, or through FakeBorrow, which takes no callback,
 * and leaves by Dispose, by the end of a scope or by a move. Whatever the way out, and however
 * often Dispose is called, a borrowed value must be released exactly once.
 */
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/tools/Disposable.h"

namespace framework_test {
namespace {

using Quorvane::Tools::Disposable::Disposable;

class DisposableTest : public ::testing::Test {
protected:
    std::vector<std::string> released;

    // The callback captures this fixture, so a holder made here must not outlive the test.
    Disposable<std::string> Borrow(std::string value) {
        return Disposable<std::string>::Borrow(std::move(value),
                                               [this](const std::string& v) { released.push_back(v); });
    }
};

TEST_F(DisposableTest, DisposeReleasesTheValueOnce) {
    auto borrowed = Borrow("ghost_clip");
    EXPECT_EQ(borrowed.Value(), "ghost_clip");
    EXPECT_TRUE(released.empty());
    borrowed.Dispose();
    borrowed.Dispose();
    EXPECT_EQ(released, std::vector<std::string>{"ghost_clip"});
}

// The callback calls Dispose on the holder that is running it. The holder must count as disposed
// before it calls out; marking it afterwards would recurse without end.
TEST_F(DisposableTest, AReleaseThatDisposesAgainRunsOnce) {
    Disposable<std::string>* self = nullptr;
    auto borrowed = Disposable<std::string>::Borrow("door_clip", [&](const std::string& value) {
        released.push_back(value);
        self->Dispose();
    });
    // Set before Dispose because the callback dereferences it; the holder's address isn't known
    // until Borrow has returned.
    self = &borrowed;
    borrowed.Dispose();
    EXPECT_EQ(released, std::vector<std::string>{"door_clip"});
}

TEST_F(DisposableTest, LeavingScopeReleasesWhatWasNotDisposed) {
    {
        auto kept = Borrow("kept");
        auto disposed = Borrow("disposed");
        disposed.Dispose();
    }
    // Locals die in reverse order, so `disposed` goes first and adds nothing, having been released
    // already; then `kept` adds its name.
    EXPECT_EQ(released, (std::vector<std::string>{"disposed", "kept"}));
}

TEST_F(DisposableTest, MovingHandsOverTheOneRelease) {
    auto first = Borrow("moved");
    Disposable<std::string> second = std::move(first);
    // The moved-from holder has nothing left to release, so this does nothing and the list stays
    // empty until `second` is disposed.
    first.Dispose();
    EXPECT_TRUE(released.empty());
    second.Dispose();
    EXPECT_EQ(released, std::vector<std::string>{"moved"});

    auto target = Borrow("replaced");
    // Assigning onto a live holder releases what it held, so "replaced" is listed at once. "taken"
    // is released only when `target` dies, after the last check.
    target = Borrow("taken");
    EXPECT_EQ(released, (std::vector<std::string>{"moved", "replaced"}));
    EXPECT_EQ(target.Value(), "taken");
}

// The ways a borrowed value leaves its holder; the release must run once on each of them.
struct ReleaseRoute {
    const char* name;
    // Takes the holder by value, so a route that does nothing still ends with the holder
    // destroyed, and the count is final once the call's statement is over.
    void (*route)(Disposable<std::string> borrowed);
};

// Found by GoogleTest through argument-dependent lookup, so a failing case is shown by its name
// instead of its raw bytes.
void PrintTo(const ReleaseRoute& route, std::ostream* out) {
    *out << route.name;
}

class DisposableReleaseRouteTest : public ::testing::TestWithParam<ReleaseRoute> {};

TEST_P(DisposableReleaseRouteTest, RunsTheReleaseExactlyOnce) {
    int calls = 0;
    GetParam().route(Disposable<std::string>::Borrow("key", [&](const std::string&) { ++calls; }));
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, DisposableReleaseRouteTest,
    ::testing::Values(ReleaseRoute{"DisposedTwice",
                                   [](Disposable<std::string> borrowed) {
                                       borrowed.Dispose();
                                       borrowed.Dispose();
                                   }},
                      ReleaseRoute{"DisposedThenDropped",
                                   [](Disposable<std::string> borrowed) { borrowed.Dispose(); }},
                      ReleaseRoute{"Dropped", [](Disposable<std::string>) {}},
                      ReleaseRoute{"MovedAndBothDisposed",
                                   [](Disposable<std::string> borrowed) {
                                       Disposable<std::string> moved = std::move(borrowed);
                                       borrowed.Dispose();
                                       moved.Dispose();
                                   }},
                      ReleaseRoute{"MovedOntoADisposedOne",
                                   [](Disposable<std::string> borrowed) {
                                       // The target has already been disposed, so the move must
                                       // bring over the live state along with the callback. If the
                                       // target stayed marked as disposed, the release would be
                                       // lost and the count would be 0.
                                       auto target = Disposable<std::string>::FakeBorrow("fake");
                                       target.Dispose();
                                       target = std::move(borrowed);
                                       borrowed.Dispose();
                                   }},
                      ReleaseRoute{"MovedOntoItself",
                                   [](Disposable<std::string> borrowed) {
                                       Disposable<std::string>& self = borrowed;
                                       // After a self-move the value must still be held or already
                                       // released, but not both: the Dispose below and the
                                       // destructor may not bring the count above 1.
                                       borrowed = std::move(self);
                                       borrowed.Dispose();
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A fake has no release to run, so Dispose can be repeated and Value still returns the shared
// pointer afterwards. Code that takes a Disposable can thus be given a value that someone else
// owns.
TEST(DisposableFakeTest, FakeBorrowLeavesTheValueWithItsOwner) {
    const auto owned = std::make_shared<int>(7);
    {
        auto fake = Disposable<std::shared_ptr<int>>::FakeBorrow(owned);
        EXPECT_EQ(fake.Value(), owned);
        fake.Dispose();
        fake.Dispose();
        EXPECT_EQ(fake.Value(), owned) << "disposing a fake takes nothing away";
        EXPECT_EQ(*owned, 7);
    }
    EXPECT_EQ(owned.use_count(), 1) << "the fake's copy goes with it";
}

}  // namespace
}  // namespace framework_test
