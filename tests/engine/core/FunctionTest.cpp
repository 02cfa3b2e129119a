#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ProgrammerError.h"

using engine::Function;

namespace {

// A callable that counts its live copies, so a leak or a double destruction
// shows; a large Padding makes it too big to be stored inline.
template <std::size_t Padding>
struct Counter {
    explicit Counter(std::shared_ptr<int> live) : live(std::move(live)) { ++*this->live; }
    Counter(const Counter& o) : live(o.live) { ++*live; }
    Counter(Counter&& o) noexcept : live(o.live) { ++*live; }
    ~Counter() { --*live; }
    int operator()(int x) const { return x + static_cast<int>(Padding); }
    std::shared_ptr<int> live;
    std::array<char, Padding> padding{};
};

template <class T>
class FunctionStorage : public testing::Test {};
using Sizes = testing::Types<Counter<1>, Counter<64>>;  // inline, on the heap
TYPED_TEST_SUITE(FunctionStorage, Sizes);

TYPED_TEST(FunctionStorage, CopiesMovesAndAssignmentsKeepOneCallablePerFunction) {
    auto live = std::make_shared<int>(0);
    {
        Function<int(int)> a = TypeParam(live);
        EXPECT_EQ(*live, 1);
        Function<int(int)> b = a;
        EXPECT_EQ(*live, 2);
        Function<int(int)> c = std::move(a);
        EXPECT_FALSE(a);
        EXPECT_EQ(*live, 2);
        EXPECT_EQ(b(1), c(1));

        b = c;  // copy over a held callable
        EXPECT_EQ(*live, 2);
        b = b;
        EXPECT_EQ(*live, 2);
        c = nullptr;
        EXPECT_EQ(*live, 1);
        c = std::move(b);
        EXPECT_TRUE(c);
        EXPECT_FALSE(b);
        EXPECT_EQ(*live, 1);
        EXPECT_EQ(c(2), TypeParam(live)(2));
    }
    EXPECT_EQ(*live, 0);
}

TEST(Function, CallsWhatItHoldsWithItsArguments) {
    std::string seen;
    Function<void(const std::string&, int)> append = [&seen](const std::string& s, int n) {
        for (int i = 0; i < n; ++i) seen += s;
    };
    append("ab", 2);
    EXPECT_EQ(seen, "abab");

    // The result of a callable is dropped when the signature returns nothing.
    int calls = 0;
    Function<void()> discard = [&calls] { return ++calls; };
    discard();
    EXPECT_EQ(calls, 1);

    struct Box {
        int value = 7;
        int get() const { return value; }
    };
    Function<int(const Box&)> member = &Box::get;
    EXPECT_EQ(member(Box{}), 7);

    // A lambda's state belongs to the function: calls through a copy change
    // the copy only, as with std::function.
    Function<int()> next = [n = 0]() mutable { return ++n; };
    Function<int()> other = next;
    EXPECT_EQ(next(), 1);
    EXPECT_EQ(next(), 2);
    EXPECT_EQ(other(), 1);
}

TEST(Function, NullPointersAndEmptyStdFunctionsGiveAnEmptyFunction) {
    int (*none)(int) = nullptr;
    EXPECT_FALSE(Function<int(int)>(none));
    EXPECT_FALSE(Function<int(int)>(std::function<int(int)>()));
    EXPECT_TRUE(Function<int(int)>(std::function<int(int)>([](int x) { return x; })));
    Function<void()> empty;
    EXPECT_TRUE(empty == nullptr);
}

#ifdef NDEBUG
TEST(Function, CallingAnEmptyFunctionIsAProgrammerError) {
    Function<void()> empty;
    EXPECT_THROW(empty(), engine::ProgrammerError);
}
#elif GTEST_HAS_DEATH_TEST
TEST(FunctionDeathTest, CallingAnEmptyFunctionStops) {
    Function<void()> empty;
    EXPECT_DEATH(empty(), "an empty function was called");
}
#endif

}  // namespace
