// The cutscene frame timeline over the program's own layout file: the frame
// keys and their clamps, the owner's frame callback, picking, deleting,
// dragging and shifting keys with the mouse on the rows it drew, and which
// rows it draws for the selection.
#include "editor/cutscene/cutscene_timeline_editor.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/cutscene_timeline.h"
#include "engine/cutscene/cutscene_timeline_key.h"
#include "engine/render/fonts/font_manager.h"
#include "platform/win32/virtual_keys.h"
#include "tests/editor/editor_answers.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/memory_script_source.h"

namespace {

using cutscene::CutsceneTimeline;
using cutscene::CutsceneTimelineEditor;
using cutscene::TimelineFloatKey;
using math::Vec2;
using editortest::HeldModifier;

// The path is taken below the repository's data folder, two levels up from the test data. A file
// that cannot be opened gives an empty string and no error, so a missing layout first shows up as
// a panel that was not made.
std::string ReadDataFile(const std::string& path)
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/../../data/" + path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The tests expect the highest frame first: keys set on 10 and 20 read back as {20, 10}.
std::vector<int32_t> Frames(cutscene::TimelineAbstractBase& track)
{
    std::vector<int32_t> frames;
    track.GetKeyFrames(-1, -1, frames);
    return frames;
}

// A timeline with one float track "alpha" keyed on the frames.
std::unique_ptr<CutsceneTimeline> Timeline(const std::vector<int32_t>& frames)
{
    auto timeline = std::make_unique<CutsceneTimeline>();
    auto* track = new TimelineFloatKey();
    // Each key gets the same value because the tests look at frames alone; an empty list leaves a
    // track without keys.
    for (int32_t frame : frames)
        track->SetKey(frame, 1.0f);
    // The tests find the track again by this name through FindTimeline.
    timeline->AddTimeline("alpha", track, 0xFFFF0000u);
    return timeline;
}

class TimelineEditorTest : public uitest::ManagerTest {
protected:
    // The layout goes into the file source here so that it is in place before a test constructs
    // its editor. The default font belongs to a process-wide manager, so the old one is kept for
    // the destructor to put back.
    TimelineEditorTest()
    {
        files.Put(CutsceneTimelineEditor::kPanelFile, ReadDataFile(CutsceneTimelineEditor::kPanelFile));
        savedFont = FontManager::Get().GetDefaultFont();
        FontManager::Get().SetDefaultFont(font);
    }
    ~TimelineEditorTest() override { FontManager::Get().SetDefaultFont(savedFont); }

    // The user pointer must be the address of a vector of int32_t, because the cast back is
    // unchecked.
    static void Heard(int32_t frame, void* user) { static_cast<std::vector<int32_t>*>(user)->push_back(frame); }

    // The centre of the key box of the frame on the row, as last drawn.
    static Vec2 KeyAt(const CutsceneTimelineEditor::Row& row, int32_t frame)
    {
        Vec2 min, max;
        row.timeline->GetKeyRect(frame, 1, row.layout, min, max);
        return (min + max) * 0.5f;
    }

    testkit::MemoryScriptSource files;
    Font* savedFont = nullptr;
    std::vector<int32_t> heard;
};

TEST_F(TimelineEditorTest, FrameKeysStepAndClampTheWindowOnlyAtTheNextFrameKey)
{
    CutsceneTimelineEditor timeline;
    ASSERT_NE(timeline.GetPanel(), nullptr) << "the layout file makes the panel";
    timeline.SetFrameCallback(&Heard, &heard);
    {
        // The inner block lets go of Ctrl before the plain keys that follow.
        HeldModifier ctrl(KMOD_LCTRL);
        timeline.OnKeyDown('X');
        timeline.OnKeyDown('X');
    }
    EXPECT_EQ(timeline.windowLength, 80);
    EXPECT_TRUE(heard.empty()) << "the row keys move no frame";
    for (int i = 0; i < 20; ++i) {
        HeldModifier ctrl(KMOD_LCTRL);
        timeline.OnKeyDown('X');
    }
    // Twenty presses take the length from 80 to -20, five frames each, and a negative length is
    // left standing until a frame key is pressed.
    EXPECT_EQ(timeline.windowLength, -20) << "no clamp yet";
    timeline.OnKeyDown(platform::VK_RIGHT);
    EXPECT_EQ(timeline.windowLength, 10);
    EXPECT_EQ(timeline.currentFrame, 2);
    EXPECT_EQ(heard, (std::vector<int32_t>{2}));

    timeline.firstFrame = 20;
    timeline.OnKeyDown('O');
    EXPECT_EQ(timeline.firstFrame, 0);
    timeline.firstFrame = 300;
    timeline.OnKeyDown('P');
    EXPECT_EQ(timeline.firstFrame, 300);
    // P cannot move the window past 300, and the current frame is pulled up to the window's first
    // frame.
    EXPECT_EQ(timeline.currentFrame, 300) << "the frame is held to the window";

    timeline.firstFrame = 0;
    // The window is still 10 long after the earlier clamp, so from first frame 0 its last frame is
    // 10.
    timeline.SetFrame(10);
    timeline.OnKeyDown(platform::VK_RIGHT);
    EXPECT_EQ(timeline.currentFrame, 10) << "Right at the window's end stays";
}

TEST_F(TimelineEditorTest, PageKeysJumpToTheNearestKeyOfTheFirstRowThatHasOne)
{
    auto empty = Timeline({});
    auto keyed = Timeline({5, 40});
    CutsceneTimelineEditor timeline;
    timeline.SetFrameCallback(&Heard, &heard);
    // The row without keys comes first, so the search has to pass over it to reach 5 and 40.
    timeline.AddRow("empty", empty.get(), nullptr);
    timeline.AddRow("keyed", keyed.get(), nullptr);
    // A null timeline adds no row, which is why two rows are counted after three calls.
    timeline.AddRow("none", nullptr, nullptr);
    ASSERT_EQ(timeline.Rows().size(), 2u);
    timeline.OnKeyDown(platform::VK_NEXT);
    EXPECT_EQ(timeline.currentFrame, 5);
    timeline.OnKeyDown(platform::VK_NEXT);
    EXPECT_EQ(timeline.currentFrame, 40);
    timeline.OnKeyDown(platform::VK_NEXT);
    EXPECT_EQ(timeline.currentFrame, 0) << "none after: -1, clamped to the first frame";
    EXPECT_EQ(heard, (std::vector<int32_t>{5, 40, 0}));
}

TEST_F(TimelineEditorTest, ARightClickOnAKeyDeletesItAndOnARowsNameDoesNothing)
{
    auto first = Timeline({10, 20});
    CutsceneTimelineEditor timeline;
    timeline.AddRow("first", first.get(), nullptr);
    // Drawing must come first: it fills in the row rectangles and the layout that the clicks are
    // aimed with.
    timeline.Render();
    const CutsceneTimelineEditor::Row& row = *timeline.Rows()[0];
    auto* track = first->FindTimeline("alpha");

    timeline.OnMouseDown(1, (row.rectMin + row.rectMax) * 0.5f);
    EXPECT_EQ(Frames(*track), (std::vector<int32_t>{20, 10}));
    timeline.OnMouseDown(1, KeyAt(row, 20));
    EXPECT_EQ(Frames(*track), (std::vector<int32_t>{10}));
    EXPECT_FALSE(row.pick.active);
}

TEST_F(TimelineEditorTest, APlainDragMovesTheKeyWhileHeldAndACtrlDragShiftsTheTrackOnRelease)
{
    auto first = Timeline({10, 20, 30});
    CutsceneTimelineEditor timeline;
    timeline.AddRow("first", first.get(), nullptr);
    timeline.Render();
    const CutsceneTimelineEditor::Row& row = *timeline.Rows()[0];
    auto* track = first->FindTimeline("alpha");

    timeline.OnMouseDown(0, KeyAt(row, 20));
    ASSERT_TRUE(row.pick.active);
    // No modifier is held, so the key follows the pointer at once, from 20 to 23, and the release
    // has nothing left to move.
    timeline.OnMouseHeld(0, KeyAt(row, 23));
    EXPECT_EQ(Frames(*track), (std::vector<int32_t>{30, 23, 10})) << "moved while held";
    timeline.OnMouseUp(0, KeyAt(row, 23));
    EXPECT_FALSE(row.pick.active);

    timeline.OnMouseDown(0, KeyAt(row, 10));
    {
        // Ctrl goes down after the press and is still held at the release. The pointer went from
        // 10 to 13, so the release adds 3 to each key: 10, 23 and 30 become 13, 26 and 33.
        HeldModifier ctrl(KMOD_LCTRL);
        timeline.OnMouseHeld(0, KeyAt(row, 13));
        EXPECT_EQ(Frames(*track), (std::vector<int32_t>{30, 23, 10})) << "nothing moves while held";
        timeline.OnMouseUp(0, KeyAt(row, 13));
    }
    EXPECT_EQ(Frames(*track), (std::vector<int32_t>{33, 26, 13}));
}

TEST_F(TimelineEditorTest, WithSevenRowsAndTheLastSelectedOnlyTheSixthAndSeventhAreDrawn)
{
    // Declared before the editor so that the timelines outlive the raw pointers its rows are
    // given. Growing the vector moves the owners, not the timelines, so earlier pointers stay
    // valid.
    std::vector<std::unique_ptr<CutsceneTimeline>> timelines;
    CutsceneTimelineEditor timeline;
    for (int i = 0; i < 7; ++i) {
        timelines.push_back(Timeline({i}));
        timeline.AddRow("row" + std::to_string(i), timelines.back().get(), nullptr);
    }
    // The row was added as "row6", so the name is matched without regard to case.
    timeline.SelectRowByName("ROW6");
    ASSERT_EQ(timeline.selectedRow, 6);
    timeline.Render();
    EXPECT_EQ(timeline.firstVisibleRow, 5);
    // A row that was not drawn still has a zero rectangle, so a bottom edge above zero tells the
    // drawn rows from the others.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(timeline.Rows()[i]->rectMax.y > 0.0f, i >= 5) << "row " << i;
    const auto& sixth = *timeline.Rows()[5];
    const auto& seventh = *timeline.Rows()[6];
    EXPECT_LT(sixth.rectMax.y, seventh.rectMax.y);
    EXPECT_TRUE(seventh.layout.collapsed == false) << "the selected row is expanded";

    timeline.OnMouseDown(0, (sixth.rectMin + sixth.rectMax) * 0.5f);
    EXPECT_EQ(timeline.selectedRow, 5) << "a left click on a row's name selects it";
    // An unknown name clears the selection; it does not keep row 5.
    timeline.SelectRowByName("nobody");
    EXPECT_EQ(timeline.selectedRow, -1);
    EXPECT_EQ(timeline.GetSelectedRow(), nullptr);
}

} // namespace
