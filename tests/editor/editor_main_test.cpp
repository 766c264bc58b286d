// The editor framework through scripted input over a small object that
// saves its state as Lua, in a temporary working folder: undo steps as
// numbered autosaves walked by Ctrl+Z and Ctrl+X, the save and load dialogs,
// snapping to the scene's grid under a scrolled view, held keys with and
// without a repeat interval, a shown panel taking the wheel and the left
// button, keys ignored while a text entry has the focus, and plugins.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "editor/bg_scene_editor.h"
#include "editor/editor_main.h"
#include "editor/editor_plugin.h"
#include "editor/editor_plugin_factory.h"
#include "editor/file_name_box.h"
#include "editor/text_select.h"
#include "engine/background/bg_scene.h"
#include "engine/editor/game_base.h"
#include "engine/input/keyboard.h"
#include "engine/math/screen_metrics.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "platform/win32/file_dialog.h"
#include "platform/win32/virtual_keys.h"
#include "tests/editor/editor_answers.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using editortest::AnsweringDialog;

// A note that keeps one number and writes it as a Lua table.
class LuaNote : public editor::GameBase {
public:
    // The text must keep the exact form that Load scans and that the tests compare, final newline
    // included. A path that cannot be opened, such as one in a missing folder, leaves the stream
    // failed and the result false.
    bool Save(const std::string& path) override
    {
        std::ofstream out(path);
        out << "Note = { Value = " << value << " }\n";
        return static_cast<bool>(out);
    }
    // The number is scanned into a local first, so a failed load leaves the note's value as it
    // was.
    bool Load(const std::string& path) override
    {
        std::ifstream in(path);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int read = 0;
        // A missing or empty file gives an empty text, for which sscanf returns EOF and not 1.
        if (std::sscanf(text.c_str(), "Note = { Value = %d }", &read) != 1)
            return false;
        value = read;
        return true;
    }
    bool Clear() override
    {
        value = 0;
        return true;
    }
    std::string GetTypeName() const override { return "note"; }

    // Starts at 1, which is what the first autosave of a new editor holds.
    int value = 1;
};

// Records what the editor hands it.
class RecordingBrush : public editor::EditorBrush {
public:
    explicit RecordingBrush(editor::EditorMain* owner) : EditorBrush(owner, "Record", "[LMB]: record") {}
    void Render(const math::Vec2&, float) override { ++renders; }
    void OnLeftDown() override { ++presses; }
    // Keeps the brush's pointer as it stands at the click, so a test sees the position after the
    // view and the snapping were applied.
    void OnLeftClick() override { clicks.push_back(pointer); }
    // The arrow keys arrive here too: a held Left is recorded as -1.
    void OnWheel(int32_t amount) override { wheel.push_back(amount); }
    void OnEntrySelected(const std::string& entry) override { picked.push_back(entry); }

    int renders = 0;
    int presses = 0;
    std::vector<math::Vec2> clicks;
    std::vector<int32_t> wheel;
    std::vector<std::string> picked;
};

// The smallest editor the tests can drive: a note to edit, one brush on a key, and a count of
// scene draws.
class NoteEditor : public editor::EditorMain {
public:
    static constexpr int32_t kBrushKey = 'B';

    // The default of -1 makes a held key act every frame; a positive interval spaces the repeats
    // by that many seconds.
    explicit NoteEditor(LuaNote* note, float interval = -1.0f) : EditorMain(note, "note"), interval_(interval)
    {
        // The factory is handed the editor that makes the brush, so the brush gets its owner
        // without the lambda capturing anything.
        RegisterBrush("Record", kBrushKey, [](editor::EditorMain& e) {
            return std::unique_ptr<editor::EditorBrush>(std::make_unique<RecordingBrush>(&e));
        });
    }
    float GetKeyRepeatInterval() const override { return interval_; }
    void RenderScene(const math::Vec2&, float) override { ++sceneRenders; }
    // Null when no brush is current or when it is of another kind, so a test checks it before the
    // first use.
    RecordingBrush* Brush() const { return dynamic_cast<RecordingBrush*>(GetBrush()); }

    int sceneRenders = 0;

private:
    float interval_;
};

// Ctrl held as the system reports it, for a scope.
class HeldCtrl {
public:
    // Replaces the whole modifier state, and the destructor clears it entirely without restoring
    // what was there. Two of these must not be nested, since the inner one would release Ctrl for
    // both.
    HeldCtrl() { SDL_SetModState(KMOD_LCTRL); }
    ~HeldCtrl() { SDL_SetModState(KMOD_NONE); }
};

// Ctrl is held for this one key press, so the plain keys a test sends next are read without it.
void CtrlKey(editor::EditorMain& editor, int32_t key)
{
    HeldCtrl ctrl;
    editor.OnKeyDown(key);
}

// The number is padded to three digits and the name has no extension: step 0 is
// "autosave/note_000".
std::string Step(int32_t index)
{
    char name[64];
    std::snprintf(name, sizeof name, "autosave/note_%03d", index);
    return name;
}

// Each test runs in its own temporary working folder, so the relative autosave paths land there
// and can be read back through it.
class EditorMainTest : public uitest::ManagerTest {
protected:
    // On this screen a 10-pixel grid step is 0.01 wide and 0.02 high, so a mix-up of the axes
    // shows in the snapping test.
    EditorMainTest() { math::SetScreenSize(1000, 500); }
    ~EditorMainTest() override
    {
        // A test's dialog is a local that is already destroyed when this runs, so the program must
        // not keep pointing at it.
        platform::SetFileDialog(nullptr);
        math::SetScreenSize(800, 600);
    }

    // Must stay before the working folder, which is built from its path and is destroyed first,
    // members going in reverse order.
    testkit::TempDir dir;
    testkit::WorkingFolder here{dir.Path()};
    LuaNote note;
};

TEST_F(EditorMainTest, UndoStepsAreNumberedAutosavesThatCtrlZAndCtrlXWalk)
{
    // The index is static and carries over from earlier tests in the same process, so the steps
    // are counted from its present value and not from 0.
    const int32_t first = editor::EditorMain::UndoIndex();
    NoteEditor editor(&note);
    EXPECT_EQ(editor::EditorMain::AutosavePrefix(), "note");
    EXPECT_EQ(dir.ReadFile(Step(first)), "Note = { Value = 1 }\n") << "the editor saves the first step";
    note.value = 2;
    editor.SaveUndoStep();
    EXPECT_EQ(dir.ReadFile(Step(first + 1)), "Note = { Value = 2 }\n");
    ASSERT_EQ(editor::EditorMain::UndoIndex(), first + 2);
    // Count and index are equal after a save, which means there is no newer step to redo.
    ASSERT_EQ(editor::EditorMain::UndoCount(), first + 2);

    editor.OnKeyDown(NoteEditor::kBrushKey);
    ASSERT_NE(editor.Brush(), nullptr);
    // The 9 is in no snapshot, so whether it survives a key tells whether a step was reloaded.
    note.value = 9;
    CtrlKey(editor, 'Z');
    EXPECT_EQ(note.value, 9) << "Ctrl+Z with a brush current does nothing";
    EXPECT_EQ(editor::EditorMain::UndoIndex(), first + 2);
    editor.SetBrush(nullptr);

    // From index first + 2 the two undos reload steps first + 1 and then first, giving 2 and then
    // 1. The redo goes back to first + 1, where the index ends.
    CtrlKey(editor, 'Z');
    EXPECT_EQ(note.value, 2) << "the first undo reloads the last snapshot";
    note.value = 9;
    CtrlKey(editor, 'X');
    EXPECT_EQ(note.value, 9) << "after one snapshot and one undo there is nothing to redo";
    CtrlKey(editor, 'Z');
    EXPECT_EQ(note.value, 1);
    CtrlKey(editor, 'X');
    EXPECT_EQ(note.value, 2) << "after two undos Ctrl+X reloads the newer step";
    EXPECT_EQ(editor::EditorMain::UndoIndex(), first + 1);
}

TEST_F(EditorMainTest, TheScenesEditorKeepsItsStepsAsBackgroundAutosaves)
{
    files.Put("bg/scene.lua", "BGScene = { Background = { } }");
    // Has to come before the editor key is pressed, because the scene's editor is supplied by this
    // call.
    editor::InstallEditors(); // what the program does at start-up
    background::BGScene scene;
    ASSERT_TRUE(scene.Load("bg/scene.lua"));
    // Read before the editor opens, since opening it writes a step and moves the index on.
    const int32_t first = editor::EditorMain::UndoIndex();
    scene.OnKeyDown(scene.editorKey);
    ASSERT_TRUE(scene.IsEditorOpen());
    char name[64];
    std::snprintf(name, sizeof name, "autosave/background_%03d", first);
    EXPECT_NE(dir.ReadFile(name).find("BGScene"), std::string::npos) << name;
    EXPECT_EQ(editor::EditorMain::AutosavePrefix(), "background");
    // The key that opened the editor also closes it, and this happens before the editors are
    // removed.
    scene.OnKeyDown(scene.editorKey);
    EXPECT_FALSE(scene.IsEditorOpen());
    editor::RemoveEditors();
}

TEST_F(EditorMainTest, TheDialogsSaveAndLoadAndAConfirmedLoadRestartsTheNumbering)
{
    AnsweringDialog dialog;
    platform::SetFileDialog(&dialog);
    NoteEditor editor(&note);
    editor.undoSnapshots = true;
    note.value = 5;
    dialog.answer = dir.Join("saved_note.lua");
    editor.OnKeyDown(platform::VK_F1 + 8);
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_TRUE(dialog.asked[0].save);
    EXPECT_EQ(dialog.asked[0].title, "Save level File");
    EXPECT_EQ(dialog.asked[0].extension, "lua");
    EXPECT_EQ(dir.ReadFile("saved_note.lua"), "Note = { Value = 5 }\n");

    dialog.answer = "";
    // Differs from the 5 in the saved file, so an unwanted load would show.
    note.value = 6;
    editor.OnKeyDown(platform::VK_F10);
    EXPECT_EQ(note.value, 6) << "a cancelled load changes nothing";
    // Creating the editor saved a step, so the index is above 0 here, and the 0 after the
    // confirmed load proves a reset.
    EXPECT_NE(editor::EditorMain::UndoIndex(), 0);

    dialog.answer = dir.Join("saved_note.lua");
    editor.OnKeyDown(platform::VK_F10);
    EXPECT_EQ(dialog.asked.back().title, "Load level File");
    EXPECT_EQ(note.value, 5);
    EXPECT_EQ(editor::EditorMain::UndoIndex(), 0);
    EXPECT_EQ(editor::EditorMain::UndoCount(), 0);
    CtrlKey(editor, 'Z');
    EXPECT_EQ(note.value, 5) << "Ctrl+Z at index 0 does nothing";

    note.value = 7;
    // Space saves an undo step. Numbering began again with the load, so this one is written as 000
    // even if an earlier run of steps used that name.
    editor.OnKeyDown(platform::VK_SPACE);
    EXPECT_EQ(dir.ReadFile("autosave/note_000"), "Note = { Value = 7 }\n") << "the next step is 000";
    EXPECT_EQ(editor::EditorMain::UndoIndex(), 1);
}

// Where no desktop chooser can ask, the editor's box asks for the name,
// relative to the content folder, and answers on the editor's next frame;
// a name that leaves the folder is refused, Escape cancels, and a save that
// fails is told to the designer.
TEST_F(EditorMainTest, WithoutADesktopChooserTheEditorsBoxAsksForTheName)
{
    NoteEditor editor(&note);
    editor.dialogFolder = "notes";
    // The file is there for the sake of its folder: LuaNote opens its path directly and makes no
    // folders, so the later save needs "notes" to exist.
    ASSERT_TRUE(dir.WriteFile("notes/.keep", ""));
    note.value = 4;
    testkit::LogCapture log;
    editor.OnKeyDown(platform::VK_F1 + 8);
    EXPECT_TRUE(log.Contains("is asked in the game", util::MSG_WARNING)) << log.All();
    ASSERT_TRUE(editor.IsAskingForFile());
    // The same pointer is used again for the last save, so the test counts on the entry widget
    // staying alive while the box is closed and reopened.
    ui::UIWidget* entry = manager.FindWidget(editor::FileNameBox::kEntryName);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetText(), "notes/") << "the box starts in the editor's folder";
    EXPECT_TRUE(manager.IsTextInputActive()) << "the typing goes to the box";
    EXPECT_FALSE(editor.OnKeyDown(NoteEditor::kBrushKey)) << "and no key to the editor";
    editor.OnLeftClick(math::Vec2(0.5f, 0.5f));
    EXPECT_EQ(editor.GetBrush(), nullptr);

    entry->SetText("../outside");
    // Enter is delivered as the widget's own event, which is how the box learns that the name is
    // complete.
    entry->FireEvent(ui::kEventTextEnter);
    EXPECT_TRUE(editor.IsAskingForFile()) << "a name outside the content folder is refused";
    entry->SetText("notes/kept");
    entry->FireEvent(ui::kEventTextEnter);
    EXPECT_FALSE(editor.IsAskingForFile());
    EXPECT_FALSE(dir.Exists("notes/kept.lua")) << "saved on the editor's frame, not in the box's event";
    // The accepted name is acted on in this frame. The path is relative to the working folder, so
    // the file turns up in the test's directory.
    editor.Tick(0.01f);
    EXPECT_EQ(dir.ReadFile("notes/kept.lua"), "Note = { Value = 4 }\n") << "the default extension added";

    editor.OnKeyDown(platform::VK_F10);
    ASSERT_TRUE(editor.IsAskingForFile());
    note.value = 9;
    // Escape goes through the shared keyboard and not through the editor's key handler. It is
    // pressed and released before the frame, so a short tap must count although the key is up
    // again when Tick runs.
    input::Keyboard::Instance().KeyDown(platform::VK_ESCAPE);
    input::Keyboard::Instance().KeyUp(platform::VK_ESCAPE);
    editor.Tick(0.01f);
    EXPECT_FALSE(editor.IsAskingForFile()) << "Escape cancels";
    EXPECT_EQ(note.value, 9);

    editor.OnKeyDown(platform::VK_F1 + 8);
    // Neither folder in this name exists, so LuaNote::Save cannot open the file and returns false.
    entry->SetText("missing/folder/note.lua");
    entry->FireEvent(ui::kEventTextEnter);
    editor.Tick(0.01f);
    EXPECT_EQ(editor.Notice(), "Could not save missing/folder/note.lua. The file on disk is as it was; the log says why.")
        << "the designer is told";
    // One long frame of ten seconds is enough for the notice to run out.
    editor.Tick(10.0f);
    EXPECT_EQ(editor.Notice(), "") << "for a while";
}

TEST_F(EditorMainTest, AnUndoStepThatCannotBeWrittenIsLoggedAndTheEditGoesOn)
{
    // With a plain file called "autosave" in the way, no path below that name can be opened.
    ASSERT_TRUE(dir.WriteFile("autosave", "a file where the folder should be"));
    // Must be listening before the editor is made, because the constructor already tries to write
    // the first step.
    testkit::LogCapture log;
    const int32_t first = editor::EditorMain::UndoIndex();
    NoteEditor editor(&note);
    EXPECT_TRUE(log.Contains("Unable to write the undo step " + Step(first), util::MSG_ERROR)) << log.All();
    // The index moves on although nothing was written, so a failed step still uses up its number.
    EXPECT_EQ(editor::EditorMain::UndoIndex(), first + 1);
    editor.OnKeyDown(NoteEditor::kBrushKey);
    EXPECT_NE(editor.Brush(), nullptr) << "the editor goes on";
}

TEST_F(EditorMainTest, WithSnapOnAScrolledViewsClickLandsOnTheScenesGrid)
{
    NoteEditor editor(&note);
    editor.OnKeyDown('G');
    ASSERT_TRUE(editor.snapToGrid);
    EXPECT_FLOAT_EQ(editor.gridStep.x, 0.01f) << "10 pixels of a 1000-pixel screen";
    EXPECT_FLOAT_EQ(editor.gridStep.y, 0.02f);
    editor.OnKeyDown(NoteEditor::kBrushKey);
    // The offset is no multiple of the grid step, so snapping in screen space and in scene space
    // give different results.
    editor.SetView(math::Vec2(0.0137f, 0.0071f), 1.0f);
    // In the scene the click is at 0.4543 + 0.0137 = 0.468, or 46.8 steps, cut to 46 and so 0.46.
    // Vertically 0.3333 + 0.0071 = 0.3404 is 17.02 steps of 0.02, cut to 17 and so 0.34. The
    // release alone makes the click.
    editor.OnMouseUp(0, math::Vec2(0.4543f, 0.3333f));
    ASSERT_EQ(editor.Brush()->clicks.size(), 1u);
    const math::Vec2 world = editor.Brush()->clicks[0];
    const float stepsX = world.x / editor.gridStep.x, stepsY = world.y / editor.gridStep.y;
    EXPECT_NEAR(stepsX, std::round(stepsX), 1e-3f) << world.x;
    EXPECT_NEAR(stepsY, std::round(stepsY), 1e-3f) << world.y;
    EXPECT_NEAR(world.x, 0.46f, 1e-5f) << "truncated toward zero";
    EXPECT_NEAR(world.y, 0.34f, 1e-5f);
    // On the screen the snapped point is 0.46 - 0.0137 = 0.4463, or 44.63 steps, well away from a
    // whole number.
    const float screenSteps = editor.lastMouse.x / editor.gridStep.x;
    EXPECT_GT(std::fabs(screenSteps - std::round(screenSteps)), 0.1f) << "the grid is the scene's, not the screen's";
}

TEST_F(EditorMainTest, AHeldArrowActsEveryFrameOrOncePerRepeatInterval)
{
    NoteEditor everyFrame(&note);
    everyFrame.OnKeyDown(NoteEditor::kBrushKey);
    for (int frame = 0; frame < 5; ++frame) {
        everyFrame.Tick(0.04f);
        everyFrame.OnKeyHeld(platform::VK_LEFT);
    }
    EXPECT_EQ(everyFrame.Brush()->wheel, std::vector<int32_t>(5, -1));

    NoteEditor throttled(&note, 0.1f);
    throttled.Activate();
    throttled.OnKeyDown(NoteEditor::kBrushKey);
    std::vector<int> acting;
    for (int frame = 0; frame < 10; ++frame) {
        throttled.Tick(0.04f);
        // The brush's list grows when the key acts, so comparing its size before and after shows
        // which frames did.
        const size_t before = throttled.Brush()->wheel.size();
        throttled.OnKeyHeld(platform::VK_RIGHT);
        if (throttled.Brush()->wheel.size() != before)
            acting.push_back(frame);
    }
    // With frames of 0.04 s, one and two frames after an action are 0.04 and 0.08 s, too soon for
    // the 0.1 s interval; the third, at 0.12 s, acts again.
    EXPECT_EQ(acting, (std::vector<int>{0, 3, 6, 9})) << "at once, then no sooner than 0.1 s apart";
}

TEST_F(EditorMainTest, AShownPanelTakesTheWheelAndTheLeftButtonAndTheEditorDrawsNothing)
{
    // The panel is built from its real layout file, which must be in the source before the panel
    // is opened.
    files.Put("framework/editor_selection.ui", testkit::ReadDemoFile("framework/editor_selection.ui"));
    NoteEditor editor(&note);
    editor.OnKeyDown(NoteEditor::kBrushKey);
    RecordingBrush* brush = editor.Brush();
    editor::TextSelect* panel = editor.OpenTextSelectPanel(brush, "Pick");
    ASSERT_NE(panel->GetWidget(), nullptr);
    ASSERT_TRUE(editor.IsPanelShowing());
    // Thirty entries are more than the panel shows at once, so the list has somewhere to scroll
    // to.
    panel->SetEntries(std::vector<std::string>(30, "entry"), false);

    editor.OnWheel(-1, math::Vec2(0.5f, 0.5f));
    EXPECT_EQ(panel->GetOffset(), 1) << "the wheel scrolls the panel";
    EXPECT_TRUE(brush->wheel.empty());
    // Press, hold and release are all sent, since a release by itself would already count as a
    // click on the brush.
    editor.OnMouseDown(0, math::Vec2(0.05f, 0.05f));
    editor.OnMouseHeld(0, math::Vec2(0.05f, 0.05f));
    editor.OnMouseUp(0, math::Vec2(0.05f, 0.05f));
    EXPECT_EQ(brush->presses, 0);
    EXPECT_TRUE(brush->clicks.empty());
    editor.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(brush->renders, 0);
    EXPECT_EQ(editor.sceneRenders, 0);
    EXPECT_FALSE(editor.IsDebugDrawOn());

    editor.OnKeyDown('V');
    EXPECT_FALSE(editor.IsPanelShowing()) << "V hides the panel";
    // Hiding and closing are separate steps: V stops the showing at once, and the panel is let go
    // in this Tick.
    editor.Tick(0.1f);
    EXPECT_FALSE(editor.HasOpenPanel()) << "a hidden panel goes on the next frame";
    editor.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(brush->renders, 1);
    EXPECT_EQ(editor.sceneRenders, 1);
}

TEST_F(EditorMainTest, NoKeyActsWhileATextEntryHasTheFocus)
{
    NoteEditor editor(&note);
    ui::UIWidget* entry = Add("Entry", math::Vec2(0.1f, 0.1f), math::Vec2(0.3f, 0.05f));
    // The entry is made editable before it takes the focus, so that the manager counts it as
    // active text input.
    entry->SetTextEditable(true);
    manager.SetTextFocus(entry);
    ASSERT_TRUE(manager.IsTextInputActive());
    EXPECT_FALSE(editor.OnKeyDown('H'));
    EXPECT_FALSE(editor.OnKeyDown(NoteEditor::kBrushKey));
    EXPECT_TRUE(editor.showHelp);
    EXPECT_EQ(editor.GetBrush(), nullptr);
    // The same H that was refused now works, which shows that the focus alone was blocking it.
    manager.SetTextFocus(nullptr);
    EXPECT_TRUE(editor.OnKeyDown('H'));
    EXPECT_FALSE(editor.showHelp);
}

// A plugin that takes the keys and says what happened to it.
class KeyPlugin : public editor::EditorPlugin {
public:
    KeyPlugin(editor::EditorMain* host, editor::GameBase* edited) : EditorPlugin(host, edited) { ++made; }
    // Counts deletions, the one sign left of a plugin that no longer exists.
    ~KeyPlugin() override { ++ended; }
    void OnStart() override { ++started; }
    bool OnKeyDown(int32_t key) override
    {
        keys.push_back(key);
        return true;
    }

    // Static so that the counts can still be read after the plugin is gone.
    static inline int made = 0, started = 0, ended = 0;
    std::vector<int32_t> keys;
};

// A plain function whose address is registered with the factory. The plugin is made with new and
// the test does not delete it; the ended count shows that the editor's side does.
editor::EditorPlugin* MakeKeyPlugin(editor::EditorMain* host, editor::GameBase* edited)
{
    return new KeyPlugin(host, edited);
}

TEST_F(EditorMainTest, APluginStartsByNameTakesTheKeysAndEndsWhenAsked)
{
    // The counters are shared by the whole process, so they start from zero here even when the
    // test is repeated.
    KeyPlugin::made = KeyPlugin::started = KeyPlugin::ended = 0;
    editor::EditorPluginFactory::Get().Register("EditorMainTestKeys", &MakeKeyPlugin, true);
    NoteEditor editor(&note);
    auto* plugin = dynamic_cast<KeyPlugin*>(editor.StartPlugin("EditorMainTestKeys"));
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->GetHost(), &editor);
    EXPECT_EQ(KeyPlugin::started, 1);
    EXPECT_TRUE(editor.OnKeyDown('H'));
    EXPECT_EQ(plugin->keys, std::vector<int32_t>{'H'});
    EXPECT_TRUE(editor.showHelp) << "a plugin that consumes the input keeps it from the host";

    // The request is only noted, so the pointer may still be compared on the next line; after Tick
    // it must not be used.
    editor.EndPlugin(false);
    EXPECT_EQ(editor.GetPlugin(), plugin) << "asked to close, it ends on the next frame";
    editor.Tick(0.1f);
    EXPECT_EQ(editor.GetPlugin(), nullptr);
    EXPECT_EQ(KeyPlugin::ended, 1);

    editor.StartPlugin("EditorMainTestKeys");
    // Unlike EndPlugin(false), this ends the running plugin without waiting for a frame: ended
    // reaches 2 with no Tick in between.
    EXPECT_EQ(editor.StartPlugin("NoSuchPlugin"), nullptr);
    EXPECT_EQ(editor.GetPlugin(), nullptr) << "an unknown name still ends the previous plugin";
    EXPECT_EQ(KeyPlugin::made, 2);
    EXPECT_EQ(KeyPlugin::ended, 2);
    // The process's factory forgets the test's kind.
    editor::EditorPluginFactory::Get().Register("EditorMainTestKeys", nullptr, true);
}

TEST_F(EditorMainTest, TheFirstRegistrationOfABrushNameWins)
{
    NoteEditor editor(&note);
    // The constructor has already registered "Record" on B, so this call changes nothing and Q
    // stays without a brush.
    editor.RegisterBrush("Record", 'Q', [](editor::EditorMain& e) {
        return std::unique_ptr<editor::EditorBrush>(std::make_unique<RecordingBrush>(&e));
    });
    EXPECT_EQ(editor.CreateBrushForKey('Q'), nullptr);
    EXPECT_EQ(editor.helpText.size(), 61u) << "the framework's own help";
    // The caller owns this brush. It is declared after the editor it points to, so it is destroyed
    // first.
    std::unique_ptr<editor::EditorBrush> made = editor.CreateBrushForKey(NoteEditor::kBrushKey);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "Record");
}

} // namespace
