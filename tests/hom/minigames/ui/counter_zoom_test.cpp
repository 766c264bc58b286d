// The counter on digit rollers and a progress bar (found or remaining, a
// total of none), and the mouse zoom layer following the pointer at its
// fixed speed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_roller.h"
#include "engine/util/log.h"
#include "hom/items/hom_item_state.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/ui/hom_minigame_counter_ui.h"
#include "hom/minigames/ui/hom_minigame_zoom_ui.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/minigames/ui/classic_ui_kit.h"
#include "tests/support/log_capture.h"

namespace uikit {
namespace {

// Builds counters and a zoom layer on a test panel and room, then checks what the widgets and
// items end up showing. Widgets or items are added before the interface is created. A test then
// sets the minigame's found, total or bounds by hand and triggers an update through Setup,
// UpdateCounter or Tick. Results are read back from roller indexes, a bar's value or a layer's
// position. The pointer position is shared by the whole process, so the zoom fixture saves it and
// puts it back.
class CounterTest : public ClassicUITest {
protected:
    // Rollers named digit1 .. digitN under the counter widget, ten digits
    // each; or one roller of the given name.
    std::vector<ui::UIRollerWidget*> AddRollers(const std::string& counter, int count, const std::string& only = "")
    {
        ui::UIWidget* holderWidget = Add(new ui::UIWidget(), counter, math::Vec2(), math::Vec2(0.3f, 0.1f));
        std::vector<ui::UIRollerWidget*> rollers;
        for (int i = 1; i <= count; ++i) {
            auto* roller = new ui::UIRollerWidget();
            // Names count from 1 and offsets from 0: with three rollers, digit1 sits at x 0.0,
            // digit2 at 0.1 and digit3 at 0.2, filling the 0.3 wide holder. A name given in only
            // is not numbered, so it suits a count of one.
            roller->Init(only.empty() ? "digit" + std::to_string(i) : only,
                         math::Vec2(0.1f * static_cast<float>(i - 1), 0.0f), math::Vec2(0.1f, 0.1f));
            // Entry d must land at index d, because Shown takes a roller's currentIndex for its
            // digit.
            for (int d = 0; d < 10; ++d)
                roller->AddEntry("d" + std::to_string(d));
            holderWidget->AddChild(roller);
            rollers.push_back(roller);
        }
        return rollers;
    }
    static std::vector<int32_t> Shown(const std::vector<ui::UIRollerWidget*>& rollers)
    {
        std::vector<int32_t> digits;
        for (ui::UIRollerWidget* roller : rollers)
            digits.push_back(roller->currentIndex);
        return digits;
    }
};

TEST_F(CounterTest, RollersShowTheCountDigitByDigitFromTheUnits)
{
    struct Case {
        int rollers;
        int32_t found;
        std::vector<int32_t> digits;
    };
    // A number shorter than its rollers gets leading zeros (45 gives 0 4 5), and a longer one
    // loses its high digits (1234 gives 2 3 4, and 45 on one roller gives 5).
    const Case cases[] = {
        {3, 45, {0, 4, 5}},
        {3, 1234, {2, 3, 4}},
        {1, 45, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        FreshPanel();
        const std::vector<ui::UIRollerWidget*> rollers = AddRollers("digits", c.rollers);
        minigame.reset(static_cast<UIKind*>(Create("counter_of").release()));
        minigame->found = c.found;
        minigame->total = 2000;
        ui.reset(hom::HOMMinigameUIFactory::Instance().Create("ui_counter", &room, &panel, true));
        // found and total are in place before Setup and no tick follows it, so the rollers must
        // take the count at once.
        ui->minigame = minigame.get();
        ui->Setup();
        EXPECT_EQ(Shown(rollers), c.digits);
    }
}

TEST_F(CounterTest, ARollerNumberedPastTheLargestGroupCountsAlone)
{
    // The first name threw out of the reading of its number; with the
    // second, the number of the next roller overflowed.
    testkit::LogCapture log;
    // 99999999999 does not fit a 32-bit integer, while 2147483647 is the largest that does, so
    // there it is adding one that fails. Either way the single roller must show the units of 45.
    for (const std::string number : {"99999999999", "2147483647"}) {
        SCOPED_TRACE(number);
        FreshPanel();
        const std::vector<ui::UIRollerWidget*> rollers = AddRollers("digits", 1, "digit" + number);
        minigame.reset(static_cast<UIKind*>(Create("counter_of").release()));
        minigame->found = 45;
        minigame->total = 2000;
        ui.reset(hom::HOMMinigameUIFactory::Instance().Create("ui_counter", &room, &panel, true));
        ui->minigame = minigame.get();
        ui->Setup();
        EXPECT_EQ(Shown(rollers), (std::vector<int32_t>{5}));
    }
    EXPECT_EQ(log.Count("row digit99999999999: roller number = 99999999999 is too large to start a group; the "
                        "roller counts alone",
                        util::MSG_BADDATA),
              1)
        << log.All();
}

TEST_F(CounterTest, ShowingRemainingCountsDownAndNoTotalShowsNothing)
{
    struct Case {
        int32_t found;
        int32_t total;
        float fraction;
        int32_t units;
    };
    // 10 - 3 leaves 7, so the bar stands at 0.7 and the units roller at 7. With a total of 0 the
    // fraction would be 0 / 0, and both must come out as 0.
    for (const Case& c : {Case{3, 10, 0.7f, 7}, Case{0, 0, 0.0f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.found << " of " << c.total);
        FreshPanel();
        auto* bar = Add(new ui::UIProgress(), "minigame_counter", math::Vec2(), math::Vec2(0.3f, 0.05f));
        const std::vector<ui::UIRollerWidget*> rollers = AddRollers("digits", 1);
        ASSERT_NE(Open("plain", "ui_generic"), nullptr);
        minigame->found = c.found;
        minigame->total = c.total;
        hom::HOMCounterObj remaining(true, false);
        remaining.SetupCounter(ui.get(), true);
        EXPECT_FLOAT_EQ(bar->GetValue(true), c.fraction);
        hom::HOMCounterObj digits(true, false);
        digits.counterWidgets = {rollers[0]};
        digits.counterUI = ui.get();
        digits.UpdateCounter(true);
        EXPECT_EQ(rollers[0]->currentIndex, c.units);
    }
}

TEST_F(CounterTest, ACorrectItemUpdatesTheCounterOnceNothingIsBusy)
{
    const std::vector<ui::UIRollerWidget*> rollers = AddRollers("digits", 2);
    ASSERT_NE(Open("counter_of", "ui_ho_counter"), nullptr);
    minigame->total = 20;
    minigame->found = 12;
    ui->OnItemCorrect(nullptr);
    EXPECT_EQ(Shown(rollers), (std::vector<int32_t>{0, 0})) << "waits for the tick";
    ui->Tick(0.0f);
    // The interface's tick starts the roll and the panel's ticks carry it on. The limit of 600
    // ticks, ten seconds, turns a roller that never stops into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 600 && (rollers[0]->IsRolling() || rollers[1]->IsRolling()); ++i)
        panel.Tick(1.0f / 60.0f);
    EXPECT_EQ(Shown(rollers), (std::vector<int32_t>{1, 2}));
}

// A zoom layer 0.2 x 0.2 in a room whose minigame has started.
class ZoomTest : public ClassicUITest {
protected:
    ZoomTest()
    {
        layer = itemkit::AddTestItem(room, "plain", 0, 0, 200, 200);
        layer->kindKey = "zoom";
        layer->size = math::Vec2(0.2f, 0.2f);
        fixed = itemkit::AddTestItem(room, "plain", 0, 0, 100, 100);
        fixed->kindKey = "zoom";
        // Both items have the kind zoom; a current state that can be dragged is what sets this one
        // apart from layer.
        dragRow.canDragX = true;
        auto* state = new hom::HOMItemState(fixed);
        state->current = &dragRow;
        fixed->state = state;
        holder = std::make_unique<hom::HOMMinigameHolder>(&room);
        holder->started = true;
    }
    ~ZoomTest() override
    {
        // holder belongs to this class and is destroyed before the base's ui, so the link is cut
        // first or ui would be left with a dangling pointer.
        if (ui)
            ui->holder = nullptr;
        input::Mouse::Instance().pointers[0].position = savedMouse;
    }
    void MoveMouse(const math::Vec2& to) { input::Mouse::Instance().Move(to); }
    hom::HOMZoomUIObj* Zoom() { return dynamic_cast<hom::HOMZoomUIObj*>(ui.get()); }

    itemkit::TestItem* layer = nullptr;
    itemkit::TestItem* fixed = nullptr;
    hom::ItemStateInfo dragRow;
    std::unique_ptr<hom::HOMMinigameHolder> holder;
    math::Vec2 savedMouse = input::Mouse::Instance().pointers[0].position;
};

TEST_F(ZoomTest, TheMouseLayerFollowsAtThreeScreensASecond)
{
    MoveMouse({0.5f, 0.2f});
    ASSERT_NE(Open("plain", "ui_zoom"), nullptr);
    minigame->boundsMin = math::Vec2(0.0f, 0.0f);
    minigame->boundsMax = math::Vec2(1.0f, 1.0f);
    ui->holder = holder.get();
    hom::HOMZoomUIObj* zoom = Zoom();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->mouseLayer, layer) << "the draggable zoom item stays a fixed layer";
    EXPECT_EQ(zoom->layers.size(), 2u);
    const float tick = 1.0f / 60.0f;
    ui->Tick(tick);
    // The layer is centred on the pointer: taking half its 0.2 size from (0.5, 0.2) gives (0.4,
    // 0.1).
    EXPECT_NEAR(layer->GetPos(false).x, 0.4f, 1e-5f) << "placed directly when it starts following";
    EXPECT_NEAR(layer->GetPos(false).y, 0.1f, 1e-5f);

    struct Case {
        float step;
        int ticks;
    };
    // Three screens a second is 3 / 60 = 0.05 a tick, so 0.01 takes one tick and 0.5 takes ten.
    // The check allows one tick either way for rounding.
    for (const Case& c : {Case{0.01f, 1}, Case{0.5f, 10}}) {
        SCOPED_TRACE(c.step);
        const math::Vec2 start = layer->GetPos(false);
        const math::Vec2 goal = start + math::Vec2(0.0f, c.step);
        // Half the layer's size is added because the pointer marks its centre while GetPos gives
        // its corner.
        MoveMouse(goal + math::Vec2(0.1f, 0.1f));
        int ticks = 0;
        while (ticks < 600 && std::fabs(layer->GetPos(false).y - goal.y) > 1e-5f) {
            ui->Tick(tick);
            ++ticks;
        }
        EXPECT_NEAR(static_cast<float>(ticks), static_cast<float>(c.ticks), 1.0f);
    }
}

} // namespace
} // namespace uikit
