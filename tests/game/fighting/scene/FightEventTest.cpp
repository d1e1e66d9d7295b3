// Fight events: listeners run in order; ones added during a raise wait for the next raise, and
// ones removed during a raise are not called after the removal.
#include <gtest/gtest.h>

#include <vector>

#include "game/fighting/scene/FightEvent.h"

namespace {

TEST(FightEventTest, ListenersAddedOrRemovedDuringARaise) {
    yb::FightEvent<int> ev;
    std::vector<int> calls;
    int victim = 0;
    // The first listener adds enough others to move the list while it is still running.
    ev.add([&](int v) {
        calls.push_back(v);
        if (v == 1)
            for (int i = 0; i < 64; ++i) ev.add([&calls](int w) { calls.push_back(100 + w); });
        ev.remove(victim);
    });
    victim = ev.add([&](int v) { calls.push_back(-v); });
    ev.add([&](int v) { calls.push_back(10 + v); });

    ev.raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 11}));
    EXPECT_EQ(ev.size(), 66u);

    calls.clear();
    ev.raise(2);
    ASSERT_EQ(calls.size(), 66u);
    EXPECT_EQ(calls[0], 2);
    EXPECT_EQ(calls[1], 12);
    EXPECT_EQ(calls[65], 102);
}

TEST(FightEventTest, CountsOnlyListenersStillSubscribed) {
    yb::FightEvent<int> ev;
    EXPECT_FALSE(ev.hasListeners());
    const int a = ev.add([](int) {});
    const int b = ev.add([](int) {});
    ev.remove(a);
    ev.remove(a);     // twice
    ev.remove(999);   // never added
    EXPECT_EQ(ev.size(), 1u);
    EXPECT_TRUE(ev.hasListeners());
    // Removed while raising: gone for the count at once, though it leaves the list afterwards.
    int calls = 0;
    const int c = ev.add([&](int) {
        ++calls;
        ev.remove(b);
        EXPECT_EQ(ev.size(), 1u);
    });
    ev.raise(0);
    ev.remove(c);
    EXPECT_FALSE(ev.hasListeners());
    ev.raise(0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
