// The test asked before the player may touch an item: each rule on its
// own, the feedback of a failure and the record-only form.
#include <functional>

#include "hom/drag/hom_drag_item.h"
#include "hom/items/hom_item.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/prerequisite_data.h"
#include "tests/hom/support/clicks_kit.h"

namespace clicks {
namespace {

// Puts items into the test room and asks the prerequisite test whether the player may touch them,
// first rule by rule from a table, then for the feedback of a failure, then by record with no room
// item. The item's name selects its prerequisite row, so a test picks a rule by naming an item.
// The inventory, the carried item, the keywords and a second item named marker supply the
// conditions. Feedback lands in a journal that Take() hands over and empties, so a later Take()
// shows just what happened since.
class PrerequisiteCheck : public ClicksTest {
public:
    // Adds a fresh item at the origin on every call and asks without feedback and without an out
    // value, so a failing row leaves its verdict as the sole result.
    bool Check(const std::string& name, bool dragging = false)
    {
        hom::HOMItem* item = Add(name, 0, 0);
        return hom::PrerequisiteData::CheckItem(item, nullptr, false, dragging);
    }
};

TEST_F(PrerequisiteCheck, EachRuleAsATable)
{
    struct Case {
        const char* what;
        const char* item;
        std::function<void(PrerequisiteCheck&, hom::HOMItem* marker)> setup;
        bool dragging;
        bool passes;
    };
    const auto nothing = [](PrerequisiteCheck&, hom::HOMItem*) {};
    // Changes the marker, not the guarded item: the p_visible and p_hidden rows look at another
    // item's visibility.
    const auto hideMarker = [](PrerequisiteCheck&, hom::HOMItem* marker) { marker->Visible = false; };
    const Case cases[] = {
        {"no record", "unguarded", nothing, false, true},
        {"inventory item missing", "p_inventory", nothing, false, false},
        {"inventory item held", "p_inventory", [](PrerequisiteCheck& t, hom::HOMItem*) { t.Give("gem"); }, false,
         true},
        {"mouse item: nothing carried", "p_mouse", nothing, false, false},
        {"mouse item: that item carried", "p_mouse", [](PrerequisiteCheck& t, hom::HOMItem*) { t.Carry("key"); },
         false, false},
        {"mouse item: another item carried", "p_mouse",
         [](PrerequisiteCheck& t, hom::HOMItem*) { t.Carry("gem"); }, false, true},
        {"keyword missing", "p_keyword", nothing, false, false},
        {"keyword set", "p_keyword",
         [](PrerequisiteCheck& t, hom::HOMItem*) { t.store->SetKeywords("k_open", false, nullptr, true); }, false,
         true},
        {"visible item shown (a missing name is ignored)", "p_visible", nothing, false, true},
        {"visible item hidden", "p_visible", hideMarker, false, false},
        {"hidden item shown", "p_hidden", nothing, false, false},
        {"hidden item hidden", "p_hidden", hideMarker, false, true},
        {"state rule: the guarded item has no state", "p_state", nothing, false, false},
        {"volume rule naming no room item", "p_volume", nothing, false, true},
        {"drag blocked while dragging", "p_drag", nothing, true, false},
        {"drag blocked, not dragging", "p_drag", nothing, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hom::HOMItem* marker = Add("marker", 500, 500);
        c.setup(*this, marker);
        EXPECT_EQ(Check(c.item, c.dragging), c.passes);
        // The framework calls SetUp and TearDown once around the whole test, so the loop does it
        // by hand between rows. Otherwise a gem given in one row would still be held in the next.
        // The last SetUp pairs with the framework's own TearDown.
        TearDown();
        SetUp();
    }
    // With no item there is nothing to guard, so the test passes even when feedback is asked for.
    EXPECT_TRUE(hom::PrerequisiteData::CheckItem(nullptr, nullptr, true, false));
}

TEST_F(PrerequisiteCheck, AFailureShowsItsTooltipRunsItsActionAndHandsBackReturnFail)
{
    hom::HOMItem* item = Add("p_inventory", 0, 0);
    bool returned = false;
    EXPECT_FALSE(hom::PrerequisiteData::CheckItem(item, &returned, true, false));
    EXPECT_TRUE(returned);
    EXPECT_EQ(Take(), (Journal{"text NEED_GEM 4 0", "action fail_act on p_inventory"}));

    // Reset first, or the true left by the call above would satisfy the next check.
    returned = false;
    EXPECT_FALSE(hom::PrerequisiteData::CheckItem(item, &returned, false, false));
    EXPECT_TRUE(returned) << "the out value is set without feedback too";
    EXPECT_TRUE(Take().empty());
}

TEST_F(PrerequisiteCheck, ARecordAloneSkipsTheRoomRulesAndShowsNothing)
{
    // The same hidden marker fails p_visible in the table; passing here shows that the record form
    // leaves the room rule out.
    Add("marker", 500, 500)->Visible = false;
    hom::ItemInfo visible;
    visible.name = "p_visible";
    EXPECT_TRUE(hom::PrerequisiteData::CheckInfo(&visible));
    hom::ItemInfo inventory;
    inventory.name = "p_inventory";
    EXPECT_FALSE(hom::PrerequisiteData::CheckInfo(&inventory));
    EXPECT_TRUE(Take().empty());
    Give("gem");
    EXPECT_TRUE(hom::PrerequisiteData::CheckInfo(&inventory));
    EXPECT_TRUE(hom::PrerequisiteData::CheckInfo(nullptr));
}

} // namespace
} // namespace clicks
