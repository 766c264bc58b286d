// The item and item-state tables through the common reading rules: defaults,
// Lua types, duplicates, positions, list splitting and the shared words.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/table_enums.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using Strings = std::vector<std::string>;

// These tests feed Lua text to the item and item-state tables and check what ends up in the
// records. Values of the wrong Lua type take the field's default, names are compared without
// regard to case, and list fields are split into parts while loading. Each table reads its text on
// construction, so the text, and a log capture where one is used, must come first. The last test
// covers the shared word and number parsers, which need no script at all.
constexpr const char* kItems = R"(
Items = {
  { Name = "Bare" },
  { Name = "Door", IsVisible = 1, IsActive = 0, IsInventory = "true", Description = 5, MaxQuantity = "3",
    ConstrainTolerance = 0.1, IconType = "Video", Cursor = { "x" } },
  { Name = "door", IsVisible = false, Description = "second" },
  "not a record",
  { Name = "", Description = "dropped" },
  { Name = "Hammer", Group = "tools", MetaData = "metal|small", ConstrainTolerance = 3, IconType = "BIPED",
    Connections = " a , b,,c ", Version = "ce;se.demo|x", Chapter = "ch1, ch2", RoomTags = "", Priority = 2,
    Properties = "sync[on]", IconOffsetX = 0.5, CursorInvNo = "nope" },
  { Name = "Rope", Group = "tools rope" },
  { Name = "Ink", MetaData = "liquid" },
  { Name = "Odd", IsVisible = 0.5, IsActive = -0.25, ConstrainTolerance = 0/0 },
  x = 5,
}
)";

// The source is a member, so it exists before a test body runs and outlives every table built
// there. Each test gets its own empty one.
class ItemTablesTest : public ::testing::Test {
protected:
    testkit::MemoryScriptSource files;
};

TEST_F(ItemTablesTest, RecordsTakeTheirDefaultsAndTheFirstOfANameWins)
{
    files.Put(hom::ItemData::kFile, kItems);
    testkit::LogCapture log;
    hom::ItemData items;

    EXPECT_EQ(log.Count("Duplicate named set entry: door", util::MSG_BADDATA), 1) << log.All();
    // Bare, Door, Hammer, Rope, Ink and Odd remain. The second door, the plain string, the empty
    // name and the keyed x = 5 make no record.
    EXPECT_EQ(items.Records().Count(), 6u) << "the empty name is dropped silently";

    const hom::ItemInfo* bare = items.Find("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->isVisible || bare->isActive || bare->isInventory);
    EXPECT_EQ(bare->maxQuantity, 1);
    EXPECT_EQ(bare->reuseQuantity, 1);
    EXPECT_EQ(bare->priority, -1);
    EXPECT_EQ(bare->constrainTolerance, 1.0f);
    EXPECT_EQ(bare->iconKind, hom::ItemInfo::kIconPlain);
    EXPECT_TRUE(bare->groups.empty());

    const hom::ItemInfo* door = items.Find("DOOR");
    ASSERT_NE(door, nullptr);
    // Lookup ignores case, but the record keeps the spelling of the row that came first.
    EXPECT_EQ(door->name, "Door");
    EXPECT_TRUE(door->isVisible) << "1 reads as true";
    EXPECT_FALSE(door->isActive) << "0 reads as false";
    EXPECT_FALSE(door->isInventory) << "the text \"true\" takes the default";
    EXPECT_EQ(door->description, "") << "a number is not read as a string";
    EXPECT_EQ(door->maxQuantity, 1) << "a string is not read as a number";
    // A Lua table in place of a string also gives the default.
    EXPECT_EQ(door->cursor, "");
    // 0.1 is raised to the lower bound of 0.25. The upper bound is 1, to which Hammer's 3 is
    // lowered in the next test.
    EXPECT_EQ(door->constrainTolerance, 0.25f);
    EXPECT_EQ(door->iconKind, hom::ItemInfo::kIconVideo);

    const hom::ItemInfo* odd = items.Find("Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(odd->isVisible) << "0.5 is a number other than 0";
    EXPECT_TRUE(odd->isActive) << "so is -0.25";
    // 0/0 is NaN in Lua. Every ordered comparison with NaN is false, so limiting the range by
    // comparisons alone could let it through.
    EXPECT_EQ(odd->constrainTolerance, 1.0f) << "NaN takes the default";
}

TEST_F(ItemTablesTest, ListFieldsSplitAtTheirDelimiters)
{
    files.Put(hom::ItemData::kFile, kItems);
    hom::ItemData items;
    const hom::ItemInfo* hammer = items.Find("Hammer");
    ASSERT_NE(hammer, nullptr);
    const struct {
        const char* field;
        // Held by value, so each row has its own copy of the list it compares.
        Strings actual;
        Strings expected;
    } cases[] = {
        {"Group and MetaData", hammer->groups, {"tools", "metal", "small"}},
        {"Group of two words", items.Find("Rope")->groups, {"tools", "rope"}},
        {"MetaData alone", items.Find("Ink")->groups, {"liquid"}},
        {"Connections", hammer->connectionList, {"a", "b", "c"}},
        {"Version", hammer->versionList, {"ce", "se", "demo", "x"}},
        {"Chapter", hammer->chapterList, {"ch1", "ch2"}},
        {"RoomTags", hammer->roomTagList, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.field;
    // The group came from MetaData, so membership does not depend on which of the two fields named
    // it.
    EXPECT_TRUE(hammer->InGroup("METAL"));
    EXPECT_FALSE(hammer->InGroup("wood"));
    EXPECT_EQ(hammer->constrainTolerance, 1.0f);
    EXPECT_EQ(hammer->iconKind, hom::ItemInfo::kIconBiped);
    EXPECT_EQ(hammer->priority, 2);
    // Properties stays as written, brackets included, and is not split.
    EXPECT_EQ(hammer->properties, "sync[on]");
    EXPECT_EQ(hammer->iconOffsetX, 0.5f);
    EXPECT_EQ(hammer->cursorInvNo, "nope");
}

TEST_F(ItemTablesTest, OnlyPositionsUpToTheEntryCountAreRead)
{
    // Two records at 1 and 3 count two entries: the one at 3 is never read.
    files.Put(hom::ItemData::kFile, "Items = { { Name = 'One' }, nil, { Name = 'Three' } }");
    // Positions 1 and 2 are visited, and the nil at 2 is passed over without ending the load.
    hom::ItemData gap;
    EXPECT_NE(gap.Find("One"), nullptr);
    EXPECT_EQ(gap.Find("Three"), nullptr);
}

TEST_F(ItemTablesTest, AMissingOrBrokenFileGivesAnEmptyTable)
{
    // A script that cannot be loaded or run is logged, while one that runs but leaves no Items
    // table is silently empty. The last script never ends by itself, so the load has to be cut
    // off, and the record it had already assigned is discarded too.
    const struct {
        const char* text;
        bool logged;
    } cases[] = {{nullptr, true}, {"Items = {", true}, {"Items = 5", false}, {"Other = { { Name = 'a' } }", false},
                 {"Items = { { Name = 'a' } } while true do end", true}};
    for (const auto& c : cases) {
        // A new source for each row keeps the text of one case from reaching the next. The missing
        // file is simply one that was never put.
        testkit::MemoryScriptSource source;
        if (c.text)
            source.Put(hom::ItemData::kFile, c.text);
        testkit::LogCapture log;
        hom::ItemData items;
        EXPECT_EQ(items.Records().Count(), 0u) << (c.text ? c.text : "missing");
        EXPECT_EQ(items.Find("a"), nullptr);
        EXPECT_EQ(log.Contains("Unable to load Script from infos/items.lua!", util::MSG_ERROR), c.logged) << log.All();
    }
}

TEST_F(ItemTablesTest, ItemStates)
{
    files.Put(hom::ItemStateData::kFile, R"(
ItemStates = {
  { Name = "open", Keywords = "k1:open, k2, a:b:c ,k3 : shut" , Children = "lid, hinge", ChildRotation = "lid[90]",
    Rotation = 45, Duration = 2, IsCorrect = true, CorrectVolume = 3 },
  { Name = "closed", ChildRotation = "ignored" },
}
)");
    testkit::LogCapture log;
    // Built after the capture, as malformed keyword pairs are reported during loading.
    hom::ItemStateData states;
    const hom::ItemStateInfo* open = states.Find("OPEN");
    ASSERT_NE(open, nullptr);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Keywords is split at commas first, then each part at its colon, with blanks trimmed. Exactly
    // two pieces are needed, so "k2" with one and "a:b:c" with three are reported and skipped
    // while the pairs around them are kept.
    EXPECT_EQ(open->keywordStates, (Pairs{{"k1", "open"}, {"k3", "shut"}}));
    EXPECT_TRUE(log.Contains("Invalid keyword-state set 'k2' for ItemStateInfo open !!", util::MSG_BADDATA)) << log.All();
    EXPECT_TRUE(log.Contains("Invalid keyword-state set 'a:b:c' for ItemStateInfo open !!")) << log.All();
    EXPECT_EQ(open->childList, (Strings{"lid", "hinge"}));
    EXPECT_EQ(open->childRotation, "lid[90]");
    EXPECT_EQ(open->rotation, 45);
    // A marker instead of 0 lets users of the record tell an offset that was not given from one
    // given as 0.
    EXPECT_EQ(open->offsetX, hom::ItemStateInfo::kMissing);
    EXPECT_EQ(open->duration, 2.0f);
    EXPECT_TRUE(open->isCorrect);
    EXPECT_EQ(open->correctVolume, 3);

    const hom::ItemStateInfo* closed = states.Find("closed");
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->rotation, hom::ItemStateInfo::kMissing);
    // A state without a Duration takes half a second's worth of the field's unit, 0.5, rather than
    // 0.
    EXPECT_EQ(closed->duration, 0.5f);
    EXPECT_EQ(closed->childRotation, "") << "read only with children";
}

TEST(TableWordsTest, SharedEnumerations)
{
    EXPECT_EQ(hom::ParseSoundPlayKind("LOOP"), 1);
    EXPECT_EQ(hom::ParseSoundPlayKind("set"), 4);
    EXPECT_EQ(hom::ParseSoundPlayKind(""), 0);
    // The whole word has to match, so a known word with a letter added counts as unknown and gives
    // 0.
    EXPECT_EQ(hom::ParseSoundPlayKind("loops"), 0);
    EXPECT_EQ(hom::ParseTargetKind("Room"), 2);
    EXPECT_EQ(hom::ParseTargetKind("event"), 6);
    EXPECT_EQ(hom::ParseTargetKind("door"), 0);
    EXPECT_EQ(hom::TargetKindToString(3), "minigame");
    // Numbers outside the known kinds fall back to "item", in line with the parser above, which
    // gives 0 for an unknown word.
    EXPECT_EQ(hom::TargetKindToString(7), "item");
    EXPECT_EQ(hom::TargetKindToString(-1), "item");
    EXPECT_EQ(hom::ItemEventToString(0), "OnPickup");
    EXPECT_EQ(hom::ItemEventToString(10), "OnDeactivate");
    EXPECT_EQ(hom::ItemEventToString(18), "ActiveLoop");
    // 18 is the last event. Unlike target kinds, numbers beyond either end give a word of their
    // own, so they cannot be mistaken for event 0.
    EXPECT_EQ(hom::ItemEventToString(19), "invalid");
    EXPECT_EQ(hom::ItemEventToString(-1), "invalid");
    // The default applies to empty text only. Other text is read as far as it is numeric, so
    // "12abc" gives 12 and "abc" gives 0, not 7.
    EXPECT_EQ(hom::ToIntOrDefault("", 7), 7);
    EXPECT_EQ(hom::ToIntOrDefault("12abc", 7), 12);
    EXPECT_EQ(hom::ToIntOrDefault("abc", 7), 0);
    EXPECT_EQ(hom::ToFloatOrDefault("", 1.5f), 1.5f);
    EXPECT_EQ(hom::ToFloatOrDefault("0.25x", 1.5f), 0.25f);
}

} // namespace
