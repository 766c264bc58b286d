// The particle cutscene editor as the program opens it: the entry editors
// are installed, the entry's toggle opens the editor with the frame
// timeline from the program's layout file over a fixture of two groups,
// and everything happens through the entry's own frame and input: new and
// deleted groups with the engine's Yes/No box, the brushes' keys and
// panels, the position recorder on a hand-driven clock, the track filter,
// and saving and loading through the dialogs.
#include "editor/cutscene/particle_editor.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/cutscene/particle_brushes.h"
#include "editor/entry_editors.h"
#include "engine/cutscene/effects/particle_cutscene.h"
#include "engine/cutscene/effects/particle_cutscene_group.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/math/screen_metrics.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/util/frame_timer.h"
#include "platform/win32/file_dialog.h"
#include "platform/win32/virtual_keys.h"
#include "tests/editor/editor_answers.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_clock.h"

namespace {

using cutscene::ParticleCutsceneGroup;
using cutscene::ParticleEditor;
using cutscene::ParticleSystem;
using math::Vec2;
using editortest::AnsweringDialog;
using editortest::AnsweringPopups;
using editortest::DataFile;
using editortest::HeldModifier;
using editortest::ReadFile;
using editortest::kF9;

// Each test starts with the entry "two" acquired and its editor already open, then drives the
// entry's key and mouse handlers and reads the result from the groups, the panels and the
// timeline. The constructor cannot report a failed opening, so editor is left null and the tests
// that use it assert it first.
class ParticleEditorTest : public uitest::ManagerTest {
protected:
    ParticleEditorTest()
    {
        // The size is global state and matches the 1000 by 500 of the recording graphics. The
        // destructor sets 800 by 600 again for the tests that follow.
        math::SetScreenSize(1000, 500);
        // The sources are filled before Open runs, because the toggle there already builds the
        // editor and its timeline panel.
        files.Put("framework/editor_timeline.ui", DataFile("framework/editor_timeline.ui"));
        files.Put("framework/editor_selection.ui", DataFile("framework/editor_selection.ui"));
        files.Put("cutscenes/two.lua", ReadFile(std::string(QUILLFEN_TEST_DATA) + "/cutscenes/particle_two.lua"));
        files.Put("cutscenes/none.lua", "ParticleCutscene = { Particles = { } }");
        // The dialog, the popups and the entry editors are installed process-wide and have to be
        // in place before the entry is opened below.
        platform::SetFileDialog(&dialog);
        gameflow::PopupLink::Install(&popups);
        editor::InstallEntryEditors();
        entry = Open("two");
        editor = entry ? dynamic_cast<ParticleEditor*>(entry->GetEditor()) : nullptr;
    }
    ~ParticleEditorTest() override
    {
        // The set is emptied while the editors, popups and dialog are still installed, then these
        // go in the reverse order of the constructor. The dialog and popups pointers must be reset
        // here, since both objects are members and die right after this body.
        set.Clear(false);
        editor::RemoveEntryEditors();
        gameflow::PopupLink::Install(nullptr);
        platform::SetFileDialog(nullptr);
        math::SetScreenSize(800, 600);
    }

    // Acquires the entry and flips its editor, which is closed on a fresh entry and so opens. A
    // null from the set is passed on untouched. The static_cast relies on the kind "PartCutscene"
    // being a ParticleSystem.
    ParticleSystem* Open(const std::string& name)
    {
        auto* opened = static_cast<ParticleSystem*>(set.Acquire("PartCutscene", name));
        if (opened)
            opened->ToggleEditor();
        return opened;
    }
    // A borrowed pointer to a group the entry owns, without a range check. Deleting a group or
    // loading a file can leave an earlier result stale, so fetch it again after either.
    ParticleCutsceneGroup* Group(size_t i) const { return entry->Groups()[i].get(); }
    // One update of 0.02 seconds followed by a draw. This step is separate from the FrameTimer,
    // which the recorder test advances itself.
    void Frame()
    {
        entry->Tick(0.02f, false);
        entry->Render(Vec2(0.0f, 0.0f), 1.0f);
    }
    void Pointer(const Vec2& at) { entry->OnMouseMove(at, Vec2(0.0f, 0.0f)); }
    // Button 1 is the right button, 0 the left one. The pointer is moved first, so it is already
    // at the point when the press arrives, and the click follows the release.
    void RightClick(const Vec2& at)
    {
        Pointer(at);
        entry->OnMouseDown(1, at);
        entry->OnMouseUp(1, at);
        entry->OnClick(1, at);
    }
    // Looks the panel and the child up afresh on each call and gives null when either is absent.
    // No widget pointer is kept, which matters because a panel goes away with its brush.
    ui::UIWidget* PanelEntry(const char* panel, const std::string& name) const
    {
        ui::UIWidget* found = manager.FindPanel(panel);
        return found ? found->FindChild(name) : nullptr;
    }
    // The text is set before the event fires, so the handler finds the new value. A failed
    // ASSERT_NE leaves only this helper: the test itself carries on with its next line.
    void Enter(const char* panel, const char* name, const std::string& text)
    {
        ui::UIWidget* widget = PanelEntry(panel, name);
        ASSERT_NE(widget, nullptr) << name;
        widget->SetText(text);
        widget->FireEvent(ui::kEventTextEnter);
    }
    void Tick(const char* panel, const std::string& box, bool on)
    {
        // The cast gives null for a missing widget and for one that is not a check box, so the
        // assertion covers both. The state is set before the release event that announces it.
        auto* widget = dynamic_cast<ui::UICheckBox*>(PanelEntry(panel, box));
        ASSERT_NE(widget, nullptr) << box;
        widget->SetChecked(on);
        widget->FireEvent(ui::kEventLmbRelease);
    }
    // The key of the group's track at the frame, as the group reads it.
    static bool HasKey(ParticleCutsceneGroup& group, const char* track, int32_t frame)
    {
        // False means either that the group has no such track or that the track has no key at
        // exactly this frame.
        const cutscene::TimelineAbstractBase* found = group.GetTimeline().FindTimeline(std::string(track));
        return found && found->HasKeyAt(frame);
    }
    static std::vector<std::string> RowNames(ParticleEditor& e)
    {
        std::vector<std::string> names;
        for (const auto& row : e.GetTimeline().Rows())
            names.push_back(row->name);
        return names;
    }

    // The folder is declared before the member that makes it the working folder. Members are
    // destroyed in reverse, so here is gone before the folder is.
    testkit::TempDir dir;
    testkit::WorkingFolder here{dir.Path()};
    testkit::RecordingGraphics graphics{1000, 500};
    testkit::MemoryScriptSource files;
    AnsweringDialog dialog;
    AnsweringPopups popups;
    // Declared after the graphics, the script source and the answering boxes, so that it is
    // destroyed before them.
    cutscene::VFXEntryCacheSet set{cutscene::VFXEntryFactory::Get()};
    // Both pointers are borrowed: the entry comes from the set and the editor from the entry.
    // Nothing here deletes them, and editor dangles once the entry's toggle has closed it.
    ParticleSystem* entry = nullptr;
    ParticleEditor* editor = nullptr;
};

// The group counter runs for the whole program: its first names need a
// process of their own.
using ParticleEditorProcessTest = ParticleEditorTest;

TEST_F(ParticleEditorProcessTest, TwoNewGroupsInAFreshRunAreGroup1AndGroup2)
{
    ASSERT_NE(editor, nullptr);
    // Each press appends one group to the two of the fixture, so the new ones are at indices 2 and
    // 3.
    entry->OnKeyDown(ParticleEditor::kNewGroupKey);
    entry->OnKeyDown(ParticleEditor::kNewGroupKey);
    ASSERT_EQ(entry->Groups().size(), 4u);
    EXPECT_EQ(Group(2)->Name, "GROUP_1");
    EXPECT_EQ(Group(3)->Name, "GROUP_2");
    EXPECT_EQ(Group(3)->Particles().size(), 100u) << "a new group holds 100 particles";
    EXPECT_EQ(editor->currentGroup, Group(3)) << "the newest group is current";
    EXPECT_EQ(RowNames(*editor), (std::vector<std::string>{"sparks", "embers", "GROUP_1", "GROUP_2"}));
    // The current group changes with the key itself, while the selected row is read only after a
    // frame has run.
    Frame();
    EXPECT_EQ(editor->GetTimeline().selectedRow, 3);
}

TEST_F(ParticleEditorTest, TheToggleOpensTheEditorOverTheGroupsWithTheirOwnNamesAndClosesIt)
{
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetHost(), nullptr);
    EXPECT_EQ(editor->dialogFolder, "cutscenes");
    EXPECT_EQ(RowNames(*editor), (std::vector<std::string>{"sparks", "embers"})) << "loaded groups keep their names";
    EXPECT_EQ(editor->currentGroup, Group(0));
    // The pointer is read again after the editor has closed, so this test also relies on the
    // timeline's panel outliving the editor and merely being hidden.
    ui::UIWidget* panel = editor->GetTimeline().GetPanel();
    ASSERT_NE(panel, nullptr) << "the program's timeline layout";
    EXPECT_TRUE(panel->IsVisible());
    Frame();
    EXPECT_EQ(editor->GetTimeline().selectedRow, 0) << "the selected row follows the current group";

    // The timeline starts at frame 0 and each press moves it by one, giving 2. The group is asked
    // as well, because it holds a current frame of its own.
    entry->OnKeyDown(platform::VK_RIGHT);
    entry->OnKeyDown(platform::VK_RIGHT);
    EXPECT_EQ(editor->CurrentFrame(), 2);
    EXPECT_EQ(Group(0)->GetCurrentFrame(), 2) << "the entry follows the timeline's frame";

    entry->ToggleEditor();
    EXPECT_EQ(entry->GetEditor(), nullptr);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(entry->time, 0.0f);
}

TEST_F(ParticleEditorTest, ARightClickDeletesAGroupOnlyWhenTheQuestionIsAnsweredYes)
{
    ASSERT_NE(editor, nullptr);
    ParticleCutsceneGroup* embers = Group(1);
    const Vec2 onEmbers = embers->GetEmitterPosition();
    // This point has to stay clear of both emitters in the fixture file, otherwise the click would
    // raise the question.
    RightClick(Vec2(0.5f, 0.1f));
    EXPECT_TRUE(popups.asked.empty()) << "empty scene: no question";
    EXPECT_EQ(entry->Groups().size(), 2u);

    RightClick(onEmbers);
    ASSERT_EQ(popups.asked.size(), 1u);
    // The recorded text is the question, the Yes label and the No label, joined by bars.
    EXPECT_EQ(popups.asked[0], "Delete Particle Group?|YES_TXT|NO_TXT");
    EXPECT_EQ(editor->currentGroup, embers) << "the group is current whatever the answer";
    // The click selects the group and asks; deletion waits for the answer. After a No both the
    // group and the selection are as the click left them.
    popups.AnswerNo();
    EXPECT_EQ(entry->Groups().size(), 2u);
    EXPECT_EQ(editor->currentGroup, embers);

    RightClick(onEmbers);
    // From here on embers points to a deleted group, so the checks go through the entry and the
    // row names. The selection becomes null instead of passing to the remaining group, and the row
    // index therefore becomes -1.
    popups.AnswerYes();
    ASSERT_EQ(entry->Groups().size(), 1u);
    EXPECT_EQ(Group(0)->Name, "sparks");
    EXPECT_EQ(editor->currentGroup, nullptr);
    EXPECT_EQ(RowNames(*editor), (std::vector<std::string>{"sparks"})) << "its row goes with it";
    Frame();
    EXPECT_EQ(editor->GetTimeline().selectedRow, -1);

    // A yes that comes after the editor closed deletes nothing.
    RightClick(Group(0)->GetEmitterPosition());
    entry->ToggleEditor();
    popups.AnswerYes();
    EXPECT_EQ(entry->Groups().size(), 1u);
}

TEST_F(ParticleEditorTest, TheGroupBrushesEndAtOnceWithoutACurrentGroup)
{
    // A second entry is opened next to the fixture's own, whose editor stays open meanwhile.
    ParticleSystem* none = Open("none");
    ASSERT_NE(none, nullptr);
    auto* empty = dynamic_cast<ParticleEditor*>(none->GetEditor());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->currentGroup, nullptr);
    // These keys pick the emitter, velocity and gravity brushes. The brush has to be gone when
    // OnKeyDown returns, since no frame runs in between.
    for (const int32_t key : {'1', '2', '3'}) {
        none->OnKeyDown(key);
        EXPECT_EQ(empty->GetBrush(), nullptr) << "key " << static_cast<char>(key);
    }
    none->ToggleEditor();
}

TEST_F(ParticleEditorTest, TheEmitterPanelOrdersTheLifeAndItsKeysLandOnTheCurrentFrame)
{
    ASSERT_NE(editor, nullptr);
    ParticleCutsceneGroup& sparks = *Group(0);
    for (int i = 0; i < 7; ++i)
        entry->OnKeyDown(platform::VK_RIGHT);
    ASSERT_EQ(editor->CurrentFrame(), 7);
    // With no brush active a digit picks a brush; once one is active the digits go to it and set
    // keys. That is why the tests press Space before they choose another brush.
    entry->OnKeyDown('1');
    auto* brush = dynamic_cast<cutscene::ParticleSourceBrush*>(editor->GetBrush());
    ASSERT_NE(brush, nullptr);
    const char* panel = cutscene::ParticleSourceBrush::kPanelName;
    ASSERT_NE(manager.FindPanel(panel), nullptr);
    EXPECT_EQ(PanelEntry(panel, "PartMax")->GetText(), "50");
    EXPECT_EQ(PanelEntry(panel, "PartLifeMin")->GetText(), "0.50");

    // The capacity is the rate times the longer life: 1000 a second for 1 second is 1000
    // particles. The panel writes it with a thousands separator, so the text is "1,000".
    Enter(panel, "PartSec", "1000");
    EXPECT_EQ(sparks.Particles().size(), 1000u) << "a second's life at 1000 a second";
    EXPECT_EQ(PanelEntry(panel, "PartMax")->GetText(), "1,000");
    // A minimum of 3 exceeds the maximum of 1, so the pair is stored sorted as (1, 3). The rate of
    // 1000 times the new longer life of 3 then gives 3000 particles.
    Enter(panel, "PartLifeMin", "3");
    EXPECT_FLOAT_EQ(sparks.lifespan.x, 1.0f) << "the larger value goes last";
    EXPECT_FLOAT_EQ(sparks.lifespan.y, 3.0f);
    EXPECT_EQ(sparks.Particles().size(), 3000u) << "the capacity follows the longer life";
    EXPECT_EQ(PanelEntry(panel, "PartMax")->GetText(), "3,000");
    // The panel takes the size in percent: 250 is stored as 2.5.
    Enter(panel, "PartSizeTo", "250");
    EXPECT_FLOAT_EQ(sparks.particleSizeRange.y, 2.5f);
    Tick(panel, "RotatingCB", false);
    EXPECT_FALSE(sparks.rotating);

    // Five digits for the five tracks checked next. All the keys land on frame 7, because nothing
    // has moved the timeline since.
    for (const int32_t key : {'1', '2', '3', '4', '5'})
        entry->OnKeyDown(key);
    for (const char* track : {"Pos", "Size", "PartSize", "Lifespan", "Texture"})
        EXPECT_TRUE(HasKey(sparks, track, 7)) << track;
    math::Vec2 life;
    ASSERT_TRUE(sparks.GetTimeline().GetVec2(util::HashedName("Lifespan"), 7, life));
    EXPECT_FLOAT_EQ(life.x, 1.0f);
    EXPECT_FLOAT_EQ(life.y, 3.0f);
    EXPECT_FALSE(HasKey(*Group(1), "Pos", 7)) << "only the brush's group is keyed";

    {
        // Ctrl moves the emitter to the pointer.
        HeldModifier ctrl(KMOD_LCTRL);
        // The frame has to run inside this block, because Ctrl is let go at the closing brace.
        Pointer(Vec2(0.4f, 0.3f));
        Frame();
    }
    EXPECT_NEAR(sparks.GetEmitterPosition().x, 0.4f, 1e-5f);
    EXPECT_NEAR(sparks.GetEmitterPosition().y, 0.3f, 1e-5f);

    entry->OnKeyDown(platform::VK_SPACE);
    EXPECT_EQ(editor->GetBrush(), nullptr);
    EXPECT_EQ(manager.FindPanel(panel), nullptr) << "the panel goes with its brush";
}

// The rate is the particle count over the cycle, which the panel ties to the
// longer life: both come back from the file, so the group emits as fast.
TEST_F(ParticleEditorTest, AGroupsRateComesBackFromItsFile)
{
    ASSERT_NE(editor, nullptr);
    entry->OnKeyDown('1');
    const char* panel = cutscene::ParticleSourceBrush::kPanelName;
    // 200 a second over a longer life of 3 seconds makes 600 particles and a cycle of 3 seconds.
    // After loading, 600 / 3 gives the 200 that the panel must show again.
    Enter(panel, "PartSec", "200");
    Enter(panel, "PartLifeMin", "3");
    ParticleCutsceneGroup& sparks = *Group(0);
    ASSERT_EQ(sparks.Particles().size(), 600u);
    ASSERT_FLOAT_EQ(sparks.cycleTime, 3.0f);
    // Ends the brush, so that the '1' after the load picks a new one for the group that was read
    // instead of setting a key.
    entry->OnKeyDown(platform::VK_SPACE);

    const std::string path = dir.Path() + "/rate.lua";
    dialog.answer = path;
    entry->OnKeyDown(kF9);
    // Saving writes to the disk, but loading reads through the in-memory script source. The saved
    // text is therefore copied there under the same path before F10.
    files.Put(path, ReadFile(path));
    entry->OnKeyDown(platform::VK_F10);
    ParticleCutsceneGroup& read = *Group(0);
    EXPECT_EQ(read.Particles().size(), 600u);
    EXPECT_FLOAT_EQ(read.cycleTime, 3.0f) << "a read group cycles in the time it was saved with";
    entry->OnKeyDown('1');
    EXPECT_EQ(PanelEntry(panel, "PartSec")->GetText(), "200");

    // A file written before the cycle length was kept cycles once a second.
    files.Put("cutscenes/old.lua", "ParticleCutscene = { Particles = { { Name = \"old\", MaxC = 10 } } }");
    auto* old = static_cast<ParticleSystem*>(set.Acquire("PartCutscene", "old"));
    ASSERT_NE(old, nullptr);
    ASSERT_EQ(old->Groups().size(), 1u);
    EXPECT_FLOAT_EQ(old->Groups()[0]->cycleTime, 1.0f);
}

TEST_F(ParticleEditorTest, TheVelocityGravityAndColourBrushesKeyTheirTracks)
{
    ASSERT_NE(editor, nullptr);
    ParticleCutsceneGroup& sparks = *Group(0);
    const Vec2 source = sparks.GetEmitterPosition();
    entry->OnKeyDown(platform::VK_RIGHT);
    entry->OnKeyDown('2');
    // The direction comes from the pointer's place relative to the emitter, here 0.1 straight to
    // the left.
    Pointer(source + Vec2(-0.1f, 0.0f));
    Frame();
    EXPECT_NEAR(sparks.direction, 90.0f, 0.01f) << "to the left is 90 degrees";
    for (const int32_t key : {'1', '2', '3'})
        entry->OnKeyDown(key);
    for (const char* track : {"Direction", "DirRandom", "InitialForce"})
        EXPECT_TRUE(HasKey(sparks, track, 1)) << track;

    entry->OnKeyDown(platform::VK_SPACE);
    entry->OnKeyDown('3');
    Pointer(source + Vec2(0.0f, 0.2f));
    Frame();
    EXPECT_NEAR(sparks.gravity.x, 0.0f, 1e-3f);
    EXPECT_NEAR(sparks.gravity.y, 0.2f, 1e-3f) << "down the screen, as long as the pointer is far";
    entry->OnKeyDown('1');
    EXPECT_TRUE(HasKey(sparks, "Gravity", 1));

    entry->OnKeyDown(platform::VK_SPACE);
    entry->OnKeyDown('5');
    auto* colour = dynamic_cast<cutscene::ParticleColorBrush*>(editor->GetBrush());
    ASSERT_NE(colour, nullptr);
    // The channels are passed as red, green, blue, alpha and packed with alpha on top: opaque red
    // becomes 0xFFFF0000.
    colour->OnColorChanged(1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(colour->argb, 0xFFFF0000u);
    // Only '1' and '3' are pressed, which key the start and the end colour. ColorMid must stay
    // without a key at this frame.
    entry->OnKeyDown('1');
    entry->OnKeyDown('3');
    math::Vec4 start;
    ASSERT_TRUE(sparks.GetTimeline().GetVec4(util::HashedName("ColorStart"), 1, start));
    EXPECT_FLOAT_EQ(start.x, 1.0f);
    EXPECT_FLOAT_EQ(start.y, 0.0f);
    EXPECT_TRUE(HasKey(sparks, "ColorEnd", 1));
    EXPECT_FALSE(HasKey(sparks, "ColorMid", 1));
    EXPECT_NE(editor->GetBrush(), nullptr) << "the colour brush does not end by itself";
}

TEST_F(ParticleEditorTest, TheRecorderWritesAboutThirtyPositionKeysASecondAtConsecutiveFrames)
{
    ASSERT_NE(editor, nullptr);
    testkit::TestClock clock;
    // Puts the hand-driven clock in place of the process clock until the test ends. It is declared
    // after the clock, so it goes first.
    testkit::ScopedProcessClock process(clock);
    ParticleCutsceneGroup& sparks = *Group(0);
    // Leaves the timeline on frame 5, so the recording has to begin at frame 6.
    for (int i = 0; i < 5; ++i)
        entry->OnKeyDown(platform::VK_RIGHT);
    entry->OnKeyDown('4');
    auto* recorder = dynamic_cast<cutscene::ParticleAutoBrush*>(editor->GetBrush());
    ASSERT_NE(recorder, nullptr);

    Vec2 at(0.2f, 0.2f);
    Pointer(at);
    entry->OnMouseDown(0, at);
    EXPECT_TRUE(recorder->IsRecording());
    // One second of dragging in frames of 34 ms.
    for (int i = 0; i < 30; ++i) {
        // The order matters: the clock moves, the timer takes up the new time, the pointer moves,
        // and only then does the frame run. Thirty steps of 0.034 are 1.02 seconds, or about 30
        // keys, which the limits of 28 and 31 allow for.
        clock.Advance(0.034);
        util::FrameTimer::Instance().Update();
        at = at + Vec2(0.01f, 0.0f);
        Pointer(at);
        Frame();
    }
    entry->OnMouseUp(0, at);
    entry->OnClick(0, at);
    EXPECT_FALSE(recorder->IsRecording());

    int32_t keys = 0;
    // Counts from frame 6 up to the first frame without a key. A gap in the recording would end
    // the count early and fail the lower limit.
    while (HasKey(sparks, "Pos", 6 + keys))
        ++keys;
    EXPECT_GE(keys, 28);
    EXPECT_LE(keys, 31);
    EXPECT_FALSE(HasKey(sparks, "Pos", 5)) << "the first key follows the current frame";
    math::Vec2 later, earlier;
    ASSERT_TRUE(sparks.GetTimeline().GetVec2(util::HashedName("Pos"), 6 + keys - 1, later));
    ASSERT_TRUE(sparks.GetTimeline().GetVec2(util::HashedName("Pos"), 6, earlier));
    EXPECT_GT(later.x, earlier.x) << "the keys follow the drag";

    // Half a second would be enough for some fifteen more keys if the stroke were still running.
    clock.Advance(0.5);
    util::FrameTimer::Instance().Update();
    Frame();
    EXPECT_FALSE(HasKey(sparks, "Pos", 6 + keys)) << "the release ends the stroke";
}

TEST_F(ParticleEditorTest, TheFilterTextListsTheTickedTracksAndIsEmptyWithNone)
{
    ASSERT_NE(editor, nullptr);
    entry->OnKeyDown('F');
    const char* panel = cutscene::ParticleVisSettingBrush::kPanelName;
    ASSERT_NE(manager.FindPanel(panel), nullptr);
    for (const cutscene::TimelineAbstractBase* track : Group(0)->GetTimeline().Tracks()) {
        auto* box = dynamic_cast<ui::UICheckBox*>(PanelEntry(panel, track->GetName()));
        ASSERT_NE(box, nullptr) << track->GetName();
        EXPECT_FALSE(box->IsChecked());
        EXPECT_NE(PanelEntry(panel, track->GetName() + "LBL"), nullptr);
    }
    // Size is ticked before Pos, yet Pos comes first in the text, so the order is that of the
    // panel and not of the clicks. Each name is followed by a comma and a space, the last one too.
    Tick(panel, "Size", true);
    Tick(panel, "Pos", true);
    EXPECT_EQ(editor->GetTimeline().propertyFilter, "Pos, Size, ") << "in the panel's order";
    Tick(panel, "Pos", false);
    Tick(panel, "Size", false);
    EXPECT_EQ(editor->GetTimeline().propertyFilter, "");

    Tick(panel, "Gravity", true);
    // Space removes the panel and 'F' builds another, so the tick can only come from the filter
    // kept in the timeline. The box is looked up again for the same reason.
    entry->OnKeyDown(platform::VK_SPACE);
    entry->OnKeyDown('F');
    auto* gravity = dynamic_cast<ui::UICheckBox*>(PanelEntry(panel, "Gravity"));
    ASSERT_NE(gravity, nullptr);
    EXPECT_TRUE(gravity->IsChecked()) << "a new panel shows the filter";
}

TEST_F(ParticleEditorTest, KeysOfNewGroupsSurviveASaveALoadAndASecondSaveAsTheSameText)
{
    ASSERT_NE(editor, nullptr);
    for (int i = 0; i < 4; ++i)
        entry->OnKeyDown(platform::VK_RIGHT);
    // Each new group is current when it is made and gets a key of its own.
    std::vector<std::string> made;
    for (int i = 0; i < 2; ++i) {
        entry->OnKeyDown(ParticleEditor::kNewGroupKey);
        // The names are taken from the groups, because the counter depends on how many groups the
        // process has made before.
        made.push_back(entry->Groups().back()->Name);
        entry->OnKeyDown('3');
        // The offsets are 0.1 and 0.2, so the two groups get different gravity values.
        Pointer(entry->Groups().back()->GetEmitterPosition() + Vec2(0.1f * static_cast<float>(i + 1), 0.0f));
        Frame();
        entry->OnKeyDown('1');
        entry->OnKeyDown(platform::VK_SPACE);
    }
    const std::string first = made[0];
    const std::string second = made[1];
    ASSERT_TRUE(HasKey(*Group(2), "Gravity", 4));

    const std::string one = dir.Path() + "/one.lua";
    dialog.answer = one;
    entry->OnKeyDown(kF9);
    files.Put(one, ReadFile(one));
    entry->OnKeyDown(platform::VK_F10);
    // Loading replaces the groups under the same editor. The selection moves from the newest group
    // to the first one, and the keys are checked on freshly fetched groups.
    EXPECT_EQ(entry->GetEditor(), editor) << "the editor stays over the loaded entry";
    ASSERT_EQ(entry->Groups().size(), 4u);
    EXPECT_EQ(RowNames(*editor), (std::vector<std::string>{"sparks", "embers", first, second}));
    EXPECT_EQ(editor->currentGroup, Group(0));
    EXPECT_TRUE(HasKey(*Group(2), "Gravity", 4));
    EXPECT_TRUE(HasKey(*Group(3), "Gravity", 4));
    const std::string two = dir.Path() + "/two.lua";
    dialog.answer = two;
    entry->OnKeyDown(kF9);
    const std::string text = ReadFile(one);
    // Finding the second new group's name shows that the text compared next is not empty and does
    // hold the new groups.
    EXPECT_NE(text.find(second), std::string::npos);
    EXPECT_EQ(ReadFile(two), text);

    testkit::LogCapture log;
    // The folders in this path do not exist, so the file cannot be opened for writing.
    dialog.answer = dir.Path() + "/missing/folder/particles.lua";
    entry->OnKeyDown(kF9);
    EXPECT_TRUE(log.Contains("Unable to open WriteLua file")) << "a file that cannot be saved is logged";
    EXPECT_EQ(entry->Groups().size(), 4u) << "and the edit stays";
}

} // namespace
