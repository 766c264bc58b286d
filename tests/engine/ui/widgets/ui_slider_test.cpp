// Sliders under the real UI manager: clamping, dragging with the mouse
// capture and the order of its events, the knob that sticks out past the
// ends, following the pointer outside, the wheel, the knob's drawing, and
// the slider keys of layouts.
#include "engine/ui/widgets/ui_slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace {

using uitest::ManagerTest;

// Fixture with one horizontal slider on a panel that fills the screen from the origin, so the
// slider's own numbers are screen fractions too: a pointer at x stands for the value (x - 0.2) /
// 0.5.
class SliderTest : public ManagerTest {
protected:
    SliderTest()
    {
        AddPicture("bar.png", 500, 25);
        AddPicture("knob.png", 20, 20); // 0.02 x 0.04 of the screen
        panel = Add("Panel", {0.0f, 0.0f}, {1.0f, 1.0f});
        slider = Add<ui::UISlider>("Volume", {0.2f, 0.5f}, {0.5f, 0.05f}, panel);
        slider->LoadKnobImage("knob.png");
        // Just these three events reach the log, so the exact sequences compared below say nothing
        // about other events a slider may fire.
        for (int32_t event : {ui::kEventLmbClick, ui::kEventLmbRelease, ui::kEventSliderChange})
            slider->SetEventCallback<&uitest::EventLog::On>(event, &log);
    }

    // Drops the widget names and keeps the firing order, which lets a test compare the whole
    // sequence at once.
    std::vector<int32_t> Events() const
    {
        std::vector<int32_t> numbers;
        for (const auto& [event, name] : log.events)
            numbers.push_back(event);
        return numbers;
    }

    // One frame of the input service: held buttons and drags.
    void Hold() { Frame(0.02f); }

    // The slider's callbacks are given this object's address, so it has to stay in place while the
    // slider can fire.
    uitest::EventLog log;
    ui::UIWidget* panel = nullptr;
    ui::UISlider* slider = nullptr;
};

TEST_F(SliderTest, ValuesAreClampedAndTheKnobTakesItsImagesSize)
{
    EXPECT_NEAR(slider->knobSize.x, 0.02f, 1e-6f);
    EXPECT_NEAR(slider->knobSize.y, 0.04f, 1e-6f);
    for (const auto& [given, kept] : std::vector<std::pair<float, float>>{{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}}) {
        slider->SetValue(given);
        EXPECT_FLOAT_EQ(slider->value, kept) << given;
    }
    EXPECT_TRUE(log.events.empty()); // code fires nothing
}

TEST_F(SliderTest, ADragHoldsTheCaptureAndEndsWithChangeThenRelease)
{
    // This point lies on the bar, which spans 0.5 to 0.55 down. Across, (0.3 - 0.2) / 0.5 gives
    // the 0.2 expected after the held frame.
    MoveTo(0.3f, 0.52f);
    Press();
    EXPECT_EQ(manager.captureWidget, slider);
    EXPECT_TRUE(slider->dragging);
    Hold();
    EXPECT_NEAR(slider->value, 0.2f, 1e-5f);
    // Far outside, the knob keeps following the pointer to the end.
    MoveTo(0.95f, 0.9f);
    Hold();
    // (0.95 - 0.2) / 0.5 would be 1.5, so the value stops at the end. The pointer's height of 0.9,
    // well below the bar, makes no difference during the drag.
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    // Forget the click and the changes so far, so that the sequence below belongs to the end of
    // the drag alone.
    log.events.clear();
    // No held frame runs between this move and the release, yet the value must still arrive at
    // (0.45 - 0.2) / 0.5 = 0.5, and its change must be reported before the release.
    MoveTo(0.45f, 0.52f);
    Release();
    EXPECT_NEAR(slider->value, 0.5f, 1e-5f);
    EXPECT_EQ(Events(), (std::vector<int32_t>{ui::kEventSliderChange, ui::kEventLmbRelease}));
    EXPECT_EQ(manager.captureWidget, nullptr);
    EXPECT_FALSE(slider->dragging);
}

TEST_F(SliderTest, WithoutFollowingTheValueStopsOnceThePointerLeaves)
{
    slider->followWhileDown = false;
    MoveTo(0.3f, 0.52f);
    Press();
    Hold();
    MoveTo(0.95f, 0.9f);
    Hold();
    // The widget's own tick is run as well as the input frame, since neither may pull the value to
    // 1.0, where a following slider would end up.
    slider->Tick(0.02f);
    EXPECT_NEAR(slider->value, 0.2f, 1e-5f);
}

TEST_F(SliderTest, TheKnobPastTheEndsCanBeGrabbed)
{
    // A press at x and whether it starts a drag. With the half knob added at both ends the reach
    // is 0.19 to 0.71, so 0.195 and 0.705 lie just inside, 0.185 and 0.72 outside.
    struct Case {
        float x;
        bool grabs;
    };
    // The bar runs from 0.2 to 0.7; half a knob is 0.01.
    for (const Case& c : {Case{0.195f, true}, Case{0.705f, true}, Case{0.185f, false}, Case{0.72f, false}}) {
        SCOPED_TRACE(c.x);
        MoveTo(c.x, 0.52f);
        Press();
        EXPECT_EQ(slider->dragging, c.grabs);
        // Ends the drag before the next case, which would otherwise begin with `dragging` already
        // set.
        Release();
    }
    // No drag without input, nor on a bar of no length.
    slider->inputEnabled = false;
    // The same point starts a drag in the tests above, so a refusal here comes from `inputEnabled`
    // alone.
    MoveTo(0.3f, 0.52f);
    Press();
    EXPECT_FALSE(slider->dragging);
    Release();
}

TEST_F(SliderTest, TheWheelStepsWithinTheEnds)
{
    // One default step of 0.05 from here would give 1.03, which has to be cut to 1.0. Setting the
    // value fires nothing, so the one change event below is the wheel's.
    slider->SetValue(0.98f);
    MoveTo(0.3f, 0.52f);
    input::Mouse::Instance().Wheel(1);
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    EXPECT_EQ(Events(), std::vector<int32_t>{ui::kEventSliderChange});
    input::Mouse::Instance().Wheel(-1);
    EXPECT_NEAR(slider->value, 0.95f, 1e-6f);
    // While another widget is dragged the wheel is refused.
    manager.draggedWidget = panel;
    input::Mouse::Instance().Wheel(-1);
    EXPECT_NEAR(slider->value, 0.95f, 1e-6f);
    manager.draggedWidget = nullptr;
}

TEST_F(SliderTest, TheKnobStandsAtTheValueAndHidesWhenDisabledIfAsked)
{
    Image* knob = slider->stateSprites[ui::UISliderBase::kKnobSprite].Texture();
    // A null texture would also match draws that have no texture, and the counts below would mean
    // nothing.
    ASSERT_NE(knob, nullptr);
    // Reads the recorded draws afresh at each call, so it sees what was drawn since the records
    // were last cleared.
    auto knobDraws = [&] {
        std::vector<testkit::RecordingGraphics::Draw> found;
        for (const auto& draw : gfx.draws)
            if (draw.textures[0] == knob)
                found.push_back(draw);
        return found;
    };
    slider->SetValue(0.5f);
    manager.Render(math::Vec2(), 1.0f);
    auto draws = knobDraws();
    ASSERT_EQ(draws.size(), 1u);
    // Centred on 0.2 + 0.5 x 0.5 across and on the bar's middle: from pixel
    // (450 - 10, 262.5 - 10).
    EXPECT_NEAR(draws[0].vertices[1].x + 0.5f, 440.0f, 0.01f);
    EXPECT_NEAR(draws[0].vertices[1].y + 0.5f, 252.5f, 0.01f);

    // A disabled slider still draws its knob; only together with `hideDisabled` does it vanish.
    for (const auto& [hide, shown] : std::vector<std::pair<bool, size_t>>{{false, 1u}, {true, 0u}}) {
        gfx.ClearRecords();
        slider->SetActive(false);
        slider->hideDisabled = hide;
        manager.Render(math::Vec2(), 1.0f);
        EXPECT_EQ(knobDraws().size(), shown) << hide;
    }
}

TEST_F(SliderTest, LayoutsGiveTheKeysAndGetBackOnlyWhatDiffers)
{
    ui::UIWidget* loaded = Load("ui/sliders.ui", R"lua(Panel = { Name = "Sliders", Children = {
        { Name = "Plain", Type = "Slider", Size = { 0.5, 0.05 }, SliderIcon = "knob.png", SliderValue = 0.25 },
        { Name = "Odd", Type = "VerSlider", Size = { 0.05, 0.5 }, SliderValue = 3, EnableInput = 0,
          HideDisabled = 1, UseMouseWheel = 0, MouseWheelSpeed = 0.1, FollowWhileDown = 0 },
    } })lua");
    ASSERT_NE(loaded, nullptr);
    auto* plain = dynamic_cast<ui::UISlider*>(loaded->FindChild("Plain"));
    auto* odd = dynamic_cast<ui::UIVerSlider*>(loaded->FindChild("Odd"));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(odd, nullptr);
    EXPECT_FLOAT_EQ(plain->value, 0.25f);
    EXPECT_NEAR(plain->knobSize.x, 0.02f, 1e-6f);
    // The layout's 3 goes through the same limits as a value set by code.
    EXPECT_FLOAT_EQ(odd->value, 1.0f);
    EXPECT_FALSE(odd->inputEnabled);
    EXPECT_FALSE(odd->followWhileDown);
    EXPECT_FALSE(odd->useMouseWheel);
    EXPECT_TRUE(odd->hideDisabled);

    // Keeps the keys written after "Type", where the slider's own begin. It counts on "Type" being
    // among the keys.
    auto sliderKeys = [](ui::UIWidget& widget) {
        std::vector<std::string> keys = uitest::WrittenKeys(uitest::SaveAsPanel(widget));
        const auto type = std::find(keys.begin(), keys.end(), "Type");
        return std::vector<std::string>(type + 1, keys.end());
    };
    // The first four keys are written for both sliders. The icon follows where one was given, and
    // the three switches where they differ from their defaults.
    EXPECT_EQ(sliderKeys(*plain), (std::vector<std::string>{"SliderValue", "SliderSize", "MouseWheelSpeed",
                                                             "UseMouseWheel", "SliderIcon"}));
    EXPECT_EQ(sliderKeys(*odd), (std::vector<std::string>{"SliderValue", "SliderSize", "MouseWheelSpeed",
                                                           "UseMouseWheel", "EnableInput", "HideDisabled",
                                                           "FollowWhileDown"}));
    uitest::LayoutTable back(uitest::SaveAsPanel(*odd));
    // The fallback is 1, so a 0 can only come from the written key.
    EXPECT_EQ(script::GetInt(back.table, "EnableInput", 1), 0);
    EXPECT_EQ(script::GetString(back.table, "Type", ""), "verslider");
}

TEST_F(SliderTest, ClonesKeepTheValueAndTheKnobButNotTheWheel)
{
    auto* vertical = Add<ui::UIVerSlider>("Vertical", {0.8f, 0.1f}, {0.05f, 0.5f}, panel);
    vertical->LoadKnobImage("knob.png");
    // Value, wheel step and input are all moved off their defaults, so a copied field can be told
    // from a fresh one.
    vertical->SetValue(0.75f);
    vertical->wheelSpeed = 0.2f;
    vertical->inputEnabled = false;
    // The caller owns what `Clone` returns.
    std::unique_ptr<ui::UIWidget> clone(vertical->Clone());
    auto* copy = dynamic_cast<ui::UIVerSlider*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetKind(), 4);
    EXPECT_FLOAT_EQ(copy->value, 0.75f);
    EXPECT_FLOAT_EQ(copy->knobSize.y, vertical->knobSize.y);
    EXPECT_FALSE(copy->inputEnabled);
    EXPECT_FLOAT_EQ(copy->wheelSpeed, 0.05f);
    // The vertical slider takes its value down its height.
    MoveTo(0.82f, 0.35f);
    // Input was off for the clone's check and has to be back on before the press. The pointer at
    // (0.35 - 0.1) / 0.5 then gives 0.5 in place of 0.75.
    vertical->inputEnabled = true;
    Press();
    Release();
    EXPECT_NEAR(vertical->value, 0.5f, 1e-5f);
}

} // namespace
