// A talking character's lip-synced mouth follows the voice line played
// for real on the process's audio object (the capture device as its
// output): anna's three mouth frames "anna_mouth0.png" to "anna_mouth2.png".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_vohelper.h"
#include "engine/audio/bass_audio.h"
#include "engine/audio/voice_lines.h"
#include "engine/cutscene/actors/cutscene_character.h"
#include "tests/engine/audio/audio_device_fixture.h"
#include "tests/engine/cutscene/character_kit.h"
#include "tests/engine/cutscene/voice_kit.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/recording_graphics.h"

namespace {

using voicekit::kVoiceStep;

class CharacterVoiceTest : public AudioDeviceTest {
protected:
    void SetUp() override
    {
        AudioDeviceTest::SetUp();
        audio::BassAudio::Get().Init("", false);
        ASSERT_TRUE(audio::BassAudio::Get().IsEnabled());
        lines_.file = Tone("vo/reply.wav", 0.5, 0.6);
        audio::VoiceLines::Install(&lines_);
        // The talking body runs a two-second cycle: it outlasts the test.
        ui::SpriteRegistry::Install(&registry_);
        registry_.Add("anna_talking", testkit::SolidPicture(320, 16, 0xFFFFFFFFu), 20, 10);
        files_.PutFixture("anna.lua");
        files_.Load();
        character_.Load("anna");
    }
    void TearDown() override
    {
        ui::SpriteRegistry::Install(nullptr);
        audio::VoiceLines::Install(nullptr);
        audio::BassAudio::Get().Shutdown();
        AudioDeviceTest::TearDown();
    }

    cutscene::CharLayer& Mouth() { return *character_.current->layers.at(1); }

    testkit::RecordingGraphics gfx_;
    voicekit::FileVoiceLines lines_;
    uitest::TestRegistry registry_;
    chartest::CharacterFiles files_;
    cutscene::CutsceneCharacter character_{nullptr};
};

TEST_F(CharacterVoiceTest, TheMouthFollowsTheVoiceWhileTalking)
{
    character_.Talk(true);
    ASSERT_EQ(character_.current->name, "anna_talk");
    audio::VOHelper player;
    ASSERT_TRUE(player.Play("reply"));
    Listen(0.05);
    int32_t widest = 0;
    for (int i = 0; i < 10; ++i) {
        Listen(kVoiceStep);
        character_.Update(kVoiceStep);
        ASSERT_EQ(character_.current->name, "anna_talk");
        widest = std::max(widest, Mouth().frameIndex);
        EXPECT_EQ(Mouth().sprite.name, "anna_mouth" + std::to_string(Mouth().frameIndex) + ".png");
    }
    // The level of 0.6 is smoothed to about 0.3: mouth frame 1.
    EXPECT_EQ(widest, 1);
    EXPECT_EQ(Mouth().frameIndex, 1);

    // Not talking, the mouth closes while the line goes on.
    character_.Talk(false);
    character_.SetAnimation("anna_idle");
    cutscene::CharLayer& mouth = Mouth();
    mouth.frameIndex = 1;
    Listen(kVoiceStep);
    character_.Update(kVoiceStep);
    EXPECT_EQ(mouth.frameIndex, 0);
    EXPECT_EQ(mouth.sprite.name, "anna_mouth0.png");
}

} // namespace
