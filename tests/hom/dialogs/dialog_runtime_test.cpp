// The dialog overlay playing real dialog scenes through the runtimes the
// program installs, started by START_DIALOG: the panel's options are
// clicked (widget event 14), an option's action runs as the room's action
// list, and when the last scene's characters have left the overlay closes
// and the end actions run once. An early close sends the characters off and
// ends the dialog the same way.
#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "engine/ui/ui_manager.h"
#include "hom/dialogs/dialog_runtime.h"
#include "hom/dialogs/hom_dialog.h"
#include "tests/hom/dialogs/dialog_kit.h"

namespace {

using dialogkit::Lines;

constexpr const char* kSettings = R"(DialogData = { Panel = "dialog", TextBubble = "bubble",
    OptionWidget = "option", OptionC = 2, SlotC = 1, Slot1 = { 0.5, 0.9 }, HideOptions = true })";
constexpr const char* kScenes = R"(DialogScene = {
    { Name = "talk", Slot1 = "sage", TextBubble = "Hello", OptionText1 = "Wave", OptionAction1 = "wave[action],bye",
      OptionText2 = "Leave", OptionAction2 = "_end" },
    { Name = "bye", Slot1 = "sage", TextBubble = "Farewell", OptionText1 = "Bye", OptionAction1 = "_end" },
})";
constexpr const char* kPanel = R"(Panel = { Name = "dialog", Pos = { 0, 0 }, Size = { 1, 1 }, Children = {
    { Name = "bubble", Pos = { 0.1, 0.1 }, Size = { 0.8, 0.1 } },
    { Name = "option1", Pos = { 0.1, 0.3 }, Size = { 0.8, 0.05 } },
    { Name = "option2", Pos = { 0.1, 0.4 }, Size = { 0.8, 0.05 } } } })";

class DialogRuntimeTest : public dialogkit::DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        NoteSet("after_talk");
        NoteSet("wave");
        files.Put("dialog/dialog_data.lua", kSettings);
        files.Put("dialog/dialog_scene.lua", kScenes);
        files.Put("ui/dialog.ui", kPanel);
        ASSERT_TRUE(cutscene::DialogSceneData::Get().Reload());
        hom::InstallDialogRuntimes(true);
    }
    void TearDown() override
    {
        DialogFixture::TearDown();
        hom::InstallDialogRuntimes(false);
        testkit::MemoryScriptSource none;
        cutscene::DialogSceneData::Get().Reload();
    }
    hom::HOMDialog* Open() { return static_cast<hom::HOMDialog*>(stack.FindOverlay("talk", hom::HOMOverlay::kDialog, nullptr)); }
    ui::UIWidget* Option(int n) { return ui::UIManager::Get().FindWidget("option" + std::to_string(n)); }
    // Frames until the first option reads the text; false when it never does.
    bool FramesUntilOffered(const std::string& text)
    {
        for (int i = 0; i < 100; ++i) {
            ui::UIWidget* option = Option(1);
            if (option && option->IsVisibleInTree() && option->GetText() == text)
                return true;
            Frames(1);
        }
        return false;
    }
    bool FramesUntilClosed()
    {
        for (int i = 0; i < 100 && Open(); ++i)
            Frames(1);
        return !Open();
    }
};

TEST_F(DialogRuntimeTest, OptionsClickedOnThePanelPlayTheScenesAndTheEndClosesTheOverlay)
{
    RunRow(room, "START_DIALOG", "", "talk", "after_talk");
    ASSERT_TRUE(FramesUntilOffered("Wave"));
    EXPECT_EQ(ui::UIManager::Get().FindWidget("bubble")->GetText(), "Hello");
    Option(1)->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(TakeNotes(), Lines{"wave@hall"}) << "the option's action ran as the room's list";
    ASSERT_TRUE(FramesUntilOffered("Bye"));
    EXPECT_FALSE(Option(2)->IsVisibleInTree()) << "the second scene has one option";
    Option(1)->FireEvent(ui::kEventLmbRelease);
    ASSERT_NE(Open(), nullptr) << "the character leaves first";
    EXPECT_TRUE(FramesUntilClosed());
    Frames(3);
    EXPECT_EQ(TakeNotes(), Lines{"after_talk@hall"});
    EXPECT_FALSE(ui::UIManager::Get().FindWidget("dialog")->IsVisible());
}

TEST_F(DialogRuntimeTest, AnEarlyCloseSendsTheCharactersOffAndEndsTheDialog)
{
    RunRow(room, "START_DIALOG", "", "talk", "after_talk");
    ASSERT_TRUE(FramesUntilOffered("Wave"));
    RunRow(room, "END_DIALOG", "", "talk");
    EXPECT_TRUE(FramesUntilClosed());
    Frames(3);
    EXPECT_EQ(TakeNotes(), Lines{"after_talk@hall"});
}

} // namespace
