// Sound records per thing and item event, numbered runs, keyword picks, the
// sound map and ambiences.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "hom/tables/presentation/sound_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// The sound tables are built from scripts in memory and then asked what they would play. An item
// record holds one list of variants per event, indexed by number: 0 and 2 are named here, while
// the checks also use 7 for OnHover and 14 for OnEnter. Pick chooses a variant by the keywords
// held, writes its play kind, and passes the sound through the sound map if one is given.
constexpr int32_t kOnPickup = 0;
constexpr int32_t kOnUse = 2;

// A record is found by name and kind together, with 0 for an item, 1 for a group and 2 for a room,
// so one name can stand for several things.
TEST(SoundTablesTest, EventListsAndPick)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ItemSoundData::kFile, R"(
Sounds = {
  { Name = "door", OnUse = " creak ", OnUse_Type = "LOOP", OnPickup = "kw1:a[loop], b , kw2:c" },
  { Name = "chest", OnUse = "kw:open", OnPickup = "x[sting]", OnHover = 5 },
  { Name = "tools", Type = "group", OnDrop = "clank" },
  { Name = "door", OnUse = "again" },
  { Name = "door", Type = "room", OnEnter = ":: , creak2[oops]" },
  { OnUse = "nameless" },
})");
    testkit::LogCapture log;
    hom::ItemSoundData sounds;
    // The key joins name and kind, so the second item row for door is a duplicate of door_item,
    // while the room row for door is not.
    EXPECT_EQ(log.Count("Duplicate named set entry: door_item"), 1);
    EXPECT_TRUE(sounds.HasGroupSounds());
    ASSERT_NE(sounds.Find("tools", 1), nullptr);
    EXPECT_EQ(sounds.Find("tools", 0), nullptr);
    ASSERT_NE(sounds.Find("door", 2), nullptr);

    const hom::ItemSoundInfo* door = sounds.Find("DOOR", 0);
    ASSERT_NE(door, nullptr);
    const hom::ItemSoundEventList& use = door->events[kOnUse];
    ASSERT_EQ(use.variants.size(), 1u);
    EXPECT_EQ(use.variants[0].sound, " creak ") << "a single plain sound is kept as written";
    // Loop is play kind 1, whether it comes from the OnUse_Type column, here in capitals, or from
    // [loop] behind a sound in a list.
    EXPECT_EQ(use.variants[0].playKind, 1);
    EXPECT_EQ(use.defaultIndex, 0);

    const hom::ItemSoundEventList& pickup = door->events[kOnPickup];
    ASSERT_EQ(pickup.variants.size(), 3u);
    // The pieces are a for kw1, b without a keyword, and c for kw2. The one without a keyword is
    // the default, at index 1.
    EXPECT_EQ(pickup.defaultIndex, 1);
    EXPECT_EQ(pickup.variants[0].keyword, "kw1");
    EXPECT_EQ(pickup.variants[0].playKind, 1);

    std::set<std::string> held;
    // The test looks into held by reference, so changing held between picks changes the answer
    // without making a new callback.
    const hom::KeywordTest keywords = [&](const std::string& k) { return held.count(k) != 0; };
    const struct {
        std::set<std::string> keywords;
        const char* sound;
        int32_t kind;
    } picks[] = {{{}, "b", 0}, {{"kw1"}, "a", 1}, {{"kw2"}, "c", 0}, {{"kw1", "kw2"}, "c", 0}};
    // With no keyword held the default b is picked. With both held the later piece c wins over a,
    // so the order in the file decides.
    for (const auto& p : picks) {
        held = p.keywords;
        // Starting from -1, which no pick here gives, shows that Pick has written the kind itself.
        int32_t kind = -1;
        EXPECT_EQ(pickup.Pick(kind, &keywords, nullptr), p.sound);
        EXPECT_EQ(kind, p.kind) << p.sound;
    }
    int32_t kind = -1;
    held = {"kw1", "kw2"};
    EXPECT_EQ(pickup.Pick(kind, nullptr, nullptr), "b") << "no save store: the default";

    const hom::ItemSoundInfo* chest = sounds.Find("chest", 0);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->events[kOnUse].defaultIndex, -1) << "a single keyword piece has no default";
    held.clear();
    kind = -1;
    EXPECT_EQ(chest->events[kOnUse].Pick(kind, &keywords, nullptr), "");
    // Nothing matched and there is no default, yet the kind is still set to 0 instead of being
    // left at -1.
    EXPECT_EQ(kind, 0);
    // The third play kind, sting, is 2.
    EXPECT_EQ(chest->events[kOnPickup].variants[0].playKind, 2);
    EXPECT_TRUE(chest->events[7].variants.empty()) << "a number is no sound list";
    EXPECT_EQ(chest->events[7].Pick(kind, &keywords, nullptr), "");

    const hom::ItemSoundEventList& enter = sounds.Find("door", 2)->events[14];
    ASSERT_EQ(enter.variants.size(), 1u) << "a piece of colons only names no sound";
    EXPECT_EQ(enter.variants[0].sound, "creak2");
    EXPECT_EQ(enter.variants[0].playKind, 0) << "an unknown play kind plays as instant";
}

// A row with FromIdx and ToIdx stands for one record per number, and Variation multiplies each of
// these by a second number.
TEST(SoundTablesTest, NumberedRuns)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ItemSoundData::kFile, R"(
Sounds = {
  { Name = "step", FromIdx = 1, ToIdx = 2, OnUse = "s1, s2" },
  { Name = "drip", FromIdx = 1, ToIdx = 1, Variation = 2, Type = "room", OnEnter = "d" },
  { Name = "odd", FromIdx = 3, ToIdx = 2, OnUse = "o" },
  { Name = "huge", FromIdx = 0, ToIdx = 2000000000, Variation = 3 },
})");
    testkit::LogCapture log;
    hom::ItemSoundData sounds;
    // These are the full keys with their numbers padded to three digits. drip has one index and
    // two variations, hence 001_001 and 001_002. The range of odd runs backwards from 3 to 2, so
    // it stays a single record without a number.
    for (const char* key : {"step001_item", "step002_item", "drip001_001_room", "drip001_002_room", "odd_item"})
        EXPECT_NE(sounds.Records().Find(key), nullptr) << key;
    // Once a row is spread over its numbers, the bare name is no longer a key.
    EXPECT_EQ(sounds.Find("step", 0), nullptr);
    const hom::ItemSoundInfo* a = sounds.Find("step001", 0);
    const hom::ItemSoundInfo* b = sounds.Find("step002", 0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name, "step001");
    ASSERT_EQ(b->events[kOnUse].variants.size(), 2u);
    // Each record of a run carries the whole event list, so s1 and s2 are variants in both and are
    // not shared out between the numbers.
    EXPECT_EQ(b->events[kOnUse].variants[1].sound, a->events[kOnUse].variants[1].sound);
    EXPECT_TRUE(log.Contains("huge")) << "a run past all reason is cut with a message";
    // Five records come from the first three rows. The run of two billion with three variations
    // each is cut to 333 indices, which makes 999 more.
    EXPECT_EQ(sounds.Records().Count(), 5u + 333u * 3u);
}

// Two tables are read here. The map is also used directly by Pick, with a list made by hand
// instead of one from a file.
TEST(SoundTablesTest, SoundMapAndAmbiences)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::SimpleSoundMapData::kFile, R"(
SimpleSoundmap = { { Name = "a", MapTo = "b" }, { Name = "c" }, { Name = "A", MapTo = "z" } })");
    files.Put(hom::AmbientData::kFile, R"(
AmbientSFX = {
  { Name = "woods", AmbientLoop = "wind", SFXSet = "owl; crow[a,b]", SFX_1 = "n1", SFX_2 = "n2", SFX_4 = "n4",
    FootstepC = 2, UpdateParent = 1 },
  { Name = "cave", SFX_1 = "" },
  { Name = "woods" },
})");
    testkit::LogCapture log;
    hom::SimpleSoundMapData map;
    // The second row for A is a duplicate, so the name still leads to b and not to z.
    EXPECT_EQ(map.Map("A"), "b");
    EXPECT_EQ(map.Map("c"), "c") << "an empty MapTo keeps the name";
    EXPECT_EQ(map.Map("other"), "other");
    EXPECT_EQ(map.Map(""), "");
    hom::ItemSoundEventList list;
    list.variants.push_back({"a", "", 3});
    list.defaultIndex = 0;
    int32_t kind = 0;
    // Without keywords the default variant a is taken, and the map then turns it into b. Only the
    // sound changes: the play kind 3 comes from the variant.
    EXPECT_EQ(list.Pick(kind, nullptr, &map), "b");
    EXPECT_EQ(kind, 3);

    hom::AmbientData ambiences;
    EXPECT_EQ(log.Count("Duplicate named set entry: "), 2) << "A of the map and the second woods";
    const hom::AmbientInfo* woods = ambiences.Find("woods");
    ASSERT_NE(woods, nullptr);
    // The pieces of SFXSet come first, then the numbered keys. The comma inside crow[a,b] does not
    // split it, and SFX_3 is missing, so n4 is not reached.
    EXPECT_EQ(woods->effects, (std::vector<std::string>{"owl", "crow[a,b]", "n1", "n2"}));
    EXPECT_EQ(woods->ambientLoop, "wind");
    EXPECT_EQ(woods->footstepC, 2);
    EXPECT_TRUE(woods->updateParent);
    const hom::AmbientInfo* cave = ambiences.Find("cave");
    ASSERT_NE(cave, nullptr);
    // An empty SFX_1 adds no effect, so the list does not hold a blank name that could be drawn.
    EXPECT_TRUE(cave->effects.empty());
    EXPECT_FLOAT_EQ(cave->intervalMin, 5.0f);
    EXPECT_FLOAT_EQ(cave->intervalMax, 10.0f);
    EXPECT_FLOAT_EQ(cave->footstepInterval, 0.0f);
}

} // namespace
