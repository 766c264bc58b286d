// Item lists (entries of one name form one list, numbered runs, matching),
// item groups with their count texts and inventory group filters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// These tests cover three tables read from in-memory Lua text: item lists, item groups and
// inventory group filters. List rows are gathered by name and numbered runs are expanded into
// entries while loading, whereas variants and groups are resolved only when an entry is matched.
// Group texts depend on a count, and filters judge the groups they are given. This helper reduces
// a list to its item names in order, so a whole expansion can be compared at once.
std::vector<std::string> Items(const hom::ItemListInfo* list)
{
    std::vector<std::string> names;
    for (const hom::ItemListEntry& entry : list->entries)
        names.push_back(entry.item);
    return names;
}

TEST(ItemListTablesTest, EntriesOfOneNameFormOneList)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ItemListData::kFile, R"(
ItemList = {
  { Name = "L1", Item = "key", CustomData = "c", RoundMin = 2, IsStatic = true },
  { Name = "L2", Item = "cup" },
  { Name = "l1", Item = "coin", FromIdx = 1, ToIdx = 3, AppData = "gold" },
  { Name = "L2", Item = "" },
  { Item = "orphan" },
  { Name = "L2", Item = "jar", FromIdx = 5, ToIdx = 2 },
})");
    // Started before the table is built, because duplicates would be reported during loading.
    testkit::LogCapture log;
    hom::ItemListData lists;
    EXPECT_EQ(log.Count("Duplicate"), 0) << "lists group their entries";
    const hom::ItemListInfo* l1 = lists.Find("L1");
    const hom::ItemListInfo* l2 = lists.Find("L2");
    ASSERT_NE(l1, nullptr);
    ASSERT_NE(l2, nullptr);
    // Numbers are padded to three digits, and both ends of the run 1..3 are included.
    EXPECT_EQ(Items(l1), (std::vector<std::string>{"key", "coin001", "coin002", "coin003"}));
    // The row with an empty Item adds nothing. The run from 5 to 2 is backwards, so "jar" is kept
    // as a single entry without a number.
    EXPECT_EQ(Items(l2), (std::vector<std::string>{"cup", "jar"}));
    // position counts within one list, ordinal across the whole file. key is 0, cup 1, the coins 2
    // to 4 and jar 5, so skipped rows use up no ordinal.
    const struct {
        const hom::ItemListEntry& entry;
        int32_t position, ordinal;
    } places[] = {{l1->entries[0], 0, 0}, {l2->entries[0], 0, 1}, {l1->entries[1], 1, 2},
                  {l1->entries[3], 3, 4}, {l2->entries[1], 1, 5}};
    for (const auto& p : places) {
        EXPECT_EQ(p.entry.position, p.position) << p.entry.item;
        EXPECT_EQ(p.entry.ordinal, p.ordinal) << p.entry.item;
    }
    EXPECT_EQ(l1->entries[0].customData, "c");
    EXPECT_EQ(l1->entries[0].roundMin, 2);
    EXPECT_EQ(l1->entries[0].roundMax, -1);
    EXPECT_TRUE(l1->entries[0].isStatic);
    EXPECT_EQ(l1->entries[2].appData, "gold") << "every numbered entry copies the fields";
    // This is coin002, yet it holds 1: the field keeps the start of the row's run, not the entry's
    // own number.
    EXPECT_EQ(l1->entries[2].fromIdx, 1);
}

TEST(ItemListTablesTest, ARunTooLongForItsNumbersIsCut)
{
    testkit::MemoryScriptSource files;
    // The three rows test a run far too long, a run ending at the largest 32-bit number, and a
    // variant count far too large.
    files.Put(hom::ItemListData::kFile,
              "ItemList = { { Name = 'L', Item = 'coin', FromIdx = 1, ToIdx = 100000000 },"
              " { Name = 'M', Item = 'top', FromIdx = 2147483646, ToIdx = 2147483647 },"
              " { Name = 'V', Item = 'gem', VariationC = 50000000, IsGroup = 0.5 } }");
    testkit::LogCapture log;
    hom::ItemListData lists;
    ASSERT_NE(lists.Find("L"), nullptr);
    EXPECT_EQ(lists.Find("L")->entries.size(), 1000u);
    // Three digits are a minimum width, so 1000 is written in full.
    EXPECT_EQ(lists.Find("L")->entries.back().item, "coin1000");
    EXPECT_TRUE(log.Contains("infos/itemlist.lua: the run of coin in list L is cut to 1000 items", util::MSG_BADDATA))
        << log.All();
    // A 32-bit counter that steps past the end before comparing would overflow here, so the loop
    // must stop at the last number itself.
    EXPECT_EQ(lists.Find("M")->entries.size(), 2u) << "a run up to the largest number ends";

    // So are the variants, which every match formats one by one.
    ASSERT_NE(lists.Find("V"), nullptr);
    const hom::ItemListEntry& gem = lists.Find("V")->entries.front();
    ASSERT_EQ(gem.variationC, 1000);
    EXPECT_TRUE(log.Contains("infos/itemlist.lua: the variants of gem in list V are cut to 1000", util::MSG_BADDATA))
        << log.All();
    // Variants are numbered from 1 up to and including the cut count, joined to the name by an
    // underscore.
    EXPECT_TRUE(gem.Matches("gem_1000", false));
    EXPECT_FALSE(gem.Matches("gem_1001", false));
    EXPECT_TRUE(gem.isGroup) << "a yes/no field of 0.5 is yes";
}

TEST(ItemListTablesTest, EntriesMatchNamesVariantsAndGroups)
{
    testkit::MemoryScriptSource files;
    // Group entries are matched through the item's record, so the table has to know that Hammer
    // belongs to tools.
    files.Put(hom::ItemData::kFile, "Items = { { Name = 'Hammer', Group = 'tools' }, { Name = 'Cup' } }");
    hom::ItemData items;
    hom::ItemListEntry gem;
    // With a variation count, only the numbered names match: gem_001 and gem_002, but not the bare
    // "gem".
    gem.item = "gem";
    gem.variationC = 2;
    hom::ItemListEntry plain;
    plain.item = "Key";
    hom::ItemListEntry tools;
    // Written in capitals to show that the group name is compared without regard to case.
    tools.item = "TOOLS";
    tools.isGroup = true;
    // A group entry matches the members of its group only while useGroups is on. With it off, the
    // last row compares "tools" as an ordinary item name. An empty name matches nothing, and a
    // name without a record is in no group.
    const struct {
        const hom::ItemListEntry& entry;
        const char* name;
        bool useGroups;
        bool matches;
    } cases[] = {
        {gem, "gem_001", true, true},    {gem, "GEM_002", true, true},     {gem, "gem", true, false},
        {gem, "gem_003", true, false},   {plain, "key", false, true},      {plain, "", false, false},
        {tools, "hammer", true, true},   {tools, "cup", true, false},      {tools, "nothing", true, false},
        {tools, "tools", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.entry.Matches(c.name, c.useGroups, items), c.matches) << c.entry.item << " " << c.name;
}

TEST(ItemListTablesTest, NumberedNamesFollowThePolicyObject)
{
    // Creating the object is enough to put its override in use. It has to exist before the list is
    // built, since the numbered names are formed while loading.
    struct Game : hom::HOMSysOpt {
        std::string FormatIndexedName(const std::string& base, int32_t a, int32_t b) override
        {
            return base + "#" + std::to_string(a) + "#" + std::to_string(b);
        }
    } game;
    testkit::MemoryScriptSource files;
    files.Put(hom::ItemListData::kFile, "ItemList = { { Name = 'L', Item = 'coin', FromIdx = 1, ToIdx = 2 } }");
    hom::ItemListData lists;
    // A run passes its number first and -1 as the second index.
    EXPECT_EQ(Items(lists.Find("L")), (std::vector<std::string>{"coin#1#-1", "coin#2#-1"}));
    hom::ItemListEntry gem;
    gem.item = "gem";
    gem.variationC = 1;
    // Variants do the reverse: -1 first and the variant number second, so an override can tell the
    // two uses apart.
    EXPECT_TRUE(gem.Matches("gem#-1#1", false));
}

TEST(ItemListTablesTest, GroupCountTexts)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ItemGroupData::kFile, R"(
Groups = {
  { Name = "coins", Description = "d", Singular = "%PARAM% coin", Plural = "%PARAM% coins", Zero = "no coins" },
  { Name = "gems", Plural = "%PARAM% gems", Zero = "zero gems" },
  { Name = "keys", Plural = "%PARAM% keys" },
  { Name = "bare" },
})");
    hom::ItemGroupData groups;
    // %PARAM% is replaced by the count. For a count of 1 without a Singular, gems shows its Zero
    // text, while keys, which has none, shows the caller's fallback or else the group's name. A
    // missing Plural also ends at the name, as bare shows.
    const struct {
        const char* group;
        int32_t count;
        const char* fallback;
        const char* text;
    } cases[] = {
        {"coins", 3, "", "3 coins"}, {"coins", 1, "", "1 coin"}, {"coins", 0, "", "no coins"},
        {"gems", 1, "", "zero gems"}, {"keys", 1, "Key", "Key"},  {"keys", 1, "", "keys"},
        {"bare", 5, "", "bare"},
    };
    for (const auto& c : cases) {
        const hom::ItemGroupInfo* group = groups.Find(c.group);
        ASSERT_NE(group, nullptr) << c.group;
        // The text is wide, so it is converted before being compared with the narrow literals.
        EXPECT_EQ(util::WideToUtf8(group->GetCountText(c.count, c.fallback)), c.text) << c.group << " " << c.count;
    }
}

TEST(ItemListTablesTest, InventoryGroupsFilterByGroups)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::InventoryGroupData::kFile, R"(
InventoryGroups = {
  { Name = "metal_tools", WhiteList = "tools; metal" },
  { Name = "no_junk", BlackList = "junk" },
  { Name = "all" },
})");
    hom::InventoryGroupData filters;
    using Groups = std::vector<std::string>;
    // woodTool shares only one of the two white-listed groups, so its refusal proves that all of
    // them are required. Case does not matter, as metalTool shows.
    const Groups metalTool{"Tools", "METAL"}, woodTool{"tools", "wood"}, junk{"junk"}, none;
    const struct {
        const char* filter;
        // A pointer keeps "no groups" apart from "no group list": the filter without lists accepts
        // the empty list but refuses null.
        const Groups* groups;
        bool accepts;
    } cases[] = {
        {"metal_tools", &metalTool, true}, {"metal_tools", &woodTool, false}, {"no_junk", &woodTool, true},
        {"no_junk", &junk, false},         {"all", &none, true},              {"all", nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filters.Find(c.filter)->Accepts(c.groups), c.accepts) << c.filter;
}

} // namespace
