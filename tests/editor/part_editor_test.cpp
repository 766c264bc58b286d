// The particle system editor by scripted input, in a temporary working
// folder: the size brush's nodes, the group brush's particle count, moving
// and centring, the gravity brush's one linear force, loading files with
// and without groups, F10 and undo on a system the editor does not own (a
// cutscene entry's), a save that cannot be written, and a save that reads
// back as the same text.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "editor/cutscene/part_brushes.h"
#include "editor/cutscene/part_editor.h"
#include "editor/editor_main.h"
#include "engine/cutscene/effects/vfx_p2d.h"
#include "engine/input/keyboard.h"
#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_emitter.h"
#include "engine/part2d/part2d_force.h"
#include "engine/part2d/part2d_group.h"
#include "engine/part2d/part2d_system.h"
#include "engine/script/script_file_source.h"
#include "engine/util/log.h"
#include "platform/win32/file_dialog.h"
#include "platform/win32/virtual_keys.h"
#include "tests/editor/editor_answers.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using part2d::PartEditor;
using editortest::AnsweringDialog;
using editortest::HeldModifier;

// One group, with the same source screen size as the fixture sets, so a load from it involves no
// change of scale.
constexpr const char* kOneGroup = "Part2D = { { MaxC = 50, Lifespan = { 0.5, 1.5 }, Offset = { 0.1, 0.0 } } }\n"
                                  "System = { SrcWidth = 1000, SrcHeight = 500 }\n";

// A key held on the keyboard, for a scope.
class HeldKey {
public:
    // The keyboard is shared by the process, so the destructor lets the key go even when an ASSERT
    // leaves the test early.
    explicit HeldKey(int32_t code) : code_(code) { input::Keyboard::Instance().KeyDown(code); }
    ~HeldKey() { input::Keyboard::Instance().KeyUp(code_); }

private:
    int32_t code_;
};

class PartEditorTest : public uitest::ManagerTest {
protected:
    // The particle files are read from the working folder, where the
    // editor writes them.
    PartEditorTest()
    {
        math::SetScreenSize(1000, 500);
        script::SetScriptFileSource(nullptr);
    }
    ~PartEditorTest() override
    {
        platform::SetFileDialog(nullptr);
        math::SetScreenSize(800, 600);
    }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next line loads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir.Path() + "/" + name) << text; }

    // The pointer at the point, then a click of the button there.
    static void ClickAt(PartEditor& editor, int32_t button, const math::Vec2& at)
    {
        editor.OnMouseMove(at, math::Vec2(0.0f, 0.0f));
        editor.OnClick(button, at);
    }

    // A new group at the point through the group brush.
    static part2d::Part2DGroup* NewGroup(PartEditor& editor, const math::Vec2& at)
    {
        editor.OnKeyDown('1');
        HeldModifier ctrl(KMOD_LCTRL);
        ClickAt(editor, 0, at);
        return editor.currentGroup;
    }

    testkit::TempDir dir;
    testkit::WorkingFolder here{dir.Path()};
};

TEST_F(PartEditorTest, TheFourthClickEndsTheSizeBrushAndARightClickStepsBackOneNode)
{
    // With null the editor makes a system of its own, and it is the current editor from its
    // construction on.
    PartEditor editor(nullptr);
    ASSERT_EQ(PartEditor::GetCurrent(), &editor);
    part2d::Part2DGroup* group = NewGroup(editor, {0.5f, 0.5f});
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Offset.x, 0.0f) << "at the system's centre";

    editor.OnKeyDown('4');
    auto* brush = dynamic_cast<part2d::ParticleSizeBrush*>(editor.GetBrush());
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->name, "ParticleSize");
    editor.OnMouseMove({0.30f, 0.35f}, {0.0f, 0.0f});
    editor.Tick(0.02f);
    // The size is the pointer less the node's origin: 0.30 - 0.25 = 0.05 across and 0.35 - 0.25 =
    // 0.10 down.
    EXPECT_NEAR(group->SizeFromMin.x, 0.05f, 1e-6f) << "the extent from node 0's origin (0.25, 0.25)";
    EXPECT_NEAR(group->SizeFromMin.y, 0.10f, 1e-6f);
    // Three clicks set nodes 0, 1 and 2, so the brush waits on node 3, the fourth.
    for (int i = 0; i < 3; ++i) {
        ClickAt(editor, 0, {0.30f, 0.35f});
        editor.Tick(0.02f);
    }
    EXPECT_EQ(brush->currentNode, 3);
    ClickAt(editor, 1, {0.30f, 0.35f});
    EXPECT_EQ(brush->currentNode, 2) << "one node back, not all of them";
    editor.Tick(0.02f);
    EXPECT_NEAR(brush->nodes[1].x, 0.05f, 1e-6f) << "the earlier nodes stay";
    EXPECT_NEAR(group->SizeFromMax.x, 0.05f, 1e-6f);
    // After the step back this click sets node 2 again, so the brush needs one more before it is
    // done.
    ClickAt(editor, 0, {0.30f, 0.35f});
    EXPECT_FALSE(brush->IsDone());
    ClickAt(editor, 0, {0.30f, 0.35f});
    EXPECT_TRUE(brush->IsDone()) << "the fourth node ends it";
    // The editor lets go of a finished brush in this frame, so the brush pointer must not be used
    // past this line.
    editor.Tick(0.02f);
    EXPECT_EQ(editor.GetBrush(), nullptr);
}

TEST_F(PartEditorTest, HoldingUpForTwoSecondsAddsTwoHundredParticlesWithinOneAndTwoThousand)
{
    PartEditor editor(nullptr);
    part2d::Part2DGroup* group = NewGroup(editor, {0.5f, 0.5f});
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Capacity(), 100);
    auto* brush = dynamic_cast<part2d::GroupBrush*>(editor.GetBrush());
    ASSERT_NE(brush, nullptr);
    {
        HeldKey up(platform::VK_UP);
        // The count changes by 100 for each second held: two ticks of one second take 100 to 300.
        editor.Tick(1.0f);
        editor.Tick(1.0f);
        EXPECT_EQ(group->Capacity(), 300);
        // A hundred seconds would add 10,000, so one long frame runs far past the limit and the
        // clamp has to hold it.
        editor.Tick(100.0f);
        EXPECT_EQ(group->Capacity(), 2000) << "clamped at 2000";
    }
    editor.Tick(1.0f);
    EXPECT_EQ(group->Capacity(), 2000) << "no key, no change";
    // Stays held to the end of the test. The same long frame would take 10,000 from 2,000, and the
    // count must stop at 1.
    HeldKey down(platform::VK_DOWN);
    editor.Tick(100.0f);
    EXPECT_EQ(group->Capacity(), 1) << "never below 1";
}

TEST_F(PartEditorTest, TheSixthGroupWarnsAndARightClickDeletesTheGroupUnderTheMouse)
{
    PartEditor editor(nullptr);
    testkit::LogCapture log;
    // The groups stand at x = 0.1, 0.25, 0.4, 0.55 and 0.7. Five of them must not warn yet; the
    // sixth, added further down, does.
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(NewGroup(editor, {0.1f + 0.15f * static_cast<float>(i), 0.5f}), nullptr);
    EXPECT_FALSE(log.Contains("VERY VERY big particle system"));
    ASSERT_NE(NewGroup(editor, {0.5f, 0.8f}), nullptr);
    EXPECT_TRUE(log.Contains("You're creating a VERY VERY big particle system. Are you sure you know what you're doing?",
                             util::MSG_ERROR))
        << log.All();
    part2d::Part2DSystem& system = *editor.GetSystem();
    ASSERT_EQ(system.GroupCount(), 6u);
    part2d::Part2DGroup* third = system.GetGroup(2);
    // The third group stands at 0.1 + 2 * 0.15 = 0.4. The sixth is current at this point, so the
    // click has to change the selection.
    ClickAt(editor, 0, {0.4f, 0.5f});
    EXPECT_EQ(editor.currentGroup, third) << "a click selects the group whose box holds it";
    // Destroys the group and clears currentGroup with it, so nothing in the editor points at it.
    // The local pointer is dead from here on.
    ClickAt(editor, 1, {0.4f, 0.5f});
    EXPECT_EQ(editor.currentGroup, nullptr);
    ASSERT_EQ(system.GroupCount(), 5u);
    // The fourth group, at x = 0.55, has moved up to index 2; its offset from the centre is 0.55 -
    // 0.5 = 0.05.
    EXPECT_NEAR(system.GetGroup(2)->Offset.x, 0.05f, 1e-6f) << "the others keep their order";
    ClickAt(editor, 1, {0.95f, 0.1f});
    EXPECT_EQ(system.GroupCount(), 5u) << "nothing under the mouse";
}

TEST_F(PartEditorTest, AGroupMovedWithShiftKeepsItsOffsetUntilForceCentringSnapsItBack)
{
    PartEditor editor(nullptr);
    part2d::Part2DGroup* group = NewGroup(editor, {0.5f, 0.5f});
    ASSERT_NE(group, nullptr);
    editor.OnMouseMove({0.7f, 0.4f}, {0.0f, 0.0f});
    {
        // Shift is read during Tick, so holding it for a single frame is enough to move the group
        // to the pointer.
        HeldModifier shift(KMOD_LSHIFT);
        editor.Tick(0.02f);
    }
    EXPECT_NEAR(group->Offset.x, 0.2f, 1e-6f) << "the drag offset from the system's position";
    EXPECT_NEAR(group->Offset.y, -0.1f, 1e-6f);
    // The pointer has not moved, so this frame shows that the offset stays without Shift and is
    // not reset to the centre.
    editor.Tick(0.02f);
    EXPECT_NEAR(group->Offset.x, 0.2f, 1e-6f) << "kept once Shift is let go";

    editor.OnKeyDown('F');
    EXPECT_TRUE(editor.forceCentred);
    // The key only turns the setting on; the group is moved back in the next frame.
    editor.Tick(0.02f);
    EXPECT_FLOAT_EQ(group->Offset.x, 0.0f);
    EXPECT_FLOAT_EQ(group->Offset.y, 0.0f);
}

TEST_F(PartEditorTest, TheGravityBrushAddsOneLinearForceAndLaterChangesThatOne)
{
    PartEditor editor(nullptr);
    part2d::Part2DGroup* group = NewGroup(editor, {0.5f, 0.5f});
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->Forces().empty());
    editor.OnKeyDown('5');
    editor.OnMouseMove({0.5f, 0.6f}, {0.0f, 0.0f});
    editor.Tick(0.02f);
    // A second frame with the brush active must change the force that the first one added. Adding
    // one per frame would give two here.
    editor.Tick(0.02f);
    ASSERT_EQ(group->Forces().size(), 1u);
    ASSERT_EQ(group->Forces()[0]->kind, part2d::P2DForce::kLinear);
    ClickAt(editor, 0, {0.5f, 0.6f});
    editor.Tick(0.02f);
    EXPECT_EQ(editor.GetBrush(), nullptr) << "one node";

    // A new brush on the same group has to find the linear force that is already there, though it
    // did not add it itself.
    editor.OnKeyDown('5');
    editor.OnMouseMove({0.4f, 0.5f}, {0.0f, 0.0f});
    editor.Tick(0.02f);
    ASSERT_EQ(group->Forces().size(), 1u) << "the same force, changed";
    // Written and read back into a separate system, which shows that the file also holds exactly
    // one force.
    ASSERT_TRUE(editor.GetSystem()->Save("gravity.p2d"));
    part2d::Part2DSystem back;
    ASSERT_TRUE(back.Load("gravity.p2d"));
    ASSERT_EQ(back.GetGroup(0)->Forces().size(), 1u);
}

TEST_F(PartEditorTest, LoadingAFileWithoutGroupsLeavesTheSystemAndTheEmitter)
{
    PartEditor editor(nullptr);
    // Both pointers are kept to compare addresses: a failed load must leave the very same objects,
    // not equal new ones.
    part2d::Part2DSystem* system = editor.GetSystem();
    part2d::Part2DEmitter* emitter = editor.GetEmitter();
    Write("empty.p2d", "Part2D = { }\n");
    {
        testkit::LogCapture log;
        EXPECT_FALSE(editor.LoadSystem("empty.p2d"));
    }
    EXPECT_EQ(editor.GetSystem(), system);
    EXPECT_EQ(editor.GetEmitter(), emitter);

    Write("one.p2d", kOneGroup);
    // The scene is given no editor. Its load replaces the system of the current one, which is how
    // the change shows up in the editor here.
    part2d::PartScene scene;
    ASSERT_TRUE(scene.Load("one.p2d")) << "a load that happened says so";
    ASSERT_NE(editor.GetSystem(), system);
    EXPECT_EQ(editor.GetSystem()->GroupCount(), 1u);
    EXPECT_FLOAT_EQ(editor.GetSystem()->position.x, 0.5f);
    // The emitter has to be moved to the new system, or it would go on pointing at the replaced
    // one.
    EXPECT_EQ(editor.GetEmitter()->system, editor.GetSystem());
    EXPECT_EQ(editor.GetEmitter()->mode, part2d::Part2DEmitter::kContinuous);
}

// The entry keeps its own system however the editor loads.
TEST_F(PartEditorTest, F10TwiceAndAnUndoLeaveACutsceneEntrysSystemWithTheEntry)
{
    Write("one.p2d", kOneGroup);
    AnsweringDialog dialog;
    dialog.answer = "one.p2d";
    platform::SetFileDialog(&dialog);
    cutscene::VFXP2D entry;
    part2d::Part2DSystem* own = entry.GetSystem();
    ASSERT_NE(own, nullptr);
    {
        PartEditor editor(own);
        EXPECT_EQ(editor.GetSystem(), own);
        // The first load must let go of the entry's system without deleting it. The second
        // replaces a system that the editor loaded itself, so the two cases differ in who owns the
        // old one.
        editor.OnKeyDown(platform::VK_F10);
        ASSERT_NE(editor.GetSystem(), own);
        editor.OnKeyDown(platform::VK_F10);
        EXPECT_EQ(editor.GetSystem()->GroupCount(), 1u);
        // Records the state with one group. The second Space, after the new group, records two, so
        // the two undos have different group counts to go back to.
        editor.OnKeyDown(platform::VK_SPACE); // an undo step of the loaded system
        NewGroup(editor, {0.5f, 0.5f});
        editor.OnKeyDown(platform::VK_SPACE);
        EXPECT_EQ(editor.GetSystem()->GroupCount(), 2u);
        editor.SetBrush(nullptr);
        {
            // The first undo reloads the last step, the second the one before.
            HeldModifier ctrl(KMOD_LCTRL);
            editor.OnKeyDown('Z');
            editor.OnKeyDown('Z');
        }
        EXPECT_EQ(editor.GetSystem()->GroupCount(), 1u) << "the undo loaded the step before";
        // Runs a frame on the system the undo loaded, so a pointer left over from the replaced one
        // would be used here.
        editor.Tick(0.02f);
        editor.Render({0.0f, 0.0f}, 1.0f);
    }
    EXPECT_EQ(entry.GetSystem(), own);
    EXPECT_EQ(own->GroupCount(), 0u) << "the entry's system was not touched";
    // The entry still uses its system after the editor has gone. Had the editor deleted it, these
    // calls would reach freed memory.
    entry.Tick(0.02f, false);
    entry.Render({0.0f, 0.0f}, 1.0f);
}

TEST_F(PartEditorTest, ASaveThatCannotBeWrittenAnswersFalseAndLogs)
{
    PartEditor editor(nullptr);
    part2d::PartScene scene;
    // Success here means there was nothing to save, so a true answer does not prove that a file
    // exists.
    EXPECT_TRUE(scene.Save("nothing.p2d")) << "a system without groups writes nothing";
    EXPECT_FALSE(dir.Exists("nothing.p2d"));
    ASSERT_NE(NewGroup(editor, {0.5f, 0.5f}), nullptr);
    // A plain file stands where the path needs a folder, so opening the target fails whatever
    // rights the test runs with.
    Write("plain_file", "x");
    testkit::LogCapture log;
    EXPECT_FALSE(scene.Save("plain_file/inside.p2d"));
    EXPECT_TRUE(log.Contains("Unable to write the particle system plain_file/inside.p2d", util::MSG_ERROR)) << log.All();
}

TEST_F(PartEditorTest, ASavedAndLoadedSystemWritesTheSameText)
{
    PartEditor editor(nullptr);
    // Placed off centre so that the offset is not 0, since a value left at its default would
    // survive even if it were never written.
    part2d::Part2DGroup* group = NewGroup(editor, {0.6f, 0.5f});
    ASSERT_NE(group, nullptr);
    editor.OnKeyDown('A');
    editor.OnKeyDown('5');
    editor.OnMouseMove({0.6f, 0.7f}, {0.0f, 0.0f});
    editor.Tick(0.02f);
    editor.OnKeyDown(platform::VK_SPACE);
    part2d::PartScene scene;
    ASSERT_TRUE(scene.Save("first.p2d"));
    ASSERT_TRUE(scene.Load("first.p2d"));
    // Equal text shows that whatever Save writes is also read by Load. It says nothing of values
    // that are not written.
    ASSERT_TRUE(scene.Save("second.p2d"));
    EXPECT_EQ(dir.ReadFile("first.p2d"), dir.ReadFile("second.p2d"));
    // Makes sure the setting from the A key reached the file, so the comparison above covers more
    // than default values.
    EXPECT_NE(dir.ReadFile("first.p2d").find("Additive = 1"), std::string::npos);
}

} // namespace
