// The popup animations: how entry keys resolve, what the steps queue on a
// popup's panel, and the popups opening and closing with them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/math/colour.h"
#include "engine/math/crt_rand.h"
#include "tests/engine/gameflow/popup_test_kit.h"

namespace {

using gameflow::FlowCallback;
using gameflow::UIPopup;
using popuptest::PopupTest;

// The second step has no From and goes on from where the first one ended; the third has no To and
// only fades the alpha to 0. The text has no outer braces, so it fits both inside a named set and
// directly inside StartAnimations.
const char* const kSteps = R"lua(
    { From = { 0, 1 }, To = { 0, 0 }, Duration = 0.5, Audio = "whoosh" },
    { To = { 0, -0.1 }, Duration = 0.25 },
    { Duration = 0.5, XFade = { 0.0, 0.0 } })lua";

// Turns an opening into a list of text lines, one for each frame, so that two animations can be
// compared as a whole.
class PopupAnimationsTest : public PopupTest {
protected:
    // What the panel does frame by frame until its movers are over: its
    // position, its alpha and whether it is shown.
    std::vector<std::string> Track(UIPopup* popup)
    {
        std::vector<std::string> track;
        // The state is noted before the frame runs, so the first line shows where the popup was
        // placed. It is taken even without movers, and the limit of 200 ends the loop if a mover
        // never finishes.
        for (int32_t i = 0; i < 200 && (i == 0 || popup->root->HasMovers()); ++i) {
            char line[96];
            const math::Vec2 pos = popup->root->GetPos();
            // Rounding to a few decimals keeps tiny float differences from making two equal tracks
            // differ.
            std::snprintf(line, sizeof line, "%.3f,%.3f a%.2f %s", pos.x, pos.y, math::GetAlpha(popup->root->color),
                          popup->root->IsVisible() ? "shown" : "hidden");
            track.push_back(line);
            Frame(0.125f);
        }
        return track;
    }
    std::vector<std::string> OpenAndTrack(const std::string& name)
    {
        UIPopup* popup = Register(name);
        popups.ShowPopup(name, FlowCallback(), false, false);
        // The tick carries out the queued show without advancing a frame, so tracking starts
        // before anything has moved.
        popups.Tick();
        return Track(popup);
    }
};

TEST_F(PopupAnimationsTest, AnimationsGivenAsNamesAndAsStepsQueueTheSameMovers)
{
    SetAnimations(std::string("slide = {") + kSteps + " }\nStartAnimations = { \"slide\" }\n");
    const std::vector<std::string> byName = OpenAndTrack("ByName");
    // Replaces the first set of animations. The second popup has another name, so it is registered
    // afresh and not reused at its faded end state.
    SetAnimations(std::string("StartAnimations = {") + kSteps + " }\n");
    const std::vector<std::string> bySteps = OpenAndTrack("BySteps");

    EXPECT_EQ(byName, bySteps);
    // The steps last 0.5 + 0.25 + 0.5 = 1.25 seconds, about ten frames of 0.125; the bound leaves
    // some room.
    ASSERT_GE(byName.size(), 8u);
    EXPECT_EQ(byName.front(), "0.000,1.000 a1.00 shown") << "placed at the first step's From at once";
    EXPECT_EQ(byName.back(), "0.000,-0.100 a0.00 shown") << "moved on by the second step, faded out by the third";
    EXPECT_EQ(audio.calls.size(), 2u) << "each opening plays its step's sound at once";
}

TEST_F(PopupAnimationsTest, AListOfNamesPicksOneAtRandomEachTime)
{
    SetAnimations(R"lua(
        left = { { From = { -1, 0 }, To = { 0, 0 } } }
        right = { { From = { 1, 0 }, To = { 0, 0 } } }
        StartAnimations = { "left", 7, "right" })lua");
    // The seed is set again before the checking loop, which then draws the same numbers that the
    // twelve picks used.
    math::CrtSrand(1);
    std::vector<std::string> picks;
    for (int32_t i = 0; i < 12; ++i)
        picks.push_back(animations.Resolve("StartAnimations"));
    math::CrtSrand(1);
    for (const std::string& pick : picks) {
        // One draw for each pick, modulo the number of usable names. The 7 in the list does not
        // count, so the divisor is 2 and not 3.
        const int expected = math::CrtRand() % 2;
        EXPECT_EQ(pick, expected == 0 ? "left" : "right");
    }
    // Found in lower case as well: the lookup of a set ignores case.
    ASSERT_NE(animations.sets.Find("startanimations"), nullptr);
    EXPECT_EQ(animations.sets.Find("StartAnimations")->choices.size(), 2u) << "the number is left out";

    animations.ClearChoices("StartAnimations");
    // An entry without choices resolves to an empty name, not to a former pick.
    EXPECT_EQ(animations.Resolve("StartAnimations"), "");
    animations.AddChoice("StartAnimations", "right");
    EXPECT_EQ(animations.Resolve("StartAnimations"), "right");
}

TEST_F(PopupAnimationsTest, EntriesThatAreNoAnimationLeaveThePopupAtTheOrigin)
{
    // In turn an empty table, a string where a table belongs, a table holding neither names nor
    // steps, and no such entry at all.
    for (const char* entry : {"StartAnimations = {}", "StartAnimations = \"slide\"", "StartAnimations = { true }",
                              "Other = {}"}) {
        SCOPED_TRACE(entry);
        SetAnimations(entry);
        EXPECT_EQ(animations.Resolve("StartAnimations"), "");
        UIPopup* popup = Register("Plain");
        popups.ShowPopup("Plain", FlowCallback(), false, false);
        Frame();
        EXPECT_TRUE(popup->IsVisible());
        EXPECT_FALSE(popup->root->HasMovers());
        EXPECT_FLOAT_EQ(popup->root->GetPos().x, 0.0f);
        EXPECT_FLOAT_EQ(popup->root->GetPos().y, 0.0f);
        // Starts over, since every pass registers a popup under the same name.
        Reset();
    }
}

TEST_F(PopupAnimationsTest, RelativeStepsStartFromTheLayoutPosition)
{
    SetAnimations(R"lua(StartAnimations = { { RelativePos = true, From = { 0, 0.5 }, To = { 0, 0 } } })lua");
    UIPopup* popup = Register("Rel");
    popups.ShowPopup("Rel", FlowCallback(), false, false);
    popups.Tick();
    // The layout puts the panel at 0.25, 0.25 and a relative From is added to that: 0.25 + 0 and
    // 0.25 + 0.5 = 0.75. The relative To of 0, 0 then leads back to the layout position, not to
    // the origin.
    EXPECT_FLOAT_EQ(popup->root->GetPos().x, 0.25f);
    EXPECT_FLOAT_EQ(popup->root->GetPos().y, 0.75f);
    ASSERT_TRUE(FramesUntil([&] { return !popup->root->HasMovers(); }));
    EXPECT_FLOAT_EQ(popup->root->GetPos().y, 0.25f);
}

TEST_F(PopupAnimationsTest, AClosingAnimationEndsWithThePanelHiddenEvenWithoutSteps)
{
    // EndAnimations names a set that exists but has no steps, so the closing has nothing to play
    // and must still hide the panel.
    SetAnimations(R"lua(
        nothing = {}
        fade = { { Duration = 0.25, XFade = { 0.0, 0.0 } } }
        StartAnimations = {}
        EndAnimations = { "nothing" })lua");
    UIPopup* popup = Register("Gone");
    popups.ShowPopup("Gone", FlowCallback(), true, false);
    Frame();
    popups.HidePopup("Gone", FlowCallback(), false);
    popups.Tick();
    EXPECT_TRUE(popup->IsVisible()) << "the hide effect waits in the queue";
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsVisible(); }));

    // The new table has no StartAnimations, so the reopened popup appears without an opening
    // effect and only the fade is tested.
    SetAnimations(R"lua(fade = { { Duration = 0.25, XFade = { 0.0, 0.0 } } }
        EndAnimations = { "fade" })lua");
    EXPECT_EQ(animations.Resolve("EndAnimations"), "fade");
    popups.ShowPopup("Gone", FlowCallback(), true, false);
    Frame();
    EXPECT_TRUE(popup->IsVisible());
    popups.HidePopup("Gone", FlowCallback(), false);
    Frame();
    EXPECT_TRUE(popup->IsVisible()) << "still fading";
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsVisible(); }));
    // The panel was hidden after the fade had run to its end, not in the middle of it.
    EXPECT_FLOAT_EQ(math::GetAlpha(popup->root->color), 0.0f);
}

TEST_F(PopupAnimationsTest, APopupWithoutAnimationsOrWithAHookOpensAndClosesAtOnce)
{
    UIPopup* popup = Register("Hooked");
    // The hook receives the number stored in showHookData: 3 / 10 gives the x of 0.3 checked
    // below.
    popup->showHook = [](UIPopup* shown, uint64_t data) {
        shown->root->SetLocalPos(math::Vec2(static_cast<float>(data) / 10.0f, 0.0f));
        return true;
    };
    popup->showHookData = 3;
    popups.ShowPopup("Hooked", FlowCallback(), false, false);
    Frame();
    EXPECT_FLOAT_EQ(popup->root->GetPos().x, 0.3f) << "the hook placed it";
    popups.HidePopup("Hooked", FlowCallback(), false);
    // With no closing animation to wait for, a single frame is enough to hide it.
    Frame();
    EXPECT_FALSE(popup->IsVisible());
}

} // namespace
