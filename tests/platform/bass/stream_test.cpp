/*
 * Plays sound files, pushed floats and tracker music as streams on the capture device, and checks
 * how broken data is refused or stopped. Stream writes the bytes into a temporary directory and
 * opens them by path; the cases then render with Listen and measure the mix. Data can fail at two
 * points: when it is opened, with a zero handle and a Format error, or later while it is decoded.
 * In the second case the channel stops for good and a report waits until TakeReports hands it over
 * once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/platform/bass/capture_fixture.h"
#include "tests/support/ogg_damage.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_dir.h"

namespace {

using testkit::Peak;
using testkit::Tone;
using testkit::ZeroCrossings;

class StreamTest : public CaptureTest {
protected:
    // Only the write is checked here. A refused file comes back as 0, which the cases on broken
    // data expect.
    bass::Handle Stream(const std::string& name, const std::string& bytes, bool loop = false)
    {
        EXPECT_TRUE(dir_.WriteFile(name, bytes));
        return bass::StreamCreateFile(dir_.Join(name), loop);
    }

    // Destroyed with the fixture object, after TearDown has freed the device, so it outlasts any
    // stream a case leaves open.
    testkit::TempDir dir_;
};

Tone ShortTone(double seconds)
{
    Tone tone;
    tone.seconds = seconds;
    return tone;
}

TEST_F(StreamTest, WavOfEveryFormPlaysAtItsPitch)
{
    // A 441 Hz tone has 220 zero crossings in 0.25 s whatever the file's rate.
    struct Case {
        uint32_t rate, channels, bits;
    };
    // Apart from the first, these rates differ from the device's 44100 Hz, below and above it, so
    // the mixer has to convert them.
    for (const Case& c : {Case{44100, 1, 16}, Case{22050, 2, 16}, Case{11025, 1, 8}, Case{48000, 2, 8}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels, " << c.bits << " bits");
        Tone tone;
        tone.rate = c.rate;
        tone.channels = c.channels;
        tone.bits = c.bits;
        const bass::Handle stream = Stream("tone.wav", testkit::SineWav(tone));
        ASSERT_NE(stream, 0u);
        const bass::ChannelInfo info = *bass::ChannelGetInfo(stream);
        EXPECT_EQ(info.kind, bass::ChannelKind::FileStream);
        // This is the file's own rate, not the rate it is mixed at.
        EXPECT_EQ(info.frequency, c.rate);
        // The default tone lasts one second: 48000 x 2 x 8 / 8 gives 96000 bytes.
        EXPECT_EQ(bass::ChannelGetLength(stream), uint64_t{c.rate} * c.channels * c.bits / 8);

        ASSERT_TRUE(bass::ChannelPlay(stream, false));
        const std::vector<float> heard = Listen(0.25);
        EXPECT_NEAR(static_cast<double>(ZeroCrossings(heard, 0)), 220.0, 2.0);
        EXPECT_NEAR(Peak(heard, 1), 0.5f, 0.02f);
        EXPECT_TRUE(bass::StreamFree(stream));
    }
}

TEST_F(StreamTest, OggPlaysToItsEndOrLoops)
{
    const std::string ogg = testkit::SineOgg(ShortTone(0.2));
    ASSERT_FALSE(ogg.empty());
    const bass::Handle once = Stream("once.ogg", ogg);
    // Opened as a second stream with a position of its own, so playing the first to its end leaves
    // this one at its start.
    const bass::Handle looped = Stream("looped.ogg", ogg, true);
    ASSERT_NE(once, 0u);
    ASSERT_NE(looped, 0u);
    // Counted in decoded 16-bit frames and not in bytes of the file: 8820 frames are 17640 bytes.
    EXPECT_EQ(bass::ChannelGetLength(once), Frames(0.2) * 2);
    ASSERT_TRUE(bass::ChannelPlay(once, false));

    std::vector<float> heard = Listen(0.3);
    // The two windows stay 0.01 s clear of the end at 0.2 s.
    EXPECT_NEAR(Peak(heard, 0, 0, Frames(0.19)), 0.5f, 0.05f);
    EXPECT_EQ(Peak(heard, 0, Frames(0.21)), 0.0f);
    EXPECT_EQ(bass::ChannelIsActive(once), bass::ChannelState::Stopped);
    EXPECT_EQ(bass::ChannelGetPosition(once), bass::ChannelGetLength(once));

    ASSERT_TRUE(bass::ChannelPlay(looped, false));
    heard = Listen(0.5);
    // The third pass runs from 0.4 s to 0.6 s, so the window opens just inside it.
    EXPECT_NEAR(Peak(heard, 0, Frames(0.42)), 0.5f, 0.05f); // the third pass
    EXPECT_EQ(bass::ChannelIsActive(looped), bass::ChannelState::Playing);
    // Two whole passes take 0.4 of the 0.5 s heard, which leaves 0.1 s into the loop.
    EXPECT_NEAR(*bass::ChannelBytesToSeconds(looped, *bass::ChannelGetPosition(looped)), 0.1, 0.03);
}

TEST_F(StreamTest, SeekingADecoderMovesWhatIsHeard)
{
    const Tone tone = ShortTone(0.4);
    for (const auto& [name, bytes] : {std::pair{"tone.wav", testkit::SineWav(tone)},
                                      std::pair{"tone.ogg", testkit::SineOgg(tone)}}) {
        SCOPED_TRACE(name);
        const bass::Handle stream = Stream(name, bytes);
        ASSERT_NE(stream, 0u);
        const uint64_t target = *bass::ChannelSecondsToBytes(stream, 0.3);
        ASSERT_TRUE(bass::ChannelSetPosition(stream, target));
        // The new position shows at once, before anything has been decoded or mixed.
        EXPECT_EQ(bass::ChannelGetPosition(stream), target);
        ASSERT_TRUE(bass::ChannelPlay(stream, false));
        const std::vector<float> heard = Listen(0.2);
        // 0.1 s of the tone is left after the seek, with the windows again kept clear of its end.
        EXPECT_GT(Peak(heard, 0, 0, Frames(0.09)), 0.4f);
        EXPECT_EQ(Peak(heard, 0, Frames(0.11)), 0.0f);
        // Restarting goes back to the beginning: the whole tone again.
        ASSERT_TRUE(bass::ChannelPlay(stream, true));
        // Sound after 0.3 s proves the restart: a stream that had gone on from the earlier seek
        // would have run out after 0.1 s.
        EXPECT_GT(Peak(Listen(0.38), 0, Frames(0.3)), 0.4f);
        // The length itself is the end: nothing more to hear.
        ASSERT_TRUE(bass::ChannelSetPosition(stream, *bass::ChannelGetLength(stream)));
        EXPECT_EQ(Peak(Listen(0.05), 0), 0.0f);
        // The seek to the end does not have to stop the channel itself; it has stopped once the
        // mixer finds nothing left.
        EXPECT_EQ(bass::ChannelIsActive(stream), bass::ChannelState::Stopped);
        bass::StreamFree(stream);
    }
}

TEST_F(StreamTest, Mp3DecodesWithAnExactLength)
{
    const bass::Handle stream = Stream("silence.mp3", testkit::SilentMp3(20));
    ASSERT_NE(stream, 0u);
    const bass::ChannelInfo info = *bass::ChannelGetInfo(stream);
    EXPECT_EQ(info.frequency, 44100u);
    EXPECT_EQ(info.channels, 1u);
    const double seconds = *bass::ChannelBytesToSeconds(stream, *bass::ChannelGetLength(stream));
    // 20 MPEG frames of 1152 samples make about 0.52 s; one frame more or less is allowed.
    EXPECT_NEAR(seconds, 20 * 1152 / 44100.0, 1152 / 44100.0);

    ASSERT_TRUE(bass::ChannelSetPosition(stream, *bass::ChannelSecondsToBytes(stream, 0.25)));
    // 0.25 s is sample 11025, inside the tenth MPEG frame, which starts at 10368. The position
    // must be exact and not rounded to a frame start.
    EXPECT_EQ(bass::ChannelGetPosition(stream), bass::ChannelSecondsToBytes(stream, 0.25));
    ASSERT_TRUE(bass::ChannelPlay(stream, false));
    EXPECT_EQ(Peak(Listen(0.1), 0), 0.0f);
    // The sound is silent, so only state and position show progress: 0.25 s plus 0.1 s is still
    // short of the end.
    EXPECT_EQ(bass::ChannelIsActive(stream), bass::ChannelState::Playing);
    Listen(seconds);
    EXPECT_EQ(bass::ChannelIsActive(stream), bass::ChannelState::Stopped);
    EXPECT_EQ(bass::ChannelGetPosition(stream), bass::ChannelGetLength(stream));
}

TEST_F(StreamTest, FileNamesAreFoundWhateverTheirCase)
{
    // Both the directory and the file name differ in case from the path asked for below.
    ASSERT_TRUE(dir_.WriteFile("Music/Theme.WAV", testkit::SineWav(ShortTone(0.1))));
    EXPECT_NE(bass::StreamCreateFile(dir_.Join("music/theme.wav"), false), 0u);
    EXPECT_EQ(bass::StreamCreateFile(dir_.Join("music/missing.wav"), false), 0u);
    // A missing file gives FileOpen, which keeps it apart from one that opens but cannot be read
    // as sound.
    EXPECT_EQ(bass::GetLastError(), bass::Error::FileOpen);
}

TEST_F(StreamTest, FreeingTellsKindsApart)
{
    const bass::Handle stream = Stream("tone.wav", testkit::SineWav(ShortTone(0.1)));
    const std::string wav = testkit::SineWav(ShortTone(0.1));
    const bass::Handle channel = bass::SampleGetChannel(Sample(wav));
    // Tracker-music release of things that are not tracker music is harmless.
    EXPECT_FALSE(bass::MusicFree(stream));
    EXPECT_FALSE(bass::MusicFree(channel));
    EXPECT_EQ(bass::GetLastError(), bass::Error::BadHandle);
    EXPECT_FALSE(bass::StreamFree(channel));
    // Succeeds only because the refused MusicFree above left the stream alone.
    EXPECT_TRUE(bass::StreamFree(stream));
    EXPECT_FALSE(bass::StreamFree(stream));
    EXPECT_FALSE(bass::ChannelPlay(stream, false));
    EXPECT_FALSE(bass::ChannelPlay(0, false));
}

TEST_F(StreamTest, PushStreamStallsWithoutDataAndGoesOnWhenFed)
{
    const bass::Handle stream = bass::StreamCreatePush(kRate, 2);
    ASSERT_NE(stream, 0u);
    // Pushed data is float, so a stereo frame takes 8 bytes.
    EXPECT_EQ(bass::ChannelGetInfo(stream)->sampleBytes, 4u);
    ASSERT_TRUE(bass::ChannelPlay(stream, false));
    // Starting without data is allowed. Stalled means started but waiting, unlike Stopped.
    EXPECT_EQ(bass::ChannelIsActive(stream), bass::ChannelState::Stalled);
    EXPECT_EQ(Peak(Listen(0.02), 0), 0.0f);

    // Left and right apart, so the interleaving shows.
    std::vector<float> block(2 * Frames(0.1));
    for (size_t i = 0; i < block.size() / 2; ++i) {
        // The same sine goes to both sides at different strengths, so swapped or mixed sides would
        // show in the peaks.
        const float v = static_cast<float>(std::sin(2 * 3.14159265 * 441 * i / kRate));
        block[2 * i] = 0.6f * v;
        block[2 * i + 1] = 0.3f * v;
    }
    // The count is in frames and not in floats, hence half the size of the block.
    ASSERT_TRUE(bass::StreamPutData(stream, block.data(), static_cast<uint32_t>(block.size() / 2)));
    // The state changes as soon as data arrives, before any of it is mixed.
    EXPECT_EQ(bass::ChannelIsActive(stream), bass::ChannelState::Playing);
    std::vector<float> heard = Listen(0.15);
    EXPECT_NEAR(Peak(heard, 0, 0, Frames(0.1)), 0.6f, 0.01f);
    EXPECT_NEAR(Peak(heard, 1, 0, Frames(0.1)), 0.3f, 0.01f);
    EXPECT_EQ(Peak(heard, 0, Frames(0.1) + 1), 0.0f);
    EXPECT_EQ(bass::ChannelIsActive(stream), bass::ChannelState::Stalled);
    // 4410 frames x 8 bytes are 35280. The length is what has been pushed so far, so a drained
    // stream stands at its end.
    EXPECT_EQ(bass::ChannelGetPosition(stream), Frames(0.1) * 8);
    EXPECT_EQ(bass::ChannelGetLength(stream), Frames(0.1) * 8);

    ASSERT_TRUE(bass::StreamPutData(stream, block.data(), static_cast<uint32_t>(block.size() / 2)));
    // No new ChannelPlay is needed after a stall. Only half the block is heard here, which leaves
    // the rest queued for the restart below.
    heard = Listen(0.05);
    EXPECT_NEAR(Peak(heard, 0), 0.6f, 0.01f);

    // A restart drops what was still queued.
    ASSERT_TRUE(bass::ChannelPlay(stream, true));
    // Back to zero: both the played and the queued data are gone from the count.
    EXPECT_EQ(bass::ChannelGetLength(stream), 0u);
    EXPECT_EQ(Peak(Listen(0.05), 0), 0.0f);
}

TEST_F(StreamTest, PushStreamRefusesBadArgumentsAndEndlessQueues)
{
    // Push streams of one and two channels are used above and below; three are refused.
    EXPECT_EQ(bass::StreamCreatePush(kRate, 3), 0u);
    EXPECT_EQ(bass::GetLastError(), bass::Error::Parameter);
    EXPECT_EQ(bass::StreamCreatePush(0, 1), 0u);

    // Nobody plays it, so the queue only grows: a minute is the limit.
    const bass::Handle stream = bass::StreamCreatePush(1000, 1);
    const std::vector<float> second(1000, 0.1f);
    // 60 x 1000 frames at 1000 Hz fill the minute exactly and are all accepted, so a single frame
    // more is what fails.
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(bass::StreamPutData(stream, second.data(), 1000));
    EXPECT_FALSE(bass::StreamPutData(stream, second.data(), 1));
    EXPECT_EQ(bass::GetLastError(), bass::Error::Memory);
    // Only push streams take data; a sample's channel is refused.
    EXPECT_FALSE(bass::StreamPutData(bass::SampleGetChannel(Sample(testkit::SineWav(ShortTone(0.1)))),
                                     second.data(), 1));
}

TEST_F(StreamTest, TrackerMusicPlaysEndsAndLoops)
{
    const std::string module = testkit::TinyModule();
    const bass::Handle once = bass::MusicLoad(module.data(), module.size(), false);
    ASSERT_NE(once, 0u) << static_cast<int>(bass::GetLastError());
    EXPECT_EQ(bass::ChannelGetInfo(once)->kind, bass::ChannelKind::Music);
    const double seconds = *bass::ChannelBytesToSeconds(once, *bass::ChannelGetLength(once));
    // A tick lasts 2.5 / 125 = 0.02 s, so 48 ticks take 0.96 s.
    EXPECT_NEAR(seconds, 0.96, 0.05); // 8 rows of 6 ticks at 125 beats a minute

    ASSERT_TRUE(bass::ChannelPlay(once, true));
    std::vector<float> heard = Listen(0.5);
    EXPECT_GT(Peak(heard, 0), 0.05f);
    // Tells a real tone from a click or a constant offset, which could also pass the peak check.
    EXPECT_GT(ZeroCrossings(heard, 0), 20u);
    // Brings the total to 1.1 s, past the end at 0.96 s.
    Listen(0.6);
    EXPECT_EQ(bass::ChannelIsActive(once), bass::ChannelState::Stopped);
    EXPECT_TRUE(bass::MusicFree(once));

    const bass::Handle looped = bass::MusicLoad(module.data(), module.size(), true);
    ASSERT_TRUE(bass::ChannelPlay(looped, true));
    heard = Listen(2.5);
    // Two passes end at 1.92 s, so sound after 2.0 s comes from the third.
    EXPECT_GT(Peak(heard, 0, Frames(2.0)), 0.05f);
    EXPECT_EQ(bass::ChannelIsActive(looped), bass::ChannelState::Playing);
    // The position starts over with each pass instead of growing with the time played.
    EXPECT_LT(*bass::ChannelGetPosition(looped), *bass::ChannelGetLength(looped));
}

TEST_F(StreamTest, BrokenFilesFailCleanly)
{
    const std::string wav = testkit::SineWav(ShortTone(0.2));
    const std::string ogg = testkit::SineOgg(ShortTone(0.2));
    std::string wav24 = wav;
    wav24[34] = 24; // bits per sample
    // The first 36 bytes hold the RIFF header and the format chunk, so the file ends where the
    // data chunk would begin.
    std::string noData = wav.substr(0, 36);
    // Rates no channel plays at: mixing the fast one would decode
    // thousands of frames for every frame heard.
    std::string wavFast = wav, wavSlow = wav;
    // Bytes 24 to 27 hold the sample rate, low byte first. The length of 4 must be given, because
    // the text starts with a zero byte and would otherwise come out empty.
    wavFast.replace(24, 4, std::string("\x00\x00\x00\x40", 4));
    wavSlow.replace(24, 4, std::string("\x32\x00\x00\x00", 4));
    std::string oggBody = ogg;
    // The first 200 bytes stay, so the file still starts as Ogg and fails further in.
    for (size_t i = 200; i < oggBody.size(); ++i) oggBody[i] = static_cast<char>(i * 37);
    const std::string garbage(4000, '\x5a');
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"garbage", garbage},
        {"wav cut in its header", wav.substr(0, 30)},
        {"wav of 24 bits", wav24},
        {"wav without data", noData},
        {"wav at a gigahertz", wavFast},
        {"wav at 50 Hz", wavSlow},
        {"ogg header only", ogg.substr(0, 60)},
        {"ogg with a scrambled body", oggBody},
        {"ogg tag and garbage", "OggS" + garbage},
        {"id3 tag and garbage", "ID3" + garbage},
        {"mpeg frame header and garbage", "\xFF\xFB\x90\xC0" + std::string(8, '\xFF') + garbage},
    };
    // Each file goes to all three loaders, and the error is read right after each call because the
    // next one may replace it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Sample(c.bytes), 0u);
        EXPECT_EQ(bass::GetLastError(), bass::Error::Format);
        // Format and not FileOpen: the file is there and opens, only its content is refused.
        EXPECT_EQ(Stream("broken.snd", c.bytes), 0u);
        EXPECT_EQ(bass::GetLastError(), bass::Error::Format);
        EXPECT_EQ(bass::MusicLoad(c.bytes.data(), c.bytes.size(), false), 0u);
        EXPECT_EQ(bass::GetLastError(), bass::Error::Format);
    }
    // A file cut short plays what it has.
    const bass::Handle cut = Sample(wav.substr(0, 44 + 2000));
    ASSERT_NE(cut, 0u);
    // The length follows the bytes that are there, 2000, and not the 17640 the header promises for
    // 0.2 s.
    EXPECT_EQ(bass::SampleGetInfo(cut)->length, 2000u);
}

TEST_F(StreamTest, DamagedOggStopsForGoodWhateverAsksItToGoOn)
{
    // libvorbis takes many a damaged setup header and only fails on the
    // audio; asked to go on after that, by a loop, a restart or a seek, it
    // divides by zero.
    const std::string path = dir_.Join("damaged.ogg");
    // Counts the files whose damage came up during playback, for the check at the end.
    size_t stopped = 0;
    for (const std::string& bytes : testkit::DamagedSetupOggs(testkit::SineOgg(ShortTone(0.1)), 64)) {
        const bass::Handle stream = Stream("damaged.ogg", bytes, true);
        if (stream == 0) continue; // refused at once: nothing plays
        // Results are not checked in this sequence, because each file may fail at a different step
        // or at none.
        bass::ChannelPlay(stream, false);
        Listen(0.35); // three passes of the loop
        bass::ChannelPlay(stream, true);
        Listen(0.05);
        // Byte 2000 is frame 1000 of 4410, so the seek lands in the middle of the sound.
        bass::ChannelSetPosition(stream, 2000);
        bass::ChannelPlay(stream, false);
        Listen(0.05);

        // Taken only after the loop, the restart and the seek, so a second report from any of them
        // would show in the count.
        const std::vector<std::string> reports = bass::TakeReports();
        // Without a report the damage did no harm to decoding, and a looping stream must then
        // still be playing.
        if (reports.empty()) {
            EXPECT_EQ(bass::ChannelIsActive(stream), bass::ChannelState::Playing);
        } else {
            SCOPED_TRACE(reports[0]);
            ++stopped;
            ASSERT_EQ(reports.size(), 1u);
            // The report names the file by the path it was opened with.
            EXPECT_EQ(reports[0], path + ": the sound data is damaged; its stream has stopped");
            EXPECT_EQ(bass::ChannelIsActive(stream), bass::ChannelState::Stopped);
            // Even a restart, which would otherwise begin with fresh data, is refused once the
            // damage is known, and so are resuming and seeking.
            EXPECT_FALSE(bass::ChannelPlay(stream, true));
            EXPECT_EQ(bass::GetLastError(), bass::Error::Format);
            EXPECT_FALSE(bass::ChannelPlay(stream, false));
            EXPECT_FALSE(bass::ChannelSetPosition(stream, 0));
            EXPECT_EQ(bass::GetLastError(), bass::Error::Format);
            EXPECT_EQ(Peak(Listen(0.05), 0), 0.0f);
        }
        EXPECT_TRUE(bass::StreamFree(stream));
        // The report was handed over above, and freeing the stream must not produce it again.
        EXPECT_TRUE(bass::TakeReports().empty()); // told once
    }
    // Guards the test itself: if every file were refused or played through, the checks on stopped
    // streams would never have run.
    EXPECT_GT(stopped, 0u);
}

TEST_F(StreamTest, AStreamFreedBeforeItsDamageWasTakenIsStillReported)
{
    for (const std::string& bytes : testkit::DamagedSetupOggs(testkit::SineOgg(ShortTone(0.1)), 64)) {
        const bass::Handle stream = Stream("damaged.ogg", bytes, true);
        if (stream == 0) continue;
        bass::ChannelPlay(stream, false);
        // Goes halfway into the second pass, so damage that only shows when the loop starts over
        // is met too.
        Listen(0.15);
        // A looping stream stops only on damage.
        const bool damaged = bass::ChannelIsActive(stream) == bass::ChannelState::Stopped;
        // Freed before anyone asks for reports, so the report has to live on without its stream.
        ASSERT_TRUE(bass::StreamFree(stream));
        EXPECT_EQ(bass::TakeReports().size(), damaged ? 1u : 0u);
        // One damaged stream is enough; the files before it have shown that freeing an intact one
        // reports nothing.
        if (damaged) return;
    }
    FAIL() << "no damaged file stopped";
}

TEST_F(StreamTest, AnMp3DamagedAfterGoodFramesStopsAtTheDamage)
{
    // Frames decoded before the damage were still buffered when it was
    // reported, and the looping channel played on through them.
    std::ifstream file(std::string(QUILLFEN_TEST_DATA) + "/fuzz/mp3_stream/damaged_after_good_frames.mp3",
                       std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that could not be opened reads as empty, and stopping here tells that apart from a
    // refused stream.
    ASSERT_FALSE(bytes.empty());
    const bass::Handle stream = Stream("damaged.mp3", bytes, true);
    // The good frames at the start let the file open, so the damage can only come up during
    // playback.
    ASSERT_NE(stream, 0u);
    const uint64_t length = bass::ChannelGetLength(stream).value_or(0);
    // From here on results go unchecked, as the damage may turn up at any step; what counts is the
    // state afterwards.
    bass::ChannelPlay(stream, false);
    Listen(0.06);
    bass::ChannelPlay(stream, true);
    Listen(0.02);
    bass::ChannelSetPosition(stream, length / 2);
    bass::ChannelPlay(stream, false);
    Listen(0.02);
    // Seeks to the end while looping, so a stream still running would have to go round to its
    // beginning.
    bass::ChannelSetPosition(stream, length);
    Listen(0.02);
    // Play, restart and both seeks together must leave exactly one report.
    ASSERT_EQ(bass::TakeReports().size(), 1u);
    EXPECT_EQ(bass::ChannelIsActive(stream), bass::ChannelState::Stopped);
    // Frames decoded ahead of the damage must not be heard once the channel has stopped.
    EXPECT_EQ(Peak(Listen(0.02), 0), 0.0f);
    EXPECT_TRUE(bass::StreamFree(stream));
}

} // namespace
