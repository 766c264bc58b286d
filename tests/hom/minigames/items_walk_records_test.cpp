// The item-list walk of the puzzle kinds and the piece records they hand to
// their interfaces.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/items/ho_list_entry.h"
#include "hom/minigames/hom_minigame_items_walk.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/minigames/minigame_kit.h"

namespace {

// Apart from "plain", each entry sets one feature, so a name that appears or is absent points to a
// single rule. Their order matters too, since the walk reports names in list order.
constexpr const char* kLists = R"(
ItemList = {
  { Name = "mixed", Item = "plain" },
  { Name = "mixed", Item = "leaf", VariationC = 3 },
  { Name = "mixed", Item = "once", VariationC = 1 },
  { Name = "mixed", Item = "fruit", IsGroup = 1 },
  { Name = "mixed", Item = "far", IsExternal = 1 },
  { Name = "mixed", Item = "spare", HideIfUnused = 1 },
  { Name = "mixed", Item = "late", RoundMin = 2, RoundMax = 3 },
}
)";

// "rock" has no group, so it must stay out when "fruit" is expanded, even if it stands visibly in
// the room.
constexpr const char* kFruit = R"(
Items = {
  { Name = "apple", IsVisible = 1, IsActive = 1, Group = "fruit" },
  { Name = "pear", IsVisible = 1, IsActive = 1, Group = "fruit" },
  { Name = "rock", IsVisible = 1, IsActive = 1 },
}
)";

class WalkTest : public ::testing::Test {
protected:
    WalkTest()
    {
        homkit::ReadRows<hom::ItemData>(kFruit);
        homkit::ReadRows<hom::ItemListData>(kLists);
        minikit::LoadMinigames();
        minikit::RegisterKinds();
    }
    // Collects the reported names in order. The lambda captures nothing and gets the vector
    // through the untyped pointer, so the cast must name exactly the type of the object passed as
    // &names.
    std::vector<std::string> Walk(hom::HOMMinigameBase* minigame, int32_t flags)
    {
        std::vector<std::string> names;
        hom::ForEachMinigameItem(
            minigame, hom::ItemListData::Get().Find("mixed"),
            [](const std::string& name, const hom::ItemListEntry&, void* out) {
                static_cast<std::vector<std::string>*>(out)->push_back(name);
            },
            &names, flags);
        return names;
    }

    hom::HOMRoom room;
};

TEST_F(WalkTest, FlagsChooseTheEntriesAndVariantsGiveNumberedNames)
{
    // The names that pass without any flag, "late" aside. VariationC = 3 gives leaf_001 to
    // leaf_003, while VariationC = 1 keeps the bare name "once".
    const std::vector<std::string> plain{"plain", "leaf_001", "leaf_002", "leaf_003", "once"};
    // Appends at the end only, so it suits lists whose extra names come last. Where fruit, far or
    // spare appears, the list is written out because that name belongs before "late".
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> names = plain;
        names.insert(names.end(), extra.begin(), extra.end());
        return names;
    };
    EXPECT_EQ(Walk(nullptr, 0), with({"late"})) << "no minigame: every round passes";
    EXPECT_EQ(Walk(nullptr, hom::kWalkGroups), (std::vector<std::string>{"plain", "leaf_001", "leaf_002", "leaf_003",
                                                                          "once", "fruit", "late"}));
    EXPECT_EQ(Walk(nullptr, hom::kWalkExternals),
              (std::vector<std::string>{"plain", "leaf_001", "leaf_002", "leaf_003", "once", "far", "late"}));
    EXPECT_EQ(Walk(nullptr, hom::kWalkHideIfUnused),
              (std::vector<std::string>{"plain", "leaf_001", "leaf_002", "leaf_003", "once", "spare", "late"}));
    EXPECT_EQ(Walk(nullptr, hom::kWalkExpandGroups), with({"late"})) << "groups still need their own flag";
}

TEST_F(WalkTest, GroupsExpandIntoTheRoomsVisibleItemsAndRoundsFilter)
{
    itemkit::AddTestItem(room, "apple", 0, 0, 8, 8)->name = "apple";
    itemkit::AddTestItem(room, "rock", 0, 0, 8, 8)->name = "rock";
    // Pear belongs to the group but is hidden, and rock is visible but has no group. Only apple
    // meets both conditions, so each of the other two tests one of them.
    itemkit::AddTestItem(room, "pear", 0, 0, 8, 8)->SetVisible(false);
    const hom::MinigameInfo* row = minikit::Row("three");
    std::unique_ptr<hom::HOMMinigameBase> minigame(
        hom::HOMMinigameFactory::Instance().Create(row->Type, row, &room, minikit::Holder(1)));
    ASSERT_NE(minigame, nullptr);
    minikit::TestLinks links;
    // The holder counts rounds from 0 and the list from 1: a stored 0 is round 1, below RoundMin =
    // 2.
    links.rounds[minikit::Holder(1)] = 0;
    EXPECT_EQ(Walk(minigame.get(), hom::kWalkRoundRange),
              (std::vector<std::string>{"plain", "leaf_001", "leaf_002", "leaf_003", "once"}))
        << "round 1 is before late's rounds";
    // A stored 1 is round 2, which equals RoundMin, so the lower bound is included.
    links.rounds[minikit::Holder(1)] = 1;
    EXPECT_EQ(Walk(minigame.get(), hom::kWalkRoundRange).back(), "late");
    // The expanded names take the place of the group's entry: apple stands where fruit stood,
    // before "late", and the name "fruit" itself is not reported.
    EXPECT_EQ(Walk(minigame.get(), hom::kWalkGroups | hom::kWalkExpandGroups),
              (std::vector<std::string>{"plain", "leaf_001", "leaf_002", "leaf_003", "once", "apple", "late"}))
        << "the group's visible room items in its place";
}

// Pieces as a family keeps them: the item first.
struct Piece {
    hom::HOMItem* item;
    // Copied into the record's found flag by the fill callback of the first test.
    bool correct;
};

class PieceRecordsTest : public ::testing::Test {
protected:
    // The item table is loaded before a test makes its pieces, since a piece whose record is not
    // in the table gets no animation record.
    PieceRecordsTest()
    {
        itemkit::LoadItemTable();
        minikit::LoadMinigames();
        minikit::RegisterKinds();
        const hom::MinigameInfo* row = minikit::Row("single");
        minigame.reset(hom::HOMMinigameFactory::Instance().Create(row->Type, row, &room, nullptr));
    }
    // The record picks the row of the item table and the name belongs to the piece alone. Keeping
    // them different lets a test see which of the two ends up in which field.
    hom::HOMItem* Item(const std::string& record, const std::string& name)
    {
        auto* item = itemkit::AddTestItem(room, record, 0, 0, 8, 8);
        item->name = name;
        return item;
    }

    hom::HOMRoom room;
    // Declared after the room, so it is destroyed first, while the room it was created with still
    // exists.
    std::unique_ptr<hom::HOMMinigameBase> minigame;
};

TEST_F(PieceRecordsTest, PiecesWithoutItemDataGiveNoRecordAndTheFillMarksTheRest)
{
    Piece first{Item("plain", "first"), true};
    // Two ways to have no item data: a record that is not in the table, and below it no item at
    // all. They stand between the good pieces so that skipping them shifts the later record.
    Piece bare{Item("no_such_record", "bare"), true};
    Piece empty{nullptr, true};
    Piece second{Item("glowing", "second"), false};
    const std::vector<Piece*> pieces{&first, &bare, &empty, &second};
    std::vector<int32_t> filled;
    const int32_t count = hom::BuildPieceAnimRecords(
        pieces, *minigame, hom::PieceRecordFilter(),
        [&](int32_t index, hom::HOListEntry& record, hom::HOMMinigameBase&) {
            // The index is the place in the list of pieces, not in the records: "second" is piece
            // 3 but record 1. That is why the callback may use it to look up its own piece.
            filled.push_back(index);
            record.found = pieces[static_cast<size_t>(index)]->correct;
        });
    ASSERT_EQ(count, 2);
    EXPECT_EQ(filled, (std::vector<int32_t>{0, 3}));
    // The text shown comes from the item's own name, while the record's name field holds the item
    // table's name.
    const hom::HOListEntry& a = minigame->listEntries[0];
    EXPECT_EQ(a.text, u"first");
    EXPECT_EQ(a.name, "plain");
    EXPECT_EQ(a.kind, hom::HOListEntry::kItem);
    EXPECT_EQ(a.source, first.item->info);
    EXPECT_EQ(a.colour, -1);
    EXPECT_EQ(a.remaining, 1);
    EXPECT_TRUE(a.found);
    // Records are packed without gaps: piece 3 follows piece 0 directly.
    EXPECT_EQ(minigame->listEntries[1].name, "glowing");
    EXPECT_FALSE(minigame->listEntries[1].found);
}

TEST_F(PieceRecordsTest, AFilterRefusingAllGivesNoneAndLaterCallsGrowTheRecords)
{
    std::vector<hom::HOMItem*> pieces{Item("plain", "p1"), Item("plain", "p2")};
    // The filter turns both pieces away, so the count is 0, yet the array is sized for the two
    // pieces offered.
    EXPECT_EQ(hom::BuildPieceAnimRecords(pieces, *minigame,
                                         [](int32_t, hom::HOMMinigameBase&) { return false; },
                                         hom::PieceRecordFill()),
              0);
    EXPECT_NE(minigame->listEntries, nullptr) << "made at the first call";
    EXPECT_EQ(minigame->listEntryCapacity, 2);
    for (int n = 3; n <= 6; ++n)
        pieces.push_back(Item("plain", "p" + std::to_string(n)));
    EXPECT_EQ(hom::BuildPieceAnimRecords(pieces, *minigame, hom::PieceRecordFilter(), hom::PieceRecordFill()), 6);
    // Only enough room is required here, not a particular growth step. The last record, at index
    // 5, must be p6.
    EXPECT_GE(minigame->listEntryCapacity, 6);
    EXPECT_EQ(minigame->listEntries[5].text, u"p6");
    // The records of the previous call are not a result of this one: the returned count tells how
    // many are valid, and here it is 0.
    EXPECT_EQ(hom::BuildPieceAnimRecords(std::vector<hom::HOMItem*>(), *minigame, hom::PieceRecordFilter(),
                                         hom::PieceRecordFill()),
              0);
}

} // namespace
