// Minigame records with their parameters and rooms, minigame transitions,
// proximity indicators and combination-lock displays.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/tables/minigames/minigame_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// Each test puts a small script in memory, builds the table from it and checks the records
// together with the messages logged on the way. Script and log capture come before the table,
// because the rows are read during its construction. The minigame table also groups its records by
// room, and the transition table adds records of its own for the way back.
TEST(MinigameTablesTest, MinigamesDefaultsParametersAndRooms)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::MinigameData::kFile, R"(
Minigames = {
  { Name = "plain", Type = "combi", Room = "hall" },
  { Name = "typeless", Room = "hall" },
  { Name = "full", Type = "jigsaw", Room = "HALL", Rounds = 3, ClearTooltip = 2, EndDelayFX = "burst",
    WinDelay = 0.5, FastSkip = true, DisableSaveData = 1, NextGame = "plain[a]", ItemC = "5",
    Parameters = "speed[2],mode['x']", Param1 = "speed", Value1 = 9, Param2 = "size", Value2 = 3,
    Param4 = "never", Value4 = 1 },
  { Name = "PLAIN", Type = "note" },
  { Name = "elsewhere", Type = "note", Room = "attic", Param1 = "flag" },
})");
    testkit::LogCapture log;
    hom::MinigameData games;
    EXPECT_EQ(log.Count("Duplicate named set entry: PLAIN"), 1);
    EXPECT_EQ(games.Find("typeless"), nullptr) << "a minigame needs its type";
    const hom::MinigameInfo* plain = games.Find("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Type, "combi");
    EXPECT_EQ(plain->Rounds, 1);
    EXPECT_EQ(plain->ClearTooltip, -9999);
    EXPECT_EQ(plain->EndDelayFX, "default");
    EXPECT_FLOAT_EQ(plain->WinDelay, -1.0f);
    // ItemC is 0 when it is left out. The same 0 comes back further down for the text "5", which
    // is not converted to a number.
    EXPECT_EQ(plain->ItemC, 0);
    EXPECT_FALSE(plain->FastSkip);
    EXPECT_EQ(plain->params.Count(), 0u);

    const hom::MinigameInfo* full = games.Find("full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->Rounds, 3);
    EXPECT_EQ(full->ClearTooltip, 2);
    EXPECT_EQ(full->EndDelayFX, "burst");
    EXPECT_FLOAT_EQ(full->WinDelay, 0.5f);
    EXPECT_TRUE(full->FastSkip);
    EXPECT_TRUE(full->DisableSaveData);
    EXPECT_FALSE(full->DisableTouchScroll);
    EXPECT_EQ(full->NextGame, "plain[a]");
    EXPECT_EQ(full->ItemC, 0) << "a string is no number";
    // Both sources name speed: Parameters says 2 and Param1 with Value1 says 9. The numbered pair
    // does not replace what is already there, while size, which only the numbered keys name, is
    // added as 3.
    EXPECT_FLOAT_EQ(full->params.GetFloat("speed", 0.0f), 2.0f) << "Parameters win over numbered keys";
    EXPECT_FLOAT_EQ(full->params.GetFloat("size", 0.0f), 3.0f);
    // The quotes in mode['x'] are not part of the value.
    EXPECT_EQ(full->params.GetString("mode", ""), "x");
    // Param3 is missing, so the reading ends there and Param4 is not reached.
    EXPECT_EQ(full->params.Find("never"), nullptr) << "numbered keys stop at the first missing name";
    // Param1 names flag but there is no Value1. The fallback of -1 tells a stored 0 from a
    // parameter that is not there.
    EXPECT_FLOAT_EQ(games.Find("elsewhere")->params.GetFloat("flag", -1.0f), 0.0f);

    const hom::MinigameRoomInfo* hall = games.FindRoom("Hall");
    ASSERT_NE(hall, nullptr);
    // hall and HALL are one room. The typeless row and the second PLAIN add nothing to it, so
    // plain and full remain, in file order.
    ASSERT_EQ(hall->minigames.size(), 2u);
    // Pointers are compared here, not contents: the room lists the same records that Find returns,
    // not copies of them.
    EXPECT_EQ(hall->minigames[0], plain);
    EXPECT_EQ(hall->minigames[1], full);
    EXPECT_EQ(games.FindRoom("attic")->minigames.size(), 1u);
    EXPECT_EQ(games.FindRoom("cellar"), nullptr);
}

// A transition is keyed by its ordered pair of names, in any case, and a two-way row also stores a
// record with the ends exchanged.
TEST(MinigameTablesTest, TransitionsBothWaysAndKeysKeptApart)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::MinigameTransitionData::kFile, R"(
MinigameTransitions = {
  { From = "A", To = "B", StartAnim = "zoom", IsTwoWay = true, ForceClose = true },
  { From = "ab", To = "c" },
  { From = "a", To = "bc", CloseAnim = "fade" },
  { From = "x", To = "y" },
  { From = "Y", To = "X", IsTwoWay = true },
  { From = "a", To = "b" },
  { To = "lost" },
})");
    testkit::LogCapture log;
    hom::MinigameTransitionData transitions;
    // Y to X is new itself, but its mirror X to Y meets the one-way row x to y, which is the first
    // message. The second comes from the last a to b, which repeats A to B.
    EXPECT_EQ(log.Count("Duplicate named set entry: "), 2) << "x to y again, and a to b again";
    const hom::MinigameTransitionInfo* back = transitions.Find("b", "a");
    ASSERT_NE(back, nullptr) << "a two-way transition answers the way back";
    // The mirror exchanges the names as the row wrote them, so they stay in capitals although the
    // lookup used small letters.
    EXPECT_EQ(back->From, "B");
    EXPECT_EQ(back->To, "A");
    EXPECT_EQ(back->StartAnim, "zoom");
    EXPECT_EQ(back->CloseAnim, "none");
    EXPECT_TRUE(back->ForceClose);
    // Joined without anything between them, both pairs would read abc and one would hide the
    // other.
    ASSERT_NE(transitions.Find("ab", "c"), nullptr);
    ASSERT_NE(transitions.Find("a", "bc"), nullptr) << "ab + c and a + bc are two keys";
    EXPECT_EQ(transitions.Find("a", "bc")->CloseAnim, "fade");
    EXPECT_EQ(transitions.Find("ab", "c")->CloseAnim, "none");
    EXPECT_EQ(transitions.Find("c", "ab"), nullptr);
    // The row x to y is one-way and gives no way back. This record is the row Y to X itself.
    ASSERT_NE(transitions.Find("y", "x"), nullptr);
    // The six are A to B, its mirror B to A, ab to c, a to bc, x to y and Y to X. The row without
    // From is dropped.
    EXPECT_EQ(transitions.Records().Count(), 6u);
}

// Two tables are read from one source, each from the file named by its own kFile, so both scripts
// can be put before either table is built.
TEST(MinigameTablesTest, IndicatorsAndCombiLockDisplays)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::MinigameIndicatorData::kFile, R"(
MinigameIndicators = {
  { Name = "near", MaxDistance = 0, SpriteSet = "s1, s2|", ItemSet = "i1;i2", ScaleIn = "from[0.5]", FadeIn = true },
  { Name = "far", MaxDistance = 5 },
  { Name = "plain" },
  { Name = "NEAR" },
})");
    files.Put(hom::CombiLockDisplayData::kFile, R"(
CombiLockDisplay = { { Name = "lock", BaseItem = "dial", ShowCurrent = 1 }, { Name = "bare" }, { BaseItem = "x" } })");
    testkit::LogCapture log;
    hom::MinigameIndicatorData indicators;
    EXPECT_EQ(log.Count("Duplicate named set entry: NEAR"), 1);
    const hom::MinigameIndicatorInfo* nearby = indicators.Find("near");
    ASSERT_NE(nearby, nullptr);
    // MaxDistance is held between 0.01 and 1: the 0 of near is raised to 0.01 and the 5 of far is
    // lowered to 1, which is also the value when the key is left out.
    EXPECT_FLOAT_EQ(nearby->MaxDistance, 0.01f);
    EXPECT_FLOAT_EQ(indicators.Find("far")->MaxDistance, 1.0f);
    // The blank piece after the last '|' is dropped. A ';' does not split, so i1;i2 in the next
    // list stays one name.
    EXPECT_EQ(nearby->spriteSets, (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(nearby->itemSet, (std::vector<std::string>{"i1;i2"}));
    EXPECT_FLOAT_EQ(nearby->ScaleIn.GetFloat("from", 0.0f), 0.5f);
    EXPECT_TRUE(nearby->FadeIn);
    const hom::MinigameIndicatorInfo* plain = indicators.Find("plain");
    EXPECT_FLOAT_EQ(plain->MaxDistance, 1.0f);
    EXPECT_FLOAT_EQ(plain->NearPulseRate, -1.0f);
    EXPECT_FLOAT_EQ(plain->FarPulseRate, -1.0f);
    EXPECT_FALSE(plain->PulseSound || plain->ActiveOnly || plain->VisibleOnly || plain->UsePointDistance);

    hom::CombiLockDisplayData displays;
    // The third row has a BaseItem but no Name, so it makes no record.
    EXPECT_EQ(displays.Records().Count(), 2u);
    EXPECT_EQ(displays.Find("lock")->BaseItem, "dial");
    EXPECT_TRUE(displays.Find("lock")->ShowCurrent);
    EXPECT_FALSE(displays.Find("bare")->ShowCurrent);
}

} // namespace
