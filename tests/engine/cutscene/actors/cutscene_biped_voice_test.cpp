// A talking biped without a talk variant keeps its animation and moves its
// mouth part with the voice line played for real on the process's audio
// object (the capture device as its output).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_vohelper.h"
#include "engine/audio/bass_audio.h"
#include "engine/audio/voice_lines.h"
#include "engine/cutscene/actors/cutscene_biped.h"
#include "tests/engine/audio/audio_device_fixture.h"
#include "tests/engine/cutscene/biped_kit.h"
#include "tests/engine/cutscene/voice_kit.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using voicekit::kVoiceStep;

// Joins the audio device, a voice line source and a sprite registry, all installed process-wide,
// so that a biped can follow a line it is never handed directly.
class BipedVoiceTest : public AudioDeviceTest {
protected:
    void SetUp() override
    {
        AudioDeviceTest::SetUp();
        audio::BassAudio::Get().Init("", false);
        ASSERT_TRUE(audio::BassAudio::Get().IsEnabled());
        // The lines object hands out this tone file, which lets the player find a line by the name
        // "reply".
        lines_.file = Tone("vo/reply.wav", 0.5, 0.9);
        audio::VoiceLines::Install(&lines_);
        ui::SpriteRegistry::Install(&registry_);
        // Three pictures, to match the last digit of "kv_mouth3".
        for (int i = 1; i <= 3; ++i)
            registry_.Add("kv_mouth" + std::to_string(i), testkit::SolidPicture(4, 4, 0xFFFFFFFFu));
        ASSERT_TRUE(bipedkit::AddAnimation("kv_chat", "kv_mouth3"));
    }
    // Undoes SetUp in reverse: the two installed members are withdrawn before they are destroyed,
    // and the audio object shuts down before the base fixture takes its device away.
    void TearDown() override
    {
        ui::SpriteRegistry::Install(nullptr);
        audio::VoiceLines::Install(nullptr);
        audio::BassAudio::Get().Shutdown();
        AudioDeviceTest::TearDown();
    }

    testkit::RecordingGraphics gfx_;
    voicekit::FileVoiceLines lines_;
    uitest::TestRegistry registry_;
};

TEST_F(BipedVoiceTest, TheMouthFollowsTheVoiceWhileTheAnimationStays)
{
    cutscene::CutsceneBiped biped(nullptr);
    biped.Load("kv_chat");
    ASSERT_NE(biped.mouthPart, nullptr);
    ASSERT_TRUE(biped.CanTalk());
    // No "kv_chat_talk" was added, so the mouth part alone makes talking possible and the
    // animation stays.
    biped.Talk(true);
    EXPECT_TRUE(biped.talking);
    EXPECT_EQ(biped.biped.GetAnimationName(), "kv_chat");

    // The biped gets no reference to this player; it has to pick the voice up through shared audio
    // state.
    audio::VOHelper player;
    ASSERT_TRUE(player.Play("reply"));
    Listen(0.05);
    // The mouth may close again between steps, so the widest frame is kept instead of the last
    // one.
    int32_t widest = 0;
    for (int i = 0; i < 10; ++i) {
        // Audio moves on before each update, so the mouth is set from a new point in the line.
        Listen(kVoiceStep);
        biped.Update(kVoiceStep);
        widest = std::max(widest, biped.currentMouthFrame);
        // Frames count from 0 and pictures from 1: frame 2 shows "kv_mouth3".
        EXPECT_EQ(biped.mouthPart->sprite.name, "kv_mouth" + std::to_string(biped.currentMouthFrame + 1));
    }
    EXPECT_GT(widest, 0) << "the mouth opened";
    EXPECT_EQ(biped.biped.GetAnimationName(), "kv_chat");

    // Not talking, the mouth closes while the line goes on.
    biped.Talk(false);
    Listen(kVoiceStep);
    biped.Update(kVoiceStep);
    EXPECT_EQ(biped.currentMouthFrame, 0);
    EXPECT_EQ(biped.mouthPart->sprite.name, "kv_mouth1");
}

} // namespace
