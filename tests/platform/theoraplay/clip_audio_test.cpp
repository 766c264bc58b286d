/*
 * Plays short generated clips with a known tone and checks what a recording audio hook receives:
 * how many samples, at what pitch and loudness, how far ahead of the clock, and which jumps and
 * pauses. The fixture lends its factory to the manager, clips opened after that get their hook
 * from it, and the sound gathers in factory_.heard with one list per channel. PlayThrough moves
 * the clock in steps; a test that counts samples up to the end of the clip has to call FinishSound
 * before it counts.
 */
#include "tests/platform/theoraplay/clip_fixture.h"

namespace {

using theoraplay::Clip;

// Counts sign changes between neighbouring samples. A tone crosses zero twice a period, so 441 Hz
// over two seconds gives about 1764. Zero itself counts as positive, so a sample of exactly zero
// is not counted twice. Starting at index 1 makes empty input give 0.
size_t ZeroCrossings(const std::vector<float>& samples)
{
    size_t n = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        n += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
    return n;
}

float Peak(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

clipgen::ClipSpec ToneClip(double hz, uint32_t rate, uint32_t channels)
{
    clipgen::ClipSpec spec;
    spec.frames = 20;
    spec.fps = 10; // two seconds
    spec.toneHz = hz;
    spec.audioRate = rate;
    spec.audioChannels = channels;
    return spec;
}

class ClipAudioTest : public ClipTest {
protected:
    ClipAudioTest() { manager_.SetAudioInterfaceFactory(&factory_); }
    // factory_ belongs to this class and is destroyed before the base class part that holds the
    // manager, so the manager must let go of the pointer here.
    ~ClipAudioTest() override { manager_.SetAudioInterfaceFactory(nullptr); }

    // The last sound pages follow the last frame in the file: once the
    // workers have read to the end, one more update hands them out.
    void FinishSound(Clip* clip)
    {
        EXPECT_TRUE(WaitUntilDone(clip));
        manager_.Update(0.0f);
    }

    RecordingAudioFactory factory_;
};

TEST_F(ClipAudioTest, TheToneReachesTheHookWithTheClipsLength)
{
    struct Case {
        double hz;
        uint32_t rate;
        uint32_t channels;
    };
    const Case cases[] = {{441.0, 44100, 1}, {1000.0, 22050, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // Starts a new record, or the samples of the first case would be counted with those of the
        // second.
        factory_.heard = HeardSound();
        Clip* clip = Open(ToneClip(c.hz, c.rate, c.channels));
        ASSERT_NE(clip, nullptr);
        ASSERT_EQ(factory_.heard.channels, c.channels);
        EXPECT_EQ(factory_.heard.frequency, c.rate);
        PlayThrough(clip, 50, 0.05); // half a second past the end
        FinishSound(clip);
        ASSERT_EQ(factory_.heard.samples.size(), c.channels);
        for (const std::vector<float>& channel : factory_.heard.samples) {
            // Two seconds at the clip's rate: 88200 samples in the first case and 44100 in each
            // channel of the second. The crossings expected below are 1764 and 4000.
            const double expected = 2.0 * c.rate;
            EXPECT_NEAR(double(channel.size()), expected, expected * 0.02);
            EXPECT_NEAR(double(ZeroCrossings(channel)), 2.0 * 2.0 * c.hz, 2.0 * 2.0 * c.hz * 0.01);
            EXPECT_NEAR(Peak(channel), 0.5f, 0.1f);
        }
        manager_.DestroyClip(clip);
    }
}

TEST_F(ClipAudioTest, SoundIsHandedOutOnlyAFractionAheadOfTheClock)
{
    Clip* clip = Open(ToneClip(441.0, 44100, 1));
    ASSERT_NE(clip, nullptr);
    PlayThrough(clip, 10, 0.05); // half a second
    const double heard = double(factory_.heard.samples[0].size()) / 44100;
    EXPECT_GT(heard, 0.4);
    // The sum is 0.9 seconds, less than half of the clip, so sound handed over all at once would
    // fail here.
    EXPECT_LT(heard, 0.5 + 0.25 + 0.15); // the clock, the lead, a page
}

TEST_F(ClipAudioTest, SeekDropsQueuedSoundAndResumesAtTheTarget)
{
    Clip* clip = Open(ToneClip(441.0, 44100, 1));
    ASSERT_NE(clip, nullptr);
    PlayThrough(clip, 10, 0.05);
    clip->Seek(1.5f);
    // Cleared after the seek, so only sound from the new place counts. From 1.5 to the end at 2.0
    // seconds that is 22050 samples, give or take 3 percent.
    factory_.heard.samples[0].clear();
    PlayThrough(clip, 20, 0.05);
    FinishSound(clip);
    EXPECT_NEAR(double(factory_.heard.samples[0].size()), 0.5 * 44100, 0.5 * 44100 * 0.03);
}

TEST_F(ClipAudioTest, TheHookHearsOfJumpsAndPausesAndNothingComesWhilePaused)
{
    Clip* clip = Open(ToneClip(441.0, 44100, 1));
    ASSERT_NE(clip, nullptr);
    PlayThrough(clip, 4, 0.05);
    ASSERT_FALSE(factory_.heard.samples[0].empty());
    EXPECT_EQ(factory_.heard.flushes, 0);

    // Only changes reach the hook.
    clip->Pause();
    clip->Pause();
    EXPECT_EQ(factory_.heard.pauses, (std::vector<bool>{true}));
    clip->Seek(1.0f);
    EXPECT_EQ(factory_.heard.flushes, 1);
    // The sound of the new place is decoded with its frame, but waits while
    // the clock stands.
    ASSERT_NE(WaitForFrame(clip, 10), nullptr);
    const size_t before = factory_.heard.samples[0].size();
    // Half a second is asked for while paused, and no sample may arrive.
    manager_.Update(0.5f);
    EXPECT_EQ(factory_.heard.samples[0].size(), before);
    clip->Play();
    clip->Play();
    EXPECT_EQ(factory_.heard.pauses, (std::vector<bool>{true, false}));
    // An update of zero length is enough: once playing, the sound already waiting at the clock's
    // place is due.
    manager_.Update(0.0f);
    EXPECT_GT(factory_.heard.samples[0].size(), before);

    // A restart is a jump as well, hence the second flush.
    clip->Restart();
    EXPECT_EQ(factory_.heard.flushes, 2);
}

TEST_F(ClipAudioTest, TheHookIsDestroyedOnceWithItsClip)
{
    Clip* clip = Open(ToneClip(441.0, 44100, 1));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(factory_.created, 1);
    PlayThrough(clip, 4, 0.05);
    manager_.DestroyClip(clip);
    EXPECT_EQ(factory_.heard.destroyed, 1);
    EXPECT_EQ(factory_.heard.deleted, 1);

    // Clips still open when the manager goes are destroyed with it.
    RecordingAudioFactory other;
    {
        // The other factory is declared outside this block so that it outlives the manager and its
        // record can still be read afterwards.
        theoraplay::VideoManager manager(1);
        manager.SetAudioInterfaceFactory(&other);
        ASSERT_NE(manager.CreateClipFromMemory("a.ogv", Encode(ToneClip(441.0, 44100, 1)),
                                               theoraplay::OutputMode::kXrgb32),
                  nullptr);
    }
    EXPECT_EQ(other.heard.destroyed, 1);
    EXPECT_EQ(other.heard.deleted, 1);
}

TEST_F(ClipAudioTest, WithoutAHookTheClipPlaysSilently)
{
    factory_.refuse = true;
    Clip* clip = Open(ToneClip(441.0, 44100, 2));
    ASSERT_NE(clip, nullptr);
    // The factory was asked once even though it refused, so the counter stands for requests and
    // not for hooks handed out.
    EXPECT_EQ(factory_.created, 1);
    const std::vector<int64_t> shown = PlayThrough(clip, 20, 0.1);
    EXPECT_EQ(shown.size(), 19u); // frames 1 to 19: the first update passes frame 0
    EXPECT_EQ(shown.back(), 19);
    EXPECT_TRUE(WaitUntilDone(clip));

    // A clip without sound asks for no hook.
    clipgen::ClipSpec silent;
    ASSERT_NE(Open(silent), nullptr);
    // Still 1 from the clip before, so opening the silent one did not ask the factory at all.
    EXPECT_EQ(factory_.created, 1);
}

} // namespace
