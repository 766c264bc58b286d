// Interaction variants of items and their keyword conditions, interactive
// scenes with their options, and layout item links keyed by layout and room.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "hom/tables/items/interactive_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// These tests build three tables from in-memory Lua text and check how rows sharing a name are
// folded into one record. Interactive items gather variants, from which a kind and a keyword test
// select one. Scenes gather options, and layout links gather nodes under a layout and room pair.
// The tables read their text when constructed, so the script source has to be filled before them.
TEST(InteractiveTablesTest, ActiveVariantFollowsKindAndKeywords)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::InteractiveItemData::kFile, R"(
InteractiveItems = {
  { Name = "box", Type = "use", Icon = "i1", Action = "a1", UnlockKeyword = "open", DoneKeyword = "used" },
  { Name = "Box", Type = "look", Icon = "i2", Minigame = "m2" },
  { Icon = "orphan" },
  7,
  { Name = "box", Type = "use", Icon = "i3", DoneKeyword = "used3" },
})");
    hom::InteractiveItemData items;
    ASSERT_NE(items.Find("BOX"), nullptr);
    // "box" and "Box" are one name, so the three named rows become variants of one record. The
    // nameless row and the bare 7 add none.
    EXPECT_EQ(items.Find("box")->variants.size(), 3u);
    EXPECT_EQ(items.Records().Count(), 1u);
    EXPECT_EQ(items.GetActiveVariant("nothing", "", nullptr), nullptr);

    // No save store: the conditions are not asked.
    EXPECT_EQ(items.GetActiveVariant("box", "", nullptr)->icon, "i1");
    EXPECT_EQ(items.GetActiveVariant("box", "LOOK", nullptr)->minigame, "m2");

    // The test function captures this set by reference, so assigning it in the loop changes what
    // the next lookup sees.
    std::set<std::string> held;
    const hom::KeywordTest keywords = [&](const std::string& k) { return held.count(k) != 0; };
    // A variant is available when its UnlockKeyword, if given, is held and its DoneKeyword, if
    // given, is not. The first available one of the wanted kind wins, and an empty kind admits
    // them all. With "open" and "used" held, i1 is done and i3 takes over until "used3" is held as
    // well.
    const struct {
        std::set<std::string> keywords;
        const char* kind;
        const char* icon; // null: no variant
    } cases[] = {
        {{}, "", "i2"},               // box not open: the look variant is free
        {{}, "use", "i3"},            // the first use variant is locked
        {{"open"}, "use", "i1"},
        {{"open", "used"}, "use", "i3"},
        {{"open", "used", "used3"}, "use", nullptr},
        {{"open"}, "talk", nullptr},
    };
    for (const auto& c : cases) {
        held = c.keywords;
        const hom::InteractiveItemVariant* variant = items.GetActiveVariant("box", c.kind, &keywords);
        // A null on either side becomes "(none)", so a missing variant compares as text instead of
        // being dereferenced.
        EXPECT_EQ(variant ? variant->icon : "(none)", c.icon ? c.icon : "(none)") << c.kind;
    }
}

TEST(InteractiveTablesTest, SceneLevelKeysComeFromTheFirstEntry)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::InteractiveSceneData::kFile, R"(
InteractiveScenes = {
  { Name = "talk", Panel = "p1", Text = "t", WhiteList = "a, b|c", ClickThru = 1, Voice = "hello[volume[0.5],loop]",
    Option = "o1", Action = "act", Next = "next1, next2[x,y] ;; ", HiddenOption = true },
  { Name = "TALK", Panel = "p2", Option = "o2", Condition = "k", OptionItem = 3 },
  { Panel = "lost" },
})");
    hom::InteractiveSceneData scenes;
    const hom::InteractiveSceneInfo* scene = scenes.Find("talk");
    ASSERT_NE(scene, nullptr);
    // The "TALK" row is the same scene, but its Panel does not replace the first one. It only
    // contributes an option.
    EXPECT_EQ(scene->panel, "p1");
    EXPECT_EQ(scene->text, "t");
    // Both the comma and the bar separate names, and blanks around them are trimmed.
    EXPECT_EQ(scene->whiteList, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(scene->blackList.empty());
    EXPECT_TRUE(scene->clickThru);
    EXPECT_FALSE(scene->blockNavigation);
    // The name ends at the first bracket. What is inside becomes parameters: volume carries its
    // value in a nested bracket, and loop is a flag that is set by being present.
    EXPECT_EQ(scene->voice, "hello");
    EXPECT_FLOAT_EQ(scene->voiceParams.GetFloat("volume", 0.0f), 0.5f);
    EXPECT_TRUE(scene->voiceParams.GetFlag("loop", false));
    ASSERT_EQ(scene->options.size(), 2u);
    const hom::InteractiveSceneOption& first = scene->options[0];
    EXPECT_EQ(first.option, "o1");
    EXPECT_EQ(first.action, "act");
    EXPECT_TRUE(first.hiddenOption);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Commas and semicolons separate targets only outside brackets, and the empty pieces around
    // ";;" are dropped. Each pair holds a name and its bracket text.
    EXPECT_EQ(first.next, (Pairs{{"next1", ""}, {"next2", "x,y"}})) << "a bracket keeps its comma";
    const hom::InteractiveSceneOption& second = scene->options[1];
    EXPECT_EQ(second.condition, "k");
    EXPECT_EQ(second.optionItem, "") << "a number is no string";
    EXPECT_FALSE(second.hiddenOption);
    EXPECT_TRUE(second.next.empty());
}

TEST(InteractiveTablesTest, LayoutLinksKeyLayoutAndRoomApart)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::LayoutItemLinkData::kFile, R"(
LayoutItemLinks = {
  { Name = "a", Room = "bc", Item = "key", Type = 3, UIDFrom = 5 },
  { Name = "ab", Room = "c", Item = "cup", UIDFrom = 1, UIDTo = 4 },
  { Name = "A", Room = "BC", Item = "KEY", UIDFrom = 9 },
  { Name = "a", Room = "bc", Type = 2 },
  { Name = "a", Item = "roomless" },
  { Name = "a", Room = "bc", Item = "jar", Type = "3" },
})");
    // The capture has to start before the table is built, since messages about rows are logged
    // while it loads.
    testkit::LogCapture log;
    hom::LayoutItemLinkData links;
    EXPECT_EQ(log.Count("Duplicate"), 0);
    // Simply joining layout and room would give "abc" for both and merge them. The row without a
    // Room makes no record.
    EXPECT_EQ(links.Records().Count(), 2u) << "a + bc and ab + c are two records";
    const hom::LayoutItemLinkInfo* abc = links.Find("a", "bc");
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(abc->layout, "a");
    EXPECT_EQ(abc->room, "bc");
    ASSERT_EQ(abc->nodes.size(), 3u) << "a node without an item is dropped";
    EXPECT_EQ(abc->nodes[0]->type, 2);
    EXPECT_EQ(abc->nodes[0]->uidFrom, 5);
    // Without UIDTo the range ends where it starts, so 5 alone is covered.
    EXPECT_EQ(abc->nodes[0]->uidTo, 5);
    EXPECT_EQ(abc->nodes[1]->uidFrom, 9);
    EXPECT_EQ(abc->nodes[2]->type, -1) << "a string Type reads as the default";
    // The index points at the node held by the list, not at a copy, and the later "KEY" node does
    // not displace it.
    EXPECT_EQ(abc->nodesByItem.Find("key"), abc->nodes[0].get()) << "the first node of an item is found by it";
    const hom::LayoutItemLinkInfo* ab = links.Find("AB", "c");
    ASSERT_NE(ab, nullptr);
    ASSERT_EQ(ab->nodes.size(), 1u);
    EXPECT_EQ(ab->nodes[0]->uidTo, 4);
    // The joined text is no key of its own, so it cannot be used to reach either record.
    EXPECT_EQ(links.Find("abc", ""), nullptr);
}

} // namespace
