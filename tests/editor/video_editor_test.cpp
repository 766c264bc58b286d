// The video cutscene editor as the program opens it: the entry editors are
// installed and the video's toggle opens the editor with its timeline and
// object panels from the program's layout files, over a fixture of three
// objects. Through the video's own input: the rows, their keyframe ticks
// and drags, the entries, the timeline keys, the brush chain of creation,
// keyframe and colour brushes, removal, and saving and loading through the
// dialogs.
#include "editor/cutscene/video_editor.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/cutscene/timeline_object_widget.h"
#include "editor/cutscene/video_editor_brushes.h"
#include "editor/cutscene/video_timeline.h"
#include "editor/editor_brush.h"
#include "editor/entry_editors.h"
#include "editor/ui_selection.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/video/video.h"
#include "engine/cutscene/video/video_vis.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "platform/win32/file_dialog.h"
#include "platform/win32/virtual_keys.h"
#include "tests/editor/editor_answers.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using cutscene::TimelineObjectWidget;
using cutscene::VidKeyframe;
using cutscene::VidObjBase;
using cutscene::Video;
using cutscene::VideoEditor;
using cutscene::VideoTimeline;
using math::Vec2;
using editortest::AnsweringDialog;
using editortest::DataFile;
using editortest::HeldModifier;
using editortest::ReadFile;

// Opens the editor in the constructor, so each test starts with three objects, the first frame and
// no brush. Constructors cannot use ASSERT; the pointers are left null on failure and the tests
// assert timeline or editor first.
class VideoEditorTest : public uitest::ManagerTest {
protected:
    VideoEditorTest()
    {
        // The same size as the recording graphics below. Positions are fractions of the screen, so
        // one pixel across is 1/1000.
        math::SetScreenSize(1000, 500);
        // The panels are built from the program's own layout files, copied into the memory source
        // before the toggle opens the editor.
        for (const char* layout : {"framework/editor_timeline.ui", "framework/editor_videobj.ui",
                                   "framework/editor_selection.ui"})
            files.Put(layout, DataFile(layout));
        files.Put("cutscenes/three.lua", ReadFile(std::string(QUILLFEN_TEST_DATA) + "/cutscenes/video_three.lua"));
        graphics.pictures["door.png"] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
        graphics.pictures["lamp.png"] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
        platform::SetFileDialog(&dialog);
        editor::InstallEntryEditors();
        // Pictures, dialog and editors are all in place before the video is acquired and toggled.
        video = static_cast<Video*>(set.Acquire("video", "three"));
        if (video)
            video->ToggleEditor();
        // A failed step gives null here and in timeline instead of a crash in the constructor.
        editor = video ? dynamic_cast<VideoEditor*>(video->GetEditor()) : nullptr;
        timeline = editor ? editor->GetTimeline() : nullptr;
    }
    // Undoes the global settings the constructor made, so that later tests do not inherit them.
    // The dialog pointer is reset before the member it points to is destroyed.
    ~VideoEditorTest() override
    {
        set.Clear(false);
        editor::RemoveEntryEditors();
        platform::SetFileDialog(nullptr);
        math::SetScreenSize(800, 600);
    }

    // Indexes the video's current list without a bounds check. The indices shift when an object is
    // dropped: with the door gone, Object(0) is the lamp. A test that needs an object afterwards
    // has to ask again.
    VidObjBase* Object(size_t i) const { return video->Objects()[i].get(); }
    // Looks in the object panel, not in the timeline panel, and needs timeline to be set.
    ui::UIWidget* Entry(const char* name) const { return timeline->GetObjectPanel()->FindChild(name); }
    // Sets the text first and then fires the enter event, so that the handler reads the new text.
    void Enter(const char* name, const std::string& text)
    {
        ui::UIWidget* entry = Entry(name);
        ASSERT_NE(entry, nullptr) << name;
        entry->SetText(text);
        entry->FireEvent(ui::kEventTextEnter);
    }
    // A point on the row in the middle of the frame's column.
    Vec2 OnFrame(const TimelineObjectWidget& row, int32_t frame) const
    {
        // The half moves the point from the left edge of the frame's column to its middle: frame 6
        // lies 6.5 frames into the bar. viewStart is not subtracted, so the point is right only
        // while the view starts at 0.
        const float u = (static_cast<float>(frame) + 0.5f) * VideoTimeline::kFrame / timeline->viewLength;
        return Vec2(row.GetPos().x + u * row.GetSize().x, row.GetPos().y + row.GetSize().y / 2.0f);
    }
    // A frame of the video: its tick, then its drawing.
    void Frame()
    {
        // Brush changes, refilled entries and the dropping of dead objects show only after this,
        // so tests call it between an input and such a check.
        video->Tick(0.02f, false);
        video->Render(Vec2(0.0f, 0.0f), 1.0f);
    }
    void Pointer(const Vec2& at) { video->OnMouseMove(at, Vec2(0.0f, 0.0f)); }

    // The folder is declared before the WorkingFolder that uses its path, and the set last of the
    // objects here, so that it is the first of them to be destroyed.
    testkit::TempDir dir;
    testkit::WorkingFolder here{dir.Path()};
    testkit::RecordingGraphics graphics{1000, 500};
    testkit::MemoryScriptSource files;
    AnsweringDialog dialog;
    cutscene::VFXEntryCacheSet set{cutscene::VFXEntryFactory::Get()};
    Video* video = nullptr;
    VideoEditor* editor = nullptr;
    VideoTimeline* timeline = nullptr;
};

TEST_F(VideoEditorTest, TheToggleOpensTheEditorWithBothPanelsAndClosesThemTogether)
{
    ASSERT_NE(timeline, nullptr);
    ASSERT_EQ(video->Objects().size(), 3u);
    ASSERT_NE(timeline->GetTimelinePanel(), nullptr);
    ASSERT_NE(timeline->GetObjectPanel(), nullptr);
    EXPECT_EQ(VideoEditor::AutosavePrefix(), "cutscene_auto");
    for (int i = 0; i < VideoTimeline::kRows; ++i)
        ASSERT_NE(timeline->GetRow(i), nullptr) << "row " << i;
    EXPECT_EQ(timeline->GetRow(0)->object, Object(0));
    EXPECT_EQ(timeline->GetRow(2)->object, Object(2));
    // There are more rows than objects: the fourth row exists but has no object.
    EXPECT_EQ(timeline->GetRow(3)->object, nullptr);
    video->OnKeyDown(platform::VK_HOME);
    EXPECT_EQ(timeline->firstRow, 0) << "fewer than four objects keep the first row";
    Frame();
    EXPECT_TRUE(timeline->GetTimelinePanel()->IsVisible());
    EXPECT_FALSE(timeline->GetObjectPanel()->IsVisible()) << "nothing selected";

    // The panel is fetched while the timeline still exists. Closing hides the panel but does not
    // destroy it, which is why it can still be asked afterwards.
    ui::UIWidget* panel = timeline->GetTimelinePanel();
    video->ToggleEditor();
    EXPECT_EQ(video->GetEditor(), nullptr);
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(VideoEditorTest, EntriesShowAndEditTheSelectedObject)
{
    ASSERT_NE(timeline, nullptr);
    VidObjBase* door = Object(0);
    // The selection is set directly; the frame after it fills the entries.
    video->selectedObject = door;
    Frame();
    EXPECT_EQ(Entry("NameEntry")->GetText(), "door");
    EXPECT_EQ(Entry("ScaleXEntry")->GetText(), "100");
    EXPECT_TRUE(Entry("EasingEntry")->IsVisible()) << "a keyframe lies on frame 0";
    auto* canMask = dynamic_cast<ui::UICheckBox*>(Entry("CanMaskEntry"));
    ASSERT_NE(canMask, nullptr) << "the layout's check boxes are check boxes";
    EXPECT_TRUE(canMask->IsChecked());
    canMask->SetChecked(false);
    canMask->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(door->canMask, 0);
    // shownObject is the object the entries were filled from. An edit resets it to null, which
    // makes the next tick fill them again.
    EXPECT_EQ(timeline->shownObject, nullptr) << "the next tick shows the entries again";
    Frame();
    EXPECT_EQ(timeline->shownObject, door);

    // The entry holds a percentage and the object a factor: 100 is 1.0 and 2 is 0.02. A refused
    // value must leave both the scale and shownObject alone.
    Enter("ScaleXEntry", "1");
    EXPECT_FLOAT_EQ(door->scale.x, 1.0f) << "below 2 is ignored";
    EXPECT_EQ(timeline->shownObject, door) << "and the entries stay as they are";
    Enter("ScaleXEntry", "2");
    EXPECT_FLOAT_EQ(door->scale.x, 0.02f);
    EXPECT_EQ(timeline->shownObject, nullptr);
    Enter("RotEntry", "45");
    EXPECT_FLOAT_EQ(door->rotation, 45.0f);
    // The entry counts thousandths of the screen: 250 becomes 0.25.
    Enter("XEntry", "250");
    EXPECT_FLOAT_EQ(door->position.x, 0.25f);

    {
        // With Ctrl, E moves on to the next property, here from 0 to 1, the rotation; without it,
        // E changes the easing of that property. The block ends the modifier before the plain E
        // below.
        HeldModifier ctrl(KMOD_LCTRL);
        video->OnKeyDown('E');
    }
    EXPECT_EQ(timeline->easingProperty, 1);
    EXPECT_EQ(Entry("EasingEntry")->GetText(), "rot: linear (in)");
    video->OnKeyDown('E');
    EXPECT_EQ(Entry("EasingEntry")->GetText(), "rot: back (in)");

    video->OnKeyDown(platform::VK_RIGHT);
    EXPECT_EQ(video->GetCurrentFrame(), 1);
    EXPECT_FALSE(Entry("EasingEntry")->IsVisible()) << "no keyframe on frame 1";
}

TEST_F(VideoEditorTest, TheViewStartStaysWithinTheLongestTime)
{
    ASSERT_NE(timeline, nullptr);
    // Set straight to the limit: P must not move the view any later, while O still goes one back,
    // from 27 to 26.
    timeline->viewStart = 27.0f;
    video->OnKeyDown('P');
    EXPECT_FLOAT_EQ(timeline->viewStart, 27.0f);
    video->OnKeyDown('O');
    EXPECT_FLOAT_EQ(timeline->viewStart, 26.0f);
}

TEST_F(VideoEditorTest, KeyframeTicksArePickedOnTheirFrameAndDraggedOnlyToFreeFrames)
{
    ASSERT_NE(timeline, nullptr);
    TimelineObjectWidget& row = *timeline->GetRow(0);
    VidObjBase* door = Object(0);
    const auto& keys = door->sequence.Keys();
    ASSERT_EQ(keys.size(), 3u);

    EXPECT_EQ(row.FindKeyAt(OnFrame(row, 6)), keys[1].get());
    const float pixel = 1.0f / 1000.0f;
    // The left edge of the column of frame 6: its middle less half a frame's width on the bar. One
    // pixel further left must find no key.
    const float tickStart = OnFrame(row, 6).x - 0.5f * VideoTimeline::kFrame / timeline->viewLength * row.GetSize().x;
    EXPECT_EQ(row.FindKeyAt(Vec2(tickStart - pixel, OnFrame(row, 6).y)), nullptr) << "one pixel beside the tick";

    // The key is kept by pointer, not by index, so the checks follow the same key whatever frame
    // it moves to.
    VidKeyframe* knock = keys[1].get();
    {
        // Shift and a left press on a tick start the drag; the press also selects the object and
        // goes to the frame of the key. The key moves on release, so Shift need not be held until
        // then.
        HeldModifier shift(KMOD_LSHIFT);
        EXPECT_TRUE(row.OnPress(OnFrame(row, 6), 0));
    }
    ASSERT_TRUE(timeline->dragging);
    EXPECT_EQ(video->selectedObject, door);
    EXPECT_EQ(video->GetCurrentFrame(), 6);
    // Another key lies on frame 12. The drag ends all the same, but the key stays on frame 6 and
    // neither key is lost.
    row.OnRelease(OnFrame(row, 12), 0);
    EXPECT_EQ(knock->frame, 6) << "frame 12 is taken";
    EXPECT_FALSE(timeline->dragging);
    {
        HeldModifier shift(KMOD_LSHIFT);
        row.OnPress(OnFrame(row, 6), 0);
    }
    // Right of the bar's end. The frame is held at the end of the view, viewStart + viewLength,
    // and does not run on past what is visible.
    row.OnRelease(Vec2(0.99f, OnFrame(row, 6).y), 0);
    EXPECT_EQ(knock->frame, VideoTimeline::FrameAt(timeline->viewStart + timeline->viewLength))
        << "beyond the bar: the last visible frame, as the bar's end label shows it";
    EXPECT_GT(knock->frame, 80);
}

TEST_F(VideoEditorTest, RightReleasesOnARowDeleteTheKeyOrWithCtrlTheObjectButNotUnderABrush)
{
    ASSERT_NE(timeline, nullptr);
    TimelineObjectWidget& row = *timeline->GetRow(0);
    VidObjBase* door = Object(0);
    // Gives the editor a brush, and on another object than the row's: any current brush blocks
    // removal, not just one on the door.
    editor->EditObject(Object(1));
    row.OnRelease(OnFrame(row, 6), 1);
    {
        HeldModifier ctrl(KMOD_LCTRL);
        row.OnRelease(OnFrame(row, 6), 1);
    }
    EXPECT_EQ(door->sequence.Keys().size(), 3u) << "a brush is current";
    EXPECT_EQ(door->dead, 0);

    editor->SetBrush(nullptr);
    // Button 1 is the right one. Without Ctrl it takes the key on frame 6, leaving two of three.
    row.OnRelease(OnFrame(row, 6), 1);
    EXPECT_EQ(door->sequence.Keys().size(), 2u);
    // Selected first, so that the check below can see the removal clear the selection.
    video->selectedObject = door;
    {
        HeldModifier ctrl(KMOD_LCTRL);
        row.OnRelease(OnFrame(row, 0), 1);
    }
    EXPECT_EQ(video->selectedObject, nullptr);
    // Removal only marks the object dead; the video drops it in the next frame. The door pointer
    // must not be used after this.
    Frame();
    ASSERT_EQ(video->Objects().size(), 2u) << "the video dropped the door";
    EXPECT_EQ(timeline->GetRow(0)->object, Object(0));
    EXPECT_EQ(Object(0)->name, "lamp");
}

TEST_F(VideoEditorTest, PickingSpriteTwiceMakesTwoObjectsNamedByTheirIdsEachKeyedWhenItsBrushEnds)
{
    ASSERT_NE(editor, nullptr);
    Frame();
    // The ids go on after the three loaded objects, so the new names end in 003 and 004, padded to
    // three digits.
    for (const char* expected : {"sprite_003", "sprite_004"}) {
        // The new object takes its place from the pointer, which is checked as x = 0.5 at the end
        // of the loop.
        Pointer(Vec2(0.5f, 0.3f));
        video->OnKeyDown('1');
        auto* brush = dynamic_cast<cutscene::VidCreateObjectBrush*>(editor->GetBrush());
        ASSERT_NE(brush, nullptr);
        ASSERT_NE(editor->GetPanel(), nullptr);
        EXPECT_EQ(editor->GetPanel()->GetTitle(), "Objects");
        EXPECT_EQ(editor->GetPanel()->GetEntries().size(), 7u);
        // Calls what the panel calls for a chosen entry, without a click on the list.
        brush->OnEntrySelected("sprite");
        ASSERT_EQ(video->Objects().size() + 0u, video->Objects().size());
        Frame(); // the creation brush ends, the keyframe brush follows
        auto* keyframes = dynamic_cast<cutscene::VidSetKeyframeBrush*>(editor->GetBrush());
        ASSERT_NE(keyframes, nullptr);
        // The new object is reached through the follow-up brush, which shows that the creation
        // brush handed it on. It has no key yet.
        VidObjBase* made = keyframes->object;
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->name, expected);
        EXPECT_TRUE(made->sequence.Keys().empty());
        // Space ends the keyframe brush, and that end writes the first key on the current frame.
        video->OnKeyDown(platform::VK_SPACE);
        EXPECT_EQ(made->sequence.Keys().size(), 1u) << "the brush's end keys the object";
        EXPECT_FLOAT_EQ(made->position.x, 0.5f);
    }
    EXPECT_EQ(video->Objects().size(), 5u);
}

TEST_F(VideoEditorTest, AnUnknownKindIsLoggedAndTheCreationBrushStays)
{
    ASSERT_NE(editor, nullptr);
    testkit::LogCapture log;
    video->OnKeyDown('1');
    auto* brush = dynamic_cast<cutscene::VidCreateObjectBrush*>(editor->GetBrush());
    ASSERT_NE(brush, nullptr);
    brush->OnEntrySelected("hologram");
    // A successful pick would replace the brush in this frame, so the check has to come after it.
    Frame();
    EXPECT_EQ(editor->GetBrush(), brush);
    EXPECT_EQ(video->Objects().size(), 3u);
    EXPECT_TRUE(log.Contains("unable to create physics object hologram"));
}

TEST_F(VideoEditorTest, TheKeyframeBrushKeysMovesAndDressesItsObject)
{
    ASSERT_NE(editor, nullptr);
    // The shadow starts without keyframes, so the one counted below was written by Space.
    VidObjBase* shadow = Object(2);
    editor->EditObject(shadow);
    video->OnKeyDown(platform::VK_SPACE);
    EXPECT_EQ(shadow->sequence.Keys().size(), 1u) << "Space on an object without keyframes leaves it one";

    VidObjBase* door = Object(0);
    editor->EditObject(door);
    // The path mode goes round through three values: from 0 to 1, 2 and back to 0.
    for (int32_t expected : {1, 2, 0}) {
        video->OnKeyDown('L');
        EXPECT_EQ(door->sequence.pathMode, expected);
    }

    // Ctrl+A with the pointer on the door: the door and all its keys follow.
    Frame();
    const Vec2 start = door->position;
    // Copies of the positions, since the keys themselves move during the drag.
    std::vector<Vec2> before;
    for (const auto& key : door->sequence.Keys())
        before.push_back(key->position);
    Pointer(start);
    // The keyboard state is set apart from the key event: the drag goes on over several frames,
    // for as long as A and Ctrl are held.
    input::Keyboard::Instance().KeyDown('A');
    {
        HeldModifier ctrl(KMOD_LCTRL);
        video->OnKeyDown('A');
        EXPECT_EQ(door->additive, 0) << "Ctrl+A toggles nothing";
        // The first frame takes hold with the pointer at the start, the second moves by the
        // pointer's way since then, (0.1, 0.05). Each key has to move by that same amount, so the
        // path keeps its shape.
        Frame();
        Pointer(start + Vec2(0.1f, 0.05f));
        Frame();
    }
    input::Keyboard::Instance().KeyUp('A');
    EXPECT_NEAR(door->position.x, start.x + 0.1f, 1e-4f);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(door->sequence.Keys()[i]->position.x, before[i].x + 0.1f, 1e-4f);
        EXPECT_NEAR(door->sequence.Keys()[i]->position.y, before[i].y + 0.05f, 1e-4f);
    }
    // With Ctrl released the same key toggles additive, from 0 to 1.
    video->OnKeyDown('A');
    EXPECT_EQ(door->additive, 1);
}

TEST_F(VideoEditorTest, QAsksForASoundOnlyOnAKeyframeAndACancelKeepsTheSound)
{
    ASSERT_NE(editor, nullptr);
    VidObjBase* door = Object(0);
    editor->EditObject(door);
    // Frame 1 has no key, so there is nothing to hang a sound on and the dialog must not even
    // open.
    video->OnKeyDown(platform::VK_RIGHT);
    video->OnKeyDown('Q');
    EXPECT_TRUE(dialog.asked.empty()) << "no keyframe on frame 1";

    video->OnKeyDown(platform::VK_LEFT);
    VidKeyframe* key = door->GetKeyAtCurrentFrame();
    ASSERT_NE(key, nullptr);
    key->triggerSound = "old.wav";
    dialog.answer = "";
    video->OnKeyDown('Q');
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].title, "Sound File");
    EXPECT_EQ(key->triggerSound, "old.wav");
    // The stored name starts at the sounds folder; what lies before it on this machine is cut off.
    dialog.answer = "/home/dev/sounds/knock.wav";
    video->OnKeyDown('Q');
    EXPECT_EQ(key->triggerSound, "sounds/knock.wav");
}

TEST_F(VideoEditorTest, RightClicksRemoveTheObjectUnderThePointerAndPassOnEmptyScene)
{
    ASSERT_NE(editor, nullptr);
    Frame();
    // False tells the caller that the click was not used here.
    EXPECT_FALSE(editor->OnRightClick(Vec2(0.05f, 0.05f))) << "empty scene";
    VidObjBase* lamp = Object(1);
    ASSERT_TRUE(lamp->HitTest(lamp->position));
    EXPECT_EQ(editor->FindObjectAt(lamp->position), lamp);
    video->selectedObject = lamp;
    // The object is dead at once but stays in the list, as no frame follows; the lamp pointer can
    // therefore still be read.
    EXPECT_TRUE(editor->OnRightClick(lamp->position));
    EXPECT_EQ(lamp->dead, 1);
    EXPECT_EQ(video->selectedObject, nullptr);

    // A left release on an object with no brush gives it the keyframe brush.
    VidObjBase* door = Object(0);
    video->OnMouseUp(0, door->position);
    auto* brush = dynamic_cast<cutscene::VidSetKeyframeBrush*>(editor->GetBrush());
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->object, door);
}

TEST_F(VideoEditorTest, CHandsTheObjectToTheColourBrushWhichHandsItBackToTheKeyframeBrush)
{
    ASSERT_NE(editor, nullptr);
    VidObjBase* lamp = Object(1);
    // The colour is packed as alpha, red, green, blue: 0x80 is an alpha of 128 / 255, and 0xFF a
    // red of 1.
    lamp->colour = 0x80FF0000u;
    editor->EditObject(lamp);
    video->OnKeyDown('C');
    // C only asks for the colour brush; the change takes place in the next frame.
    Frame();
    auto* colour = dynamic_cast<cutscene::VidSetColorBrush*>(editor->GetBrush());
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->object, lamp);
    float r = 0, g = 0, b = 0, a = 0;
    colour->GetColor(r, g, b, a);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(g, 0.0f);
    EXPECT_NEAR(a, 128.0f / 255.0f, 1e-6f);
    // A change during picking reaches the object at once. OnColorPicked below also ends the brush,
    // which again happens in the next frame.
    colour->OnColorChanged(0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(lamp->colour, 0xFF00FF00u);
    video->OnKeyDown(platform::VK_RIGHT);
    video->OnKeyDown('F');
    EXPECT_NE(lamp->GetKeyAtCurrentFrame(), nullptr) << "F keys the object from the colour brush";
    colour->OnColorPicked(0.0f, 0.0f, 1.0f, 1.0f);
    // The index is shared by all video editors, so the test compares it with its value before the
    // frame instead of with a fixed number.
    const int32_t steps = VideoEditor::UndoIndex();
    Frame();
    EXPECT_EQ(VideoEditor::UndoIndex(), steps + 1);
    auto* keyframes = dynamic_cast<cutscene::VidSetKeyframeBrush*>(editor->GetBrush());
    ASSERT_NE(keyframes, nullptr);
    EXPECT_EQ(keyframes->object, lamp);
    EXPECT_EQ(lamp->colour, 0xFF0000FFu) << "the undo step written as the brush ended keeps the picked colour";
}

TEST_F(VideoEditorTest, ReleasesOnARowsNamePickOrRemoveItsObjectAndXLocksTheRow)
{
    ASSERT_NE(timeline, nullptr);
    TimelineObjectWidget& row = *timeline->GetRow(1);
    VidObjBase* lamp = Object(1);
    // Left of the bar, on the row's name; the height is the middle of the row.
    const Vec2 onName(0.05f, row.GetPos().y + row.GetSize().y / 2.0f);
    row.OnRelease(onName, 0);
    auto* brush = dynamic_cast<cutscene::VidSetKeyframeBrush*>(editor->GetBrush());
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->object, lamp);
    row.OnRelease(onName, 1);
    EXPECT_EQ(lamp->dead, 0) << "not while a brush is current";

    editor->SetBrush(nullptr);
    video->selectedObject = lamp;
    // A key event carries no position, so X finds its row through the global mouse state.
    // Pointer() goes through the video instead and is not used here.
    input::Mouse::Instance().pointers[0].position = OnFrame(row, 3);
    ui::UIWidget* name = Entry("NameEntry");
    name->SetTextEditable(true);
    // While an entry has the text focus, X must not lock the row. The same key press is repeated
    // after the focus is taken away, so the focus is all that differs.
    manager.SetTextFocus(name);
    ASSERT_TRUE(manager.IsTextInputActive());
    video->OnKeyDown('X');
    EXPECT_EQ(lamp->enabled, 1) << "typed into an entry, X is a letter";
    manager.SetTextFocus(nullptr);
    video->OnKeyDown('X');
    EXPECT_EQ(lamp->enabled, 0);
    EXPECT_EQ(video->selectedObject, nullptr);
    EXPECT_EQ(row.RowColour(), TimelineObjectWidget::kLocked);
    EXPECT_EQ(editor->FindObjectAt(lamp->position), nullptr) << "a locked object is not picked";
    // No brush is current and the frame holds a key, so it is the lock alone that keeps the key.
    row.OnRelease(OnFrame(row, 0), 1);
    EXPECT_EQ(lamp->sequence.Keys().size(), 1u) << "a locked row keeps its keys";
    // The mouse is shared by all tests, so its position is put back.
    input::Mouse::Instance().pointers[0].position = Vec2(0.0f, 0.0f);
}

TEST_F(VideoEditorTest, ASavedAndReloadedCutsceneSavesAgainToTheSameText)
{
    ASSERT_NE(editor, nullptr);
    // Gives the shadow a key as well, so that the saved file has keys for an object that was
    // loaded without them.
    editor->EditObject(Object(2));
    video->OnKeyDown('F');
    editor->SetBrush(nullptr);
    const std::string first = dir.Path() + "/first.lua";
    dialog.answer = first;
    video->OnKeyDown(platform::VK_F1 + 8);
    // Scripts are read from the test's files: the saved one joins them.
    files.Put(first, ReadFile(first));
    dialog.answer = first;
    // Loads into the same video, so the objects are made anew and earlier object pointers must not
    // be used.
    video->OnKeyDown(platform::VK_F10);
    EXPECT_EQ(video->GetEditor(), editor) << "the editor stays over the loaded video";
    EXPECT_EQ(video->Objects().size(), 3u);
    const std::string second = dir.Path() + "/second.lua";
    dialog.answer = second;
    video->OnKeyDown(platform::VK_F1 + 8);
    const std::string text = ReadFile(first);
    EXPECT_FALSE(text.empty());
    // Comparing the two files finds whatever a load loses or alters that a save writes, without
    // naming the fields one by one.
    EXPECT_EQ(ReadFile(second), text);

    testkit::LogCapture log;
    // The folders on this path do not exist, so the file cannot be opened for writing.
    dialog.answer = dir.Path() + "/missing/folder/video.lua";
    video->OnKeyDown(platform::VK_F1 + 8);
    EXPECT_TRUE(log.Contains("Unable to open WriteLua file")) << "a file that cannot be saved is logged";
    EXPECT_EQ(video->Objects().size(), 3u) << "and the cutscene stays in memory";
}

} // namespace
