// A talking sprite: a voice line played for real on the process's audio
// object (the capture device as its output) moves the mouth of a sprite
// named "face" through the sprite-set images "face_vo1" to "face_vo3".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_vohelper.h"
#include "engine/audio/bass_audio.h"
#include "engine/audio/vo_lip_sync.h"
#include "engine/audio/voice_lines.h"
#include "engine/cutscene/video/video_vis.h"
#include "engine/cutscene/video/video_vis_sprite.h"
#include "tests/engine/audio/audio_device_fixture.h"
#include "tests/engine/cutscene/video_vis_kit.h"
#include "tests/engine/cutscene/voice_kit.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/recording_graphics.h"

namespace {

audio::BassAudio& Audio() { return audio::BassAudio::Get(); }

// The fixture installs pointers to its own members, so TearDown has to withdraw them before those
// members are destroyed.
class SpriteVoiceTest : public AudioDeviceTest {
protected:
    void SetUp() override
    {
        AudioDeviceTest::SetUp();
        Audio().Init("", false);
        ASSERT_TRUE(Audio().IsEnabled());
        // FileVoiceLines answers to "reply" by default, so setting the file is enough to make that
        // line playable.
        lines_.file = Tone("vo/reply.wav", 0.5, 0.6);
        audio::VoiceLines::Install(&lines_);
        ui::SpriteRegistry::Install(&registry_);
        // The four pictures are identical because the tests compare image names, not pixels.
        for (const char* name : {"face", "face_vo1", "face_vo2", "face_vo3"})
            registry_.Add(name, testkit::SolidPicture(16, 16, 0xFFFFFFFFu));
        object_.visible = 1;
        // The object holds a plain pointer, and this fixture is what deletes the visual.
        object_.visual = cutscene::CreateVideoVisual("sprite", &object_);
        object_.visual->Load("face");
    }
    void TearDown() override
    {
        // The visual goes first, while the sprite registry, the voice lines and the audio object
        // are still in place. The null keeps object_, which outlives TearDown, from holding a
        // dangling pointer.
        delete object_.visual;
        object_.visual = nullptr;
        ui::SpriteRegistry::Install(nullptr);
        audio::VoiceLines::Install(nullptr);
        Audio().Shutdown();
        AudioDeviceTest::TearDown();
    }

    // A reference cast throws std::bad_cast if the factory made another type, so a wrong kind
    // cannot pass unnoticed.
    cutscene::VideoVisSprite& Sprite() { return dynamic_cast<cutscene::VideoVisSprite&>(*object_.visual); }

    testkit::RecordingGraphics gfx_;
    voicekit::FileVoiceLines lines_;
    uitest::TestRegistry registry_;
    vistest::OwnerVideo video_;
    // Declared after video_, whose address it takes, and therefore destroyed before it.
    cutscene::VidObjBase object_{&video_};
};

TEST_F(SpriteVoiceTest, TheMouthFollowsTheVoiceAndClosesWhenTheVoiceIsDisconnected)
{
    cutscene::VideoVisSprite& sprite = Sprite();
    // Frame 0 and negative frames give the plain name; frame 2 gives the name with "_vo2" added.
    EXPECT_EQ(sprite.MouthImage(0), "face");
    EXPECT_EQ(sprite.MouthImage(-1), "face");
    EXPECT_EQ(sprite.MouthImage(2), "face_vo2");

    audio::VOLipSync lips;
    ASSERT_TRUE(lips.Setup(4, nullptr));
    sprite.SetVoice(&lips, "reply", "face");
    EXPECT_EQ(sprite.voiceSource, &lips);
    EXPECT_EQ(sprite.voiceName, "reply");
    EXPECT_EQ(sprite.voiceExtra, "face");
    sprite.Update(0.02f);
    EXPECT_EQ(sprite.sprite.name, "face") << "frame 0 while the line is not playing";

    audio::VOHelper player;
    ASSERT_TRUE(player.Play("reply"));
    Listen(0.05);
    std::vector<std::string> shown;
    for (int i = 0; i < 10; ++i) {
        // The time listened equals the step given to Update, so the sprite and the voice advance
        // together.
        Listen(0.02);
        sprite.Update(0.02f);
        shown.push_back(sprite.sprite.name);
    }
    // The level of 0.6 is smoothed up through mouth frame 1 to frame 2.
    EXPECT_EQ(shown, (std::vector<std::string>{"face_vo1", "face_vo1", "face_vo1", "face_vo1", "face_vo2",
                                               "face_vo2", "face_vo2", "face_vo2", "face_vo2", "face_vo2"}));
    // A hidden object's mouth does not move.
    object_.visible = 0;
    // With the lips reset, an image still at "face_vo2" shows that the update left the hidden
    // sprite alone.
    lips.Reset();
    sprite.Update(0.02f);
    EXPECT_EQ(sprite.sprite.name, "face_vo2");
    object_.visible = 1;

    // A null source disconnects: the name passed with it is dropped, and the base image returns at
    // once, before any Update.
    sprite.SetVoice(nullptr, "reply", "");
    EXPECT_EQ(sprite.voiceSource, nullptr);
    EXPECT_EQ(sprite.voiceName, "");
    EXPECT_EQ(sprite.sprite.name, "face");
    Listen(0.02);
    sprite.Update(0.02f);
    EXPECT_EQ(sprite.sprite.name, "face");

    // The video stopping drops the voice too.
    sprite.SetVoice(&lips, "reply", "");
    // The lips are local to this test while the sprite lives until TearDown, so the sprite must
    // let go of the pointer here.
    sprite.Unload();
    EXPECT_EQ(sprite.voiceSource, nullptr);
}

TEST_F(SpriteVoiceTest, KindsWithoutVoicesStayDisconnected)
{
    audio::VOLipSync lips;
    for (const char* kind : {"biped", "alpha_biped", "vanim", "softbody", "p2d", "ogv"}) {
        // Each visual is owned by this loop; object_.visual remains the fixture's sprite.
        std::unique_ptr<cutscene::VideoVisBase> visual(cutscene::CreateVideoVisual(kind, &object_));
        ASSERT_NE(visual, nullptr);
        // The call is accepted on these kinds but must leave no trace in the voice fields.
        visual->SetVoice(&lips, "reply", "x");
        EXPECT_FALSE(visual->SupportsVoice()) << kind;
        EXPECT_EQ(visual->voiceSource, nullptr) << kind;
        EXPECT_EQ(visual->voiceName, "") << kind;
    }
}

} // namespace
