// Combinations with their index by item, recipes, combo item animations
// and item animations.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/recipe_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// Turns an index entry into texts such as "key+lock", in the order the index holds them, so a
// whole list can be compared at once. A null entry gives an empty list, and an item without
// combinations then shows up as a failed comparison instead of a crash.
std::vector<std::string> Pairs(const hom::CombosByItem* index)
{
    std::vector<std::string> pairs;
    if (index)
        for (const hom::CombinationInfo* combo : index->combos)
            pairs.push_back(combo->ItemA + "+" + combo->ItemB);
    return pairs;
}

// A combination is stored once, under its items in the order of the row, so key on lock and lock
// on key are two records. The index by item lists a combination under both of its items, which is
// how it can be found from either side.
TEST(CombinationTablesTest, PairsAreKeptOneWayAndIndexedByBothItems)
{
    testkit::MemoryScriptSource files;
    // Six rows, of which three survive: KEY with LOCK repeats the first pair, one row has no
    // ItemB, and one has an empty ItemA.
    files.Put(hom::CombinationData::kFile, R"(
Combinations = {
  { ItemA = "key", ItemB = "lock", Result = "open_lock", Prerequisite = "has_oil", Action = "unlock",
    DeleteA = true, KeepResultOnCursor = 1, OneWay = true, Cursor = 4 },
  { ItemA = "lock", ItemB = "key", IsWrong = true, DisableFailMsg = true },
  { ItemA = "KEY", ItemB = "LOCK", Result = "again" },
  { ItemA = "key", Result = "lost" },
  { ItemA = "", ItemB = "lock" },
  { ItemA = "mirror", ItemB = "Mirror", Journal = "j1" },
})");
    testkit::LogCapture log;
    hom::CombinationData combos;
    // The message shows the pair in capitals, joined by an underscore. That is only how it is
    // printed; names that contain underscores are kept apart, as a later test shows.
    EXPECT_EQ(log.Count("Duplicate named set entry: KEY_LOCK", util::MSG_BADDATA), 1) << log.All();
    EXPECT_EQ(log.Count("Duplicate"), 1) << "a pair missing an item is dropped silently";
    EXPECT_EQ(combos.Records().Count(), 3u);

    const hom::CombinationInfo* keyLock = combos.Find("Key", "lock");
    ASSERT_NE(keyLock, nullptr);
    EXPECT_EQ(keyLock->Result, "open_lock");
    EXPECT_EQ(keyLock->Prerequisite, "has_oil");
    EXPECT_EQ(keyLock->Action, "unlock");
    // The row says Cursor = 4, and the number is not turned into the text "4".
    EXPECT_EQ(keyLock->Cursor, "") << "a number is no string";
    EXPECT_TRUE(keyLock->DeleteA);
    EXPECT_FALSE(keyLock->DeleteB);
    EXPECT_TRUE(keyLock->KeepResultOnCursor);
    EXPECT_TRUE(keyLock->OneWay);
    EXPECT_FALSE(keyLock->IsWrong);
    const hom::CombinationInfo* lockKey = combos.Find("lock", "key");
    ASSERT_NE(lockKey, nullptr);
    // Same two items in the other order, but a record of its own with its own flags.
    EXPECT_NE(lockKey, keyLock);
    EXPECT_TRUE(lockKey->IsWrong);
    EXPECT_TRUE(lockKey->DisableFailMsg);
    // Both items are known, yet no row pairs them.
    EXPECT_EQ(combos.Find("key", "mirror"), nullptr);

    // Either item lists both records in the order of the script. The refused KEY and LOCK row must
    // not show up here as a third.
    EXPECT_EQ(Pairs(combos.FindCombos("KEY")), (std::vector<std::string>{"key+lock", "lock+key"}));
    EXPECT_EQ(Pairs(combos.FindCombos("lock")), (std::vector<std::string>{"key+lock", "lock+key"}));
    EXPECT_EQ(Pairs(combos.FindCombos("mirror")), (std::vector<std::string>{"mirror+Mirror", "mirror+Mirror"}))
        << "an item paired with itself is listed twice";
    // An item that no combination uses has no index entry at all, hence null and not an empty
    // list.
    EXPECT_EQ(combos.FindCombos("rope"), nullptr);
    // key, lock and mirror. Spellings that differ in case share one entry.
    EXPECT_EQ(combos.ByItem().Count(), 3u);
    // Gives the other item of the pair whichever side is asked for, ignoring case.
    EXPECT_EQ(keyLock->PartnerOf("KEY"), "lock");
    EXPECT_EQ(keyLock->PartnerOf("lock"), "key");
}

// FindEitherWay looks for the pair as used, and a row written the other way round counts too
// unless it is marked OneWay. The rows cover a one-way pair, an open pair, and a pair with a row
// for each direction.
TEST(CombinationTablesTest, AReversedPairCountsUnlessItIsOneWay)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::CombinationData::kFile, R"(
Combinations = {
  { ItemA = "key", ItemB = "lock", Result = "open", OneWay = true },
  { ItemA = "oil", ItemB = "lamp", Result = "lit" },
  { ItemA = "lamp", ItemB = "wick", Result = "ready", OneWay = true },
  { ItemA = "wick", ItemB = "lamp", Result = "back" },
})");
    const hom::CombinationData combos;
    struct Case {
        const char* used;
        const char* target;
        const char* result; // null: no row
    };
    // Lamp on oil finds the oil and lamp row reversed, but lock on key finds nothing because that
    // row is one-way. wick on lamp gets "back" from its own row, while lamp on wick still gets
    // "ready".
    const Case cases[] = {
        {"KEY", "lock", "open"}, {"lock", "key", nullptr}, {"oil", "lamp", "lit"}, {"Lamp", "oil", "lit"},
        {"lamp", "wick", "ready"}, {"wick", "lamp", "back"}, {"key", "oil", nullptr},
    };
    for (const Case& c : cases) {
        const hom::CombinationInfo* row = combos.FindEitherWay(c.used, c.target);
        // The null case is split off because a string cannot be compared with a null pointer. The
        // assertion before the comparison stops the test if a row is missing, so the pointer is
        // not followed.
        if (c.result) {
            ASSERT_NE(row, nullptr) << c.used << " on " << c.target;
            EXPECT_EQ(row->Result, c.result) << c.used << " on " << c.target;
        } else {
            EXPECT_EQ(row, nullptr) << c.used << " on " << c.target;
        }
    }
}

// Joined by an underscore, oil_lamp with wick and oil with lamp_wick would both read
// oil_lamp_wick, and one would be lost as a duplicate. The test proves that the lookup keeps such
// pairs apart.
TEST(CombinationTablesTest, NamesJoinedByTheSeparatorStayApart)
{
    testkit::MemoryScriptSource files;
    // In the raw string the backslash reaches Lua unchanged, and Lua reads \31 as a decimal code,
    // the ASCII unit separator. A name containing that character is refused.
    files.Put(hom::CombinationData::kFile, R"(
Combinations = {
  { ItemA = "oil_lamp", ItemB = "wick", Result = "lamp" },
  { ItemA = "oil", ItemB = "lamp_wick", Result = "oily_wick" },
  { ItemA = "bad\31name", ItemB = "wick", Result = "never" },
})");
    testkit::LogCapture log;
    hom::CombinationData combos;
    EXPECT_EQ(log.Count("Duplicate"), 0) << log.All();
    // Refused with one bad data line, so two records remain below.
    EXPECT_EQ(log.Count("unit separator", util::MSG_BADDATA), 1);
    ASSERT_NE(combos.Find("oil_lamp", "wick"), nullptr);
    EXPECT_EQ(combos.Find("oil_lamp", "wick")->Result, "lamp");
    ASSERT_NE(combos.Find("oil", "lamp_wick"), nullptr);
    EXPECT_EQ(combos.Find("oil", "lamp_wick")->Result, "oily_wick");
    EXPECT_EQ(combos.Records().Count(), 2u);
    // The refused row also names wick as its ItemB, so its absence shows that it never reached the
    // index. lamp_wick is another item and is not listed either.
    EXPECT_EQ(Pairs(combos.FindCombos("wick")), (std::vector<std::string>{"oil_lamp+wick"}));
}

// Recipes of one name are alternatives kept in order. Each one flattens Item1 to Item5 into a
// single list of ingredients, and a key may itself hold several names.
TEST(CombinationTablesTest, RecipesGroupByNameAndListTheirIngredients)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::RecipeData::kFile, R"(
Recipe = {
  { Name = "tea", Result = "cup_of_tea", ResultAction = "pour", CompleteKeyword = "tea_done", ExactMatch = true,
    Item1 = " leaves , Water ", Item2 = "cup", Item6 = "sugar" },
  { Name = "TEA", Result = "cold_tea", Item1 = "", Item2 = "cup" },
  { Name = "soup", Item1 = "pot;bowl:spoon", Item2 = "salt", Item3 = "pepper", Item4 = "herb", Item5 = "leek" },
  { Result = "nameless", Item1 = "x" },
})");
    hom::RecipeData recipes;
    // "tea" and "TEA" share a record and soup is the second; the row without a Name adds none.
    EXPECT_EQ(recipes.Records().Count(), 2u);
    const hom::RecipeInfo* tea = recipes.Find("Tea");
    ASSERT_NE(tea, nullptr);
    ASSERT_EQ(tea->recipes.size(), 2u);
    const hom::Recipe& first = tea->recipes[0];
    EXPECT_EQ(first.Result, "cup_of_tea");
    EXPECT_EQ(first.ResultAction, "pour");
    EXPECT_EQ(first.CompleteKeyword, "tea_done");
    EXPECT_TRUE(first.ExactMatch);
    // Item1 splits at the comma into two names with the spaces trimmed, and Item2 adds the third.
    EXPECT_EQ(first.ingredients, (std::vector<std::string>{"leaves", "Water", "cup"})) << "Item6 is never read";
    EXPECT_EQ(first.ingredientCount, 3);
    ASSERT_EQ(first.ingredientHashes.size(), 3u);
    // Hashes run parallel to the ingredients, so index 1 belongs to "Water". The match with
    // "WATER" shows that case does not count.
    EXPECT_EQ(first.ingredientHashes[1], num::HashString("WATER", true));
    // Reading stops at the first empty key, so the "cup" in Item2 is not picked up.
    EXPECT_TRUE(tea->recipes[1].ingredients.empty()) << "an empty Item1 ends the ingredients";
    EXPECT_EQ(tea->recipes[1].ingredientCount, 0);
    EXPECT_FALSE(tea->recipes[1].ExactMatch);
    // Item1 holds three names, split at ';' and ':', and Item2 to Item5 add one each: 3 + 4 = 7.
    EXPECT_EQ(recipes.Find("soup")->recipes[0].ingredientCount, 7);
}

// An entry decides by lists whether it accepts an item. A white list admits the names on it, a
// black list keeps names out, and with AllowGroups the groups of the item's record count like its
// name.
TEST(CombinationTablesTest, ComboItemAnimationsAcceptByListsAndGroups)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ComboItemAnimData::kFile, R"(
ComboItemAnims = {
  { Name = "fly", ItemAnim = "any" },
  { Name = "fly", ItemAnim = "keys", WhiteList = "key", SkipFlag = 2 },
  { Name = "fly", ItemAnim = "key_group", WhiteList = "key", AllowGroups = true },
  { Name = "fly", ItemAnim = "not_tools", BlackList = "tools|coin", AllowGroups = 1 },
  { Name = "fly", ItemAnim = "both", WhiteList = "coin", BlackList = "coin; rope" },
  { Name = "fly" },
  { ItemAnim = "nameless" },
})");
    hom::ComboItemAnimData anims;
    const hom::ComboItemAnimSet* fly = anims.Find("FLY");
    ASSERT_NE(fly, nullptr);
    // Seven rows are given. One has no ItemAnim and one has no Name, so five stay, and their order
    // sets the entry numbers used in the cases below.
    ASSERT_EQ(fly->entries.size(), 5u) << "entries without a name or an animation are skipped";
    // -1 is the value when SkipFlag is left out.
    EXPECT_EQ(fly->entries[0].SkipFlag, -1);
    EXPECT_EQ(fly->entries[1].SkipFlag, 2);
    EXPECT_EQ(fly->entries[4].BlackList, (std::vector<std::string>{"coin", "rope"}));

    hom::ItemInfo hammer;
    hammer.name = "hammer";
    // The group is written in capitals and the white list says "key", so a match by group must
    // ignore case as well.
    hammer.groups = {"tools", "KEY"};
    struct Case {
        size_t entry;
        std::string item;
        // May be null for an item without a record; then only the name can match a list.
        const hom::ItemInfo* record;
        bool accepted;
    };
    // Entry 1 refuses the hammer because groups are not allowed there, and entry 2 accepts it
    // through its KEY group. Entry 3 has no white list, so rope passes while the hammer is held
    // back by its group. In entry 4 the coin is on both lists and the white list wins; the lamp is
    // on neither and is refused. An empty item name is refused even by entry 0, which has no
    // lists.
    const Case cases[] = {
        {0, "anything", nullptr, true}, {0, "", nullptr, false},     {1, "KEY", nullptr, true},
        {1, "hammer", &hammer, false},  {2, "hammer", &hammer, true}, {2, "rope", nullptr, false},
        {3, "hammer", &hammer, false},  {3, "Coin", nullptr, false},  {3, "rope", nullptr, true},
        {4, "coin", nullptr, true},     {4, "rope", nullptr, false},  {4, "lamp", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fly->entries[c.entry].Accepts(c.item, c.record), c.accepted)
            << fly->entries[c.entry].ItemAnim << " with " << c.item;
}

// One row leaves its keys out and the other sets them, so defaults and reading are told apart. The
// two Process flags default to true, unlike HoverMouse.
TEST(CombinationTablesTest, ItemAnimationDefaults)
{
    testkit::MemoryScriptSource files;
    // ProcessOnStart is turned off with a boolean and ProcessOnMove with the number 0, so both
    // spellings are covered.
    files.Put(hom::ItemAnimData::kFile, R"(
ItemAnim = {
  { Name = "plain" },
  { Name = "full", RandomMoveSpeed = 1.5, MoveToFoundSlotSpeed = 2, RotationSpeed = 0.25, HoverTime = 3,
    HoverMouse = true, DisableFacing = 1, ProcessOnStart = false, ProcessOnMove = 0 },
})");
    hom::ItemAnimData anims;
    const hom::ItemAnimInfo* plain = anims.Find("PLAIN");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->RandomMoveSpeed, 0.0f);
    EXPECT_EQ(plain->MoveToFoundSlotSpeed, 0.0f);
    EXPECT_EQ(plain->RotationSpeed, 0.0f);
    EXPECT_EQ(plain->HoverTime, 0.0f);
    EXPECT_FALSE(plain->HoverMouse);
    // On unless the row says otherwise, so a row with just a Name still has both flags set.
    EXPECT_TRUE(plain->ProcessOnStart);
    EXPECT_TRUE(plain->ProcessOnMove);
    const hom::ItemAnimInfo* full = anims.Find("full");
    ASSERT_NE(full, nullptr);
    EXPECT_FLOAT_EQ(full->RandomMoveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(full->MoveToFoundSlotSpeed, 2.0f);
    EXPECT_FLOAT_EQ(full->RotationSpeed, 0.25f);
    EXPECT_FLOAT_EQ(full->HoverTime, 3.0f);
    EXPECT_TRUE(full->HoverMouse);
    EXPECT_TRUE(full->DisableFacing);
    EXPECT_FALSE(full->ProcessOnStart);
    // In a Lua condition 0 would count as true, but for these flags the number 0 is read as false.
    EXPECT_FALSE(full->ProcessOnMove);
}

} // namespace
