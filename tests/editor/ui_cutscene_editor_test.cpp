// The interface cutscene editor as the program opens it: the entry editors
// are installed, the entry's toggle opens the editor with the frame
// timeline from the program's layout file over a fixture of three elements
// on a panel of three widgets, on a screen of 1366 by 768 pixels, and
// everything happens through the entry's own frame and input: new, locked
// and deleted elements with the engine's Yes/No box, the brushes' keys,
// panels and pick lists, copying one element's animation onto another, and
// saving and loading through the dialogs.
#include "editor/cutscene/ui_cutscene_editor.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor/cutscene/ui_cutscene_brushes.h"
#include "editor/entry_editors.h"
#include "editor/ui_selection.h"
#include "engine/cutscene/effects/ui_cutscene.h"
#include "engine/cutscene/effects/ui_cutscene_element.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "platform/win32/file_dialog.h"
#include "platform/win32/virtual_keys.h"
#include "tests/editor/editor_answers.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using cutscene::UICutscene;
using cutscene::UICutsceneCloneAnim;
using cutscene::UICutsceneEditor;
using cutscene::UICutsceneElement;
using cutscene::UIEditWidgetBrush;
using math::Vec2;
using editortest::AnsweringDialog;
using editortest::AnsweringPopups;
using editortest::DataFile;
using editortest::ReadFile;
using editortest::kF9;

// One pixel's width as a fraction of the screen, the unit that element positions and sizes use. It
// serves horizontal values only: 137 pixels are 137 / 1366, about 0.1003.
constexpr float kPixel = 1.0f / 1366.0f;

std::string TestFile(const std::string& path) { return ReadFile(std::string(QUILLFEN_TEST_DATA) + "/" + path); }

// Each test starts with the entry "three" loaded and its editor open on frame 0. A test may open
// further entries with Open. It drives them through the entry's own input calls, and answers
// dialogs and boxes through the members dialog and popups.
class UICutsceneEditorTest : public uitest::ManagerTest {
protected:
    // The order matters: screen size, font, files, dialogs and the editor factory must all be in
    // place before Open, which loads the script and builds the editor at once. A constructor can't
    // use ASSERT, so an editor that failed to open stays null here and the tests check for it.
    UICutsceneEditorTest()
    {
        // Must match the 1366 in kPixel, since the tests turn typed pixels into screen fractions
        // with it.
        math::SetScreenSize(1366, 768);
        // The timeline writes its rows' names in the default font.
        savedFont = FontManager::Get().GetDefaultFont();
        FontManager::Get().SetDefaultFont(font);
        AddPicture("three.png", 8, 8);
        files.Put("framework/editor_timeline.ui", DataFile("framework/editor_timeline.ui"));
        files.Put("framework/editor_selection.ui", DataFile("framework/editor_selection.ui"));
        files.Put("ui/three.ui", TestFile("cutscenes/ui_three_panel.ui"));
        files.Put("cutscenes/three.lua", TestFile("cutscenes/ui_three.lua"));
        // One element and no panel.
        files.Put("cutscenes/bare.lua", "UICutscene = { Elements = { { Name = \"lone\" } } }");
        platform::SetFileDialog(&dialog);
        gameflow::PopupLink::Install(&popups);
        editor::InstallEntryEditors();
        // Comes last in the setup, because it uses everything installed above.
        entry = Open("three");
        editor = EditorOf(entry);
    }
    ~UICutsceneEditorTest() override
    {
        // The entries go first, while the dialog, the popups and the editor installation they may
        // still use are in place. The two global hooks are then cleared, because they point at
        // members that are destroyed after this body.
        set.Clear(false);
        editor::RemoveEntryEditors();
        gameflow::PopupLink::Install(nullptr);
        platform::SetFileDialog(nullptr);
        // The screen size is global and outlives the fixture, so a later test in the same process
        // would otherwise run at 1366 by 768.
        math::SetScreenSize(800, 600);
        FontManager::Get().SetDefaultFont(savedFont);
    }

    // Loads an entry and toggles its editor once. The toggle flips the state, so this is meant for
    // an entry whose editor is closed; a test that is done with its entry calls ToggleEditor
    // again. Returns null if the entry can't be acquired.
    UICutscene* Open(const std::string& name)
    {
        auto* opened = static_cast<UICutscene*>(set.Acquire("uianim", name));
        if (opened)
            opened->ToggleEditor();
        return opened;
    }
    // Null for a null entry, for an entry whose editor is closed and for an editor of another
    // type, so one null check in a test covers all three.
    static UICutsceneEditor* EditorOf(UICutscene* anim)
    {
        return anim ? dynamic_cast<UICutsceneEditor*>(anim->GetEditor()) : nullptr;
    }
    UICutsceneElement* Element(const std::string& name) const { return entry->FindElementByName(name); }
    // One pass of the program's loop: 0.02 seconds of ticking, then drawing. Tests call it before
    // they point at timeline rows, and wherever an effect is due only on the next frame, such as a
    // locked element losing its selection.
    void Frame()
    {
        entry->Tick(0.02f, false);
        entry->Render(Vec2(0.0f, 0.0f), 1.0f);
    }
    // The second argument stays zero even when the pointer jumps, so whatever the editor derives
    // from a movement has to come from the positions themselves.
    void Pointer(const Vec2& at) { entry->OnMouseMove(at, Vec2(0.0f, 0.0f)); }
    // Sends the full sequence of a real click, with the move first so that the entry knows what
    // lies under the pointer. In these tests button 0 selects, and button 1 asks whether to
    // delete.
    void Click(int32_t button, const Vec2& at)
    {
        Pointer(at);
        entry->OnMouseDown(button, at);
        entry->OnMouseUp(button, at);
        entry->OnClick(button, at);
    }
    // An element's position is its centre, not its corner: a widget at 0.5 with a size of 0.05
    // belongs to an element at 0.525.
    static Vec2 Middle(const UICutsceneElement& element) { return element.position; }
    // Finds the centre of the named row's rectangle. A missing row is recorded as a failure but
    // doesn't stop the test, since ASSERT can't be used in a function that returns a value; the
    // point is then a default Vec2.
    Vec2 RowPoint(const std::string& name) const
    {
        for (const auto& row : editor->GetTimeline().Rows())
            if (row->name == name)
                return (row->rectMin + row->rectMax) * 0.5f;
        ADD_FAILURE() << "no row " << name;
        return Vec2();
    }
    // Null both when the panel isn't open and when it has no child of that name. Tests that read
    // the result directly rely on having opened the panel before.
    ui::UIWidget* PanelEntry(const char* panel, const std::string& name) const
    {
        ui::UIWidget* found = manager.FindPanel(panel);
        return found ? found->FindChild(name) : nullptr;
    }
    // Types into a field as the developer would: the text is set first, then the enter event makes
    // the panel's handler read it. The ASSERT leaves only this helper, so the test itself runs on
    // after a missing widget.
    void Enter(const char* panel, const char* name, const std::string& text)
    {
        ui::UIWidget* widget = PanelEntry(panel, name);
        ASSERT_NE(widget, nullptr) << name;
        widget->SetText(text);
        widget->FireEvent(ui::kEventTextEnter);
    }
    // Fires the release event on the widget itself, so neither the pointer's position nor the
    // layout plays a part.
    void Press(const char* panel, const char* name)
    {
        ui::UIWidget* widget = PanelEntry(panel, name);
        ASSERT_NE(widget, nullptr) << name;
        widget->FireEvent(ui::kEventLmbRelease);
    }
    // Sets the box's state before firing the event, so the handler already finds the new value.
    // Not to be confused with the entry's Tick, which advances time.
    void Tick(const char* panel, const std::string& box, bool on)
    {
        auto* widget = dynamic_cast<ui::UICheckBox*>(PanelEntry(panel, box));
        ASSERT_NE(widget, nullptr) << box;
        widget->SetChecked(on);
        widget->FireEvent(ui::kEventLmbRelease);
    }
    // The developer picks the list's row holding the text.
    void PickFromList(const std::string& text, UICutsceneEditor* in = nullptr)
    {
        // The default is the fixture's own editor; a test with a second entry has to pass that
        // entry's editor, or it would look at the wrong list.
        const editor::UISelection* list = (in ? in : editor)->GetPanel();
        ASSERT_NE(list, nullptr);
        const std::vector<std::string>& entries = list->GetEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == text) {
                // The list's widgets count from 1 and the entries from 0, so entries[0] is
                // "Entry1". The return right after the press matters: entries refers into the
                // list, which the pick may close.
                Press("editor_selection", ("Entry" + std::to_string(i + 1)).c_str());
                return;
            }
        ADD_FAILURE() << "no entry " << text;
    }
    static std::vector<std::string> RowNames(UICutsceneEditor& e)
    {
        std::vector<std::string> names;
        for (const auto& row : e.GetTimeline().Rows())
            names.push_back(row->name);
        return names;
    }
    // Reads a track's keys as values of type T, after a Rebuild. A track that is missing and one
    // that holds another type both give an empty list; Track below depends on that.
    template <typename T> static std::vector<typename cutscene::TimelineKeyAbstract<T>::Key> Keys(
        const UICutsceneElement& element, const char* track)
    {
        auto* found =
            dynamic_cast<cutscene::TimelineKeyAbstract<T>*>(element.timeline.FindTimeline(std::string(track)));
        if (!found)
            return {};
        found->Rebuild();
        return found->Keys();
    }
    // A track's keys as text, to tell whether it changed.
    static std::string Track(const UICutsceneElement& element, const char* track)
    {
        // Tries all four value types in turn; those that don't match the track add nothing. A Pos
        // key on frame 4 at (0.5, 0.25) becomes "4:0.500000,0.250000,;". With six decimals, a
        // smaller change goes unnoticed.
        std::string text;
        const auto add = [&text](int32_t frame, std::initializer_list<float> values) {
            text += std::to_string(frame) + ":";
            for (const float v : values)
                text += std::to_string(v) + ",";
            text += ";";
        };
        for (const auto& k : Keys<Vec2>(element, track))
            add(k.frame, {k.value.x, k.value.y});
        for (const auto& k : Keys<float>(element, track))
            add(k.frame, {k.value});
        for (const auto& k : Keys<math::Vec4>(element, track))
            add(k.frame, {k.value.x, k.value.y, k.value.z, k.value.w});
        for (const auto& k : Keys<std::string>(element, track))
            text += std::to_string(k.frame) + ":" + k.value + ";";
        return text;
    }
    // Joins five tracks into one string, so that a single comparison shows whether any of them
    // changed.
    static std::string Tracks(const UICutsceneElement& element)
    {
        std::string text;
        for (const char* track : {"Pos", "Size", "Rotation", "Color", "Sound"})
            text += std::string(track) + "=" + Track(element, track) + "\n";
        return text;
    }
    // A track that doesn't exist counts as having no key, so a false result doesn't tell the two
    // apart.
    static bool HasKey(const UICutsceneElement& element, const char* track, int32_t frame)
    {
        const cutscene::TimelineAbstractBase* found = element.timeline.FindTimeline(std::string(track));
        return found && found->HasKeyAt(frame);
    }

    // Declared before the member that takes its path, because members are built in the order of
    // their declaration.
    testkit::TempDir dir;
    testkit::WorkingFolder here{dir.Path()};
    AnsweringDialog dialog;
    AnsweringPopups popups;
    // Declared after the dialog and the popups, so it is destroyed before them.
    cutscene::VFXEntryCacheSet set{cutscene::VFXEntryFactory::Get()};
    // Not owned here: the set hands out the entry, and the entry's toggle creates and removes the
    // editor.
    UICutscene* entry = nullptr;
    UICutsceneEditor* editor = nullptr;
    Font* savedFont = nullptr;
};

// The element counter runs for the whole program: its first names need a
// process of their own.
using UICutsceneEditorProcessTest = UICutsceneEditorTest;

// Expects the exact names GROUP_1 to GROUP_3, which holds only if no earlier test in the process
// has made an element.
TEST_F(UICutsceneEditorProcessTest, NewElementsCountFromOneAndOnPastDeletions)
{
    ASSERT_NE(editor, nullptr);
    for (int i = 0; i < 3; ++i)
        entry->OnKeyDown(UICutsceneEditor::kNewElementKey);
    EXPECT_EQ(RowNames(*editor),
              (std::vector<std::string>{"left", "right", "wide", "GROUP_1", "GROUP_2", "GROUP_3"}));
    EXPECT_EQ(editor->currentElement, Element("GROUP_3"));
    // Rows count from 0: three from the script and three new ones put the last at 5.
    EXPECT_EQ(editor->GetTimeline().selectedRow, 5) << "the last row is selected";

    Frame();
    // A right click on a row asks the same question as one on the element itself. Nothing is
    // deleted until the answer arrives.
    Click(1, RowPoint("GROUP_3"));
    ASSERT_EQ(popups.asked.size(), 1u);
    // The recorded box is its question and the names of its two button texts, joined by bars.
    EXPECT_EQ(popups.asked[0], "Delete UI Group?|YES_TXT|NO_TXT");
    popups.AnswerYes();
    EXPECT_EQ(Element("GROUP_3"), nullptr);
    EXPECT_EQ(editor->currentElement, nullptr);
    EXPECT_EQ(editor->GetTimeline().selectedRow, -1);
    // The counter stands at 3 although GROUP_3 is gone, so the next name is GROUP_4.
    entry->OnKeyDown(UICutsceneEditor::kNewElementKey);
    EXPECT_EQ(RowNames(*editor).back(), "GROUP_4") << "a deleted name is not given again";
}

TEST_F(UICutsceneEditorTest, TheToggleOpensTheEditorOverTheElementsAndClosesIt)
{
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetHost(), nullptr);
    EXPECT_EQ(editor->dialogFolder, "cutscenes");
    EXPECT_EQ(RowNames(*editor), (std::vector<std::string>{"left", "right", "wide"}));
    EXPECT_EQ(editor->currentElement, Element("left"));
    ui::UIWidget* panel = editor->GetTimeline().GetPanel();
    ASSERT_NE(panel, nullptr) << "the program's timeline layout";
    EXPECT_TRUE(panel->IsVisible());

    // Each press moves the timeline one frame on, from 0 to 2.
    entry->OnKeyDown(platform::VK_RIGHT);
    entry->OnKeyDown(platform::VK_RIGHT);
    EXPECT_EQ(editor->CurrentFrame(), 2);
    EXPECT_EQ(Element("left")->currentFrame, 2) << "the entry follows the timeline's frame";

    entry->OnKeyDown(UICutsceneEditor::kShowPanelKey);
    entry->OnKeyDown(UICutsceneEditor::kZoomKey);
    EXPECT_FALSE(entry->showPanel);
    EXPECT_TRUE(entry->zoomedPreview);

    entry->ToggleEditor();
    EXPECT_EQ(entry->GetEditor(), nullptr);
    // The timeline's panel is hidden and not destroyed when the editor closes, which is why the
    // pointer taken earlier can still be read. A brush's panel behaves differently: it is gone
    // once its brush ends.
    EXPECT_FALSE(panel->IsVisible());
}

// Looking is no edit: the editor's opening snapshot and a save write the
// element's place into the file without giving the element keys.
TEST_F(UICutsceneEditorTest, OpeningAndSavingLeaveAnElementWithoutKeysWithout)
{
    ASSERT_NE(editor, nullptr);
    // The fixture's "right" element has neither Pos nor Size keys, which makes a key added by
    // mistake show up as text.
    const UICutsceneElement& right = *Element("right");
    EXPECT_EQ(Track(right, "Pos"), "") << "opening the editor keyed nothing";
    EXPECT_EQ(Track(right, "Size"), "");
    const std::string path = dir.Join("saved.lua");
    dialog.answer = path;
    entry->OnKeyDown(kF9);
    // Proves that the save really ran; without it the two checks below would hold even if the key
    // press did nothing.
    EXPECT_NE(ReadFile(path).find("\"right\""), std::string::npos);
    EXPECT_EQ(Track(right, "Pos"), "") << "nor did saving";
    EXPECT_EQ(Track(right, "Size"), "");
}

// A widget the layout moves to the right edge: its Pos keys are written
// without that move, which playback adds, so a keyed element stays where
// the developer put it, in the run and after a reload.
TEST_F(UICutsceneEditorTest, APosKeyOfAnEdgeAnchoredWidgetLeavesOutTheAnchorMove)
{
    // The widget's centre without the anchor is 0.5 + 0.05 / 2 = 0.525, the same value as the Pos
    // key in the script below.
    files.Put("ui/corner.ui", "Panel = { Name = \"Corner\", Type = \"Panel\", Pos = { 0, 0 }, Size = { 1, 1 }, "
                              "Children = { { Name = \"Knob\", Pos = { 0.5, 0.5 }, Size = { 0.05, 0.05 }, "
                              "SnapToHorz = \"right\", MouseOff = \"three.png\" } } }");
    files.Put("cutscenes/corner.lua",
              "UICutscene = { Settings = { UIFile = \"ui/corner.ui\", NativeWidth = 1366, NativeHeight = 768 }, "
              "Elements = { { Name = \"knob\", Widget = \"Knob\", Timeline = { { Name = \"Pos\", "
              "Values = { { Frame = 0, Value = { 0.525, 0.525 } } } } } } } }");
    // Closes the editor of "three", so that only the corner entry's editor is open during this
    // test.
    entry->ToggleEditor();
    UICutscene* corner = Open("corner");
    UICutsceneEditor* open = EditorOf(corner);
    ASSERT_NE(open, nullptr);
    UICutsceneElement* knob = corner->FindElementByName("knob");
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(knob->widget, nullptr);
    // The part of the widget's place that comes from snapping to the right edge. The check that it
    // exceeds 0.1 keeps the test meaningful: with no move, a key that wrongly included it would
    // look correct.
    const float move = knob->widget->GetPos().x - knob->widget->GetOffsetPos(true, true).x;
    ASSERT_GT(move, 0.1f) << "the layout moved the widget to the right edge";
    const Vec2 shown = knob->position;
    // Playback gives the key's 0.525 plus the anchor's move.
    EXPECT_NEAR(shown.x, 0.525f + move, 1e-5f);

    corner->OnKeyDown('1');
    ASSERT_NE(dynamic_cast<UIEditWidgetBrush*>(open->GetBrush()), nullptr);
    // The first '1' opened the widget brush; with that brush open, the same key writes the Pos
    // key.
    corner->OnKeyDown('1');
    corner->Tick(0.02f, false);
    // Reads the position back from the new key. Had the key kept the anchor's move, playback would
    // add it a second time and the knob would stand at 0.525 + 2 * move.
    corner->GoToFrame(0);
    EXPECT_NEAR(knob->position.x, shown.x, 1e-5f) << "keyed where it stood";
    corner->OnKeyDown(platform::VK_SPACE);

    const std::string path = dir.Join("corner.lua");
    dialog.answer = path;
    corner->OnKeyDown(kF9);
    // Saving writes to the disk, while loading reads from the in-memory files, so the saved text
    // has to be carried over before F10 can find it.
    files.Put(path, ReadFile(path));
    corner->OnKeyDown(platform::VK_F10);
    // Looked up again, because loading reads the elements anew and the old pointer can't be relied
    // on.
    knob = corner->FindElementByName("knob");
    ASSERT_NE(knob, nullptr);
    EXPECT_NEAR(knob->position.x, shown.x, 1e-5f) << "and read back there";
    corner->ToggleEditor();
}

TEST_F(UICutsceneEditorTest, ALockedElementIsCurrentForOneFrameAndARightClickDeletesOnYesOnly)
{
    ASSERT_NE(editor, nullptr);
    UICutsceneElement* right = Element("right");
    Frame();
    // The lock key acts on the element under the pointer, so the pointer has to be there first.
    Pointer(Middle(*right));
    entry->OnKeyDown(UICutsceneEditor::kLockKey);
    ASSERT_TRUE(right->locked) << "X locks the element under the pointer";
    Frame();
    // Row 1 is "right": the rows follow the script's order of left, right, wide.
    EXPECT_TRUE(editor->GetTimeline().Rows()[1]->greyed);

    Click(0, Middle(*right));
    // The click itself does select a locked element; it is the next frame that drops the
    // selection.
    EXPECT_EQ(editor->currentElement, right);
    Frame();
    EXPECT_EQ(editor->currentElement, nullptr) << "a locked element does not stay current";

    Pointer(Middle(*right));
    // The key is a toggle, so this second press unlocks the element.
    entry->OnKeyDown(UICutsceneEditor::kLockKey);
    Click(0, Middle(*right));
    Frame();
    EXPECT_EQ(editor->currentElement, right) << "unlocked, it stays";

    Click(1, Middle(*Element("wide")));
    ASSERT_EQ(popups.asked.size(), 1u);
    // Dropping the stored callback stands for No: nothing is called, and the element has to
    // survive.
    popups.yes = nullptr; // no
    EXPECT_NE(Element("wide"), nullptr);
    Click(1, Middle(*Element("wide")));
    popups.AnswerYes();
    EXPECT_EQ(Element("wide"), nullptr);
    EXPECT_EQ(RowNames(*editor), (std::vector<std::string>{"left", "right"})) << "its row goes with it";
}

TEST_F(UICutsceneEditorTest, TheWidgetPanelTypesPixelsAndKeysOneToFourWriteTheTracksAtTheFrame)
{
    ASSERT_NE(editor, nullptr);
    Frame();
    Click(0, Middle(*Element("right")));
    UICutsceneElement& right = *Element("right");
    ASSERT_EQ(editor->currentElement, &right);
    // Seven steps from frame 0, so the keys written further down belong on frame 7.
    for (int i = 0; i < 7; ++i)
        entry->OnKeyDown(platform::VK_RIGHT);
    // With no brush open, '1' opens the widget brush. Once it is open, '1' to '4' belong to the
    // brush and write keys.
    entry->OnKeyDown('1');
    ASSERT_NE(dynamic_cast<UIEditWidgetBrush*>(editor->GetBrush()), nullptr);
    const char* panel = UIEditWidgetBrush::kPanelName;
    ASSERT_NE(manager.FindPanel(panel), nullptr);
    EXPECT_EQ(PanelEntry(panel, "NameInput")->GetText(), "right");
    EXPECT_EQ(PanelEntry(panel, "SetWidget")->GetText(), "Right");
    // Whole pixels, truncated: a fraction's rounding may cost one.
    EXPECT_NEAR(std::stoi(PanelEntry(panel, "PosX")->GetText()), 225, 1) << "the middle of Right";
    EXPECT_NEAR(std::stoi(PanelEntry(panel, "SizeY")->GetText()), 60, 1);
    EXPECT_EQ(PanelEntry(panel, "SoundInput")->GetText(), "") << "no Sound key at the frame";

    // 683 / 1366 is exactly 0.5.
    Enter(panel, "PosX", "683");
    EXPECT_FLOAT_EQ(right.position.x, 0.5f);
    Enter(panel, "SizeX", "not a number");
    EXPECT_FLOAT_EQ(right.size.x, 0.0f) << "text that is no number is 0";
    // Replaces the 0 left by the invalid text, so that the key on frame 7 gets a real width.
    Enter(panel, "SizeX", "137");
    Enter(panel, "Rotation", "30");
    Enter(panel, "SoundInput", "door_creak");
    Tick(panel, "Additive", true);
    EXPECT_TRUE(right.additive);
    Enter(panel, "NameInput", "renamed");
    EXPECT_EQ(right.name, "renamed");
    EXPECT_EQ(RowNames(*editor)[1], "renamed") << "the row follows the name";

    // Typing changed only the element's current values. These four presses put Pos, Size, Rotation
    // and Sound keys on the current frame.
    for (const int32_t key : {'1', '2', '3', '4'})
        entry->OnKeyDown(key);
    math::Vec2 value;
    ASSERT_TRUE(right.timeline.GetVec2(util::HashedName("Pos"), 7, value));
    EXPECT_FLOAT_EQ(value.x, 0.5f);
    ASSERT_TRUE(right.timeline.GetVec2(util::HashedName("Size"), 7, value));
    EXPECT_NEAR(value.x, 137.0f * kPixel, 1e-6f);
    float turn = 0.0f;
    ASSERT_TRUE(right.timeline.GetFloat(util::HashedName("Rotation"), 7, turn));
    EXPECT_FLOAT_EQ(turn, 30.0f);
    std::string sound;
    ASSERT_TRUE(right.timeline.GetString(util::HashedName("Sound"), 7, sound));
    EXPECT_EQ(sound, "door_creak");
    EXPECT_FALSE(HasKey(*Element("left"), "Sound", 7)) << "only the brush's element is keyed";

    // T lists the panel's widgets; the pick binds the element to one.
    entry->OnKeyDown('T');
    ASSERT_NE(editor->GetPanel(), nullptr);
    EXPECT_EQ(editor->GetPanel()->GetEntries(), (std::vector<std::string>{"Left", "Right", "Wide"}));
    PickFromList("Wide");
    EXPECT_EQ(right.widgetName, "Wide");
    EXPECT_EQ(PanelEntry(panel, "SetWidget")->GetText(), "Wide");
    // The width typed before was 137; picking a widget takes its size over and discards the typed
    // value.
    EXPECT_NEAR(std::stoi(PanelEntry(panel, "SizeX")->GetText()), 100, 1) << "reset from the new widget";

    entry->OnKeyDown(platform::VK_SPACE);
    EXPECT_EQ(editor->GetBrush(), nullptr);
    EXPECT_EQ(manager.FindPanel(panel), nullptr) << "the panel goes with its brush";
}

TEST_F(UICutsceneEditorTest, WithoutAPanelTDoesNothingAndWithOneElementNoSourceListOpens)
{
    UICutscene* bare = Open("bare");
    UICutsceneEditor* alone = EditorOf(bare);
    ASSERT_NE(alone, nullptr);
    ASSERT_NE(alone->currentElement, nullptr);
    // The brush has to be open first, since this part tests what 'T' does within it.
    bare->OnKeyDown('1');
    ASSERT_NE(alone->GetBrush(), nullptr);
    bare->OnKeyDown('T');
    EXPECT_FALSE(alone->HasOpenPanel()) << "no panel, no widget list";
    bare->OnKeyDown(platform::VK_SPACE);

    bare->OnKeyDown('3');
    ASSERT_NE(dynamic_cast<UICutsceneCloneAnim*>(alone->GetBrush()), nullptr);
    Press(UICutsceneCloneAnim::kPanelName, "FromElement");
    EXPECT_FALSE(alone->HasOpenPanel()) << "nothing to copy from";
    // Closed before the next brush opens: both clone panels have the same name, and Press finds a
    // panel by its name.
    bare->ToggleEditor();

    // With three, the list holds the other two.
    entry->OnKeyDown('3');
    Press(UICutsceneCloneAnim::kPanelName, "FromElement");
    ASSERT_NE(editor->GetPanel(), nullptr);
    EXPECT_EQ(editor->GetPanel()->GetEntries(), (std::vector<std::string>{"right", "wide"}));
    PickFromList("wide");
    EXPECT_EQ(PanelEntry(UICutsceneCloneAnim::kPanelName, "FromElement")->GetText(), "wide");
}

TEST_F(UICutsceneEditorTest, LPicksALoadedPanelAndTheElementsTakeItsWidgets)
{
    // The entry below names no layout file, so the panel must already be loaded for the list to
    // offer it.
    ASSERT_NE(manager.LoadPanel("ui/three.ui"), nullptr);
    files.Put("cutscenes/bound.lua", "UICutscene = { Elements = { { Name = \"w\", Widget = \"Wide\" } } }");
    UICutscene* bound = Open("bound");
    UICutsceneEditor* e = EditorOf(bound);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(bound->GetHolder(), nullptr) << "no panel yet";
    bound->OnKeyDown('L');
    ASSERT_NE(e->GetPanel(), nullptr);
    EXPECT_EQ(e->GetPanel()->GetTitle(), "UIs");
    const std::vector<std::string> panels = e->GetPanel()->GetEntries();
    // Looks only for "Three" and doesn't compare the whole list, since other loaded panels may be
    // in it too.
    EXPECT_NE(std::find(panels.begin(), panels.end(), "Three"), panels.end());
    PickFromList("Three", e);
    // The end of the brush and the binding of widgets are checked after a tick, not right after
    // the pick.
    bound->Tick(0.02f, false);
    EXPECT_EQ(e->GetBrush(), nullptr) << "the pick ends the brush";
    ASSERT_NE(bound->GetHolder(), nullptr);
    ASSERT_NE(bound->Elements()[0]->widget, nullptr) << "bound to the panel's widget";
    EXPECT_EQ(bound->Elements()[0]->widget->GetName(), "Wide");

    const std::string path = dir.Path() + "/bound.lua";
    dialog.answer = path;
    bound->OnKeyDown(kF9);
    EXPECT_NE(ReadFile(path).find("ui/three.ui"), std::string::npos) << "the panel's file is saved";
    bound->ToggleEditor();
}

TEST_F(UICutsceneEditorTest, CtrlMovesAndShiftSizesTheElementAndAFrameStepRefreshesTheSound)
{
    ASSERT_NE(editor, nullptr);
    UICutsceneElement& left = *Element("left");
    // Puts the Sound key on frame 3, so that the steps to frame 4 and back can show the field
    // emptied and filled again.
    for (int i = 0; i < 3; ++i)
        entry->OnKeyDown(platform::VK_RIGHT);
    entry->OnKeyDown('1');
    const char* panel = UIEditWidgetBrush::kPanelName;
    Enter(panel, "SoundInput", "bell");
    entry->OnKeyDown('4');
    {
        // SDL's modifier state is global. It is reset after the one frame that needs it, or later
        // frames would go on moving or sizing the element.
        SDL_SetModState(KMOD_LCTRL);
        Pointer(Vec2(0.6f, 0.3f));
        Frame();
        SDL_SetModState(KMOD_NONE);
    }
    // With Ctrl the element's centre goes to the pointer itself, wherever it stood before.
    EXPECT_FLOAT_EQ(left.position.x, 0.6f);
    EXPECT_FLOAT_EQ(left.position.y, 0.3f);
    const Vec2 size = left.size;
    {
        SDL_SetModState(KMOD_LSHIFT);
        // The pointer goes from (0.6, 0.3) to (0.65, 0.32), so the size should grow by 0.05 and
        // 0.02.
        Pointer(Vec2(0.65f, 0.32f));
        Frame();
        SDL_SetModState(KMOD_NONE);
    }
    EXPECT_NEAR(left.size.x, size.x + 0.05f, 1e-5f) << "grown by the pointer's move";
    EXPECT_NEAR(left.size.y, size.y + 0.02f, 1e-5f);

    // Frame 4 has no Sound key, and the field must not go on showing the one from frame 3.
    entry->OnKeyDown(platform::VK_RIGHT);
    Frame();
    EXPECT_EQ(PanelEntry(panel, "SoundInput")->GetText(), "") << "no Sound key on frame 4";
    entry->OnKeyDown(platform::VK_LEFT);
    Frame();
    EXPECT_EQ(PanelEntry(panel, "SoundInput")->GetText(), "bell");
}

TEST_F(UICutsceneEditorTest, TheColourBrushTintsOnThePickAndKeysColourOnOne)
{
    ASSERT_NE(editor, nullptr);
    entry->OnKeyDown(platform::VK_RIGHT);
    entry->OnKeyDown('2');
    auto* colour = dynamic_cast<cutscene::UIColorBrush*>(editor->GetBrush());
    ASSERT_NE(colour, nullptr);
    UICutsceneElement& left = *Element("left");
    colour->OnColorChanged(0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_NE(left.colour, 0xFF00FF00u) << "a change alone does not tint";
    colour->OnColorPicked(0.0f, 0.0f, 1.0f, 1.0f);
    // The packed colour has alpha in the top byte and blue in the lowest, so (0, 0, 1, 1) becomes
    // 0xFF0000FF.
    EXPECT_EQ(left.colour, 0xFF0000FFu);
    entry->OnKeyDown('1');
    math::Vec4 keyed;
    // The key holds the picked colour as red, green, blue and alpha in x to w, on frame 1 where
    // the brush was opened; z is the blue.
    ASSERT_TRUE(left.timeline.GetVec4(util::HashedName("Color"), 1, keyed));
    EXPECT_FLOAT_EQ(keyed.z, 1.0f);
    EXPECT_FLOAT_EQ(keyed.x, 0.0f);
}

// --- Copying ------------------------------------------------------------------------------------

using Before = std::map<std::string, std::string>;

// One run of the clone panel: which element to copy from and to, what to set on the panel, and
// what must hold afterwards.
struct CloneCase {
    const char* name;
    const char* source; // empty: none chosen
    const char* target;
    // Boxes to set before the press, by widget name. Those not listed keep the panel's defaults,
    // which the first case tests.
    std::vector<std::pair<const char*, bool>> boxes;
    // Text for the offset field; an empty string leaves the field untouched.
    const char* offset;
    // Checks the target after the press, against the target's tracks before.
    std::function<void(const UICutsceneElement& source, const UICutsceneElement& target,
                       const std::map<std::string, std::string>& before)>
        check;
};

TEST_F(UICutsceneEditorTest, CloneAnimCopiesTheTracksAsThePanelSays)
{
    using V2 = std::vector<cutscene::TimelineKeyAbstract<Vec2>::Key>;
    // An ASSERT in here leaves only the lambda, but it does keep the loop from indexing past the
    // shorter list.
    const auto samePos = [](const UICutsceneElement& s, const UICutsceneElement& t) {
        const V2 from = Keys<Vec2>(s, "Pos"), to = Keys<Vec2>(t, "Pos");
        ASSERT_EQ(to.size(), from.size());
        for (size_t i = 0; i < to.size(); ++i) {
            EXPECT_EQ(to[i].frame, from[i].frame);
            EXPECT_FLOAT_EQ(to[i].value.x, from[i].value.x);
            EXPECT_FLOAT_EQ(to[i].value.y, from[i].value.y);
        }
    };
    const std::vector<CloneCase> cases = {
        {"defaults copy the four tracks", "left", "right", {}, "",
         [&](const UICutsceneElement& s, const UICutsceneElement& t, const Before&) {
             samePos(s, t);
             for (const char* track : {"Size", "Rotation", "Color"})
                 EXPECT_EQ(t.timeline.FindTimeline(std::string(track))->GetKeyCount(),
                           s.timeline.FindTimeline(std::string(track))->GetKeyCount())
                     << track;
             EXPECT_TRUE(HasKey(t, "Rotation", 4));
             EXPECT_TRUE(HasKey(t, "Color", 4));
             EXPECT_FLOAT_EQ(Keys<Vec2>(t, "Size")[1].value.x, 0.05f);
         }},
        {"a source 100 pixels left shifts the positions right", "left", "right", {{"RelativePos", true}}, "",
         [](const UICutsceneElement& s, const UICutsceneElement& t, const Before&) {
             const V2 from = Keys<Vec2>(s, "Pos"), to = Keys<Vec2>(t, "Pos");
             ASSERT_EQ(to.size(), 2u);
             for (size_t i = 0; i < 2; ++i) {
                 // Each key moves by the target's place less the source's: 100 pixels, about
                 // 0.0732 of the width.
                 EXPECT_NEAR(to[i].value.x - from[i].value.x, 100.0f * kPixel, 1e-5f);
                 EXPECT_NEAR(to[i].value.y, from[i].value.y, 1e-6f);
             }
         }},
        {"a source twice as wide halves the widths", "wide", "right", {{"RelativeSize", true}}, "",
         [](const UICutsceneElement&, const UICutsceneElement& t, const Before&) {
             const V2 to = Keys<Vec2>(t, "Size");
             ASSERT_EQ(to.size(), 2u);
             // The target is half as wide as the source, so the factor is 0.5: the key of 100
             // pixels becomes 50, and the one of 0.1 becomes 0.05.
             EXPECT_NEAR(to[0].value.x, 50.0f * kPixel, 1e-6f);
             EXPECT_NEAR(to[1].value.x, 0.05f, 1e-6f);
             EXPECT_NEAR(to[1].value.y, 0.2f, 1e-6f) << "the same height: heights as they are";
         }},
        {"an offset of -10 brings frame 4 to frame 0", "left", "right", {{"ClonePos", false}}, "-10",
         [](const UICutsceneElement&, const UICutsceneElement& t, const Before& before) {
             // 4 - 10 is -6, which is held at frame 0 and not dropped.
             EXPECT_TRUE(HasKey(t, "Rotation", 0));
             EXPECT_FALSE(HasKey(t, "Rotation", 4));
             EXPECT_EQ(Track(t, "Pos"), before.at("Pos")) << "Pos not copied";
         }},
        {"only the colour", "left", "right",
         {{"ClonePos", false}, {"CloneSize", false}, {"CloneRotation", false}}, "",
         [](const UICutsceneElement&, const UICutsceneElement& t, const Before& before) {
             EXPECT_TRUE(HasKey(t, "Color", 4));
             for (const char* track : {"Pos", "Size", "Rotation"})
                 EXPECT_EQ(Track(t, track), before.at(track)) << track;
         }},
    };
    const char* panel = UICutsceneCloneAnim::kPanelName;
    int n = 0;
    for (const CloneCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "clone" + std::to_string(n++);
        // A fresh name for each case gives it an entry of its own, untouched by the copies of the
        // cases before.
        files.Put("cutscenes/" + file + ".lua", TestFile("cutscenes/ui_three.lua"));
        UICutscene* anim = Open(file);
        UICutsceneEditor* e = EditorOf(anim);
        ASSERT_NE(e, nullptr);
        UICutsceneElement* target = anim->FindElementByName(c.target);
        // Set before '3' is pressed, because the brush takes the current element as the one to
        // copy onto.
        e->currentElement = target;
        anim->OnKeyDown('3');
        auto* brush = dynamic_cast<UICutsceneCloneAnim*>(e->GetBrush());
        ASSERT_NE(brush, nullptr);
        ASSERT_EQ(brush->GetElement(), target);
        Before before;
        for (const char* track : {"Pos", "Size", "Rotation", "Color"})
            before[track] = Track(*target, track);
        Press(panel, "FromElement");
        ASSERT_NE(e->GetPanel(), nullptr);
        // A copy and not a reference: this loop goes on after the press, when the list may already
        // be gone.
        const std::vector<std::string> entries = e->GetPanel()->GetEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == c.source)
                Press("editor_selection", ("Entry" + std::to_string(i + 1)).c_str());
        // Also catches a source missing from the list, which the loop above passes over in
        // silence.
        ASSERT_EQ(brush->sourceName, c.source);
        for (const auto& [box, on] : c.boxes)
            Tick(panel, box, on);
        if (*c.offset)
            Enter(panel, "OffsetFrames", c.offset);
        Press(panel, "CloneAnim");
        // The press comes from a widget on the brush's own panel, so the brush has to outlast the
        // handling of that event.
        EXPECT_EQ(e->GetBrush(), brush) << "the brush goes at the next tick";
        anim->Tick(0.02f, false);
        EXPECT_EQ(e->GetBrush(), nullptr);
        c.check(*anim->FindElementByName(c.source), *target, before);
        // Closes this editor before the next case opens its own, as their panels share their
        // names.
        anim->ToggleEditor();
    }
}

TEST_F(UICutsceneEditorTest, CloneAnimWithoutASourceAsksForOneAndChangesNothing)
{
    ASSERT_NE(editor, nullptr);
    Frame();
    Click(0, Middle(*Element("right")));
    entry->OnKeyDown('3');
    auto* brush = dynamic_cast<UICutsceneCloneAnim*>(editor->GetBrush());
    ASSERT_NE(brush, nullptr);
    const std::string before = Tracks(*Element("right"));
    // Starts just before the press, so that a message found in it comes from the press and not
    // from the setup.
    testkit::LogCapture log;
    Press(UICutsceneCloneAnim::kPanelName, "CloneAnim");
    // A notice with a single OK button is recorded in prompts, apart from the Yes/No questions in
    // asked.
    ASSERT_EQ(popups.prompts.size(), 1u);
    EXPECT_EQ(popups.prompts[0], "SOURCE NEEDED|You need a valid element to copy FROM|OK_TXT");
    EXPECT_TRUE(log.Contains("You need to clone FROM something"));
    EXPECT_EQ(Tracks(*Element("right")), before);
    // A successful clone removes its brush on the tick after the press, so a frame has to pass
    // before the check that it stays means anything.
    Frame();
    EXPECT_EQ(editor->GetBrush(), brush) << "the brush stays";
}

TEST_F(UICutsceneEditorTest, RelativeSizeFromASourceWithoutWidthCopiesWidthsUnscaledAndSaysSo)
{
    ASSERT_NE(editor, nullptr);
    // The developer gives "wide" no width in its panel.
    Frame();
    Click(0, Middle(*Element("wide")));
    ASSERT_EQ(editor->currentElement, Element("wide"));
    entry->OnKeyDown('1');
    // Changes only the current width. No Size key is written before the brush closes, so the track
    // of "wide" keeps its widths and there is something to copy.
    Enter(UIEditWidgetBrush::kPanelName, "SizeX", "0");
    ASSERT_EQ(Element("wide")->size.x, 0.0f);
    entry->OnKeyDown(platform::VK_SPACE);

    Click(0, Middle(*Element("right")));
    entry->OnKeyDown('3');
    const char* panel = UICutsceneCloneAnim::kPanelName;
    Press(panel, "FromElement");
    PickFromList("wide");
    Tick(panel, "RelativeSize", true);
    testkit::LogCapture log;
    Press(panel, "CloneAnim");
    // The width factor is the target's width over the source's. With a source width of 0 there is
    // no such factor, so 1 is used and the log says so.
    EXPECT_TRUE(log.Contains("Source element wide has no width"));
    const auto to = Keys<Vec2>(*Element("right"), "Size");
    ASSERT_EQ(to.size(), 2u);
    EXPECT_FLOAT_EQ(to[0].value.x, Keys<Vec2>(*Element("wide"), "Size")[0].value.x) << "unscaled";
    // The same key becomes 0.05 in the table's case where the source has its width; 0.1 shows that
    // no scaling took place.
    EXPECT_FLOAT_EQ(to[1].value.x, 0.1f);
    EXPECT_FLOAT_EQ(to[1].value.y, 0.2f) << "the height keeps its factor of 1";

    const std::string path = dir.Path() + "/zero.lua";
    dialog.answer = path;
    Frame();
    entry->OnKeyDown(kF9);
    const std::string text = ReadFile(path);
    // A division by the zero width would have left inf or nan in the keys, and so in the saved
    // text.
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
}

TEST_F(UICutsceneEditorTest, KeysSurviveASaveALoadAndASecondSaveAsTheSameText)
{
    ASSERT_NE(editor, nullptr);
    for (int i = 0; i < 3; ++i)
        entry->OnKeyDown(platform::VK_RIGHT);
    entry->OnKeyDown(UICutsceneEditor::kNewElementKey);
    // Read from the element and not written out, since the counter's value depends on the tests
    // that ran before in this process.
    const std::string made = editor->currentElement->name;
    entry->OnKeyDown('1');
    entry->OnKeyDown('T');
    // Comes before the typing: the pick resets the element from its widget and would overwrite a
    // position entered earlier.
    PickFromList("Wide");
    Enter(UIEditWidgetBrush::kPanelName, "PosX", "300");
    Enter(UIEditWidgetBrush::kPanelName, "SoundInput", "chime");
    // Writes the brush's four tracks on frame 3, where the new element was made.
    for (const int32_t key : {'1', '2', '3', '4'})
        entry->OnKeyDown(key);
    entry->OnKeyDown(platform::VK_SPACE);
    // The widget brush is closed by now, so '2' opens the colour brush; earlier the same key
    // belonged to the widget brush.
    entry->OnKeyDown('2');
    static_cast<cutscene::UIColorBrush*>(editor->GetBrush())->OnColorChanged(0.5f, 0.25f, 1.0f, 1.0f);
    entry->OnKeyDown('1');
    entry->OnKeyDown(platform::VK_SPACE);

    const std::string one = dir.Path() + "/one.lua";
    dialog.answer = one;
    entry->OnKeyDown(kF9);
    // The load reads from the in-memory files, so the text saved on the disk is put there under
    // the same path.
    files.Put(one, ReadFile(one));
    entry->OnKeyDown(platform::VK_F10);
    EXPECT_EQ(entry->GetEditor(), editor) << "the editor stays over the loaded entry";
    EXPECT_EQ(RowNames(*editor), (std::vector<std::string>{"left", "right", "wide", made}));
    // Loading puts the selection back on the first element, though the new one was current before.
    EXPECT_EQ(editor->currentElement, Element("left"));
    ASSERT_NE(Element(made), nullptr);
    EXPECT_EQ(Element(made)->widgetName, "Wide");
    EXPECT_TRUE(HasKey(*Element(made), "Sound", 3));
    EXPECT_TRUE(HasKey(*Element(made), "Color", 3));
    const std::string two = dir.Path() + "/two.lua";
    dialog.answer = two;
    entry->OnKeyDown(kF9);
    // The first save must contain the edits, or two equally incomplete files would pass. Equal
    // texts then show that loading lost nothing and that writing the values again did not alter
    // them.
    const std::string text = ReadFile(one);
    EXPECT_NE(text.find("chime"), std::string::npos);
    EXPECT_EQ(ReadFile(two), text);
}

} // namespace
