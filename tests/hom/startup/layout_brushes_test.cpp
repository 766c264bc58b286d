// The layout editor's brushes driven as a designer drives them: rotation by
// the wheel, alignment by Ctrl, chained links, paths and their right
// clicks, tiny volumes, and what happens to a picked-up waypoint when its
// brush ends by Space or by saving.
#include <cmath>

#include <gtest/gtest.h>

#include "hom/rooms/layout_editor/hom_layout_brushes.h"
#include "platform/win32/virtual_keys.h"
#include "tests/hom/startup/layout_editor_kit.h"

namespace layoutkit {
namespace {

// Plays mouse, wheel and key input into the layout editor and checks the layout that the brushes
// leave behind. Each test opens the layout and then mostly clicks at the pixel positions of known
// waypoints. A click on a waypoint picks it up with a waypoint brush, and a second click puts it
// down and ends the brush; letter keys start the link, path and volume brushes. The helper answers
// null when there is no brush or one of another kind. Input is in pixels, while the layout stores
// fractions of the screen width.
hom::HOMLayoutBrushWP* WaypointBrush(hom::HOMLayoutEditor& editor)
{
    return dynamic_cast<hom::HOMLayoutBrushWP*>(editor.GetBrush());
}

TEST_F(LayoutEditorTest, TheWheelRotatesShiftSnapsToFortyFiveAndThreeSixtyStays)
{
    ASSERT_NE(Open(), nullptr);
    Move(300.0f, 600.0f);
    // A plain wheel step turns by 5 degrees, and Shift goes to a multiple of 45: from 50, up gives
    // 90 and down gives 0, not 45. Below zero the angle wraps, 2 - 5 = -3 to 357. Above 360 it
    // wraps too, 359 + 5 = 364 to 4, but exactly 360 is kept.
    const struct {
        int32_t from;
        int32_t step; // wheel steps, up positive
        bool shift;
        int32_t expected;
    } cases[] = {{50, 1, true, 90}, {50, -1, true, 0}, {2, -1, false, 357}, {355, 1, false, 360},
                 {360, 0, false, 360}, {359, 1, false, 4}};
    for (const auto& c : cases) {
        hom::WaypointInfo* picked = Layout().FindWaypoint("card_4", false);
        ASSERT_NE(picked, nullptr);
        // Set before the click, so that the brush picks the waypoint up with this angle.
        picked->Rot = float(c.from);
        Click(409.8f, 522.24f);
        ASSERT_NE(WaypointBrush(*editor), nullptr);
        ASSERT_EQ(WaypointBrush(*editor)->GetHeld(), picked);
        {
            // Shift is down only for the wheel step; the clicks that pick up and put down come
            // without it.
            Held shift(c.shift ? KMOD_LSHIFT : KMOD_NONE);
            Wheel(c.step);
        }
        EXPECT_EQ(WaypointBrush(*editor)->GetRotation(), c.expected) << c.from << " by " << c.step;
        EXPECT_EQ(picked->Rot, float(c.expected));
        // Puts the waypoint down again, so the next row starts without a brush.
        Click(409.8f, 522.24f);
        EXPECT_EQ(editor->GetBrush(), nullptr);
    }
}

TEST_F(LayoutEditorTest, ShiftLocksOneAxisREditsTheRadiusAndARightClickDeletesOnlyTheBrushsType)
{
    ASSERT_NE(Open(), nullptr);
    hom::WaypointInfo* card1 = Layout().FindWaypoint("card_1", false);
    // A copy, because the waypoint itself moves with the brush.
    const math::Vec2 start = card1->Pos;
    Click(409.8f, 245.76f);
    ASSERT_EQ(WaypointBrush(*editor)->GetHeld(), card1);
    {
        Held shift(KMOD_LSHIFT);
        // 50 pixels right and 10 down: the horizontal move is the larger one, so x follows and y
        // keeps its old value exactly.
        Move(459.8f, 255.76f);
    }
    EXPECT_FLOAT_EQ(card1->Pos.x, 459.8f / kWidth) << "the wider move wins";
    EXPECT_EQ(card1->Pos.y, start.y) << "y is locked";

    Key('R');
    ASSERT_TRUE(WaypointBrush(*editor)->IsRadiusEditing());
    const math::Vec2 before = card1->Pos;
    // The pointer now sets the radius. The waypoint stayed at 459.8, 245.76 because y was locked,
    // so the distance is 30 across and 10 down, about 31.6 pixels.
    Move(489.8f, 255.76f);
    EXPECT_EQ(card1->Pos.x, before.x) << "radius editing leaves the waypoint in place";
    // 30 pixels right and 10 down of the waypoint, in screen widths.
    const float radius = std::sqrt(30.0f * 30.0f + 10.0f * 10.0f) / kWidth;
    EXPECT_NEAR(card1->Radius, radius, 1e-5f);
    Key('R');
    Click(489.8f, 255.76f);
    EXPECT_NEAR(card1->Radius, radius, 1e-5f) << "the waypoint keeps its radius";
    EXPECT_EQ(editor->GetBrush(), nullptr);

    Key('1');
    Click(136.6f, 184.32f, 1);
    EXPECT_NE(Layout().FindWaypoint("found_1", false), nullptr) << "found_1 is of type 1";
    Click(683.0f, 245.76f, 1);
    EXPECT_EQ(Layout().FindWaypoint("card_2", false), nullptr) << "card_2 is of the brush's type 0";
    ASSERT_NE(WaypointBrush(*editor), nullptr);
    EXPECT_EQ(Layout().waypoints[Layout().waypoints.Count() - 1], WaypointBrush(*editor)->GetHeld())
        << "the carried waypoint is back at the end of the list";
}

TEST_F(LayoutEditorTest, CtrlSwitchesTheAlignmentAndTheHoverTextNamesIt)
{
    ASSERT_NE(Open(), nullptr);
    Click(683.0f, 245.76f);
    hom::HOMLayoutBrushWP* brush = WaypointBrush(*editor);
    ASSERT_NE(brush, nullptr);
    hom::WaypointInfo* held = brush->GetHeld();
    // Each press flips between the two alignments. Three presses end on 1, which the hover text
    // below calls bottomcenter, and the fourth goes back to middle.
    for (int32_t expected : {1, 0, 1}) {
        Key(platform::VK_CONTROL);
        EXPECT_EQ(held->Alignment, expected);
    }
    EXPECT_NE(hom::HOMLayoutEditor::HoverText(*held).find("Align bottomcenter"), std::string::npos);
    Key(platform::VK_CONTROL);
    EXPECT_NE(hom::HOMLayoutEditor::HoverText(*held).find("Align middle"), std::string::npos);
}

TEST_F(LayoutEditorTest, LinkClicksChainAndNeverRepeatAPair)
{
    ASSERT_NE(Open(), nullptr);
    Key('L');
    ASSERT_NE(dynamic_cast<hom::HOMLayoutBrushLink*>(editor->GetBrush()), nullptr);
    hom::WaypointInfo* a = Layout().FindWaypoint("card_1", false);
    hom::WaypointInfo* b = Layout().FindWaypoint("card_2", false);
    hom::WaypointInfo* c = Layout().FindWaypoint("card_3", false);
    Click(409.8f, 245.76f);
    Click(409.8f, 245.76f);
    EXPECT_TRUE(Layout().links.empty()) << "A then A adds nothing";
    // Each new waypoint is linked to the one clicked before it and then becomes the next start, so
    // three different waypoints give two links.
    Click(683.0f, 245.76f);
    Click(956.2f, 245.76f);
    ASSERT_EQ(Layout().links.size(), 2u);
    EXPECT_EQ(Layout().links[0]->from, a);
    EXPECT_EQ(Layout().links[0]->to, b);
    EXPECT_EQ(Layout().links[1]->from, b);
    EXPECT_EQ(Layout().links[1]->to, c);
    Key(platform::VK_CONTROL);
    Click(683.0f, 245.76f);
    // Pairs are compared without direction, so the existing link from A to B also rules out B to
    // A.
    Click(409.8f, 245.76f);
    EXPECT_EQ(Layout().links.size(), 2u) << "B to A repeats the pair A, B";
    Click(300.0f, 700.0f);
    EXPECT_EQ(Layout().links.size(), 2u) << "a click on no waypoint adds nothing";
    // A right click on a link deletes it.
    Click(546.0f, 245.76f, 1);
    // The click at 546 fell about halfway between card_1 at 409.8 and card_2 at 683. It hit the
    // first link, and the second one moved up to index 0.
    ASSERT_EQ(Layout().links.size(), 1u);
    EXPECT_EQ(Layout().links[0]->from, b);
}

TEST_F(LayoutEditorTest, APathLosesARightClickedWaypointAndAOnePointPathGoesWithTheBrush)
{
    ASSERT_NE(Open(), nullptr);
    Key('S');
    ASSERT_NE(dynamic_cast<hom::HOMLayoutBrushPath*>(editor->GetBrush()), nullptr);
    Click(409.8f, 522.24f);
    Click(683.0f, 522.24f);
    Click(956.2f, 522.24f);
    ASSERT_EQ(Layout().paths.size(), 1u);
    hom::PathInfo* path = Layout().paths[0].get();
    EXPECT_EQ(path->points.size(), 3u);
    // The waypoint must leave the path and the layout in the same step, or the path would keep a
    // point that the layout no longer has.
    Click(683.0f, 522.24f, 1);
    EXPECT_EQ(path->points.size(), 2u) << "out of the path";
    EXPECT_EQ(Layout().FindWaypoint("card_5", false), nullptr) << "and out of the layout";
    Key(platform::VK_SPACE);
    EXPECT_EQ(Layout().paths.size(), 1u) << "a path of two waypoints stays";

    Key('S');
    // There is no waypoint here, so the click creates one and starts a second path with it.
    Click(200.0f, 650.0f);
    EXPECT_EQ(Layout().paths.size(), 2u);
    // Counted after the click, so the number includes the waypoint that was just created.
    const uint32_t waypoints = Layout().waypoints.Count();
    Key('V'); // another brush ends this one (L is the path's linear switch)
    EXPECT_EQ(Layout().paths.size(), 1u) << "a path of one waypoint goes with its brush";
    EXPECT_EQ(Layout().waypoints.Count(), waypoints) << "its waypoint stays";
}

TEST_F(LayoutEditorTest, AVolumeSmallerThanAPixelIsStillAddedOnTheSecondClick)
{
    ASSERT_NE(Open(), nullptr);
    Key('V');
    auto* brush = dynamic_cast<hom::HOMLayoutBrushVolume*>(editor->GetBrush());
    ASSERT_NE(brush, nullptr);
    Key(platform::VK_RIGHT);
    EXPECT_EQ(brush->GetType(), 1);
    // The first click sets one corner, and the brush stays in its creating state until the second
    // click sets the other.
    Click(1200.0f, 100.0f);
    EXPECT_TRUE(brush->IsCreating());
    // Only 0.4 by 0.3 pixels away: there is no minimum size that would drop the volume.
    Click(1200.4f, 100.3f);
    ASSERT_EQ(Layout().volumes.size(), 1u);
    EXPECT_EQ(Layout().volumes[0]->Type, 1);
    EXPECT_FALSE(brush->IsCreating());
    // This larger volume covers the tiny one, so the right click below hits both and has to take
    // the one added last.
    Click(1100.0f, 50.0f);
    Click(1300.0f, 150.0f);
    ASSERT_EQ(Layout().volumes.size(), 2u);
    Click(1200.0f, 100.0f, 1);
    ASSERT_EQ(Layout().volumes.size(), 1u) << "a right click deletes the last volume under it";

    // Ctrl+click selects it; held arrows move it by half a pixel, Ctrl lets it go.
    hom::VolumeInfo* tiny = Layout().volumes[0].get();
    // Copied as a number, because the arrow key changes the volume in place.
    const float left = tiny->lower.x;
    {
        // Held as a modifier, Ctrl makes the click select. Pressed as a key further down, it
        // clears the selection.
        Held ctrl(KMOD_LCTRL);
        Click(1200.2f, 100.1f);
    }
    EXPECT_EQ(brush->GetSelected(), tiny);
    HoldKey(platform::VK_RIGHT);
    EXPECT_FLOAT_EQ(tiny->lower.x, left + 0.5f / kWidth);
    Key(platform::VK_CONTROL);
    EXPECT_EQ(brush->GetSelected(), nullptr);
}

TEST_F(LayoutEditorTest, HeldKeysActTenTimesASecond)
{
    ASSERT_NE(Open(), nullptr);
    hom::WaypointInfo* card1 = Layout().FindWaypoint("card_1", false);
    Click(409.8f, 245.76f);
    ASSERT_NE(WaypointBrush(*editor), nullptr);
    ASSERT_EQ(card1->Layer, -1);
    HoldKey(platform::VK_DOWN);
    EXPECT_EQ(card1->Layer, 0) << "the first held frame acts at once";
    HoldKey(platform::VK_DOWN);
    EXPECT_EQ(card1->Layer, 0) << "not again within a tenth of a second";
    // These frames carry the clock past the tenth of a second, so the next held frame acts again.
    // The layer goes -1, 0, 0, 1.
    for (int32_t frame = 0; frame < 6; ++frame)
        Tick();
    HoldKey(platform::VK_DOWN);
    EXPECT_EQ(card1->Layer, 1);
}

TEST_F(LayoutEditorTest, SpaceDeletesAPickedUpWaypointF9SavesItWhereItWasPickedUp)
{
    ASSERT_NE(Open(), nullptr);
    // A copy from before the pick-up, because the waypoint follows the pointer while it is
    // carried.
    const math::Vec2 card6 = Layout().FindWaypoint("card_6", false)->Pos;
    Click(956.2f, 522.24f);
    ASSERT_NE(WaypointBrush(*editor), nullptr);
    Move(1000.0f, 700.0f);
    // Set before F9, because saving asks the file dialog for the path.
    dialog.answer = folder.Path() + "/picked.lua";
    Key(kF9);
    EXPECT_EQ(editor->GetBrush(), nullptr) << "F9 ends the brush";
    const hom::WaypointInfo* kept = Layout().FindWaypoint("card_6", false);
    ASSERT_NE(kept, nullptr) << "saving right after a pick-up keeps the waypoint";
    EXPECT_EQ(kept->Pos.x, card6.x);
    EXPECT_EQ(kept->Pos.y, card6.y);
    const std::string saved = ReadFile(dialog.answer);
    EXPECT_NE(saved.find("card_6"), std::string::npos) << saved;

    // The old position works again only because saving put the waypoint back where it was picked
    // up.
    Click(956.2f, 522.24f);
    ASSERT_NE(WaypointBrush(*editor), nullptr);
    Key(platform::VK_SPACE);
    EXPECT_EQ(Layout().FindWaypoint("card_6", false), nullptr) << "Space deletes it";
}

TEST_F(LayoutEditorTest, AnUnwritableLayoutFileIsLoggedAndTheLayoutStays)
{
    ASSERT_NE(Open(), nullptr);
    // The folder does not exist, so the file cannot be opened for writing.
    dialog.answer = folder.Path() + "/no_such_folder/out.lua";
    Key(kF9);
    EXPECT_TRUE(log.Contains("Unable to save layout file")) << log.All();
    // Nothing was edited here, so nine is the number of waypoints the layout opened with.
    EXPECT_EQ(Layout().waypoints.Count(), 9u);
}

} // namespace
} // namespace layoutkit
