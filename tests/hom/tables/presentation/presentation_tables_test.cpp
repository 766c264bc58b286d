// Room transitions both ways, effect groups and their random pick, snow,
// eyes and pointer particle effects.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// The presentation tables are built from scripts in memory and checked for what they store, what
// they drop and what they log. A room transition is found by its ordered pair of rooms, and a
// two-way row with both rooms also stores its mirror. Effects differ from the other tables in that
// repeated names form a group to draw from. Scripts and log capture are set up before the tables,
// which read their rows during construction.
TEST(PresentationTablesTest, RoomTransitionsBothWays)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::RoomTransitionData::kFile, R"(
Transitions = {
  { RoomFrom = "a", RoomTo = "b", CustomTransitionName = "swirl", Duration = 2, IsTwoWay = true, Params = "spin[3]" },
  { RoomFrom = "c", RoomTo = "d", Sound = "whoosh" },
  { RoomTo = "e", SpeedUp = 1.5 },
  { RoomFrom = "ab", RoomTo = "", IsTwoWay = true },
  { RoomFrom = "A", RoomTo = "B" },
  { Sound = "keyless" },
})");
    testkit::LogCapture log;
    hom::RoomTransitionData transitions;
    EXPECT_EQ(log.Count("Duplicate named set entry: "), 1) << "a to b again";
    const hom::RoomTransitionInfo* back = transitions.Find("B", "a");
    ASSERT_NE(back, nullptr) << "a two-way transition answers the way back";
    EXPECT_EQ(back->CustomTransitionName, "swirl");
    EXPECT_FLOAT_EQ(back->Duration, 2.0f);
    // The mirror carries the parsed parameters as well as the plain columns, so the way back looks
    // like the way there.
    EXPECT_FLOAT_EQ(back->params.GetFloat("spin", 0.0f), 3.0f);
    EXPECT_EQ(transitions.Find("d", "c"), nullptr) << "one way: the change back fades";
    const hom::RoomTransitionInfo* cd = transitions.Find("c", "d");
    ASSERT_NE(cd, nullptr);
    // A duration left out is -1, which keeps it apart from one that the file gives.
    EXPECT_FLOAT_EQ(cd->Duration, -1.0f);
    EXPECT_FLOAT_EQ(cd->SpeedUp, -1.0f);
    EXPECT_FALSE(cd->IsTwoWay);
    ASSERT_NE(transitions.Find("", "e"), nullptr) << "one room may be left out";
    EXPECT_FLOAT_EQ(transitions.Find("", "e")->SpeedUp, 1.5f);
    EXPECT_NE(transitions.Find("ab", ""), nullptr);
    EXPECT_EQ(transitions.Find("", "ab"), nullptr) << "no mirror without both rooms";
    EXPECT_EQ(transitions.Find("a", "b")->Sound, "");
    // The five are a to b, its mirror, c to d, the row with only e, and the row with only ab. The
    // second A to B and the row without rooms add nothing.
    EXPECT_EQ(transitions.Records().Count(), 5u);
}

// The first row of a name that has a type becomes the head of a group, and later rows of the same
// type become its variants. PickEffect draws from head and variants together.
TEST(PresentationTablesTest, EffectGroupsAndTheirSpread)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::EffectData::kFile, R"(
Effects = {
  { Name = "late", File = "no_type" },
  { Name = "spark", Type = "particles", File = "s0", Items = "a; b/c|d", Duration = 2 },
  { Name = "SPARK", File = "s1" },
  { Name = "spark", Type = "sprite", File = "dropped" },
  { Name = "spark", Type = "PARTICLES", File = "s2", OffsetX = 3 },
  { Name = "late", Type = "glow", File = "head" },
  { Type = "nameless" },
})");
    testkit::LogCapture log;
    hom::EffectData effects;
    // A repeated name is how a group is written, so unlike in the other tables it is not reported.
    EXPECT_EQ(log.Count("Duplicate"), 0);
    EXPECT_EQ(effects.PickEffect("nothing"), nullptr);
    const hom::EffectInfo* spark = effects.Find("spark");
    ASSERT_NE(spark, nullptr);
    // The items may be parted by ';', '/' or '|', and blanks around a piece are trimmed.
    EXPECT_EQ(spark->items, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FLOAT_EQ(spark->Duration, 2.0f);
    // The head s0 is not among its own variants. s1 has no type and joins, s2 joins because
    // PARTICLES matches in any case, and the sprite row is left out.
    ASSERT_EQ(spark->variants.size(), 2u) << "a row of another type is dropped";
    EXPECT_EQ(spark->variants[0]->Type, "particles") << "a row without type takes the group's";
    // Only the type is taken over from the head. The head lasts 2, but a variant that gives no
    // duration has -1.
    EXPECT_FLOAT_EQ(spark->variants[0]->Duration, -1.0f);
    EXPECT_FLOAT_EQ(spark->variants[1]->OffsetX, 3.0f);
    const hom::EffectInfo* late = effects.Find("late");
    ASSERT_NE(late, nullptr) << "a first row without type makes nothing";
    // The first late row has no type and leaves no head behind, so the glow row starts the group
    // although it comes later in the file.
    EXPECT_EQ(late->File, "head");
    EXPECT_EQ(effects.PickEffect("late"), late) << "a group of one is its head";

    // A fixed seed makes the draws the same on each run, so the bounds below cannot fail by
    // chance.
    math::CrtSrand(12345);
    std::map<std::string, int> drawn;
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i)
        ++drawn[effects.PickEffect("Spark")->File];
    // The seed is set again before the checks, because the generator's state outlives this test
    // and a failed ASSERT would leave the function early.
    math::CrtSrand(1);
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [file, count] : drawn) {
        // Three files share 10000 draws, about 3333 each, and the bounds are 3000 and 3600.
        // Favouring the head, say with half of the draws, would break them.
        EXPECT_GT(count, kDraws * 30 / 100) << file;
        EXPECT_LT(count, kDraws * 36 / 100) << file;
    }
}

TEST(PresentationTablesTest, SnowBeyondTenThousandFlakesOrAMinuteAheadIsHeldThere)
{
    // Two billion flakes were made at once, and a hundred million seconds of
    // steps ran before the room showed.
    testkit::MemoryScriptSource files;
    // 2e9 still fits a 32-bit signed integer, so it is the table's own limit that is tested here
    // and not an overflow.
    files.Put(hom::SnowData::kFile, R"(Snow = { { Name = "blizzard", Intensity = 2e9, StartTime = 1e8 } })");
    testkit::LogCapture log;
    hom::SnowData snow;
    const hom::SnowInfo* blizzard = snow.Find("blizzard");
    ASSERT_NE(blizzard, nullptr);
    EXPECT_EQ(blizzard->Intensity, 10000);
    EXPECT_FLOAT_EQ(blizzard->StartTime, 60.0f);
    // These messages name the row by its name instead of its number, and give both the value from
    // the file and the one used in its place.
    for (const char* line : {"infos/snow.lua row blizzard: Intensity = 2000000000 is out of range, 10000 is used",
                             "infos/snow.lua row blizzard: StartTime = 1e+08 is out of range, 60 is used"})
        EXPECT_EQ(log.Count(line, util::MSG_BADDATA), 1) << line << "\n" << log.All();
}

// Three tables share one source and one log. Each reads the file of its own kFile, and the
// messages of all three add up.
TEST(PresentationTablesTest, SnowEyesAndCursorEffects)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::SnowData::kFile, R"(
Snow = { { Name = "light", Intensity = 20, WindDirectionX = 0.5, Sprites = "f1:f2, f3|" }, { Name = "plain" },
         { Name = "LIGHT" } })");
    files.Put(hom::EyesFXData::kFile, R"(
Eyes = {
  { Name = "owl", Pupil = "p", MaxRangeV = { -2, 3 }, MaxRangeH = { 1 }, UseMask = true,
    Offsets = { { Offset = { 1, 2 } }, "skip", { }, { Offset = "bad" } } },
  { Name = "cat", Offsets = 5 },
})");
    files.Put(hom::CursorFXData::kFile, R"(
CursorFX = {
  { Name = "magic", IdlePart = "glow", MouseDownPart = "sparks[3]", MouseUpPart = "sparks[]", BeginPart = "[4]",
    EndPart = "end[x]" },
  { Name = "plain" },
  { Name = "MAGIC", MouseDownPart = "other[1]" },
})");
    testkit::LogCapture log;
    hom::SnowData snow;
    const hom::SnowInfo* light = snow.Find("light");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->Intensity, 20);
    EXPECT_FLOAT_EQ(light->wind.x, 0.5f);
    EXPECT_FLOAT_EQ(light->wind.y, 0.0f);
    // ':', ',' and '|' all part the sprites, and the empty piece after the last '|' is dropped.
    EXPECT_EQ(light->sprites, (std::vector<std::string>{"f1", "f2", "f3"}));
    EXPECT_FLOAT_EQ(snow.Find("plain")->Speed, 0.1f);
    EXPECT_FLOAT_EQ(snow.Find("plain")->StartTime, 0.0f);

    hom::EyesFXData eyes;
    const hom::EyesFXInfo* owl = eyes.Find("owl");
    ASSERT_NE(owl, nullptr);
    EXPECT_FLOAT_EQ(owl->MaxRangeV.x, -2.0f);
    EXPECT_FLOAT_EQ(owl->MaxRangeV.y, 3.0f);
    // The single number is not taken as one half of a range: both ends keep their defaults, -1 and
    // 1. Only x can show this, since y would be 1 either way.
    EXPECT_FLOAT_EQ(owl->MaxRangeH.x, -1.0f) << "a table of one number is no range";
    EXPECT_FLOAT_EQ(owl->MaxRangeH.y, 1.0f);
    EXPECT_TRUE(owl->UseMask);
    // Four entries are listed. The text "skip" is passed over, but the empty table and the one
    // with a bad Offset each keep a place at zero, so three remain.
    ASSERT_EQ(owl->offsets.size(), 3u);
    EXPECT_FLOAT_EQ(owl->offsets[0].y, 2.0f);
    EXPECT_FLOAT_EQ(owl->offsets[1].x, 0.0f);
    const hom::EyesFXInfo* cat = eyes.Find("cat");
    ASSERT_NE(cat, nullptr);
    // Offsets is a number here, which empties the list but does not cost the row.
    EXPECT_TRUE(cat->offsets.empty());
    EXPECT_FLOAT_EQ(cat->Duration, 1.0f);

    hom::CursorFXData cursors;
    EXPECT_EQ(log.Count("Duplicate named set entry: "), 2) << "LIGHT and MAGIC";
    const hom::CursorFXInfo* magic = cursors.Find("magic");
    ASSERT_NE(magic, nullptr);
    EXPECT_EQ(magic->IdlePart, "glow");
    // A count in brackets is cut from the name: sparks[3] becomes sparks with 3.
    EXPECT_EQ(magic->MouseDownPart, "sparks");
    EXPECT_EQ(magic->mouseDownCount, 3);
    // With nothing between the brackets there is no count to cut off, so the name stays whole,
    // brackets included.
    EXPECT_EQ(magic->MouseUpPart, "sparks[]");
    EXPECT_EQ(magic->mouseUpCount, 0);
    EXPECT_EQ(magic->BeginPart, "[4]") << "a '[' at the start opens no count";
    EXPECT_EQ(magic->beginCount, 0);
    // Here something stands between the brackets, so they are cut off, but x is no number and the
    // count is 0.
    EXPECT_EQ(magic->EndPart, "end");
    EXPECT_EQ(magic->endCount, 0);
    EXPECT_EQ(cursors.Find("plain")->mouseDownCount, 0);
}

} // namespace
