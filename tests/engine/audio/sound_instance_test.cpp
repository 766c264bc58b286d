/*
 * Holds a SoundInstance to a timeline and checks, from the calls a recording audio system notes as
 * text, when it starts, seeks, stops and frees its wave. A test puts a channel in some state by
 * hand, such as a position or an end, calls SyncToTime, and looks at the record. The steps of a
 * test share that record, so it is cleared before a step whose silence or call count matters.
 * Channel numbers are read from the instance while it plays, as a stopped one no longer has any.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/sound_instance.h"
#include "tests/engine/audio/audio_files_fixture.h"

namespace {

constexpr float kTolerance = 0.1f;
const std::string kWave = "sounds/wave.wav"; // the recording plays every sample for 1.0 s

class SoundInstanceTest : public testkit::AudioFilesTest {
protected:
    SoundInstanceTest()
    {
        PutFile(kWave);
        audio_.Init("", false);
        audio_.calls.clear();
    }

    // A sound started at time 0; `loop` as SetSound gives it.
    std::unique_ptr<audio::SoundInstance> Started(bool loop)
    {
        // An empty name leaves the new instance disabled; SetSound enables it again, and the sync
        // at 0 then gives it a channel. The last argument of SetSound is true, so the samples are
        // freed when the sound ends or is destroyed.
        auto sound = std::make_unique<audio::SoundInstance>(audio_, "", kTolerance);
        sound->SetSound(kWave, loop, true);
        sound->SyncToTime(0.0f, false);
        audio_.calls.clear();
        return sound;
    }
    // An idle instance reports -1, which this cast would turn into 4294967295, so ask while the
    // sound plays.
    uint32_t Channel(const audio::SoundInstance& sound) const { return static_cast<uint32_t>(sound.GetChannel()); }
    // The time is passed as the recorder prints it, so one second is "1" and not "1.0".
    std::string Seek(uint32_t channel, const char* seconds) const
    {
        return "SetChannelPosition(" + std::to_string(channel) + ", " + seconds + ")";
    }
};

TEST_F(SoundInstanceTest, StartsOnTheTimelineAndCorrectsDriftBeyondTheTolerance)
{
    audio::SoundInstance sound(audio_, kWave, kTolerance);
    EXPECT_FALSE(sound.IsDisabled());
    EXPECT_EQ(sound.GetChannel(), -1);
    sound.SyncToTime(0.3f, false);
    ASSERT_TRUE(audio_.Has("PlaySound(" + kWave + ", 1)"));
    const uint32_t channel = Channel(sound);
    EXPECT_EQ(channel, audio_.LastChannel());
    EXPECT_FLOAT_EQ(sound.GetLength(), 1.0f);
    EXPECT_TRUE(audio_.Has(Seek(channel, "0.3")));

    // With the timeline at 0.5 the positions are 0.05 behind, 0.05 ahead, 0.15 behind and 0.15
    // ahead; against a tolerance of 0.1 the last two are put right, whichever side they are on.
    const struct {
        float position;
        float time;
        bool seeks;
    } cases[] = {{0.45f, 0.5f, false}, {0.55f, 0.5f, false}, {0.35f, 0.5f, true}, {0.65f, 0.5f, true}};
    for (const auto& c : cases) {
        audio_.calls.clear();
        audio_.Find(channel)->position = c.position;
        sound.SyncToTime(c.time, false);
        EXPECT_EQ(audio_.Has(Seek(channel, "0.5")), c.seeks) << "at " << c.position;
        // Drift is corrected on the channel that already plays, without starting the sound again.
        EXPECT_EQ(audio_.Count("PlaySound"), 0);
    }
}

TEST_F(SoundInstanceTest, LoopingSoundStartsAgainAtTheTimeWithinItsLength)
{
    auto sound = Started(true);
    audio_.End(Channel(*sound));
    // The channel has ended, so a new one is started; 2.35 less two whole lengths of 1.0 leaves
    // 0.35.
    sound->SyncToTime(2.35f, false);
    EXPECT_EQ(audio_.Count("PlaySound"), 1);
    EXPECT_TRUE(audio_.Has(Seek(audio_.LastChannel(), "0.35")));
    EXPECT_EQ(Channel(*sound), audio_.LastChannel());
}

TEST_F(SoundInstanceTest, SoundThatDoesNotLoopEndsWithItsLength)
{
    auto sound = Started(false);
    const uint32_t channel = Channel(*sound);
    sound->SyncToTime(1.5f, false);
    EXPECT_TRUE(audio_.Has("StopChannel(" + std::to_string(channel) + ")"));
    EXPECT_TRUE(audio_.Has("FreeBankSamples(" + kWave + ", false)"));
    EXPECT_EQ(sound->GetChannel(), -1);
    // The name outlives this stop, which is what lets the sync at 1.0 below start the sound again.
    // Stop(true) drops it.
    EXPECT_EQ(sound->GetName(), kWave);

    // Past its length an idle sound is not started; at its length it is.
    audio_.calls.clear();
    sound->SyncToTime(1.5f, false);
    EXPECT_TRUE(audio_.calls.empty());
    sound->SyncToTime(1.0f, false);
    EXPECT_EQ(audio_.Count("PlaySound"), 1);
    EXPECT_TRUE(audio_.Has(Seek(audio_.LastChannel(), "1")));
}

TEST_F(SoundInstanceTest, HaltedTimelineStopsASoundThatRanAhead)
{
    auto sound = Started(false);
    const uint32_t channel = Channel(*sound);

    // Behind the timeline: it plays on.
    audio_.Find(channel)->position = 0.3f;
    // The second argument holds the timeline. At 0.3 the sound is 0.2 behind, twice the tolerance,
    // yet it is not moved forward.
    sound->SyncToTime(0.5f, true);
    EXPECT_TRUE(audio_.calls.empty());

    audio_.Find(channel)->position = 0.7f;
    sound->SyncToTime(0.5f, true);
    EXPECT_TRUE(audio_.Has("StopChannel(" + std::to_string(channel) + ")"));
    EXPECT_EQ(audio_.Count("FreeBankSamples"), 0); // the sample stays loaded
    EXPECT_EQ(sound->GetChannel(), -1);

    // Held while idle: nothing starts; moving again starts it at the time.
    audio_.calls.clear();
    sound->SyncToTime(0.5f, true);
    EXPECT_TRUE(audio_.calls.empty());
    sound->SyncToTime(0.5f, false);
    EXPECT_EQ(audio_.Count("PlaySound"), 1);
    EXPECT_TRUE(audio_.Has(Seek(audio_.LastChannel(), "0.5")));
}

TEST_F(SoundInstanceTest, NothingHappensWhileTheAudioIsPaused)
{
    audio::SoundInstance idle(audio_, kWave, kTolerance);
    auto playing = Started(false);
    // At 0.9 the playing sound would need a correction for 0.2, and 3.0 lies past its end; the
    // pause has to hold back both, as well as the start of the idle one.
    audio_.Find(Channel(*playing))->position = 0.9f;
    audio_.Pause();
    audio_.calls.clear();

    idle.SyncToTime(0.5f, false);
    playing->SyncToTime(0.2f, false);
    playing->SyncToTime(0.2f, true);
    playing->SyncToTime(3.0f, false);
    EXPECT_TRUE(audio_.calls.empty());
}

TEST_F(SoundInstanceTest, DisabledInstancePlaysNothingUntilGivenASound)
{
    audio::SoundInstance sound(audio_, "", kTolerance);
    EXPECT_TRUE(sound.IsDisabled());
    sound.SyncToTime(0.0f, false);
    sound.Stop(true);
    EXPECT_TRUE(audio_.calls.empty());

    // A name that plays nothing disables it at the first try.
    sound.SetSound("sounds/none.wav", false, true);
    EXPECT_FALSE(sound.IsDisabled());
    sound.SyncToTime(0.0f, false);
    EXPECT_TRUE(sound.IsDisabled());
    audio_.calls.clear();
    sound.SyncToTime(0.1f, false);
    sound.Stop(false);
    EXPECT_TRUE(audio_.calls.empty());

    sound.SetSound(kWave, false, false);
    sound.SyncToTime(0.0f, false);
    EXPECT_NE(sound.GetChannel(), -1);

    // Without free on stop, Stop leaves the sample data alone.
    audio_.calls.clear();
    sound.Stop(true);
    EXPECT_EQ(audio_.Count("StopChannel"), 1);
    EXPECT_EQ(audio_.Count("FreeBankSamples"), 0);
    EXPECT_EQ(sound.GetName(), "");
    EXPECT_FLOAT_EQ(sound.GetLength(), 0.0f);
}

TEST_F(SoundInstanceTest, ClearedNameDisablesAtTheNextStart)
{
    // Stop(true) clears the name but does not disable. The next sync still asks for a sound with
    // no name, gets none, and disables the instance then.
    auto sound = Started(false);
    sound->Stop(true);
    EXPECT_FALSE(sound->IsDisabled());
    audio_.calls.clear();
    sound->SyncToTime(0.0f, false);
    EXPECT_TRUE(audio_.Has("PlaySound(, 1)"));
    EXPECT_TRUE(sound->IsDisabled());
}

TEST_F(SoundInstanceTest, DestructionStopsAndFreesTheSound)
{
    uint32_t channel = 0;
    {
        auto sound = Started(true);
        channel = Channel(*sound);
    }
    EXPECT_TRUE(audio_.Has("StopChannel(" + std::to_string(channel) + ")"));
    EXPECT_TRUE(audio_.Has("FreeBankSamples(" + kWave + ", false)"));
    EXPECT_FALSE(audio_.IsChannelActive(channel));
}

} // namespace
