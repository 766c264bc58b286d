// The check box under the real UI manager, with input fed through the
// input service: toggling on release with its event, what SetChecked and
// loading do not fire, the image of each state, children that take the
// release, and the sound of a toggle heard on the sound library's capture
// device.
#include "engine/ui/widgets/ui_check_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/bass_audio.h"
#include "platform/bass/bass.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_dir.h"

namespace {

using uitest::ManagerTest;

// The states a check box's lmb_release handlers saw.
struct Toggles {
    void On(int32_t event, ui::UIWidget* widget)
    {
        if (event == ui::kEventLmbRelease)
            seen.push_back(static_cast<ui::UICheckBox*>(widget)->IsChecked());
    }
    std::vector<bool> seen;
};

class CheckBoxTest : public ManagerTest {
protected:
    CheckBoxTest()
    {
        for (const char* image : {"on.png", "off.png", "grey.png", "mark.png"})
            AddPicture(image, 20, 20);
    }

    // A panel holding the check box "Box" at (0.1, 0.1), 0.1 x 0.1, with
    // the given keys.
    ui::UICheckBox* LoadBox(const std::string& keys)
    {
        ui::UIWidget* panel = Load("ui/options.ui", R"lua(Panel = { Name = "Options", Size = { 1, 1 },
            Children = { { Name = "Box", Type = "CheckBox", Pos = { 0.1, 0.1 }, Size = { 0.1, 0.1 }, )lua" +
                                                           keys + " } } }");
        EXPECT_NE(panel, nullptr);
        ui::UICheckBox* box = panel ? panel->FindCheckBox("box") : nullptr;
        EXPECT_NE(box, nullptr);
        if (box)
            box->SetEventCallback<&Toggles::On>(ui::kEventLmbRelease, &toggles);
        return box;
    }
    // The image the check box draws alone; null when it draws none.
    Image* Drawn(ui::UICheckBox* box)
    {
        gfx.ClearRecords();
        box->Render(false);
        return gfx.draws.empty() ? nullptr : gfx.draws[0].textures[0];
    }

    Toggles toggles;
};

TEST_F(CheckBoxTest, AReleaseOverItTogglesAndTellsTheNewState)
{
    ui::UICheckBox* box = LoadBox(R"lua(IsChecked = true, lmb_release = "Toggled()")lua");
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(scripts.commands.empty()); // loading fires nothing

    Click(0.15f, 0.15f);
    EXPECT_FALSE(box->IsChecked());
    Click(0.15f, 0.15f);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(toggles.seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(scripts.commands.empty()); // the callback beats the script

    // A press elsewhere still toggles where it is released; a release
    // elsewhere does not.
    MoveTo(0.5f, 0.5f);
    Press();
    MoveTo(0.15f, 0.15f);
    Release();
    EXPECT_FALSE(box->IsChecked());
    Click(0.5f, 0.15f);
    EXPECT_FALSE(box->IsChecked());
    // Any additional pointer does the same.
    EXPECT_TRUE(box->OnPointerRelease({0.15f, 0.15f}, 3));
    EXPECT_TRUE(box->IsChecked());

    box->SetChecked(false);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(toggles.seen.size(), 4u); // SetChecked fires nothing
}

TEST_F(CheckBoxTest, EachStateShowsItsImageAndAnInactiveBoxHoldsStill)
{
    ui::UICheckBox* box = LoadBox(R"lua(CheckedImg = "on.png", UncheckedImg = "off.png", DisabledImg = "grey.png",
        MouseOff = "mark.png", Text = "label")lua");
    Image* on = box->stateSprites[ui::UICheckBox::kSpriteChecked].Texture();
    Image* off = box->stateSprites[ui::UICheckBox::kSpriteUnchecked].Texture();
    Image* grey = box->stateSprites[ui::UIWidget::kSpriteDisabled].Texture();
    ASSERT_TRUE(on && off && grey);
    // One image, neither the mouse-state image nor the text.
    EXPECT_EQ(Drawn(box), off);
    EXPECT_EQ(gfx.draws.size(), 1u);
    box->SetChecked(true);
    EXPECT_EQ(Drawn(box), on);

    box->SetActive(false);
    EXPECT_EQ(Drawn(box), grey);
    Click(0.15f, 0.15f);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_TRUE(toggles.seen.empty());
    // Without a disabled image an inactive box shows its state.
    box->stateSprites[ui::UIWidget::kSpriteDisabled].Release();
    EXPECT_EQ(Drawn(box), on);

    // Without any image it draws nothing and still toggles.
    Reset();
    box = LoadBox("");
    EXPECT_EQ(Drawn(box), nullptr);
    Click(0.15f, 0.15f);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(toggles.seen, std::vector<bool>{true});
}

TEST_F(CheckBoxTest, AChildThatTakesTheReleaseKeepsTheBoxAsItIs)
{
    ui::UICheckBox* box = LoadBox(R"lua(Children = { { Name = "Help", Pos = { 0, 0 }, Size = { 0.05, 0.05 } } })lua");
    uitest::EventLog help;
    box->FindChild("Help")->SetEventCallback<&uitest::EventLog::On>(ui::kEventLmbRelease, &help);
    Click(0.12f, 0.12f);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(help.events.size(), 1u);
    Click(0.18f, 0.18f); // beside the child
    EXPECT_TRUE(box->IsChecked());
}

TEST_F(CheckBoxTest, AToggleSoundsTheButtonPressUnlessItsClickSoundIsOff)
{
    // Two short tones in the program folder: the toggle's sound and the
    // box's own click sound, an octave and more apart.
    bass::SetCaptureDefault(true);
    testkit::TempDir dir;
    testkit::WorkingFolder folder(dir.Path());
    testkit::Tone tone;
    tone.seconds = 0.05;
    ASSERT_TRUE(dir.WriteFile("button_press", testkit::SineWav(tone)));
    tone.pitch = 1764.0;
    ASSERT_TRUE(dir.WriteFile("chime", testkit::SineWav(tone)));
    audio::BassAudio& audio = audio::BassAudio::Get();
    audio.Init("", false);
    ASSERT_TRUE(audio.IsEnabled());

    const struct {
        const char* keys;
        bool heard;
    } cases[] = {
        {"IsChecked = false", true},
        {"ClickSound = \"chime\"", true}, // still the toggle's own sound
        {"DisableClickSound = 1", false},
        {"PlaySoundEvent = 0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Reset();
        LoadBox(c.keys);
        Click(0.15f, 0.15f);
        EXPECT_TRUE(bass::CaptureRender(44100 / 10));
        const std::vector<float> heard = bass::CaptureTake();
        if (!c.heard) {
            EXPECT_EQ(testkit::Peak(heard, 0), 0.0f);
            continue;
        }
        EXPECT_GT(testkit::Peak(heard, 0), 0.05f);
        // 441 Hz crosses zero about 44 times in 0.05 s, the chime four times as often.
        EXPECT_LT(testkit::ZeroCrossings(heard, 0), 80u);
    }
    audio.Shutdown();
    bass::SetCaptureDefault(false);
}

} // namespace
