// The widget animation: the values that the minigame's pieces add to while
// selected, correct or not yet correct, summed after the item events and
// shown on the room's widget and indicator-set items.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_progress.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/minigames/itemanim/recipes/hom_minigame_widgetanim.h"
#include "hom/tables/itemanim/minigame_widget_item_data.h"
#include "tests/hom/minigames/itemanim/recipes/recipes_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

// Red has two rows for the same widget, which must both count. Blue's row sets two conditions at
// once, and the fractions 2.9 and -1.5 show how a sum is turned into text.
constexpr const char* kWidgetItems = R"(
MinigameWidgetItems = {
  { Name = "dial", Item = "red", Widget = "score", Value = 1, OnCorrect = true },
  { Name = "dial", Item = "red", Widget = "score", Value = 2, OnCorrect = true },
  { Name = "dial", Item = "blue", Widget = "score", Value = 2.9, OnSelection = true, OnCorrect = true },
  { Name = "dial", Item = "green", Widget = "debt", Value = -1.5, OnWrong = true },
  { Name = "dial", Item = "", Widget = "score", Value = 100, OnWrong = true },
}
)";

// "debt" sits one level deeper than "score", so the value's widget has to be searched for below
// the panel's direct children.
constexpr const char* kCounts = R"(
Panel = { Name = "counts", Pos = { 0, 0 }, Size = { 0.2, 0.1 },
  Children = { { Name = "score", Pos = { 0, 0 }, Size = { 0.05, 0.05 } },
               { Name = "box", Pos = { 0.1, 0 }, Size = { 0.1, 0.1 },
                 Children = { { Name = "debt", Pos = { 0, 0 }, Size = { 0.05, 0.05 } } } } } }
)";

// The gauges carry the same names as the text widgets, so one sum has to reach both display items.
constexpr const char* kGauges = R"(
Panel = { Name = "gauges", Pos = { 0, 0 }, Size = { 0.2, 0.1 },
  Children = { { Name = "score", Type = "Progress", Pos = { 0, 0 }, Size = { 0.1, 0.05 } },
               { Name = "debt", Type = "Progress", Pos = { 0, 0.05 }, Size = { 0.1, 0.05 } } } }
)";

class WidgetAnimTest : public recipekit::AnimTest {
protected:
    // The rows and panel texts go in before the display items are made, because Init is given the
    // panel's name. The pieces carry the names used in the Item column.
    WidgetAnimTest()
    {
        homkit::ReadRows<hom::MinigameWidgetItemData>(kWidgetItems);
        files.Put("ui/counts.ui", kCounts);
        files.Put("ui/gauges.ui", kGauges);
        counts = Add<hom::HOMItemWidget>("counter", "counts", "widget");
        gauges = Add<hom::HOMItemIndicatorSet>("meter", "gauges", "indicatorset");
        red = Piece("red");
        blue = Piece("blue");
        green = Piece("green");
    }
    // Empties the room while gfx and files still exist. Both are members of this class and are
    // destroyed right after this body, before the base part that holds the room.
    ~WidgetAnimTest() override { room.Clear(); }

    // A display item of the kind, as the item factory makes it.
    template <typename Kind> Kind* Add(const std::string& name, const std::string& panel, const char* kind)
    {
        auto* item = new Kind(&room);
        item->kindKey = kind;
        item->Init(name, "", 0, 0, 10, 10, 5, panel);
        room.AddItem(item);
        return item;
    }
    std::string Shown(const char* value) const { return counts->panel->FindChild(value)->GetText(); }
    // Gives -1 when the set has no gauge for "score", so a missing gauge cannot pass for one
    // standing at 0.
    float Gauge() const
    {
        const auto* node = gauges->gauges.Find("score");
        return node && node->gauge ? static_cast<const ui::UIProgress*>(node->gauge)->GetValue(false) : -1.0f;
    }

    testkit::RecordingGraphics gfx{1000, 1000};
    testkit::MemoryScriptSource files;
    hom::HOMItemWidget* counts;
    hom::HOMItemIndicatorSet* gauges;
    itemkit::TestItem* red;
    itemkit::TestItem* blue;
    itemkit::TestItem* green;
};

TEST_F(WidgetAnimTest, SumsFollowThePiecesAtTheNextIdleTick)
{
    using Base = hom::HOMMinigameBase;
    auto anim = Make("widgetanim");
    ASSERT_FALSE(anim->finished);
    EXPECT_EQ(Shown("score"), "0");
    EXPECT_FLOAT_EQ(Gauge(), 0.0f);
    EXPECT_EQ(Shown("debt"), "0") << "zero after start, found below its box";
    struct Step {
        const char* what;
        int32_t red, blue, green;
        const char* score;
        const char* debt;
    };
    // Green's -1.5 is shown as "-1", so the fraction is cut off towards zero. In the last step red
    // is no longer done and its 3 leaves the sum, which is thus worked out anew and not added to.
    // Blue is both selected and done there, yet its 2.9 counts once: twice would give 5.8 and show
    // "5".
    const Step steps[] = {
        {"nothing correct yet", 1, 1, 1, "0", "-1"},
        {"1 + 2 = 3", Base::kItemDone, 1, Base::kItemDone, "3", "0"},
        {"2.9 shown as 2", 1, Base::kItemSelected | Base::kItemDone, Base::kItemDone, "2", "0"},
    };
    for (const Step& step : steps) {
        game.states = {{red, step.red}, {blue, step.blue}, {green, step.green}};
        // The event carries red in every step, even when it is blue that changed, so the sums must
        // come from the states of the pieces and not from the piece reported. The answer is false,
        // and the widgets are read only after the Tick.
        EXPECT_FALSE(anim->OnCorrect(red, 0));
        anim->Tick(0.1f);
        EXPECT_EQ(Shown("score"), step.score) << step.what;
        EXPECT_EQ(Shown("debt"), step.debt) << step.what;
    }
    EXPECT_FLOAT_EQ(Gauge(), 1.0f) << "the indicator set's gauge of the value follows, full at 2.9";
}

TEST_F(WidgetAnimTest, WaitsWhileTheMinigameIsBusy)
{
    auto anim = Make("widgetanim");
    game.states = {{red, hom::HOMMinigameBase::kItemDone}};
    anim->OnCorrect(red, 0);
    game.busy = true;
    // The busy tick must keep the update waiting: no second event follows, and the next idle tick
    // still shows 3.
    anim->Tick(0.1f);
    EXPECT_EQ(Shown("score"), "0");
    game.busy = false;
    anim->Tick(0.1f);
    EXPECT_EQ(Shown("score"), "3");
}

TEST_F(WidgetAnimTest, MissingSetOrDisplayItemsFinish)
{
    info.Name = "no_such_game";
    EXPECT_TRUE(Make("widgetanim")->finished);
    EXPECT_TRUE(log.Contains("No widget item data found for minigame: no_such_game"));
    // With the name restored the rows are found again, so the second failure comes from the
    // emptied room alone.
    info.Name = "dial";
    room.Clear();
    EXPECT_TRUE(Make("widgetanim")->finished);
    EXPECT_TRUE(log.Contains("No widget items or indicatorset items were found in minigame room: hall"));
}

} // namespace
