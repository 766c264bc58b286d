// The flex interface's list presenters: entries the module did not mark
// as shown are not listed, a scroll list refilled with the same entries
// keeps its place, a found item plays the effect in a grid and scrolls a
// scroll list; and a found item flies to its entry in an open list.
#include <gtest/gtest.h>

#include "hom/minigames/ui/ho_list_targets.h"
#include "hom/minigames/ui/hom_minigame_flexui_ho_lists.h"
#include "hom/transitions/hom_item_transition_kinds.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/hom/minigames/ui/classic_ui_kit.h"

namespace uikit {
namespace {

// Feeds the same kind of entries to grid, scroll list and text presenters and reads back what they
// list, where they scroll and which effect plays. The module here stands in for the interface that
// owns a presenter: it hands over the minigame and a scroll-back delay of 100, large against the
// ten seconds one Settle may run. Fill comes first in each presenter's life, then OnItemFound or a
// second Fill. Scrolling is queued in the widget, so the panel has to be ticked before a position
// is read.
class TestModule : public hom::HOMFlexUIHOListOwner {
public:
    hom::HOMMinigameBase* GetListMinigame() override { return minigame; }
    float GetScrollBackDelay() override { return 100.0f; }
    hom::HOMMinigameBase* minigame = nullptr;
};

class PresenterTest : public ClassicUITest {
protected:
    PresenterTest()
    {
        minigame.reset(static_cast<UIKind*>(Create("grid_fx").release()));
        module.minigame = minigame.get();
        registry.Add("fx_found", testkit::SolidPicture(8, 8, 0xFFFF0000u), 4, 10);
        // As the policy object installs them at start-up.
        hom::HOListTargets::Install(&hom::HOMMinigameListTargets::Get());
    }
    // The installed targets are global, so they are taken out again before another fixture runs.
    ~PresenterTest() override { hom::HOListTargets::Install(nullptr); }
    void Settle(ui::UIScrollList* list)
    {
        // Stops as soon as no move is queued, and after 600 ticks, ten seconds, at the latest. It
        // reports nothing on running out, so a stuck list shows up in the checks that follow.
        for (int i = 0; i < 600 && list->QueuedMoves() > 0; ++i)
            panel.Tick(1.0f / 60.0f);
    }

    TestModule module;
};

TEST_F(PresenterTest, EntriesNotMarkedShownAreNotListed)
{
    Translate({"cup", "jug", "key"});
    ui::UIListWidget* grid = AddGrid();
    ui::UIScrollList* scroll = AddScroll();
    ui::UIWidget* text = AddText();
    std::unique_ptr<hom::HOMMinigameFlexUIHOList> presenters[] = {
        std::make_unique<hom::HOMMinigameFlexUIHOListWidget>(&module, grid),
        std::make_unique<hom::HOMMinigameFlexUIHOScrollList>(&module, scroll),
        std::make_unique<hom::HOMMinigameFlexUIHOTextWidget>(&module, text),
    };
    std::vector<hom::HOListEntry> entries = Entries({"cup", "jug", "key"});
    // The hidden entry is the middle one, so a presenter that merely stopped at it would lose key
    // as well.
    entries[1].shown = false;
    for (auto& presenter : presenters) {
        presenter->Fill(entries.data(), static_cast<int32_t>(entries.size()), false);
        panel.Tick(0.0f);
        EXPECT_TRUE(presenter->ListsItem("cup")) << typeid(*presenter).name();
        EXPECT_FALSE(presenter->ListsItem("jug")) << typeid(*presenter).name();
        EXPECT_TRUE(presenter->ListsItem("key")) << typeid(*presenter).name();
    }
    // The hidden name leaves no trace in the joined text: one separator stands between the two
    // names, not two.
    EXPECT_EQ(text->GetTextW(), u"\u00A5001Cup\u00A5, \u00A5001Key\u00A5");
}

TEST_F(PresenterTest, AScrollListRefilledWithTheSameEntriesKeepsItsPlace)
{
    ui::UIScrollList* scroll = AddScroll();
    hom::HOMMinigameFlexUIHOScrollList presenter(&module, scroll);
    // Eight entries make the list longer than its view; otherwise ScrollTo would have nowhere to
    // go and place would stay 0.
    std::vector<hom::HOListEntry> entries = Entries({"a", "b", "c", "d", "e", "f", "g", "h"});
    presenter.Fill(entries.data(), static_cast<int32_t>(entries.size()), false);
    Settle(scroll);
    scroll->ScrollTo(6, true);
    Settle(scroll);
    const float place = scroll->ScrollPosition().y;
    ASSERT_GT(place, 0.0f);
    hom::HOListEntry* first = hom::HOScrollItems::At(scroll, 0);
    // The names and their order stay the same and just the found mark changes, so the refill must
    // update the existing items. Rebuilding them would give a new pointer at index 0 and could
    // lose the scroll position.
    entries[0].found = true;
    presenter.Fill(entries.data(), static_cast<int32_t>(entries.size()), false);
    Settle(scroll);
    EXPECT_FLOAT_EQ(scroll->ScrollPosition().y, place);
    EXPECT_EQ(scroll->ItemCount(), 8);
    EXPECT_EQ(hom::HOScrollItems::At(scroll, 0), first) << "refreshed in place";
    EXPECT_TRUE(first->found);
}

TEST_F(PresenterTest, AFoundItemPlaysTheEffectInAGridAndScrollsAScrollList)
{
    itemkit::TestItem* rock = itemkit::AddTestItem(room, "plain", 0, 0, 10, 10);
    // Renamed to match the last of the eight entries, which lies below the first view, so finding
    // it has to move the scroll list.
    rock->name = "h";
    ui::UIListWidget* list = AddGrid();
    ui::UIScrollList* scroll = AddScroll();
    std::vector<hom::HOListEntry> entries = Entries({"a", "b", "c", "d", "e", "f", "g", "h"});

    hom::HOMMinigameFlexUIHOListWidget grid(&module, list);
    grid.Fill(entries.data(), static_cast<int32_t>(entries.size()), false);
    EXPECT_FALSE(grid.foundEffect.IsPlaying());
    grid.OnItemFound(rock, nullptr);
    EXPECT_TRUE(grid.foundEffect.IsPlaying());
    grid.Tick(10.0f);
    EXPECT_FALSE(grid.foundEffect.IsPlaying()) << "for the sprite's length";

    hom::HOMMinigameFlexUIHOScrollList scrolled(&module, scroll);
    scrolled.Fill(entries.data(), static_cast<int32_t>(entries.size()), false);
    Settle(scroll);
    const float start = scroll->ScrollPosition().y;
    scrolled.OnItemFound(rock, nullptr);
    Settle(scroll);
    // Just the direction is checked, as the exact distance depends on the row and view heights.
    EXPECT_GT(scroll->ScrollPosition().y, start);
    EXPECT_TRUE(scrolled.ListsItem("h"));
}

TEST_F(PresenterTest, AFoundItemFliesToItsEntryInTheOpenList)
{
    itemkit::TestItem* rock = itemkit::AddTestItem(room, "plain", 100, 100, 50, 50);
    AddGrid();
    ASSERT_NE(Open("grid", "ui_ho"), nullptr);
    // The item's name is the middle entry, so its row cannot be mistaken for the top of the list.
    std::vector<hom::HOListEntry> entries = Entries({"cup", "plain", "key"});
    Update(entries);
    math::Vec2 entry;
    ASSERT_TRUE(ui->GetItemListPosition("plain", entry));
    EXPECT_GT(entry.y, 0.1f) << "the second row, below the first";

    hom::HOMItemTransitionManager& manager = hom::HOMItemTransitionManager::Get();
    // The call is given no target, so a flight that ends at entry must have found the list
    // position itself.
    auto* flight = dynamic_cast<hom::HOMItemTransitionGenSprite*>(
        manager.StartForItem("found_item_ui", rock, &room, nullptr));
    ASSERT_NE(flight, nullptr);
    EXPECT_TRUE(flight->hasFlight);
    EXPECT_NEAR(flight->target.x, entry.x, 1e-6f);
    EXPECT_NEAR(flight->target.y, entry.y, 1e-6f);
    // The manager outlives the test, so the flight is finished here while rock and room still
    // exist.
    manager.CompleteAll(nullptr, nullptr);
}

} // namespace
} // namespace uikit
