// A dialog's two characters drawn for real inside the panel's character
// widget on an offscreen device (64 x 64 pixels) and read back: a red and a
// blue 16 x 32 character whose places overlap by 8 pixels; where they
// overlap the one of higher priority shows, and a scene that swaps the
// priorities swaps what shows there. Outside the overlap each shows its own
// colour; above them the cleared screen stays.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/cutscene/actors/character_data.h"
#include "engine/cutscene/dialogs/dialog.h"
#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "tests/engine/cutscene/dialog_kit.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"
#include "tests/support/image_fixtures.h"

namespace {

using image_test::kScreen;

using testkit::kBlack;
using testkit::kRed;
using testkit::kBlue;

// Places with their lower middles at pixels (32, 48) and (40, 48).
constexpr const char* kSettings = R"(DialogData = { Panel = "dialog", CharacterWidget = "stage", SlotC = 2,
    Slot1 = { 0.5, 0.75 }, Slot2 = { 0.625, 0.75 } })";
// Both scenes name the same characters, slots and animations and differ only in the priorities, so
// a change of colour in the overlap can come from nothing else.
constexpr const char* kScenes = R"(DialogScene = {
    { Name = "red_front", Slot1 = "red", Slot2 = "blue", Animation1 = "stand", Animation2 = "stand",
      Priority1 = 2, Priority2 = 1 },
    { Name = "blue_front", Slot1 = "red", Slot2 = "blue", Animation1 = "stand", Animation2 = "stand",
      Priority1 = 1, Priority2 = 2 },
})";
constexpr const char* kKinds = R"(DialogAnim = { { Name = "red", Enter = "fadein" }, { Name = "blue", Enter = "fadein" } })";
// Panel and stage both fill the screen, so a slot's fractions turn straight into pixels: 0.625 *
// 64 = 40 across and 0.75 * 64 = 48 down.
constexpr const char* kPanel = R"(Panel = { Name = "dialog", Pos = { 0, 0 }, Size = { 1, 1 },
    Children = { { Name = "stage", Pos = { 0, 0 }, Size = { 1, 1 } } } })";

// Builds the script of a character with a single layer, so the whole of it is one picture of one
// colour.
std::string Character(const std::string& picture)
{
    return "Character = { Animations = { \"stand\" }, Idle = { \"stand\" } }\n"
           "stand = { Layers = { { ElementID = \"body\", Frames = \"" + picture + "\" } } }";
}

class DialogOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        // The first element spells out its pair type, and the bare braces of the second take that
        // type from it.
        for (const auto& [name, colour] : {std::pair<const char*, uint32_t>{"red", kRed}, {"blue", kBlue}}) {
            testkit::Picture body;
            body.width = 16;
            body.height = 32;
            body.argb.assign(16 * 32, colour);
            Write(std::string("dlg_") + name + ".png", testkit::MakePng(body, testkit::PngOptions()));
            files.files->PutInArchive(std::string("character/") + name + ".lua",
                                      Character(std::string("dlg_") + name + ".png"));
        }
        files.Put("dialog_data.lua", kSettings);
        files.Put("dialog_scene.lua", kScenes);
        files.Put("dialog_anim.lua", kKinds);
        files.files->Put("ui/dialog.ui", kPanel);
        // Every script has to be in place before this call, and the characters are read after it,
        // so that the dialog made in the test finds both of them.
        files.Load();
        cutscene::LoadAllCharacters();
    }
    void TearDown() override
    {
        // The dialog goes before the manager's panels are cleared, as it hands out a plain pointer
        // to its panel.
        dialog.reset();
        ui::UIManager::Get().ClearAll();
        ui::UIManager::Get().invalidPanels.Clear();
        {
            // With an empty script source in force the reload has nothing to read, so red and blue
            // are not left behind for later tests. The inner scope ends that source before the
            // base class tears down.
            testkit::MemoryScriptSource none;
            cutscene::LoadAllCharacters();
        }
        ImageEnv::TearDown();
    }

    // The panel drawn by itself over black, read back.
    testkit::Picture Frame()
    {
        if (!g_->BeginScene())
            return {};
        g_->SetDefaultStates();
        g_->Clear(kBlack, 1.0f, 0, true, false, false);
        ui::UIWidget* panel = dialog->GetPanel();
        // The panel is rendered directly and not through the manager, so its transform is set
        // here: no offset, scale 1.
        panel->SetRenderTransform({0.0f, 0.0f}, 1.0f);
        panel->Render(false);
        End();
        return dev_.Read();
    }

    dialogtest::DialogFiles files;
    std::unique_ptr<cutscene::Dialog> dialog;
};

TEST_F(DialogOffscreenTest, TheCharacterOfHigherPriorityIsDrawnInFront)
{
    struct Case {
        const char* scene;
        uint32_t overlap;
    };
    for (const Case c : {Case{"red_front", kRed}, Case{"blue_front", kBlue}}) {
        SCOPED_TRACE(c.scene);
        // Assigning the new dialog alone would construct it while the old one was still alive; the
        // reset makes sure the two never overlap.
        dialog.reset();
        dialog = std::make_unique<cutscene::Dialog>();
        ASSERT_NE(dialog->GetPanel(), nullptr);
        dialog->Start(c.scene, false);
        // At most 100 steps of 0.1, ten seconds of dialog time: a panel that never shows fails the
        // assertion below and does not hang the test.
        for (int i = 0; i < 100 && !dialog->GetPanel()->IsVisible(); ++i)
            dialog->Update(0.1f);
        ASSERT_TRUE(dialog->GetPanel()->IsVisible()) << "the characters have arrived";
        ASSERT_EQ(dialog->GetCharacters().size(), 2u);
        const testkit::Picture shot = Frame();
        ASSERT_EQ(shot.width, kScreen);
        // The characters are 16 wide and centred on x 32 and 40, so red covers columns 24 to 39
        // and blue 32 to 47, both on rows 16 to 47. Column 28 is therefore red alone, 44 blue
        // alone and 36 shared, while row 10 lies above both. The alpha read back is masked out by
        // setting it to full.
        EXPECT_EQ(shot.At(28, 30) | 0xFF000000u, kRed) << "the red character's own part";
        EXPECT_EQ(shot.At(44, 30) | 0xFF000000u, kBlue) << "the blue character's own part";
        EXPECT_EQ(shot.At(36, 30) | 0xFF000000u, c.overlap) << "where they overlap";
        EXPECT_EQ(shot.At(36, 10) | 0xFF000000u, kBlack) << "above them";
    }
}

} // namespace
