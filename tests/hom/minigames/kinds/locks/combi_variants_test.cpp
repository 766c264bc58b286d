// The variable-switch, cross-trigger, unique and flip locks: entries filled
// slot by slot and reverted, groups stepped by one click, switches judged
// by the rows and columns of their grid, and neighbours flipped together.
#include <algorithm>
#include <string>
#include <vector>

#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_flip.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_unique.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_variswitch.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_xtrig.h"
#include "tests/hom/minigames/kinds/locks/lock_kit.h"

namespace {

// The order of the entries matters to the tests: Switch and Variations index the lock's switches
// in list order, so p00 is switch 0 and p11 is switch 4. In the "latin" rows CustomData holds the
// images that follow the room's own one, so q00, shown as r in the room, goes on to g and then b.
// The "code" rows with triggers mix usable indices with 12, -1 and an empty one, to show which are
// refused at set-up and which only on a click.
constexpr const char* kVariantLists = R"(
ItemList = {
  { Name = "code", Item = "s1", VariationC = 10 }, { Name = "code", Item = "s2", VariationC = 10 },
  { Name = "code", Item = "s3", VariationC = 10 },
  { Name = "code", Item = "t0", CustomData = "trigger[0]" }, { Name = "code", Item = "t5", CustomData = "trigger[5]" },
  { Name = "code", Item = "t12", CustomData = "trigger[12]" }, { Name = "code", Item = "clear", CustomData = "reset" },
  { Name = "code", Item = "tx", CustomData = "trigger[]" }, { Name = "code", Item = "tneg", CustomData = "trigger[-1]" },
  { Name = "cross", Item = "a", VariationC = 4, Params = "trigger['left']" },
  { Name = "cross", Item = "b", VariationC = 4, Params = "group['left;right']" },
  { Name = "cross", Item = "c", VariationC = 4, Params = "group['left']" },
  { Name = "cross", Item = "d", VariationC = 4, Params = "group['up+left']" },
  { Name = "cross", Item = "e", VariationC = 4, Params = "group['right']" },
  { Name = "cross", Item = "f", VariationC = 4, Params = "trigger['left'],group['left']" },
  { Name = "latin", Item = "q00", VariationC = 3, CustomData = "g|b" }, { Name = "latin", Item = "q10", VariationC = 3, CustomData = "b|r" },
  { Name = "latin", Item = "q20", VariationC = 3, CustomData = "r|g" }, { Name = "latin", Item = "q01", VariationC = 3, CustomData = "b|r" },
  { Name = "latin", Item = "q11", VariationC = 3, CustomData = "r|g" }, { Name = "latin", Item = "q21", VariationC = 3, CustomData = "g|b" },
  { Name = "latin", Item = "q02", VariationC = 3, CustomData = "r|g" }, { Name = "latin", Item = "q12", VariationC = 3, CustomData = "g|b" },
  { Name = "latin", Item = "fixed", VariationC = 1, CustomData = "b" },
  { Name = "flip", Item = "p00", VariationC = 2 }, { Name = "flip", Item = "p10", VariationC = 2 },
  { Name = "flip", Item = "p20", VariationC = 2 }, { Name = "flip", Item = "p01", VariationC = 2 },
  { Name = "flip", Item = "p11", VariationC = 2 }, { Name = "flip", Item = "p21", VariationC = 2 },
  { Name = "flip", Item = "p02", VariationC = 2 }, { Name = "flip", Item = "p12", VariationC = 2 },
  { Name = "flip", Item = "p22", VariationC = 2 },
}
)";

// InitialVariation counts from one while the lock's current counts from zero, so
// InitialVariation[2] opens a switch on current 1, one step past its first variation. The paired
// rows share one item list and differ only in type or in one added parameter, so a difference in
// outcome comes from that alone.
constexpr const char* kVariantRows = R"(
Minigames = {
  { Name = "code", Type = "combi_variswitch", ItemList = "code", Parameters = "RevertCounter[0.5]" },
  { Name = "cross", Type = "combi_xtrig", ItemList = "cross", Parameters = "InitialVariation[2]" },
  { Name = "crossrot", Type = "combi_xtrigrot", ItemList = "cross", Parameters = "InitialVariation[2]" },
  { Name = "latin", Type = "combi_unique", ItemList = "latin", Parameters = "InitialVariation[2],GridW[3],GridH[3]" },
  { Name = "latinall", Type = "combi_unique", ItemList = "latin",
    Parameters = "InitialVariation[2],GridW[3],GridH[3],GlobalRefresh" },
  { Name = "flip", Type = "combi_flip", ItemList = "flip", Parameters = "InitialVariation[2]" },
  { Name = "flipfast", Type = "combi_flip", ItemList = "flip", Parameters = "InitialVariation[2],LockCorrect" },
}
)";

using Lock = hom::HOMMinigameCombi;

class CombiVariantsTest : public lockkit::LockTest {
protected:
    // Hides the base class's three-argument Make, which is why the body names LockTest explicitly.
    // Each call reads both tables again and returns an opened lock on the same room, so a test can
    // build several locks one after another over the items it has already placed.
    template <typename Kind> std::unique_ptr<Kind> Make(const std::string& row)
    {
        return LockTest::Make<Kind>(kVariantLists, kVariantRows, row);
    }
    // Switch items named <prefix><column><row>_001 on a grid of 40-pixel cells.
    void Grid(const std::string& prefix, const std::string& suffix, int32_t columns, int32_t rows)
    {
        // Rows run outermost, which gives the same order as the "flip" list: 00, 10, 20, 01 and so
        // on. Items are 40 x 40 by default, so cells 40 pixels apart touch without a gap.
        for (int32_t row = 0; row < rows; ++row)
            for (int32_t column = 0; column < columns; ++column)
                Item(prefix + std::to_string(column) + std::to_string(row) + suffix, 40 * column, 40 * row);
    }
    // Gives the shown images in the order asked for. Each name must belong to an item the test has
    // already added, because the result of Find is used directly.
    std::vector<std::string> Images(const std::vector<std::string>& names)
    {
        std::vector<std::string> out;
        for (const std::string& name : names)
            out.push_back(Find(name)->image);
        return out;
    }
};

// The right entry is variation 0 in all three slots, so t0 is always a right press and t5 a wrong
// one. The test goes through refused presses, a full wrong entry that reverts by itself, a partial
// entry cleared by hand, and the winning entry. The order counts, since each part starts from the
// empty slots the one before it left.
TEST_F(CombiVariantsTest, AVariableSwitchFillsItsSlotsAndRevertsAWrongEntry)
{
    for (const char* name : {"s1_001", "s2_001", "s3_001", "t0", "t5", "t12", "tneg", "clear", "tx"})
        Item(name);
    auto lock = Make<hom::HOMMinigameCombiVariSwitch>("code");
    ASSERT_TRUE(lock);
    EXPECT_TRUE(log.Contains("Trigger for itemlist entry 'tx' does not contain valid index!!"));
    // The four are t0, t5, t12 and tneg. An index outside the range is still accepted at set-up
    // and is refused only when pressed; tx, which has no number at all, is dropped here.
    EXPECT_EQ(lock->triggers.size(), 4u);
    EXPECT_EQ(lock->resetItem, Find("clear"));
    EXPECT_FALSE(lock->SupportsReset());

    EXPECT_EQ(Click(*lock, Find("clear")), lock->kClickSwallowed) << "nothing to clear before the first press";
    // VariationC is 10, so the usable indices are 0 to 9. A refused press still reports the
    // waiting slot as wrong, and taking the events first leaves exactly that one to compare.
    for (const char* refused : {"t12", "tneg"}) {
        TakeEvents();
        EXPECT_EQ(Click(*lock, Find(refused)), lock->kClickSwallowed) << refused << ": no such variation";
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"wrong s1_001"}) << refused;
        EXPECT_EQ(lock->entered, 0) << refused << ": the slot stays empty";
    }

    for (const char* press : {"t0", "t5", "t0"})
        EXPECT_EQ(Click(*lock, Find(press)), 1) << press;
    EXPECT_EQ(lock->entered, 3);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"correct s1_001", "wrong s2_001", "correct s3_001"}));
    // Image numbers start at one and have three digits, so variation 5 is shown as _006.
    EXPECT_EQ(Find("s2_001")->image, "s2_006");
    EXPECT_EQ(Click(*lock, Find("t0")), lock->kClickSwallowed) << "every slot is filled";
    EXPECT_FALSE(lock->IsRoundComplete());
    EXPECT_TRUE(lock->IsBusy()) << "the wrong entry is shown";
    float waited = 0.0f;
    // TickUntil runs this test before each 50 ms frame. While the slots are still filled, the
    // comma expression adds one frame to waited and yields false, so waited ends as the number of
    // frames ticked times 0.05.
    EXPECT_TRUE(TickUntil(*lock, [&] { return lock->entered == 0 || (waited += 0.05f, false); }));
    // The margin allows one frame and a little rounding: a revert after nine frames gives 0.45,
    // which passes the bound of 0.449, while eight frames give 0.40 and fail.
    EXPECT_GE(waited, 0.5f - 0.051f) << "shown for RevertCounter seconds";
    EXPECT_FALSE(lock->reverting);
    EXPECT_TRUE(lock->NoSwitchCorrect()) << "reshuffled";

    // Leaves slot one wrong and slot two right, with the third empty. The hint must therefore
    // point to the reset item instead of going on to the third slot.
    for (const char* press : {"t5", "t0"})
        EXPECT_EQ(Click(*lock, Find(press)), 1);
    hintRoom.hinted.clear();
    EXPECT_EQ(lock->ShowHint(0), 2);
    EXPECT_EQ(hintRoom.hinted, std::vector<hom::HOMItem*>{Find("clear")}) << "a wrong slot is cleared first";
    EXPECT_EQ(Click(*lock, Find("clear")), 1);
    // One frame of 10 ms is far shorter than the 0.5 second RevertCounter, so the empty slots come
    // from the reset item and not from the timed revert.
    lock->Tick(0.01f);
    EXPECT_EQ(lock->entered, 0) << "the reset item clears at once";
    hintRoom.hinted.clear();
    EXPECT_EQ(lock->ShowHint(0), 2);
    EXPECT_EQ(hintRoom.hinted, std::vector<hom::HOMItem*>{Find("t0")}) << "the trigger of the next slot";

    for (const char* press : {"t0", "t0", "t0"})
        EXPECT_EQ(Click(*lock, Find(press)), 1) << press;
    // Called for its effect: done is read only after the lock has been asked whether the round is
    // complete.
    lock->IsRoundComplete();
    EXPECT_TRUE(lock->done) << "0, 0, 0 opens it";
}

// Group names may be joined: b ('left;right') and d ('up+left') both answer to 'left', as do c and
// f. Switch a triggers that group without belonging to it, f does both, and e belongs only to
// 'right' and has no trigger.
TEST_F(CombiVariantsTest, ACrossTriggerStepsTheGroupsItNames)
{
    for (const char* name : {"a_001", "b_001", "c_001", "d_001", "e_001", "f_001"})
        Item(name);
    for (const char* row : {"cross", "crossrot"}) {
        // The base type is enough here, because the two kinds are held to the same results through
        // the common interface.
        auto lock = Make<Lock>(row);
        ASSERT_TRUE(lock) << row;
        EXPECT_EQ(Click(*lock, Find("a_001")), 1) << row;
        EXPECT_EQ(Variations(*lock), (std::vector<int32_t>{1, 2, 2, 2, 1, 2}))
            << row << ": the left group steps, the clicked switch is not in it";
        EXPECT_EQ(Click(*lock, Find("f_001")), 1) << row;
        EXPECT_EQ(Variations(*lock), (std::vector<int32_t>{1, 3, 3, 3, 1, 3})) << row << ": the clicked one is in it";
        EXPECT_EQ(Click(*lock, Find("e_001")), 1) << row;
        EXPECT_EQ(Variations(*lock), (std::vector<int32_t>{1, 3, 3, 3, 2, 3})) << row << ": no trigger list";
        // Lets the movement of the three clicks finish, so that the snapshot below and the hint
        // start from a lock at rest.
        TickUntil(*lock, [&] { return !lock->IsBusy(); });
        const std::vector<int32_t> before = Variations(*lock);
        ASSERT_EQ(lock->ShowHint(0), 2) << row;
        // The hint works through automators that click over several frames, so the result is read
        // only once they are gone and the last step has ended. With four variations, a switch on 3
        // needs one step to wrap to 0 and a switch on 1 needs three.
        EXPECT_TRUE(TickUntil(*lock, [&] { return lock->automators.empty() && !lock->IsBusy(); })) << row;
        const std::vector<int32_t> after = Variations(*lock);
        int32_t changed = 0;
        for (size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i]) {
                ++changed;
                EXPECT_EQ(after[i], 0) << row << ": the hinted switch comes home";
            }
        // An ordinary click on a would have moved b, c, d and f and left a alone. A count of one
        // shows that the hint's clicks bypass the groups.
        EXPECT_EQ(changed, 1) << row << ": the hint's clicks step single switches";
    }
}

TEST_F(CombiVariantsTest, AUniqueSwitchIsRightWhenItsRowAndColumnHoldNoRepeat)
{
    // A 3 x 3 Latin square of r, g and b whose corner is a fixed b; each
    // switch's room image is r, g or b, and a step turns r to g, g to b and
    // b to r. One step on from the room's images the square is Latin again.
    const char* shown[3][3] = {{"r", "g", "b"}, {"g", "b", "r"}, {"b", "r", "g"}};
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t column = 0; column < 3; ++column) {
            const bool fixed = row == 2 && column == 2;
            const std::string name = fixed ? "fixed" : "q" + std::to_string(column) + std::to_string(row);
            // Item shows an image named after the item, so the letter is put in its place, as
            // default and as shown image, before the lock is made. That letter becomes variation
            // 0.
            hom::HOMItem* item = Item(name, 40 * column, 40 * row);
            item->defaultImage = fixed ? "b" : shown[row][column];
            item->SetImage(item->defaultImage);
        }
    // The sprite registry loads only the names listed here, so the letters must be known before
    // the lock is made.
    sprites.known = {"r", "g", "b"};
    auto lock = Make<hom::HOMMinigameCombiUnique>("latin");
    ASSERT_TRUE(lock);
    ASSERT_TRUE(lock->grid);
    EXPECT_EQ(lock->gridWidth, 3);
    EXPECT_EQ(lock->gridHeight, 3);
    // The single-variation entry fills the ninth cell. It counts in its row and column but is not
    // among the eight switches that can be stepped.
    ASSERT_EQ(lock->fixedCells.size(), 1u);
    ASSERT_EQ(lock->switches.size(), 8u);
    EXPECT_EQ(Images({"q00", "q10", "q20"}), (std::vector<std::string>{"g", "b", "r"}));
    EXPECT_EQ(Variations(*lock), std::vector<int32_t>(8, 1));
    EXPECT_TRUE(lock->AllSwitchesCorrect()) << "no repeats, though no switch is on variation 0";

    EXPECT_EQ(Click(*lock, Find("q00")), 1);
    EXPECT_EQ(Find("q00")->image, "b") << "a second b in the top row and the left column";
    EXPECT_FALSE(lock->AllSwitchesCorrect());
    const auto correct = [&](const char* name) { return lock->IsSwitchCorrect(lock->FindSwitch(Find(name))); };
    // The whole line is judged, not just the repeated cells. The top row now reads b, b, r, so q20
    // is wrong although its own r occurs once in its row and once in its column.
    for (const char* name : {"q00", "q10", "q20", "q01", "q02"})
        EXPECT_FALSE(correct(name)) << name;
    for (const char* name : {"q11", "q21", "q12"})
        EXPECT_TRUE(correct(name)) << name << ": its row and column hold no repeat";

    // The second click wraps q00 from variation 2 to 0, which shows r, and the third brings it
    // back to g, its image when the lock opened.
    EXPECT_EQ(Click(*lock, Find("q00")), 1);
    EXPECT_FALSE(lock->AllSwitchesCorrect()) << "r repeats the r at the top right";
    EXPECT_EQ(Click(*lock, Find("q00")), 1);
    EXPECT_TRUE(lock->AllSwitchesCorrect());
    lock->IsRoundComplete();
    EXPECT_TRUE(lock->done);

    auto global = Make<hom::HOMMinigameCombiUnique>("latinall");
    ASSERT_TRUE(global);
    // The recorder does not tell one lock from another, so whatever was heard before is dropped
    // and the next list holds only this click's events.
    TakeEvents();
    EXPECT_EQ(Click(*global, Find("q00")), 1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"wrong q00", "wrong q10", "wrong q20", "wrong q01", "correct q11",
                                                      "correct q21", "wrong q02", "correct q12"}))
        << "with GlobalRefresh one click judges every switch anew";
}

// The counterpart of the test above: without a grid there are no rows or columns to compare, and a
// switch counts as right only on variation 0. The same opening state, with each switch on
// variation 1, is therefore unsolved here.
TEST_F(CombiVariantsTest, AUniqueLockWithoutAGridIsSolvedOnFirstVariations)
{
    // Cells of no size: no grid fits them.
    for (const char* name : {"q00", "q10", "q20", "q01", "q11", "q21", "q02", "q12", "fixed"})
        Item(name, 0, 0, 0, 0)->SetImage("r");
    sprites.known = {"r", "g", "b"};
    auto lock = Make<hom::HOMMinigameCombiUnique>("latin");
    ASSERT_TRUE(lock);
    EXPECT_FALSE(lock->grid);
    EXPECT_TRUE(log.Contains("Failed to initialize grid for minigame 'latin' !!"));
    ASSERT_EQ(lock->switches.size(), 8u);
    EXPECT_FALSE(lock->AllSwitchesCorrect());
    hom::CombiSwitchInfo* first = Switch(*lock, 0);
    EXPECT_EQ(Click(*lock, first->item), 1);
    // With three variations the first click goes from 1 to 2 and the next wraps to 0.
    EXPECT_EQ(first->current, 2);
    EXPECT_FALSE(lock->IsSwitchCorrect(first));
    EXPECT_EQ(Click(*lock, first->item), 1);
    EXPECT_TRUE(lock->IsSwitchCorrect(first)) << "back on its first variation";
    lock->OnComplete();
    EXPECT_TRUE(lock->AllSwitchesCorrect());
    lock->IsRoundComplete();
    EXPECT_TRUE(lock->done) << "completion still solves the lock";
}

TEST_F(CombiVariantsTest, AFlipStepsTheClickedSwitchAndItsNeighbours)
{
    // The items need their places before the lock is made, because the neighbours come from where
    // they stand on the grid.
    Grid("p", "_001", 3, 3);
    auto lock = Make<hom::HOMMinigameCombiFlip>("flip");
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->neighbours.at(Switch(*lock, 0)).size(), 2u) << "a corner";
    // The clicked switch is not listed among its own neighbours, and diagonals do not count, or
    // the middle would have eight.
    EXPECT_EQ(lock->neighbours.at(Switch(*lock, 4)).size(), 4u) << "the middle";
    TakeEvents();
    EXPECT_EQ(Click(*lock, Find("p00_001")), 1);
    EXPECT_EQ(Variations(*lock), (std::vector<int32_t>{0, 0, 1, 0, 1, 1, 1, 1, 1}));
    // The neighbours report first and the clicked switch last, so the comparison fixes that order
    // too.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"correct p10_001", "correct p01_001", "correct p00_001"}));
    hintRoom.hinted.clear();
    EXPECT_EQ(lock->ShowHint(0), 2);
    ASSERT_EQ(hintRoom.hinted.size(), 1u);
    const std::vector<int32_t> hinted = Variations(*lock);
    // Three switches were already right after the click on p00, so four means one more. An
    // ordinary flip of p22 would have added three.
    EXPECT_EQ(std::count(hinted.begin(), hinted.end(), 0), 4) << "the hint sets one switch right, alone";

    auto locked = Make<hom::HOMMinigameCombiFlip>("flipfast");
    EXPECT_EQ(Click(*locked, Find("p10_001")), 1);
    // p10 takes p00, p20 and p11 with it, which puts indices 0, 1, 2 and 4 on variation 0.
    EXPECT_EQ(Variations(*locked), (std::vector<int32_t>{0, 0, 0, 1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(Click(*locked, Find("p11_001")), 0) << "a correct switch is locked";
    EXPECT_EQ(Click(*locked, Find("p01_001")), 1);
    // Of the neighbours of p01 only p02 below it is still wrong, so the click changes just indices
    // 3 and 6. Without the lock, p00 and p11 would have gone back to 1.
    EXPECT_EQ(Variations(*locked), (std::vector<int32_t>{0, 0, 0, 0, 0, 1, 0, 1, 1}))
        << "the correct neighbours above and to the right stay";
}

} // namespace
