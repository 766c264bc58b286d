// The developer hotkey registry: which state a hotkey fires in, and what a
// second registration of the same combination does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/dev_tests/hom_cheat_hotkey.h"

namespace {

// A hotkey's callback is a plain function and cannot reach the fixture, so the arguments it gets
// are collected here. The address also serves as the owner passed at registration.
std::vector<int32_t> g_fired;

void Fire(int32_t argument, void* owner)
{
    // The arguments are kept in the order of the calls, which lets a case check how often and in
    // what order its hotkeys fired.
    g_fired.push_back(argument);
    EXPECT_EQ(owner, &g_fired);
}

class CheatHotkeyTest : public ::testing::Test {
protected:
    CheatHotkeyTest() { g_fired.clear(); }
    ~CheatHotkeyTest() override
    {
        // Tries all nine pairs of key and state, whichever of them the case registered, so
        // removing an unknown hotkey has to be harmless.
        for (const int32_t key : {'K', 'P', 'T'})
            for (const char* state : {"", "game", "map"})
                hotkeys_.Remove(key, false, false, false, state);
        g_fired.clear();
    }

    hom::HOMCheatHotkey hotkeys_;
};

TEST_F(CheatHotkeyTest, AnEmptyStateNameFiresEverywhereANamedOneOnlyThere)
{
    hotkeys_.Register('K', &Fire, false, false, false, "", 1, &g_fired);
    hotkeys_.Register('P', &Fire, false, false, false, "Game", 2, &g_fired);
    for (const char* state : {"game", "map", ""})
        EXPECT_TRUE(hotkeys_.Dispatch('K', false, false, false, state)) << state;
    // State names are compared without regard to case: "GAME" reaches the hotkey registered for
    // "Game".
    EXPECT_TRUE(hotkeys_.Dispatch('P', false, false, false, "GAME"));
    EXPECT_FALSE(hotkeys_.Dispatch('P', false, false, false, "map"));
    EXPECT_FALSE(hotkeys_.Dispatch('P', true, false, false, "game")) << "the modifiers are part of the combination";
    EXPECT_FALSE(hotkeys_.Dispatch('T', false, false, false, "game"));
    // The first hotkey fired once for each of the three states and the second once. The refused
    // calls left nothing.
    EXPECT_EQ(g_fired, (std::vector<int32_t>{1, 1, 1, 2}));
}

TEST_F(CheatHotkeyTest, TheSameCombinationRegisteredAgainReplacesTheFirst)
{
    hotkeys_.Register('T', &Fire, false, true, false, "game", 1, &g_fired);
    hotkeys_.Register('T', &Fire, false, true, false, "game", 2, &g_fired);
    // The count shows that the second registration took the first one's place and was not added
    // behind it.
    ASSERT_EQ(hotkeys_.Hotkeys().size(), 1u);
    EXPECT_TRUE(hotkeys_.Dispatch('T', false, true, false, "game"));
    EXPECT_EQ(g_fired, std::vector<int32_t>{2});
    hotkeys_.Remove('T', false, true, false, "game");
    // Find gives an index, and -1 when there is no such hotkey.
    EXPECT_EQ(hotkeys_.Find('T', false, true, false, "game"), -1);
    EXPECT_FALSE(hotkeys_.Dispatch('T', false, true, false, "game"));
}

TEST_F(CheatHotkeyTest, AHotkeyWithoutCallbackIsFoundAndDoesNothing)
{
    hotkeys_.Register('K', nullptr, false, false, false, "", 0, nullptr);
    // A hotkey registered without a state is found from the game state too. It is the first one,
    // so its index is 0.
    EXPECT_EQ(hotkeys_.Find('K', false, false, false, "game"), 0);
    // Dispatch says whether a callback ran, not whether the combination is known.
    EXPECT_FALSE(hotkeys_.Dispatch('K', false, false, false, "game"));
}

} // namespace
