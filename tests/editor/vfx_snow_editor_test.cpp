// The snow entry's editor, opened as the program opens it: the editors are
// installed, the entry's toggle opens the snow editor on it, the entry
// hands it its frame and input, a reload of the entry under the open editor
// (as the editor's own load key does) leaves the editor open, and the
// toggle closes it. Without installed editors the toggle opens nothing.
#include "editor/cutscene/vfx_snow_editor.h"

#include <gtest/gtest.h>

#include "editor/entry_editors.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/effects/vfx_snow_layer.h"
#include "engine/vfx/cyclic/snow.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using cutscene::VFXSnowEditor;
using cutscene::VFXSnowLayer;

class SnowEditorTest : public testing::Test {
protected:
    SnowEditorTest()
    {
        graphics.pictures["flake.png"] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
        files.Put("cutscenes/snow.lua", R"(SnowVFX = { Layers = { { Max = 4, Texture = "flake.png" } } })");
        entry = static_cast<VFXSnowLayer*>(set.Acquire("SnowVFX", "snow"));
    }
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
    auto* editor = dynamic_cast<VFXSnowEditor*>(entry->GetEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetEntry(), entry);
    EXPECT_EQ(editor->GetHost(), nullptr);
    EXPECT_EQ(editor->dialogFolder, "cutscenes");

    entry->OnKeyDown('H');
    EXPECT_FALSE(editor->showHelp) << "keys reach the framework";
    entry->OnMouseMove(math::Vec2(0.25f, 0.75f), math::Vec2(0.01f, 0.0f));
    EXPECT_FLOAT_EQ(editor->lastMouse.x, 0.25f);
    EXPECT_FLOAT_EQ(editor->lastMouse.y, 0.75f);
    entry->Tick(0.05f, false);
    entry->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_FALSE(editor->TakesScreen());

    ASSERT_TRUE(entry->Load("cutscenes/snow.lua")) << "what the editor's load key does";
    EXPECT_EQ(entry->GetEditor(), editor) << "the editor stays open over the reloaded entry";
    EXPECT_EQ(entry->GetSnow()->layers.size(), 1u);

    entry->ToggleEditor();
    EXPECT_FALSE(entry->IsEditing());
    EXPECT_EQ(entry->GetEditor(), nullptr);
}

TEST_F(SnowEditorTest, WithoutInstalledEditorsTheToggleOpensNothing)
{
    ASSERT_NE(entry, nullptr);
    entry->ToggleEditor();
    EXPECT_FALSE(entry->IsEditing());
    entry->OnKeyDown('H');
    entry->OnClick(0, math::Vec2(0.5f, 0.5f));
}

} // namespace
