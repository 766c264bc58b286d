// The snow entry's editor, opened as the program opens it: the editors are
// installed, the entry's toggle opens the snow editor on it, the entry
// hands it its frame and input, a reload of the entry under the open editor
// (as the editor's own load key does) leaves the editor open, and the
// toggle closes it. Without installed editors the toggle opens nothing.
// Its brushes through the entry's input: the layer brush's keys and panel
// over a fixture of two layers and over an empty effect, the wind brush
// with and without the left button, and the speed through a save and a
// load.
#include "editor/cutscene/vfx_snow_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/cutscene/vfx_snow_brushes.h"
#include "editor/entry_editors.h"
#include "engine/cutscene/effects/vfx_snow_layer.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/vfx/cyclic/snow.h"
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

using cutscene::VFXSnowEditor;
using cutscene::VFXSnowLayer;
using editortest::AnsweringDialog;
using editortest::ReadFile;

// Members are built in the order of declaration and destroyed in reverse, so the working folder is
// switched before the entry set exists and switched back after the set is gone.
class SnowEditorTest : public testing::Test {
    // The editors' undo steps go into the working folder: a scratch one.
    testkit::TempDir undoFolder_;
    // Is built from the path of undoFolder_ and must stay declared after it; on destruction the
    // working folder is left before the TempDir goes.
    testkit::WorkingFolder inUndoFolder_{undoFolder_.Path()};
protected:
    // Picture and script are put in place before Acquire reads them. The editors are not installed
    // here, so that one test can run without them; a test that needs them installs them itself
    // before the toggle.
    SnowEditorTest()
    {
        graphics.pictures["flake.png"] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
        files.Put("cutscenes/snow.lua", R"(SnowVFX = { Layers = { { Max = 4, Texture = "flake.png" } } })");
        // The cast is unchecked and the result may be null, so the tests assert entry before they
        // touch it.
        entry = static_cast<VFXSnowLayer*>(set.Acquire("SnowVFX", "snow"));
    }
    // The set is cleared first, because a test that stops at a failed ASSERT can leave an editor
    // open on the entry. RemoveEntryEditors also runs after the test that never installed any.
    ~SnowEditorTest() override
    {
        set.Clear(false);
        editor::RemoveEntryEditors();
    }

    testkit::RecordingGraphics graphics{1366, 768};
    testkit::MemoryScriptSource files;
    cutscene::VFXEntryCacheSet set{cutscene::VFXEntryFactory::Get()};
    VFXSnowLayer* entry = nullptr;
};

TEST_F(SnowEditorTest, TheToggleOpensTheSnowEditorOnTheEntryAndClosesIt)
{
    ASSERT_NE(entry, nullptr);
    editor::InstallEntryEditors();
    entry->ToggleEditor();
    ASSERT_TRUE(entry->IsEditing());
    // The cast tells a snow editor from some other kind of editor: a wrong type gives null and
    // stops the test at the next line.
    auto* editor = dynamic_cast<VFXSnowEditor*>(entry->GetEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetEntry(), entry);
    EXPECT_EQ(editor->GetHost(), nullptr);
    EXPECT_EQ(editor->dialogFolder, "cutscenes");

    // A single H leaves showHelp false, so the check shows delivery only as long as the help
    // starts out shown.
    entry->OnKeyDown('H');
    EXPECT_FALSE(editor->showHelp) << "keys reach the framework";
    // The first argument is the position and the second the movement; lastMouse has to take the
    // former, 0.25 and 0.75, not 0.01 and 0.
    entry->OnMouseMove(math::Vec2(0.25f, 0.75f), math::Vec2(0.01f, 0.0f));
    EXPECT_FLOAT_EQ(editor->lastMouse.x, 0.25f);
    EXPECT_FLOAT_EQ(editor->lastMouse.y, 0.75f);
    entry->Tick(0.05f, false);
    entry->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_FALSE(editor->TakesScreen());

    // The load runs on the same entry object while its editor is open. One layer afterwards, not
    // two, shows that the reload replaces the layers instead of adding to them.
    ASSERT_TRUE(entry->Load("cutscenes/snow.lua")) << "what the editor's load key does";
    EXPECT_EQ(entry->GetEditor(), editor) << "the editor stays open over the reloaded entry";
    EXPECT_EQ(entry->GetSnow()->layers.size(), 1u);

    // The second toggle closes the editor, so the local editor pointer is not used from here on.
    entry->ToggleEditor();
    EXPECT_FALSE(entry->IsEditing());
    EXPECT_EQ(entry->GetEditor(), nullptr);
}

// The key and the click at the end have no expectation of their own: the entry has no editor to
// hand them to, and the test passes if both calls simply return.
TEST_F(SnowEditorTest, WithoutInstalledEditorsTheToggleOpensNothing)
{
    ASSERT_NE(entry, nullptr);
    entry->ToggleEditor();
    EXPECT_FALSE(entry->IsEditing());
    entry->OnKeyDown('H');
    entry->OnClick(0, math::Vec2(0.5f, 0.5f));
}

// Works on the real panel through the manager of the base fixture. The editors are installed for
// all tests here, but an entry exists only after a test has called Open with a file's name.
class SnowBrushTest : public uitest::ManagerTest {
protected:
    // The scratch working folder is already current when this body runs, so QUILLFEN_TEST_DATA has
    // to hold a path that works from there.
    SnowBrushTest()
    {
        AddPicture("flake.png", 8, 8);
        // The texture that a layer made with N refers to; flake.png belongs to the fixture's
        // layers.
        AddPicture("spr_snow_001", 8, 8);
        files.Put("cutscenes/two.lua", ReadFile(std::string(QUILLFEN_TEST_DATA) + "/cutscenes/snow_two.lua"));
        files.Put("cutscenes/none.lua", "SnowVFX = { Layers = { } }");
        platform::SetFileDialog(&dialog);
        editor::InstallEntryEditors();
    }
    // The dialog is a member, so the global pointer to it is reset here, before the member is
    // destroyed. The entries go before the editors are removed, as in the other fixture.
    ~SnowBrushTest() override
    {
        set.Clear(false);
        editor::RemoveEntryEditors();
        platform::SetFileDialog(nullptr);
    }

    // The entry of the file with its editor open and the layer brush current.
    void Open(const std::string& name)
    {
        // An ASSERT leaves only the function it stands in: if one fails in Open, the test body
        // still goes on, with the pointers that were not reached still null.
        entry = static_cast<VFXSnowLayer*>(set.Acquire("SnowVFX", name));
        ASSERT_NE(entry, nullptr);
        entry->ToggleEditor();
        editor = dynamic_cast<VFXSnowEditor*>(entry->GetEditor());
        ASSERT_NE(editor, nullptr);
        entry->OnKeyDown(VFXSnowEditor::kLayerKey);
        brush = dynamic_cast<cutscene::SnowEditLayerBrush*>(editor->GetBrush());
        ASSERT_NE(brush, nullptr);
    }
    // Asks the entry anew at each call, so it also gives the right effect after a load. The entry
    // must be open.
    vfx::VFXSnow& Snow() const { return *entry->GetSnow(); }
    // Finds the panel by name each time, because it comes and goes with the layer brush. Null
    // means that the panel or the child is absent, which the tests use as a check.
    ui::UIWidget* Widget(const char* name) const
    {
        ui::UIWidget* panel = manager.FindPanel(cutscene::SnowEditLayerBrush::kPanelName);
        return panel ? panel->FindChild(name) : nullptr;
    }
    // A missing widget gives a marker text, so a failed lookup shows up in the comparison instead
    // of dereferencing null.
    std::string Text(const char* name) const
    {
        ui::UIWidget* widget = Widget(name);
        return widget ? widget->GetText() : "<none>";
    }
    // The value is set before the event is fired, so that the handler of the event finds the new
    // value in the slider.
    void Slide(const char* name, float value)
    {
        auto* slider = dynamic_cast<ui::UISliderBase*>(Widget(name));
        ASSERT_NE(slider, nullptr) << name;
        slider->SetValue(value);
        slider->FireEvent(ui::kEventSliderChange);
    }
    void Enter(const char* name, const std::string& text)
    {
        ui::UIWidget* widget = Widget(name);
        ASSERT_NE(widget, nullptr) << name;
        widget->SetText(text);
        widget->FireEvent(ui::kEventTextEnter);
    }
    // The wind tests call this after Pointer and before they read the brush or the effect.
    void Frame()
    {
        entry->Tick(0.02f, false);
        entry->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    }
    void Pointer(const math::Vec2& at) { entry->OnMouseMove(at, math::Vec2(0.0f, 0.0f)); }

    testkit::TempDir dir;
    testkit::WorkingFolder here{dir.Path()};
    testkit::MemoryScriptSource files;
    AnsweringDialog dialog;
    cutscene::VFXEntryCacheSet set{cutscene::VFXEntryFactory::Get()};
    VFXSnowLayer* entry = nullptr;
    VFXSnowEditor* editor = nullptr;
    cutscene::SnowEditLayerBrush* brush = nullptr;
};

TEST_F(SnowBrushTest, TheLayerPanelShowsTheEffectAndUpAndDownStepThroughTheLayers)
{
    Open("two");
    ASSERT_NE(manager.FindPanel(cutscene::SnowEditLayerBrush::kPanelName), nullptr);
    EXPECT_EQ(Text("WIDGET_LAYERC"), "1/2");
    EXPECT_EQ(Text("WIDGET_PARTC"), "30");
    EXPECT_EQ(Text("WIDGET_TEXTURE"), "flake.png");
    auto* preInit = dynamic_cast<ui::UICheckBox*>(Widget("m_pPreInit"));
    ASSERT_NE(preInit, nullptr);
    EXPECT_TRUE(preInit->IsChecked());
    auto* speed = dynamic_cast<ui::UISliderBase*>(Widget("m_pSpeedSlider"));
    ASSERT_NE(speed, nullptr);
    EXPECT_FLOAT_EQ(speed->GetValue(), 0.5f) << "the effect's speed";
    // The slider runs from 0 to 1 over sizes from 0.3 to 1: a size of 0.3 gives (0.3 - 0.3) / 0.7
    // = 0.
    auto* low = dynamic_cast<ui::UISliderBase*>(Widget("m_pSliderX"));
    ASSERT_NE(low, nullptr);
    EXPECT_NEAR(low->GetValue(), 0.0f, 1e-5f) << "a range of 0.3 is the slider's start";

    entry->OnKeyDown(platform::VK_DOWN);
    EXPECT_EQ(Text("WIDGET_LAYERC"), "2/2");
    EXPECT_EQ(Text("WIDGET_PARTC"), "10");
    entry->OnKeyDown(platform::VK_DOWN);
    EXPECT_EQ(Text("WIDGET_LAYERC"), "2/2") << "held at the last layer";
    // The first Up goes from index 1 to 0, the second is held there. The index counts from 0 while
    // the panel's text counts from 1.
    entry->OnKeyDown(platform::VK_UP);
    entry->OnKeyDown(platform::VK_UP);
    EXPECT_EQ(brush->GetLayerIndex(), 0);

    preInit->SetChecked(false);
    preInit->FireEvent(ui::kEventLmbRelease);
    EXPECT_FALSE(Snow().startOnAdd);

    entry->OnKeyDown(platform::VK_SPACE);
    EXPECT_EQ(manager.FindPanel(cutscene::SnowEditLayerBrush::kPanelName), nullptr) << "the panel goes with its brush";
    entry->OnKeyDown(VFXSnowEditor::kLayerKey);
    EXPECT_NE(Widget("WIDGET_LAYERC"), nullptr) << "and comes back with the next";
}

TEST_F(SnowBrushTest, NewAndDeletedLayersOnAnEffectWithoutLayers)
{
    Open("none");
    EXPECT_EQ(Text("WIDGET_LAYERC"), "0/0");
    entry->OnKeyDown('N');
    ASSERT_EQ(Snow().layers.size(), 1u);
    // The reference is good only until the layer is deleted below; the checks after that go
    // through Snow() and the brush.
    const vfx::VFXSnowPart& layer = *Snow().layers[0];
    EXPECT_EQ(layer.textureName, "spr_snow_001");
    EXPECT_EQ(layer.Particles().size(), 100u);
    EXPECT_FLOAT_EQ(layer.sizeRange.x, 0.7f);
    EXPECT_FLOAT_EQ(layer.sizeRange.y, 1.0f);
    EXPECT_EQ(Text("WIDGET_LAYERC"), "1/1");
    EXPECT_EQ(Text("WIDGET_PARTC"), "100");
    EXPECT_EQ(Text("WIDGET_TEXTURE"), "spr_snow_001");

    entry->OnKeyDown(platform::VK_DELETE);
    EXPECT_TRUE(Snow().layers.empty());
    EXPECT_EQ(brush->GetLayer(), nullptr);
    EXPECT_EQ(Text("WIDGET_LAYERC"), "0/0");
    EXPECT_EQ(Text("WIDGET_PARTC"), "");
    EXPECT_EQ(Text("WIDGET_TEXTURE"), "");
    entry->OnKeyDown(platform::VK_DELETE);
    EXPECT_EQ(Text("WIDGET_LAYERC"), "0/0") << "nothing left to delete";
}

TEST_F(SnowBrushTest, TheCountAndTheRangeEditTheCurrentLayer)
{
    Open("two");
    vfx::VFXSnowPart& layer = *Snow().layers[0];
    // A zero, a negative number and a word: each is refused, and the entry's text goes back to the
    // real count.
    for (const char* bad : {"0", "-3", "many"}) {
        Enter("WIDGET_PARTC", bad);
        EXPECT_EQ(layer.Particles().size(), 30u) << bad << " changes nothing";
        EXPECT_EQ(Text("WIDGET_PARTC"), "30");
    }
    Enter("WIDGET_PARTC", "45");
    EXPECT_EQ(layer.Particles().size(), 45u);

    // The sliders are crossed on purpose: the low one ends at 0.9, above the high one at 0.2. The
    // sizes are 0.3 + 0.63 = 0.93 and 0.3 + 0.14 = 0.44, and the smaller must land in x.
    Slide("m_pSliderY", 0.2f);
    Slide("m_pSliderX", 0.9f);
    EXPECT_NEAR(layer.sizeRange.x, 0.3f + 0.7f * 0.2f, 1e-5f) << "stored in order";
    EXPECT_NEAR(layer.sizeRange.y, 0.3f + 0.7f * 0.9f, 1e-5f);
}

TEST_F(SnowBrushTest, WithTheButtonHeldTheWindBrushChangesOnlyTheSpread)
{
    Open("two");
    entry->OnKeyDown(VFXSnowEditor::kWindKey);
    auto* wind = dynamic_cast<cutscene::SnowEditWindBrush*>(editor->GetBrush());
    ASSERT_NE(wind, nullptr);
    EXPECT_EQ(manager.FindPanel(cutscene::SnowEditLayerBrush::kPanelName), nullptr);
    // The arrow runs from the middle of the screen to the pointer: (0.7, 0.5) - (0.5, 0.5) = (0.2,
    // 0), of length 0.2.
    Pointer(math::Vec2(0.7f, 0.5f));
    Frame();
    EXPECT_NEAR(wind->wind.x, 0.2f, 1e-5f);
    EXPECT_NEAR(Snow().wind.strength, 0.2f, 1e-5f) << "the arrow's length is the force";
    // Copies taken before the button goes down, to compare with after the drag.
    const math::Vec2 direction = Snow().wind.baseDirection;
    const float strength = Snow().wind.strength;

    entry->OnMouseDown(0, math::Vec2(0.7f, 0.5f));
    // Seen from the middle this is (0, -0.2), a quarter turn from the arrow's (0.2, 0). The spread
    // is 90 degrees, stored as 90 / 180 = 0.5; the test leaves the sign of the angle open.
    Pointer(math::Vec2(0.5f, 0.3f));
    Frame();
    EXPECT_NEAR(wind->wind.x, 0.2f, 1e-5f) << "the arrow stays";
    EXPECT_NEAR(wind->wind.y, 0.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(wind->spread), 90.0f, 0.5f);
    EXPECT_NEAR(Snow().wind.spread, 0.5f, 0.01f) << "a quarter turn is half of 180 degrees";
    EXPECT_FLOAT_EQ(Snow().wind.baseDirection.x, direction.x);
    EXPECT_FLOAT_EQ(Snow().wind.baseDirection.y, direction.y);
    EXPECT_FLOAT_EQ(Snow().wind.strength, strength);

    entry->OnMouseUp(0, math::Vec2(0.5f, 0.3f));
    Pointer(math::Vec2(0.5f, 0.2f));
    Frame();
    EXPECT_NEAR(wind->wind.y, -0.3f, 1e-5f) << "released, the arrow follows the pointer again";
}

TEST_F(SnowBrushTest, TheSpeedOnTheSliderIsSavedAndBackAfterLoading)
{
    Open("two");
    Slide("m_pSpeedSlider", 0.25f);
    EXPECT_FLOAT_EQ(Snow().intensity, 0.25f);
    for (const auto& layer : Snow().layers)
        EXPECT_FLOAT_EQ(layer->intensity, 0.25f) << "every layer takes it";

    const std::string saved = dir.Path() + "/snow.lua";
    dialog.answer = saved;
    // The function keys have consecutive codes, so this is F9, the save key; F10 below loads.
    entry->OnKeyDown(platform::VK_F1 + 8);
    const std::string text = ReadFile(saved);
    EXPECT_NE(text.find("Speed = 0.250000"), std::string::npos) << text;
    // Loading reads scripts from the memory source, not from the disk, so the saved text is put
    // there under the very path the dialog answers.
    files.Put(saved, text);
    entry->OnKeyDown(platform::VK_F10);
    EXPECT_EQ(entry->GetEditor(), editor);
    ASSERT_EQ(Snow().layers.size(), 2u);
    EXPECT_FLOAT_EQ(Snow().intensity, 0.25f);
    // The layer key is pressed and the slider looked up again, so the value comes from a widget
    // filled after the load.
    entry->OnKeyDown(VFXSnowEditor::kLayerKey);
    auto* speed = dynamic_cast<ui::UISliderBase*>(Widget("m_pSpeedSlider"));
    ASSERT_NE(speed, nullptr);
    EXPECT_FLOAT_EQ(speed->GetValue(), 0.25f);

    // Capturing starts after the successful save, so the message can only come from the failing
    // one.
    testkit::LogCapture log;
    dialog.answer = dir.Path() + "/missing/folder/snow.lua";
    entry->OnKeyDown(platform::VK_F1 + 8);
    EXPECT_TRUE(log.Contains("Unable to open WriteLua file")) << "a file that cannot be saved is logged";
    EXPECT_EQ(Snow().layers.size(), 2u) << "and the edit stays";
    EXPECT_FLOAT_EQ(Snow().intensity, 0.25f);
}

} // namespace
