/*
 * Loads generated tones as samples and measures what the mixer makes of them on the capture
 * device. In most cases Sine builds a sound file in memory, Sample loads it, PlaySample starts a
 * channel, Listen renders a set stretch of time, and Peak or ZeroCrossings reads the result.
 * Positions move only while Listen renders, which is why many of them are compared exactly. Where
 * a case needs an idle channel or a refused one, it calls SampleGetChannel itself, since
 * PlaySample expects success.
 */
#include <gtest/gtest.h>

#include "tests/platform/bass/capture_fixture.h"
#include "tests/support/sound_fixtures.h"

namespace {

using testkit::Peak;
using testkit::Tone;
using testkit::ZeroCrossings;

class SampleTest : public CaptureTest {};

// Fields not set here keep the Tone defaults; the cases count on a 441 Hz tone at 44100 Hz that
// peaks at 0.5.
std::string Sine(double seconds, uint32_t channels = 1, uint32_t bits = 16)
{
    Tone tone;
    tone.seconds = seconds;
    tone.channels = channels;
    tone.bits = bits;
    return testkit::SineWav(tone);
}

TEST_F(SampleTest, PlaysAtTheChannelAndMasterVolume)
{
    // The expected peak is 0.5 x channel x master, so a channel at 0.2 under a full master gives
    // 0.1.
    struct Case {
        float channel, master, peak;
    };
    const bass::Handle sample = Sample(Sine(0.5));
    ASSERT_NE(sample, 0u);
    for (const Case& c : {Case{1.0f, 1.0f, 0.5f}, Case{0.5f, 1.0f, 0.25f}, Case{0.2f, 1.0f, 0.1f},
                          Case{1.0f, 0.5f, 0.25f}, Case{0.0f, 1.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " master " << c.master);
        ASSERT_TRUE(bass::SetVolume(c.master));
        const bass::Handle channel = PlaySample(sample, c.channel);
        const std::vector<float> heard = Listen(0.1);
        EXPECT_NEAR(Peak(heard, 0), c.peak, 0.005f);
        EXPECT_NEAR(Peak(heard, 1), c.peak, 0.005f); // mono goes to both sides
        // Only 0.1 s of the 0.5 s tone has been heard, so without the stop it would go on sounding
        // in the next case's mix.
        bass::ChannelStop(channel);
    }
}

TEST_F(SampleTest, LoudPlaybacksAreClampedInTheMix)
{
    const bass::Handle sample = Sample(Sine(0.2));
    for (int i = 0; i < 4; ++i) PlaySample(sample, 1.0f); // 4 x 0.5 in step
    const std::vector<float> heard = Listen(0.1);
    // All four start before anything is rendered, so their peaks coincide: the sum reaches 2.0 and
    // has to come out as exactly 1.0.
    EXPECT_FLOAT_EQ(Peak(heard, 0), 1.0f);
}

TEST_F(SampleTest, PlaysOnceAndStopsAtTheEnd)
{
    const bass::Handle channel = PlaySample(Sample(Sine(0.1)));
    EXPECT_EQ(bass::ChannelIsActive(channel), bass::ChannelState::Playing);
    const std::vector<float> heard = Listen(0.2);
    // The tone ends at frame 4410. The loud window closes shortly before that and the silent one
    // opens at frame 4454, so neither touches the edge.
    EXPECT_GT(Peak(heard, 0, 0, Frames(0.095)), 0.45f);
    EXPECT_EQ(Peak(heard, 0, Frames(0.101)), 0.0f);
    EXPECT_EQ(bass::ChannelIsActive(channel), bass::ChannelState::Stopped);
    // A playback that runs out stays at its end; it does not go back to zero.
    EXPECT_EQ(PositionBytes(channel), bass::ChannelGetLength(channel));
}

TEST_F(SampleTest, LoadsFromEveryFileForm)
{
    Tone tone;
    tone.seconds = 0.3;
    tone.channels = 2;
    struct Case {
        const char* what;
        std::string bytes;
        uint32_t channels;
        uint64_t length;
    };
    // Lengths are in decoded bytes: 0.3 s is 13230 frames, and at two channels of 16 bits that is
    // 52920 bytes, for the Ogg file as well as the WAV.
    const Case cases[] = {
        {"wav", testkit::SineWav(tone), 2, Frames(0.3) * 4},
        {"ogg", testkit::SineOgg(tone), 2, Frames(0.3) * 4},
        {"mp3", testkit::SilentMp3(10), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bass::Handle sample = Sample(c.bytes);
        ASSERT_NE(sample, 0u);
        const bass::SampleInfo info = *bass::SampleGetInfo(sample);
        EXPECT_EQ(info.frequency, 44100u);
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_EQ(info.sampleBytes, 2u);
        // A length of 0 marks the case whose exact length is not pinned down. Its sound is silent,
        // so there is no peak to check either.
        if (c.length > 0) {
            EXPECT_EQ(info.length, c.length);
            const bass::Handle channel = PlaySample(sample);
            // Listens on the right side, and the tolerance leaves room for the loss in Vorbis
            // coding.
            EXPECT_NEAR(Peak(Listen(0.2), 1), 0.5f, 0.05f);
            bass::ChannelStop(channel);
        } else {
            EXPECT_GT(info.length, 0u);
        }
    }
}

TEST_F(SampleTest, LoopsBySampleFlagOrChannelFlag)
{
    const bass::Handle looping = Sample(Sine(0.1), true);
    const bass::Handle once = Sample(Sine(0.1), false);
    const bass::Handle a = PlaySample(looping);
    const bass::Handle b = PlaySample(once, 0.0f); // silent: only its state is watched
    // A channel takes its first loop setting from the sample; afterwards it can be changed for
    // that channel alone, even during playback.
    EXPECT_EQ(bass::ChannelIsLooping(a), true);
    EXPECT_EQ(bass::ChannelIsLooping(b), false);
    ASSERT_TRUE(bass::ChannelSetLooping(b, true));

    const std::vector<float> heard = Listen(0.35);
    EXPECT_GT(Peak(heard, 0, Frames(0.25)), 0.45f); // the third pass still sounds
    EXPECT_EQ(bass::ChannelIsActive(a), bass::ChannelState::Playing);
    EXPECT_EQ(bass::ChannelIsActive(b), bass::ChannelState::Playing);
    // 0.35 s into a 0.1 s loop: 0.05 s into the fourth pass.
    EXPECT_NEAR(*bass::ChannelBytesToSeconds(a, PositionBytes(a)), 0.05, 0.03);
}

TEST_F(SampleTest, StopSilencesAtOnceAndKeepsThePosition)
{
    const bass::Handle channel = PlaySample(Sample(Sine(1.0)));
    Listen(0.1);
    ASSERT_TRUE(bass::ChannelStop(channel));
    // Read before the next Listen, so a channel that went on unheard would show up as a moved
    // position.
    const uint64_t stoppedAt = PositionBytes(channel);
    EXPECT_EQ(Peak(Listen(0.1), 0), 0.0f);
    EXPECT_EQ(bass::ChannelIsActive(channel), bass::ChannelState::Stopped);
    EXPECT_EQ(PositionBytes(channel), stoppedAt);
    // Playing again from the start.
    ASSERT_TRUE(bass::ChannelPlay(channel, true));
    // The restart itself resets the position; nothing has been rendered since.
    EXPECT_EQ(PositionBytes(channel), 0u);
    EXPECT_GT(Peak(Listen(0.05), 0), 0.45f);
}

TEST_F(SampleTest, PauseAndResumeKeepThePosition)
{
    const bass::Handle channel = PlaySample(Sample(Sine(1.0)));
    // A channel that was never started cannot be paused. It comes from a sample of its own, so the
    // playing channel is not disturbed.
    EXPECT_FALSE(bass::ChannelPause(bass::SampleGetChannel(Sample(Sine(0.1)))));
    EXPECT_EQ(bass::GetLastError(), bass::Error::NotPlaying);

    Listen(0.1);
    ASSERT_TRUE(bass::ChannelPause(channel));
    const uint64_t pausedAt = PositionBytes(channel);
    // Mono at 16 bits makes 2 bytes a frame: 4410 frames are 8820 bytes.
    EXPECT_EQ(pausedAt, Frames(0.1) * 2);
    EXPECT_EQ(Peak(Listen(0.1), 0), 0.0f);
    EXPECT_EQ(bass::ChannelIsActive(channel), bass::ChannelState::Paused);
    EXPECT_EQ(PositionBytes(channel), pausedAt);

    ASSERT_TRUE(bass::ChannelPlay(channel, false));
    const std::vector<float> heard = Listen(0.05);
    // At 441 Hz a cycle is 100 frames, so the first 100 already hold a full swing if nothing is
    // delayed.
    EXPECT_GT(Peak(heard, 0, 0, 100), 0.3f); // the tone goes on at once
    EXPECT_EQ(PositionBytes(channel) - pausedAt, Frames(0.05) * 2);
}

TEST_F(SampleTest, PlaybackLimitRefusesOneMoreUntilOneStops)
{
    const bass::Handle sample = Sample(Sine(1.0), false, 3);
    std::vector<bass::Handle> channels;
    for (int i = 0; i < 3; ++i) channels.push_back(PlaySample(sample, 0.1f));
    EXPECT_EQ(bass::SampleGetChannel(sample), 0u);
    EXPECT_EQ(bass::GetLastError(), bass::Error::NoChannel);
    // The list is in the order the channels were handed out.
    EXPECT_EQ(bass::SampleGetChannels(sample), channels);

    // A paused playback still holds its place; a stopped one gives it up.
    ASSERT_TRUE(bass::ChannelPause(channels[0]));
    EXPECT_EQ(bass::SampleGetChannel(sample), 0u);
    ASSERT_TRUE(bass::ChannelStop(channels[1]));
    const bass::Handle fresh = bass::SampleGetChannel(sample);
    EXPECT_NE(fresh, 0u);
    // The new playback gets a handle of its own, so an old handle cannot end up steering somebody
    // else's sound.
    EXPECT_NE(fresh, channels[1]);
    // The stopped channel's handle dies once its place has been given away.
    EXPECT_EQ(bass::ChannelGetVolume(channels[1]), std::nullopt);
    EXPECT_EQ(bass::GetLastError(), bass::Error::BadHandle);
    // The newcomer goes to the end of the list, not into the gap left by the stopped channel.
    EXPECT_EQ(bass::SampleGetChannels(sample), (std::vector<bass::Handle>{channels[0], channels[2], fresh}));
}

TEST_F(SampleTest, PlaybacksThatEndedMakeRoomByThemselves)
{
    const bass::Handle sample = Sample(Sine(0.05), false, 2);
    PlaySample(sample);
    PlaySample(sample);
    // Runs past the end of both 0.05 s playbacks; nobody calls ChannelStop on them.
    Listen(0.1);
    EXPECT_NE(bass::SampleGetChannel(sample), 0u);
    // With a limit of 2, a second success shows that both places were free and not just one.
    EXPECT_NE(bass::SampleGetChannel(sample), 0u);
}

TEST_F(SampleTest, FreeingTheSampleEndsItsChannels)
{
    const bass::Handle sample = Sample(Sine(1.0));
    const bass::Handle channel = PlaySample(sample);
    ASSERT_TRUE(bass::SampleFree(sample));
    EXPECT_EQ(bass::ChannelIsActive(channel), bass::ChannelState::Stopped);
    // The error tells a handle that is gone from a channel that merely stopped, since both read as
    // Stopped.
    EXPECT_EQ(bass::GetLastError(), bass::Error::BadHandle);
    EXPECT_EQ(Peak(Listen(0.05), 0), 0.0f);
    EXPECT_FALSE(bass::SampleFree(sample));
    EXPECT_EQ(bass::SampleGetChannel(sample), 0u);
}

TEST_F(SampleTest, FrequencyChangesThePitch)
{
    // 441 Hz: 2 zero crossings a cycle, 110 cycles in 0.25 s.
    struct Case {
        float frequency;
        size_t crossings;
    };
    const bass::Handle sample = Sample(Sine(1.0));
    // Crossings grow with the playback rate: 33075 is three quarters of 44100, so 220 becomes 165.
    // The fastest case uses up 0.5 s of source in 0.25 s and stays within the one-second tone.
    for (const Case& c : {Case{44100, 220}, Case{88200, 440}, Case{22050, 110}, Case{33075, 165}}) {
        SCOPED_TRACE(c.frequency);
        const bass::Handle channel = PlaySample(sample);
        ASSERT_TRUE(bass::ChannelSetFrequency(channel, c.frequency));
        EXPECT_EQ(bass::ChannelGetFrequency(channel), c.frequency);
        const std::vector<float> heard = Listen(0.25);
        // Two either way, because the window need not start or end on a whole cycle.
        EXPECT_NEAR(static_cast<double>(ZeroCrossings(heard, 0)), static_cast<double>(c.crossings), 2.0);
        bass::ChannelStop(channel);
    }
    const bass::Handle channel = bass::SampleGetChannel(sample);
    // The rates set above belonged to their channels; a new one starts at the sample's own rate.
    EXPECT_EQ(bass::ChannelGetFrequency(channel), 44100.0f);
    const bass::OutputInfo output = *bass::GetOutputInfo();
    EXPECT_FALSE(bass::ChannelSetFrequency(channel, static_cast<float>(output.maxFrequency) + 1.0f));
    EXPECT_EQ(bass::GetLastError(), bass::Error::Parameter);
    EXPECT_FALSE(bass::ChannelSetFrequency(channel, static_cast<float>(output.minFrequency) - 1.0f));
    // The limits themselves are allowed, only values beyond them are refused.
    EXPECT_TRUE(bass::ChannelSetFrequency(channel, static_cast<float>(output.maxFrequency)));
}

TEST_F(SampleTest, BytesCountFramesAtTheirStoredWidth)
{
    // A frame takes channels x bits / 8 bytes, so stereo at 16 bits takes 4.
    struct Case {
        uint32_t channels, bits, frameBytes;
    };
    for (const Case& c : {Case{1, 16, 2}, Case{2, 16, 4}, Case{1, 8, 1}, Case{2, 8, 2}}) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
        const bass::Handle sample = Sample(Sine(0.5, c.channels, c.bits));
        ASSERT_NE(sample, 0u);
        const bass::SampleInfo info = *bass::SampleGetInfo(sample);
        EXPECT_EQ(info.length, Frames(0.5) * c.frameBytes);
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_EQ(info.maxPlaybacks, 10u);

        const bass::Handle channel = bass::SampleGetChannel(sample);
        EXPECT_EQ(bass::ChannelGetLength(channel), info.length);
        EXPECT_DOUBLE_EQ(*bass::ChannelBytesToSeconds(channel, info.length), 0.5);
        // 0.25 s is 11025 frames, which is 44100 bytes for stereo at 16 bits and 11025 for mono at
        // 8.
        EXPECT_EQ(bass::ChannelSecondsToBytes(channel, 0.25), Frames(0.25) * c.frameBytes);
        EXPECT_EQ(bass::ChannelSecondsToBytes(channel, -1.0), std::nullopt);

        // At 4 bytes a frame this asks for byte 45863 and lands on 45860, the start of frame
        // 11465. At 1 byte a frame the request is already a frame start and stays as it is.
        ASSERT_TRUE(bass::ChannelSetPosition(channel, Frames(0.26) * c.frameBytes - 1)); // inside a frame
        EXPECT_EQ(PositionBytes(channel), (Frames(0.26) - 1) * c.frameBytes);
        // The length itself is a valid position, the end; one frame further is not.
        EXPECT_TRUE(bass::ChannelSetPosition(channel, info.length));
        EXPECT_FALSE(bass::ChannelSetPosition(channel, info.length + c.frameBytes));
        EXPECT_EQ(bass::GetLastError(), bass::Error::Position);
    }
}

TEST_F(SampleTest, SeekingMovesWhatIsHeard)
{
    const bass::Handle channel = PlaySample(Sample(Sine(0.4)));
    ASSERT_TRUE(bass::ChannelSetPosition(channel, *bass::ChannelSecondsToBytes(channel, 0.3)));
    // From 0.3 s on, 0.1 s of the 0.4 s tone is left, so the first half of this stretch sounds and
    // the second is silent.
    const std::vector<float> heard = Listen(0.2);
    EXPECT_GT(Peak(heard, 0, 0, Frames(0.095)), 0.45f);
    EXPECT_EQ(Peak(heard, 0, Frames(0.101)), 0.0f);
}

TEST_F(SampleTest, LevelIsThePeakBeforeVolumeWhilePlaying)
{
    Tone tone;
    tone.channels = 2;
    const bass::Handle channel = PlaySample(Sample(testkit::SineWav(tone)), 0.2f);
    Listen(0.05);
    // At volume 0.2 the mix peaks at 0.1, yet the level still reads the 0.5 of the sound itself.
    const bass::Level level = *bass::ChannelGetLevel(channel);
    EXPECT_NEAR(level.left, 0.5f, 0.01f);
    EXPECT_NEAR(level.right, 0.5f, 0.01f);
    bass::ChannelStop(channel);
    // A stopped channel has a level of zero, while an unknown handle has none at all.
    EXPECT_EQ(bass::ChannelGetLevel(channel)->left, 0.0f);
    EXPECT_EQ(bass::ChannelGetLevel(0), std::nullopt);
}

} // namespace
