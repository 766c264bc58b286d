// Voice-over players on the process's audio object, with the capture device
// as its output and a small stand-in for the audio manager's voice lines.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/audio/audio_vohelper.h"
#include "engine/audio/bass_audio.h"
#include "engine/audio/vo_lip_sync.h"
#include "engine/audio/voice_lines.h"
#include "engine/util/log.h"
#include "tests/engine/audio/audio_device_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using testkit::Peak;

// One object serves the whole process, so the fixture has to start it and shut it down around each
// test.
audio::BassAudio& Audio() { return audio::BassAudio::Get(); }

// Voice files by name streamed on the audio object's voice channel, and
// sound events that play until the test ends them.
class FakeVoiceLines : public audio::VoiceLines {
public:
    bool HasDatabase() const override { return true; }
    bool HasVoice(const std::string& name) const override { return voices.count(name) > 0; }
    // The name must be in voices, because at() throws for any other; HasVoice is the check to make
    // first. A listed name whose file cannot be opened gives channel 0 and so returns false.
    bool PlayVoice(const std::string& name, float volume) override
    {
        channel = Audio().PlayVoice(voices.at(name), volume);
        return channel != 0;
    }
    // The test for 0 comes first, so the audio object is not asked about a channel that was never
    // started.
    bool IsVoicePlaying() const override { return channel && Audio().IsChannelActive(channel); }
    void StopVoice() override
    {
        Audio().StopChannel(channel);
        // Tests read a channel of 0 as proof that the line was stopped through this interface.
        channel = 0;
    }
    uint32_t GetVoiceChannel() const override { return channel; }

    void PlaySound(const std::string& name, bool immediate) override
    {
        // The request is recorded even when the name is no known event, so a test sees the attempt
        // as well as the success.
        requests.push_back(name + (immediate ? " now" : " later"));
        if (events.count(name))
            playing.insert(name);
    }
    bool IsSoundPlaying(const std::string& name) const override { return playing.count(name) > 0; }
    // A fixed position that tests can recognise, as no real sound runs behind an event.
    float GetSoundPosition(const std::string& name) const override { return playing.count(name) ? 0.25f : 0.0f; }
    void StopSound(const std::string& name) override { playing.erase(name); }

    std::map<std::string, std::string> voices; // name -> file
    std::set<std::string> events;
    std::set<std::string> playing;
    std::vector<std::string> requests;
    uint32_t channel = 0;
};

class VOHelperTest : public AudioDeviceTest {
protected:
    void SetUp() override
    {
        // The base class prepares the output device, so it has to run before Init, and audio must
        // be running before any line is played.
        AudioDeviceTest::SetUp();
        Audio().Init("", false);
        ASSERT_TRUE(Audio().IsEnabled());
        // "intro" is long enough to be interrupted, "reply" is short and louder (0.6) so the two
        // can be told apart by peak, and "broken" names a file that is not written.
        lines_.voices = {{"intro", Tone("vo/intro.wav", 5.0)},
                         {"reply", Tone("vo/reply.wav", 0.5, 0.6)},
                         {"broken", "vo/missing.ogg"}};
        lines_.events = {"vo_event"};
        audio::VoiceLines::Install(&lines_);
    }
    void TearDown() override
    {
        // Install was given the address of a member, so the pointer is withdrawn before the
        // fixture goes. The order is the reverse of SetUp.
        audio::VoiceLines::Install(nullptr);
        Audio().Shutdown();
        AudioDeviceTest::TearDown();
    }

    FakeVoiceLines lines_;
};

TEST_F(VOHelperTest, AStreamedLinePlaysUntilItEnds)
{
    audio::VOHelper player;
    ASSERT_TRUE(player.Play("reply"));
    EXPECT_TRUE(player.IsStreamed());
    EXPECT_TRUE(player.IsPlaying());
    // Line names are compared without regard to case.
    EXPECT_TRUE(audio::VOHelper::IsCurrentLine("REPLY"));
    EXPECT_FALSE(audio::VOHelper::IsCurrentLine("intro"));

    Listen(0.3);
    player.Update();
    EXPECT_FLOAT_EQ(player.GetPosition(), 0.3f);

    // 0.6 s have now been heard of a 0.5 s line. The player lets go of the line in the Update that
    // follows.
    Listen(0.3);
    player.Update();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.GetName(), "");
    EXPECT_EQ(player.GetPosition(), 0.0f);
    EXPECT_FALSE(audio::VOHelper::IsCurrentLine("reply"));
}

TEST_F(VOHelperTest, StartingALineStopsTheOtherPlayersLine)
{
    audio::VOHelper a, b;
    ASSERT_TRUE(a.Play("intro"));
    testkit::LogCapture log;
    ASSERT_TRUE(b.Play("reply"));
    EXPECT_EQ(log.Count("Another VO is currently playing... stopping it first!!", util::MSG_WARNING), 1);
    // Player a is stopped by b's Play itself, without an Update of its own.
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(a.GetName(), "");
    EXPECT_TRUE(b.IsPlaying());
    // 0.6 tone x 0.7 voice volume = 0.42. The intro would add up to 0.35 if it still played.
    EXPECT_NEAR(Peak(Listen(0.05), 0), 0.6f * 0.7f, 0.003f); // only b's line

    // A's update has nothing to do any more.
    a.Update();
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_TRUE(audio::VOHelper::IsCurrentLine("reply"));

    b.Stop();
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_EQ(lines_.channel, 0u);
    EXPECT_EQ(Peak(Listen(0.05), 0), 0.0f);
}

TEST_F(VOHelperTest, ALineThatIsNoFileIsPlayedAsASoundEvent)
{
    audio::VOHelper player;
    // The name is not in voices, so the player turns to the sound event and asks for it to start
    // immediately.
    ASSERT_TRUE(player.Play("vo_event"));
    EXPECT_FALSE(player.IsStreamed());
    EXPECT_EQ(lines_.requests, std::vector<std::string>{"vo_event now"});
    EXPECT_TRUE(player.IsPlaying());
    player.Update();
    EXPECT_EQ(player.GetPosition(), 0.25f);
    // A sound-event line cannot be paused.
    player.SetPaused(true);
    EXPECT_FALSE(player.IsPaused());
    EXPECT_TRUE(player.IsPlaying());

    lines_.playing.clear(); // the event ends
    player.Update();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.GetName(), "");
}

TEST_F(VOHelperTest, LinesThatCannotPlayLeaveThePlayerIdle)
{
    struct Case {
        std::string name;
        std::string warning;
    };
    // "broken" is a known voice whose file does not open, "unknown" is neither voice nor event,
    // and an empty name fails without a warning.
    const Case cases[] = {
        {"broken", "Failed to play VO file 'broken' !!"},
        {"unknown", "Failed to play VO as event 'unknown' !!"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture and a new player for each case, so a warning is counted only for the line
        // that caused it.
        testkit::LogCapture log;
        audio::VOHelper player;
        EXPECT_FALSE(player.Play(c.name));
        EXPECT_EQ(player.GetName(), "");
        EXPECT_FALSE(player.IsPlaying());
        if (c.warning.empty()) {
            EXPECT_TRUE(log.Lines().empty()) << log.All();
        } else {
            EXPECT_EQ(log.Count(c.warning, util::MSG_WARNING), 1) << log.All();
        }
    }
}

TEST_F(VOHelperTest, APausedLineResumesWhereItWas)
{
    audio::VOHelper player;
    ASSERT_TRUE(player.Play("intro"));
    Listen(3.2);
    player.Update();
    player.SetPaused(true);
    EXPECT_TRUE(player.IsPaused());
    EXPECT_FALSE(player.IsPlaying());
    // A paused line keeps its name but is no longer the current line, so lip sync and other
    // callers see nothing playing.
    EXPECT_EQ(player.GetName(), "intro");
    EXPECT_FALSE(audio::VOHelper::IsCurrentLine("intro"));
    EXPECT_EQ(Peak(Listen(0.05), 0), 0.0f);

    // Not while all audio is paused.
    Audio().Pause();
    player.SetPaused(false);
    EXPECT_TRUE(player.IsPaused());
    Audio().Resume();

    player.SetPaused(false);
    EXPECT_FALSE(player.IsPaused());
    EXPECT_TRUE(player.IsPlaying());
    // The silence listened to during the pause did not move the position: it is still the 3.2 s
    // reached before.
    EXPECT_FLOAT_EQ(Audio().GetVoicePosition(), 3.2f);
    // 0.5 tone x 0.7 voice volume = 0.35.
    EXPECT_NEAR(Peak(Listen(0.05), 0), 0.35f, 0.003f);
}

TEST_F(VOHelperTest, UpdateWaitsWhileAllAudioIsPaused)
{
    audio::VOHelper player;
    ASSERT_TRUE(player.Play("reply"));
    Listen(0.6); // the line ends
    Audio().Pause();
    // The line is already over, but an Update during the pause must not take that as its end; the
    // name is released by the first Update after Resume.
    player.Update();
    EXPECT_EQ(player.GetName(), "reply");
    Audio().Resume();
    player.Update();
    EXPECT_EQ(player.GetName(), "");
}

TEST_F(VOHelperTest, DestroyingTheCurrentPlayerStopsItsLine)
{
    {
        audio::VOHelper player;
        ASSERT_TRUE(player.Play("intro"));
    }
    // The destructor stops the line through the voice interface, which sets this channel to 0.
    EXPECT_EQ(lines_.channel, 0u);
    EXPECT_FALSE(audio::VOHelper::IsCurrentLine("intro"));
    EXPECT_EQ(Peak(Listen(0.05), 0), 0.0f);
}

TEST_F(VOHelperTest, LipSyncFollowsTheCurrentLinesLevel)
{
    audio::VOHelper player;
    audio::VOLipSync lips;
    ASSERT_TRUE(lips.Setup(4, nullptr));
    EXPECT_EQ(lips.UpdateFor(0.02f, "reply"), 0); // nothing plays yet
    EXPECT_EQ(lips.GetSmoothed(), 0.0f);

    ASSERT_TRUE(player.Play("reply"));
    Listen(0.05);
    // The level is the tone's own 0.6, not the 0.42 that is heard after the 0.7 voice volume.
    EXPECT_NEAR(audio::VOHelper::GetCurrentLevel(), 0.6f, 0.002f);
    // A line that is not the current one leaves the mouth alone.
    EXPECT_EQ(lips.UpdateFor(0.02f, "intro"), 0);
    EXPECT_EQ(lips.UpdateFor(0.02f, ""), 0);
    EXPECT_EQ(lips.GetSmoothed(), 0.0f);

    std::vector<int32_t> frames;
    for (int i = 0; i < 10; ++i) {
        Listen(0.02);
        frames.push_back(lips.UpdateFor(0.02f, "reply"));
    }
    // The mouth opens step by step: frame 1 for the first four updates of 0.02 s, then frame 2.
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 1, 1, 1, 2, 2, 2, 2, 2, 2}));
    // After 0.2 s the smoothed level has reached half of the line's 0.6.
    EXPECT_NEAR(lips.GetSmoothed(), 0.3f, 0.01f);

    // The line ends: the level drops and the mouth closes.
    Listen(0.5);
    // The line must be released by Update before the current level reads 0.
    player.Update();
    EXPECT_EQ(audio::VOHelper::GetCurrentLevel(), 0.0f);
    lips.Update(0.02f, audio::VOHelper::GetCurrentLevel());
    // Two updates are made and only the second must give frame 0, since the smoothed level may
    // need more than one step to fall.
    EXPECT_EQ(lips.Update(0.02f, audio::VOHelper::GetCurrentLevel()), 0);
}

} // namespace
