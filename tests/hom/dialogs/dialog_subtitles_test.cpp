// The dialog overlay's subtitle control with the runtimes the program
// installs: a scene whose bubble text names a subtitle shows its lines in
// the bubble as the scene's voice line goes on, keeps the last one once the
// voice has ended, and a scene whose text names none shows the text itself.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/voice_lines.h"
#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "engine/ui/ui_manager.h"
#include "hom/dialogs/dialog_runtime.h"
#include "hom/dialogs/hom_dialog.h"
#include "tests/hom/dialogs/dialog_kit.h"

namespace {

constexpr const char* kSubtitleSettings = R"(DialogData = { Panel = "dialog", TextBubble = "bubble",
    OptionWidget = "option", OptionC = 1, SlotC = 1, Slot1 = { 0.5, 0.9 }, HideOptions = true })";
constexpr const char* kSubtitleScenes = R"(DialogScene = {
    { Name = "talk", Slot1 = "sage", TextBubble = "talk_lines", Voiceover = "vo_talk",
      OptionText1 = "Go on", OptionAction1 = "plain" },
    { Name = "plain", Slot1 = "sage", TextBubble = "Just 100% plain", OptionText1 = "Bye", OptionAction1 = "_end" },
})";
constexpr const char* kSubtitlePanel = R"(Panel = { Name = "dialog", Pos = { 0, 0 }, Size = { 1, 1 }, Children = {
    { Name = "bubble", Pos = { 0.1, 0.1 }, Size = { 0.8, 0.1 } },
    { Name = "option1", Pos = { 0.1, 0.3 }, Size = { 0.8, 0.05 } } } })";

// Voice lines played as sound events whose position the test sets.
class TimedVoices : public audio::VoiceLines {
public:
    bool HasDatabase() const override { return true; }
    void PlaySound(const std::string& name, bool) override { positions[name] = 0.0f; }
    bool IsSoundPlaying(const std::string& name) const override { return positions.count(name) != 0; }
    float GetSoundPosition(const std::string& name) const override
    {
        const auto it = positions.find(name);
        return it != positions.end() ? it->second : 0.0f;
    }
    void StopSound(const std::string& name) override { positions.erase(name); }

    std::map<std::string, float> positions;
};

class DialogSubtitlesTest : public dialogkit::DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        audio::VoiceLines::Install(&voices);
        files.Put("dialog/dialog_data.lua", kSubtitleSettings);
        files.Put("dialog/dialog_scene.lua", kSubtitleScenes);
        files.Put("ui/dialog.ui", kSubtitlePanel);
        ASSERT_TRUE(cutscene::DialogSceneData::Get().Reload());
        hom::InstallDialogRuntimes(true);
    }
    void TearDown() override
    {
        DialogFixture::TearDown();
        hom::InstallDialogRuntimes(false);
        audio::VoiceLines::Install(nullptr);
        testkit::MemoryScriptSource none;
        cutscene::DialogSceneData::Get().Reload();
    }
    static std::string Bubble()
    {
        ui::UIWidget* bubble = ui::UIManager::Get().FindWidget("bubble");
        return bubble ? bubble->GetText() : "<no bubble>";
    }
    // Frames until the bubble reads the text; false when it never does.
    bool FramesUntilBubble(const std::string& text)
    {
        for (int i = 0; i < 100 && Bubble() != text; ++i)
            Frames(1);
        return Bubble() == text;
    }

    TimedVoices voices;
};

TEST_F(DialogSubtitlesTest, TheBubbleShowsTheNamedLinesAsTheVoiceGoesOn)
{
    RunRow(room, "START_DIALOG", "", "talk", "");
    ASSERT_TRUE(FramesUntilBubble("Good morning.")) << Bubble();
    ASSERT_TRUE(voices.IsSoundPlaying("vo_talk"));
    voices.positions["vo_talk"] = 1.5f;
    EXPECT_TRUE(FramesUntilBubble("The lamps are out.")) << Bubble();
    voices.StopSound("vo_talk");
    Frames(5);
    EXPECT_EQ(Bubble(), "The lamps are out.") << "the last line stays once the voice has ended";

    ui::UIWidget* option = ui::UIManager::Get().FindWidget("option1");
    for (int i = 0; i < 100 && !(option && option->IsVisibleInTree()); ++i)
        Frames(1);
    ASSERT_TRUE(option && option->IsVisibleInTree());
    option->FireEvent(ui::kEventLmbRelease);
    EXPECT_TRUE(FramesUntilBubble("Just 100% plain")) << "a text naming no subtitle shows itself: " << Bubble();
}

} // namespace
