// Interface panels as room items: the panel loaded from its ".ui" file and
// placed on the item, the mouse handed to it while the item is under the
// pointer (presses, held presses and releases, also when the pointer
// leaves), nothing while the item is paused; gauges set with their change
// sounds, a set of gauges addressed by name, and the values set on gauges
// kept in the item's saved text and set again when it is built again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widgets/ui_dial.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/log.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/actions/kinds/indicator_action.h"
#include "hom/items/hom_item_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/input_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

// "meter" names all three sounds so that a test can tell that the up and down sounds win over the
// change sound, while "quiet" has only the last. "screen" has no properties and serves wherever
// the item's row should not matter.
constexpr const char* kWidgetItems = R"(
Items = {
  { Name = "meter", IsVisible = 1, IsActive = 1,
    Properties = "StartProgress[0.25],ChangeUpSound['up'],ChangeDownSound['down'],ChangeSound['change']" },
  { Name = "quiet", IsVisible = 1, IsActive = 1, Properties = "ChangeSound['tick']" },
  { Name = "board", IsVisible = 1, IsActive = 1, Properties = "StartProgress[0.5]" },
  { Name = "screen", IsVisible = 1, IsActive = 1 },
}
)";

// 100 x 50 pixels on a screen of 800 x 600.
constexpr const char* kMeter = R"(
Panel = { Name = "meter", Pos = { 0, 0 }, Size = { 0.125, 0.083333 },
  Children = { { Name = "indicator", Type = "Progress", Pos = { 0.01, 0.01 }, Size = { 0.1, 0.05 } } } }
)";
// The child has the same name as in kMeter but another type, since a single gauge is found by the
// name "indicator" and its type is checked afterwards.
constexpr const char* kKnob = R"(
Panel = { Name = "knob", Pos = { 0, 0 }, Size = { 0.125, 0.083333 },
  Children = { { Name = "indicator", Type = "Slider", Pos = { 0.01, 0.01 }, Size = { 0.1, 0.05 } } } }
)";
// One gauge sits directly in the panel and the other inside a box, so a set has to search below
// the first level to find both.
constexpr const char* kPair = R"(
Panel = { Name = "pair", Pos = { 0, 0 }, Size = { 0.125, 0.083333 },
  Children = {
    { Name = "left", Type = "Progress", Pos = { 0, 0 }, Size = { 0.05, 0.05 } },
    { Name = "box", Pos = { 0.06, 0 }, Size = { 0.06, 0.05 },
      Children = { { Name = "right", Type = "VerSlider", Pos = { 0, 0 }, Size = { 0.02, 0.05 } } } },
  } }
)";
// The one gauge is not called "indicator", so only a set, which looks for gauges of any name, can
// use this panel.
constexpr const char* kSingle = R"(
Panel = { Name = "single", Pos = { 0, 0 }, Size = { 0.125, 0.083333 },
  Children = { { Name = "needle", Type = "Dial", Pos = { 0, 0 }, Size = { 0.05, 0.05 } } } }
)";
// This panel has a child but no gauge, for the plain panel item and for the gauge items that have
// to cope without one.
constexpr const char* kPlain = R"(
Panel = { Name = "plain", Pos = { 0, 0 }, Size = { 0.125, 0.083333 },
  Children = { { Name = "label", Pos = { 0, 0 }, Size = { 0.05, 0.05 } } } }
)";

// Notes the mouse input it is given and the times it is ticked.
class RecordingPanel : public ui::UIWidget {
public:
    // The list belongs to the test and has to outlive every call made to the panel; the panel only
    // appends to it.
    explicit RecordingPanel(std::vector<std::string>* heard) : UIWidget(nullptr, "recording"), heard_(heard) {}
    // Like the other mouse handlers it returns true, so the input counts as taken by the panel.
    bool OnMouseMove(const math::Vec2&, const math::Vec2&) override { return Note("move"); }
    bool OnPress(const math::Vec2&, int32_t) override { return Note("press"); }
    bool OnButtonHeld(const math::Vec2&, int32_t) override { return Note("held"); }
    bool OnRelease(const math::Vec2&, int32_t) override { return Note("release"); }
    bool Tick(float dt) override
    {
        // The step itself is kept rather than a count, so a test can tell a tick without time from
        // a missing one.
        ticks.push_back(dt);
        return true;
    }
    std::vector<float> ticks;

private:
    bool Note(const char* what)
    {
        heard_->push_back(what);
        return true;
    }
    std::vector<std::string>* heard_;
};

// Item services that note the sounds played.
class SoundServices : public hom::ItemServices {
public:
    // The object puts itself in as the global item services and takes itself out when destroyed. A
    // copy would clear the pointer while the first object is still in use, hence no copying.
    SoundServices() { hom::SetItemServices(this); }
    ~SoundServices() override { hom::SetItemServices(nullptr); }
    SoundServices(const SoundServices&) = delete;
    SoundServices& operator=(const SoundServices&) = delete;
    void PlaySound(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

class WidgetItemTest : public inputtest::InputTest {
protected:
    WidgetItemTest()
    {
        // The rows have to be read before any item is made, as Init looks its row up by name.
        homkit::ReadRows<hom::ItemData>(kWidgetItems);
        // An item is given only the panel's name; the folder and the ending are added to it, so
        // "meter" is looked up as "ui/meter.ui".
        files.Put("ui/meter.ui", kMeter);
        files.Put("ui/knob.ui", kKnob);
        files.Put("ui/pair.ui", kPair);
        files.Put("ui/single.ui", kSingle);
        files.Put("ui/plain.ui", kPlain);
    }
    ~WidgetItemTest() override
    {
        // The items go first, while the services, files and graphics they were built with are
        // still there.
        room.Clear();
        // The mouse is shared by the whole program, so a button left down by a test would be seen
        // as held by the next one.
        input::Mouse::Instance().ButtonUp(0);
    }

    // An item of the kind at (400, 300) pixels, showing the panel.
    template <typename Kind> Kind* Add(const std::string& name, const std::string& panel)
    {
        // The room takes the item over with AddItem, so the tests do not delete it. At 800 x 600
        // the position 400, 300 becomes 0.5, 0.5, which the hit points in the tests rely on.
        auto* item = new Kind(&room);
        item->Init(name, "", 400, 300, 10, 10, 5, panel);
        room.AddItem(item);
        return item;
    }
    // A frame with the pointer there, the left button held or not, and the
    // item the room's hovered item or not.
    void Frame(hom::HOMItem* item, const math::Vec2& at, bool held, bool hovered, float dt = 0.05f)
    {
        // Pointer, button and hovered item are all set before the Tick, since the item works out
        // what changed by comparing them with what it saw on the tick before.
        input::Mouse& mouse = input::Mouse::Instance();
        mouse.Move(at);
        // The button is switched only when its state differs, so a frame that merely keeps it held
        // does not count as a new press.
        if (held && !mouse.pointers[0].buttons[0].down)
            mouse.ButtonDown(0);
        else if (!held && mouse.pointers[0].buttons[0].down)
            mouse.ButtonUp(0);
        // The room itself is not ticked here, so what it would find under the pointer is set by
        // hand. That also lets a test move the pointer and the hovering apart.
        room.hoveredItems[0] = hovered ? item : nullptr;
        item->Tick(dt);
    }

    itemkit::ScreenSize screen{800, 600};
    testkit::RecordingGraphics gfx{800, 600};
    testkit::MemoryScriptSource files;
    // Declared before the room, so that the services outlive it: members are destroyed in reverse
    // order.
    SoundServices sounds;
    hom::HOMRoom room;
};

TEST_F(WidgetItemTest, ThePanelSitsOnTheItemAndHitsForIt)
{
    auto* item = Add<hom::HOMItemWidget>("screen", "plain");
    ASSERT_NE(item->panel, nullptr);
    EXPECT_EQ(item->GetKindName(), "widget");
    EXPECT_EQ(item->GetKindData(), item->panel);
    EXPECT_FALSE(ui::UIManager::Get().HasPanel(item->panel)) << "the item, not the manager, has the panel";
    // The 10 x 10 pixels given by Add are replaced by the panel's own 0.125, which is 100 of 800
    // pixels.
    EXPECT_FLOAT_EQ(item->size.x, 0.125f) << "the item takes the panel's size";
    EXPECT_FLOAT_EQ(item->panel->GetPos().x, 0.5f);
    // The label lies at 0, 0 inside the panel, so it lands exactly on the panel's corner; a value
    // of 0 here would mean the children were left behind when the panel moved.
    EXPECT_FLOAT_EQ(item->panel->FindChild("label")->GetPos().y, 0.5f);
    // The panel covers 0.5 to 0.625 across and 0.5 to 0.583 down, so the first point is inside and
    // the second is left of it.
    EXPECT_TRUE(item->HitTest({0.55f, 0.52f}));
    EXPECT_FALSE(item->HitTest({0.45f, 0.52f}));
    item->SetVisible(false);
    item->RefreshVisibility(true);
    EXPECT_FALSE(item->panel->IsVisible());

    testkit::LogCapture log;
    // No file of this name was put in, so the load fails and the item has to live without a panel.
    auto* none = Add<hom::HOMItemWidget>("screen", "missing");
    EXPECT_EQ(none->panel, nullptr);
    EXPECT_FALSE(none->HitTest({0.55f, 0.52f})) << "no panel: never hit";
}

TEST_F(WidgetItemTest, TheMouseReachesThePanelWhileTheItemIsUnderThePointer)
{
    struct Step {
        math::Vec2 at;
        bool held;
        bool hovered;
        std::vector<std::string> heard;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const math::Vec2 over{0.55f, 0.52f};
    const math::Vec2 further{0.56f, 0.53f};
    const math::Vec2 off{0.2f, 0.2f};
    // A move is passed on only when the pointer has changed place, and it comes before the held
    // press. In the second case the panel gets its release as soon as the pointer leaves, with the
    // button still down, so that it is not left pressed; the real release afterwards brings
    // nothing more.
    const Case cases[] = {
        {"pressed, held over the item and released",
         {{over, false, true, {"move"}},
          {over, true, true, {"press"}},
          {over, true, true, {"held"}},
          {further, true, true, {"move", "held"}},
          {further, false, true, {"release"}},
          {further, false, true, {}}}},
        {"pressed and moved off the item",
         {{over, false, true, {"move"}}, {over, true, true, {"press"}}, {off, true, false, {"move", "release"}},
          {off, false, false, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* item = Add<hom::HOMItemWidget>("screen", "plain");
        std::vector<std::string> heard;
        // The loaded panel is freed by hand because its pointer is about to be overwritten; the
        // recording one then takes its place in the item.
        delete item->panel;
        auto* panel = new RecordingPanel(&heard);
        item->panel = panel;
        int32_t step = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(step++);
            // Each step is compared on its own, so what was heard in earlier steps must go.
            heard.clear();
            Frame(item, s.at, s.held, s.hovered);
            EXPECT_EQ(heard, s.heard);
        }
        EXPECT_EQ(panel->ticks.size(), c.steps.size()) << "the panel ticks with the item";
        // The item goes before the list its panel writes to, which ends with this pass of the
        // loop.
        room.RemoveItem(item, true);
    }
}

TEST_F(WidgetItemTest, APausedItemTicksItsPanelWithoutTimeAndPassesNothing)
{
    auto* item = Add<hom::HOMItemWidget>("screen", "plain");
    std::vector<std::string> heard;
    delete item->panel;
    auto* panel = new RecordingPanel(&heard);
    item->panel = panel;
    item->Paused = true;
    Frame(item, {0.55f, 0.52f}, false, true);
    Frame(item, {0.55f, 0.52f}, true, true);
    Frame(item, {0.2f, 0.2f}, false, false);
    EXPECT_TRUE(heard.empty());
    // Frame passes 0.05 each time, yet the panel is ticked with 0: it keeps being ticked while
    // paused, but its time stands still.
    EXPECT_EQ(panel->ticks, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    item->Paused = false;
    // The pointer stays where the last paused frame left it. The press made during the pause was
    // not passed on either, so no release may follow it now.
    Frame(item, {0.2f, 0.2f}, false, false);
    EXPECT_TRUE(heard.empty()) << "the pointer seen while paused is no move";
}

TEST_F(WidgetItemTest, AGaugeTakesValuesWithItsChangeSounds)
{
    testkit::LogCapture log;
    auto* meter = Add<hom::HOMItemIndicator>("meter", "meter");
    ASSERT_NE(meter->gauge, nullptr);
    EXPECT_TRUE(log.Contains("Indicator is type progress", util::MSG_COMMENT)) << log.All();
    EXPECT_FLOAT_EQ(meter->GetValue(), 0.25f) << "StartProgress, set at once";
    EXPECT_TRUE(sounds.played.empty()) << "the start is silent";

    struct Case {
        const char* what;
        const char* item;
        float value;
        bool instant;
        float stored;
        std::vector<std::string> played;
    };
    auto* quiet = Add<hom::HOMItemIndicator>("quiet", "meter");
    // The cases run in order on the same two items, and each starts from the value the one before
    // it left. "meter" goes from 0.25 to 1, down to 0.5, and then at once to 0.1. "quiet" has no
    // StartProgress, so 0.7 is new to it once and no longer new the second time.
    const Case cases[] = {
        {"above the top: the up sound, stored as 1", "meter", 1.2f, false, 1.0f, {"up"}},
        {"down", "meter", 0.5f, false, 0.5f, {"down"}},
        {"the same value", "meter", 0.5f, false, 0.5f, {}},
        {"at once, silent", "meter", 0.1f, true, 0.1f, {}},
        {"only a change sound, a new value", "quiet", 0.7f, false, 0.7f, {"tick"}},
        {"only a change sound, the same value", "quiet", 0.7f, false, 0.7f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sounds.played.clear();
        hom::HOMItemIndicator* item = std::string(c.item) == "meter" ? meter : quiet;
        item->SetValue(c.value, c.instant);
        EXPECT_FLOAT_EQ(item->GetValue(), c.stored);
        EXPECT_EQ(sounds.played, c.played);
    }
}

TEST_F(WidgetItemTest, AGaugeKindIsCheckedAndASliderLosesItsInput)
{
    testkit::LogCapture log;
    auto* knob = Add<hom::HOMItemIndicator>("screen", "knob");
    auto* slider = dynamic_cast<ui::UISliderBase*>(knob->gauge);
    ASSERT_NE(slider, nullptr);
    // The slider is only a display here, so the pointer must not be able to drag it away from the
    // value the game has set.
    EXPECT_FALSE(slider->inputEnabled);
    knob->SetValue(0.4f, false);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.4f);

    auto* plain = Add<hom::HOMItemIndicator>("screen", "plain");
    EXPECT_EQ(plain->gauge, nullptr);
    EXPECT_TRUE(log.Contains("UI Panel plain does not contain any widgets named 'indicator' !!", util::MSG_BADDATA));
    // Setting a value without a gauge has to be accepted quietly, as the item itself stays in the
    // room after the failed check.
    plain->SetValue(0.5f, false);
    EXPECT_FLOAT_EQ(plain->GetValue(), 0.0f) << "without a gauge: nothing, and 0";
}

TEST_F(WidgetItemTest, ASetAddressesItsGaugesByNameAndALoneGaugeByAnyName)
{
    testkit::LogCapture log;
    auto* pair = Add<hom::HOMItemIndicatorSet>("board", "pair");
    // The box between the panel and the second gauge is passed through but not counted.
    EXPECT_EQ(pair->gauges.Count(), 2u);
    EXPECT_FALSE(pair->singleGauge);
    EXPECT_TRUE(log.Contains("Found 2 indicators in panel 'pair'", util::MSG_COMMENT)) << log.All();
    // These casts are unchecked and rely on the types written in kPair: a Progress on the left, a
    // slider on the right.
    auto* left = static_cast<ui::UIProgress*>(pair->panel->FindChild("left"));
    auto* right = static_cast<ui::UISliderBase*>(pair->panel->FindChild("right"));
    EXPECT_FLOAT_EQ(left->GetValue(true), 0.5f) << "StartProgress for every gauge";
    EXPECT_FLOAT_EQ(right->GetValue(), 0.5f);
    EXPECT_FALSE(right->inputEnabled);
    pair->SetValue("right", 0.9f, true);
    EXPECT_FLOAT_EQ(right->GetValue(), 0.9f);
    EXPECT_FLOAT_EQ(left->GetValue(true), 0.5f);
    pair->SetValue("nothing", 0.1f, true);
    EXPECT_FLOAT_EQ(left->GetValue(true), 0.5f) << "a name not in the set changes nothing";
    EXPECT_FLOAT_EQ(right->GetValue(), 0.9f);

    // With a single gauge in the panel there is nothing to choose between, so the set stops
    // comparing names.
    auto* single = Add<hom::HOMItemIndicatorSet>("screen", "single");
    EXPECT_TRUE(single->singleGauge);
    single->SetValue("whatever", 0.75f, true);
    auto* needle = single->panel->FindChild("needle");
    EXPECT_FLOAT_EQ(static_cast<ui::UIDialWidget*>(needle)->GetValue(true), 0.75f) << "one gauge: the name is ignored";
}

TEST_F(WidgetItemTest, GaugesComeBackWithTheValuesTheGameSetOnThem)
{
    auto* meter = Add<hom::HOMItemIndicator>("meter", "meter");
    // 1.4 is limited to 1 before it is stored, so the saved text below reads 1 and not 1.4.
    meter->SetValue(1.4f, false);
    auto* board = Add<hom::HOMItemIndicatorSet>("board", "pair");
    board->SetValue("right", 0.2f, true);
    board->SetValue("left", 0.7f, true);
    board->SetValue("right", 0.3f, true);
    EXPECT_EQ(meter->GetCustomState(), "indicator=1");
    // Each gauge has one entry, kept at the place where it was first set: "right" stays in front
    // of "left", and its second value replaces 0.2 with 0.3 instead of adding an entry.
    EXPECT_EQ(board->GetCustomState(), "right=0.3;left=0.7");

    // Built again, they take their saved records (here the item save data
    // of no profile) before their panels load, as a room's load does.
    auto* meterAgain = Add<hom::HOMItemIndicator>("meter", "meter");
    // The first "meter" is still in the room; the new item gets the value through the record kept
    // under their common name.
    EXPECT_FLOAT_EQ(meterAgain->GetValue(), 1.0f) << "the value set, not the StartProgress";
    auto* boardAgain = Add<hom::HOMItemIndicatorSet>("board", "pair");
    EXPECT_FLOAT_EQ(static_cast<ui::UIProgress*>(boardAgain->panel->FindChild("left"))->GetValue(true), 0.7f);
    EXPECT_FLOAT_EQ(static_cast<ui::UISliderBase*>(boardAgain->panel->FindChild("right"))->GetValue(), 0.3f);
    // The records outlive the items, so they are taken out by name. The next item is called
    // "meter" too and must fall back to its StartProgress of 0.25, which a record left behind
    // would spoil.
    for (const char* name : {"meter", "board"})
        hom::HOMItemSaveData::Current().RemoveRecord(name);

    testkit::LogCapture log;
    // Built by hand instead of with Add, because the saved text has to be in the item before Init
    // brings in the panel.
    auto* garbled = new hom::HOMItemIndicator(&room);
    garbled->SetCustomState("indicator=high");
    garbled->Init("meter", "", 400, 300, 10, 10, 5, "meter");
    room.AddItem(garbled);
    EXPECT_FLOAT_EQ(garbled->GetValue(), 0.25f) << "a saved text that is no value is left out";
    EXPECT_TRUE(log.Contains("saved gauge value 'indicator=high' ignored", util::MSG_BADDATA)) << log.All();
}

TEST_F(WidgetItemTest, TheSetIndicatorActionSetsAGaugeNamedByItsRow)
{
    actionkit::Kit kit;
    hom::HOMActionFactory& actions = hom::HOMActionFactory::Get();
    hom::RegisterIndicatorAction(actions);
    // The actions name their target as text, and this finder turns the name into the item in the
    // room.
    actions.SetItemFinder(&hom::FindActionTarget);
    // After the target and the -1 come Var1 to Var3: the value as text, the name of the gauge
    // within a set, and a flag for setting it at once.
    kit.rows.Add({"raise", "SET_INDICATOR", "meter", -1.0f, "0.8", "", ""});
    kit.rows.Add({"raise_set", "SET_INDICATOR", "board", -1.0f, "0.3", "right", "1"});
    kit.rows.Add({"wrong", "SET_INDICATOR", "screen", -1.0f, "0.3", "", ""});
    kit.rows.Add({"unreadable", "SET_INDICATOR", "meter", -1.0f, "high", "", ""});
    auto* meter = Add<hom::HOMItemIndicator>("meter", "meter");
    auto* board = Add<hom::HOMItemIndicatorSet>("board", "pair");
    // This item runs the actions, so the gauges are reached by the name in the row and not as the
    // item that runs it. It is also the target of "wrong", being a panel item without gauges.
    auto* screenItem = Add<hom::HOMItemWidget>("screen", "plain");
    testkit::LogCapture log;

    screenItem->RunAction("raise");
    EXPECT_FLOAT_EQ(meter->GetValue(), 0.8f);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"up"}));
    sounds.played.clear();
    screenItem->RunAction("raise_set");
    EXPECT_FLOAT_EQ(static_cast<ui::UISliderBase*>(board->panel->FindChild("right"))->GetValue(), 0.3f);
    EXPECT_TRUE(sounds.played.empty()) << "Var3 sets it at once, silently";
    screenItem->RunAction("wrong");
    EXPECT_TRUE(log.Contains("wrong Set Indicator needs an indicator item!", util::MSG_BADDATA)) << log.All();
    // A text that is no number must leave the gauge alone, so the 0.8 from the first action is
    // still there at the end.
    screenItem->RunAction("unreadable");
    EXPECT_TRUE(log.Contains("unreadable Set Indicator needs a number in Var1!", util::MSG_BADDATA));
    EXPECT_FLOAT_EQ(meter->GetValue(), 0.8f);
    // The factory is shared by the whole program, so both the finder and the action are taken out
    // again for the tests that follow.
    actions.SetItemFinder(nullptr);
    actions.RegisterAction("SET_INDICATOR", nullptr, true);
}

} // namespace
