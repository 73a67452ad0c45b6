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

TEST_F(DisposableTest, AReleaseThatDisposesAgainRunsOnce) {
    Disposable<std::string>* self = nullptr;
    auto borrowed = Disposable<std::string>::Borrow("door_clip", [&](const std::string& value) {
        released.push_back(value);
        self->Dispose();
    });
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
    EXPECT_EQ(released, (std::vector<std::string>{"disposed", "kept"}));
}

TEST_F(DisposableTest, MovingHandsOverTheOneRelease) {
    auto first = Borrow("moved");
    Disposable<std::string> second = std::move(first);
    first.Dispose();
    EXPECT_TRUE(released.empty());
    second.Dispose();
    EXPECT_EQ(released, std::vector<std::string>{"moved"});

    auto target = Borrow("replaced");
    target = Borrow("taken");
    EXPECT_EQ(released, (std::vector<std::string>{"moved", "replaced"}));
    EXPECT_EQ(target.Value(), "taken");
}

TEST_F(DisposableTest, FakeBorrowKeepsTheValueAndReleasesNothing) {
    int calls = 0;
    {
        auto fake = Disposable<int*>::FakeBorrow(&calls);
        EXPECT_EQ(fake.Value(), &calls);
        fake.Dispose();
        fake.Dispose();
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(released.empty());
}

}  // namespace
}  // namespace framework_test
