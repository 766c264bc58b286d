// A combination lock's display: the images its items show as the digits
// are entered and revealed, and items that leave the room.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/items/hom_item.h"
#include "hom/minigames/combi/hom_combination_set.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

// Gives a combination set a room full of digit items and compares the image names they end up
// with. A combination finds its display row by name, and the row finds its items by BaseItem plus
// a number counted from 1. Rebuild makes these pairs, and UpdateAll then writes the images, so the
// test updates again after each change before it looks.
constexpr const char* kDisplays = R"(CombiLockDisplay = {
  { Name = "safe", BaseItem = "lockdigit", BaseImage = "digit", EmptyImage = "blank", ShowCurrent = 1 },
  { Name = "plain", BaseItem = "plaindigit" },
})";

class CombinationSetTest : public ::testing::Test {
protected:
    CombinationSetTest()
    {
        itemkit::LoadItemTable();
        homkit::ReadRows<hom::CombiLockDisplayData>(kDisplays);
    }
    // Reads items base1 to base<count>, which must all be in the room.
    std::vector<std::string> Shown(int count, const char* base = "lockdigit")
    {
        std::vector<std::string> images;
        for (int k = 1; k <= count; ++k)
            images.push_back(room.FindItem(base + std::to_string(k), false, nullptr)->image);
        return images;
    }
    hom::HOMRoom room;
};

TEST_F(CombinationSetTest, TheDisplayShowsEnteredDigitsTheDialAndEmptyPlaces)
{
    for (int k = 1; k <= 5; ++k)
        itemkit::AddTestItem(room, "lockdigit" + std::to_string(k), 0, 0, 10, 10);
    itemkit::AddTestItem(room, "plaindigit1", 0, 0, 10, 10);
    hom::HOMCombinationSet set(&room);
    num::Combination* safe = set.combinations.Create(10, "safe");
    num::Combination* plain = set.combinations.Create(10, "plain");
    set.combinations.Create(10, "no_display");
    // Three values for five items: places 4 and 5 have no digit to show, even when revealed.
    safe->SetValues({3, 1, 4});
    plain->SetValues({5});
    safe->Reset(0);
    plain->Reset(0);
    safe->Turn(3);
    safe->Turn(-1); // the reversal enters the 3
    ASSERT_EQ(safe->GetProgress(), 1);
    // The dial now stands at 7 while place 2 waits for its 1, so "digit7" there can only come from
    // the dial.
    safe->SetPosition(7);
    set.Rebuild();
    ASSERT_EQ(set.displaySets.size(), 2u) << "a combination without a display row has no display";
    set.UpdateAll();
    EXPECT_EQ(Shown(5), (std::vector<std::string>{"digit3", "digit7", "blank", "blank", "blank"}));
    EXPECT_EQ(Shown(1, "plaindigit"), std::vector<std::string>{"0"}) << "no empty image: \"0\"";

    set.combinations.MarkAllSolved();
    set.UpdateAll();
    EXPECT_EQ(Shown(5), (std::vector<std::string>{"digit3", "digit7", "digit4", "blank", "blank"}))
        << "revealed, the place being entered still shows the dial";
    // Without a BaseImage the image name is the bare digit.
    EXPECT_EQ(Shown(1, "plaindigit"), std::vector<std::string>{"5"});

    // The second item leaves the room: the later ones move up a place.
    hom::HOMItem* second = room.FindItem("lockdigit2", false, nullptr);
    set.OnItemGone(second);
    // A marker: if the set still held this item, the next update would overwrite it.
    second->SetImage("untouched");
    set.UpdateAll();
    EXPECT_EQ(second->image, "untouched");
    EXPECT_EQ(set.displaySets[0]->items.size(), 4u);
    // Items 1, 3, 4 and 5 remain, so item 3 is now place 2 and shows the dial.
    EXPECT_EQ(room.FindItem("lockdigit3", false, nullptr)->image, "digit7");
}

} // namespace
