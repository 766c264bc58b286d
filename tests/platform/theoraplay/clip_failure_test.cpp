/*
 * Feeds foreign, cut and damaged bytes to the manager, and checks that it either refuses them with
 * a logged reason or plays what is left to an end. Where single pages are the target, Pages finds
 * them and the test alters them in place. The checksum then decides how far the damage gets: left
 * stale, the page is lost; computed anew, the page is accepted and its contents reach the code
 * behind. The last test destroys clips while workers may be busy with them.
 */
#include <chrono>
#include <limits>
#include <string>

#include <ogg/ogg.h>

#include "tests/platform/theoraplay/clip_fixture.h"
#include "tests/support/sound_fixtures.h"

namespace {

using theoraplay::Clip;
using theoraplay::Frame;
using theoraplay::OutputMode;

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// The Ogg pages of a well-formed file, in place.
std::vector<ogg_page> Pages(std::vector<uint8_t>& bytes)
{
    // The pages point into `bytes`, so writing through them changes the file itself. The vector
    // must not be resized or destroyed while they are in use.
    std::vector<ogg_page> pages;
    for (size_t at = 0; at + 27 <= bytes.size();) {
        ogg_page page;
        page.header = bytes.data() + at;
        // An Ogg page header has 27 fixed bytes, the last of which counts the segment lengths that
        // follow; the body is as long as their sum. Two segments of 255 and 40 bytes make a header
        // of 29 and a body of 295.
        page.header_len = 27 + bytes[at + 26];
        page.body = page.header + page.header_len;
        page.body_len = 0;
        for (long i = 27; i < page.header_len; ++i)
            page.body_len += page.header[i];
        pages.push_back(page);
        at += size_t(page.header_len + page.body_len);
    }
    return pages;
}

clipgen::ClipSpec WithTone(uint32_t frames, uint32_t fps, double hz)
{
    clipgen::ClipSpec spec;
    spec.frames = frames;
    spec.fps = fps;
    spec.toneHz = hz;
    return spec;
}

// Taken by value because Pages needs bytes it may write to; the copy lives until the kept pages
// have been copied out.
std::vector<uint8_t> HeaderPagesOnly(std::vector<uint8_t> bytes)
{
    std::vector<uint8_t> kept;
    for (const ogg_page& page : Pages(bytes)) {
        // Header pages carry granule position 0, so the first page with another value marks the
        // start of the data.
        if (ogg_page_granulepos(&page) != 0)
            break;
        kept.insert(kept.end(), page.header, page.header + page.header_len);
        kept.insert(kept.end(), page.body, page.body + page.body_len);
    }
    return kept;
}

TEST_F(ClipTest, WhatIsNotAPlayableClipFailsWithAReason)
{
    clipgen::ClipSpec spec;
    spec.toneHz = 440.0;
    const std::vector<uint8_t> clip = Encode(spec);
    std::vector<uint8_t> damagedSetup = clip;
    // The first 150 bytes stay as they are, so the video stream is still recognised and the
    // complaint is about its headers.
    for (size_t i = 150; i < 400; i += 7)
        damagedSetup[i] ^= 0x5A;
    // A fixed pattern and not random bytes, so that every run sees the same input.
    std::vector<uint8_t> noise(3000);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint8_t>(i * 7919 + (i >> 3));
    testkit::Tone tone;
    tone.seconds = 0.2;

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "no Theora video stream"},
        {"text", Bytes("this is not a video at all"), "no Theora video stream"},
        {"noise", noise, "no Theora video stream"},
        {"sound only", Bytes(testkit::SineOgg(tone)), "no Theora video stream"},
        {"cut in the headers", std::vector<uint8_t>(clip.begin(), clip.begin() + 100),
         "the Theora headers are cut short"},
        {"damaged setup header", damagedSetup, "the Theora headers are damaged"},
        {"headers only", HeaderPagesOnly(clip), "no complete video frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager_.CreateClipFromMemory(c.name, c.bytes, OutputMode::kXrgb32), nullptr);
        // Logged searches all lines so far, and several cases share a reason. The name in front
        // ties the line to this case.
        EXPECT_TRUE(Logged(std::string(c.name) + ": " + c.reason));
    }

    EXPECT_EQ(manager_.CreateClip("/nonexistent/intro.ogv", OutputMode::kXrgb32), nullptr);
    EXPECT_TRUE(Logged("/nonexistent/intro.ogv: the file does not open"));
    // The bytes are a good clip here, so only the output mode can be the cause of the refusal.
    EXPECT_EQ(manager_.CreateClipFromMemory("mode", clip, static_cast<OutputMode>(1)), nullptr);
    EXPECT_TRUE(Logged("mode: unsupported output mode 1"));
}

TEST_F(ClipTest, ATruncatedClipPlaysToItsLastWholeFrame)
{
    const clipgen::ClipSpec spec = WithTone(40, 20, 300.0);
    const std::vector<uint8_t> whole = Encode(spec);
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + whole.size() * 6 / 10);
    Clip* clip = manager_.CreateClipFromMemory("cut.ogv", cut, OutputMode::kXrgb32);
    ASSERT_NE(clip, nullptr);
    // The bounds are loose because 60% of the bytes need not be 60% of the playing time.
    EXPECT_GT(clip->Duration(), 0.5f);
    EXPECT_LT(clip->Duration(), 2.0f);
    // 60 steps of 0.05 s make 3 s, longer than even the whole clip, so the clock is sure to reach
    // the end.
    const std::vector<int64_t> shown = PlayThrough(clip, 60, 0.05);
    ASSERT_FALSE(shown.empty());
    // The duration must count only the frames that survived: 1.2 s would be 24 frames, the last of
    // them number 23.
    EXPECT_EQ(shown.back(), std::llround(clip->Duration() * 20) - 1);
    EXPECT_TRUE(WaitUntilDone(clip));
}

TEST_F(ClipTest, DamagedFrameDataStillEnds)
{
    const clipgen::ClipSpec spec = WithTone(30, 30, 500.0);
    RecordingAudioFactory factory;
    manager_.SetAudioInterfaceFactory(&factory);
    std::vector<uint8_t> bytes = Encode(spec);
    // Garbage in the data pages, with their checksums made to match, so
    // that the decoders themselves meet it.
    std::vector<ogg_page> pages = Pages(bytes);
    ASSERT_GT(pages.size(), 20u);
    // The first third is left alone so that the headers stay whole and the clip opens. With more
    // than 20 pages, at least seven are spared.
    for (size_t p = pages.size() / 3; p < pages.size(); ++p) {
        for (long i = 0; i < pages[p].body_len; i += 5)
            pages[p].body[i] = static_cast<unsigned char>(pages[p].body[i] * 31 + 17 + p);
        ogg_page_checksum_set(&pages[p]);
    }
    Clip* clip = manager_.CreateClipFromMemory("damaged.ogv", bytes, OutputMode::kXrgb32);
    ASSERT_NE(clip, nullptr);
    // Which frames appear is left open, since that depends on what the decoders make of the
    // garbage. Only reaching the end is required.
    EXPECT_TRUE(PlayUntilDone(clip, 1.0 / 30));
    manager_.SetAudioInterfaceFactory(nullptr);
    // The audio hook writes into `factory`, which goes out of scope before the fixture's manager
    // does, so the clip has to go first.
    manager_.DestroyClip(clip);
}

TEST_F(ClipTest, DamagedSoundHeadersLeaveThePicturePlaying)
{
    const clipgen::ClipSpec spec = WithTone(20, 20, 500.0);
    std::vector<uint8_t> bytes = Encode(spec);
    // The sound's codebook page fails its checksum and is lost, so its
    // headers never complete.
    bool damaged = false;
    for (ogg_page& page : Pages(bytes)) {
        // Picks pages of stream 2, the sound, that are not its first page but still have granule
        // 0: the remaining header pages.
        if (!ogg_page_bos(&page) && ogg_page_granulepos(&page) == 0 && ogg_page_serialno(&page) == 2) {
            // The checksum is deliberately not computed anew; one changed byte is enough to make
            // it fail.
            page.body[page.body_len / 2] ^= 0xFF;
            damaged = true;
        }
    }
    ASSERT_TRUE(damaged);
    RecordingAudioFactory factory;
    manager_.SetAudioInterfaceFactory(&factory);
    Clip* clip = manager_.CreateClipFromMemory("mute.ogv", bytes, OutputMode::kXrgb32);
    manager_.SetAudioInterfaceFactory(nullptr);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(factory.created, 0);
    EXPECT_FLOAT_EQ(clip->Duration(), 1.0f);
    const std::vector<int64_t> shown = PlayThrough(clip, 19, 0.05);
    // The list begins at 1 because PlayThrough moves the clock by 0.05 s before it first looks.
    EXPECT_EQ(shown, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(ClipTest, AnAudioGranuleAtTheEndOfTheRangeIsDamageNotAPosition)
{
    const clipgen::ClipSpec spec = WithTone(10, 10, 441.0);
    std::vector<uint8_t> bytes = Encode(spec);
    // The second sound page claims the last positions a granule can hold:
    // it is placed by the page after it instead, and no sound is lost.
    int soundPage = 0;
    for (ogg_page& page : Pages(bytes)) {
        // The count is last in the condition, so it rises only for sound pages with data. It goes
        // on after the second one and ends as their total.
        if (ogg_page_serialno(&page) == 2 && ogg_page_granulepos(&page) > 0 && ++soundPage == 2) {
            // Adding more than 5 samples to this position would overflow a signed 64-bit integer.
            const int64_t granule = std::numeric_limits<int64_t>::max() - 5;
            // The granule position takes up header bytes 6 to 13, lowest byte first.
            for (int i = 0; i < 8; ++i)
                page.header[6 + i] = static_cast<unsigned char>(uint64_t(granule) >> (8 * i));
            ogg_page_checksum_set(&page);
        }
    }
    // At least one more sound page must follow the altered one, or nothing could place it.
    ASSERT_GT(soundPage, 2);
    RecordingAudioFactory factory;
    manager_.SetAudioInterfaceFactory(&factory);
    Clip* clip = manager_.CreateClipFromMemory("granule.ogv", bytes, OutputMode::kXrgb32);
    manager_.SetAudioInterfaceFactory(nullptr);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(PlayThrough(clip, 10, 0.1).back(), 9);
    EXPECT_TRUE(WaitUntilDone(clip));
    manager_.Update(0.0f);
    ASSERT_EQ(factory.heard.samples.size(), 1u);
    // Ten frames at 10 fps last 1 s, which is 44100 samples at the sound's rate; the 2% allows 882
    // either way.
    EXPECT_NEAR(double(factory.heard.samples[0].size()), 44100.0, 44100.0 * 0.02);
    manager_.DestroyClip(clip);
}

TEST_F(ClipTest, DestructionWhileDecodingIsPrompt)
{
    clipgen::ClipSpec spec;
    spec.width = 320;
    spec.height = 240;
    spec.frames = 90;
    spec.fps = 30;
    spec.keyframeInterval = 30;
    spec.toneHz = 400.0;
    const std::vector<uint8_t> bytes = Encode(spec);
    // Declared outside the loop so that it outlives each round's manager and the audio hooks made
    // for its clips.
    RecordingAudioFactory factory;

    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 5; ++round) {
        theoraplay::VideoManager manager(2);
        manager.SetLogFunction([](const std::string&) {});
        manager.SetAudioInterfaceFactory(&factory);
        std::vector<Clip*> clips;
        for (int i = 0; i < 4; ++i)
            clips.push_back(manager.CreateClipFromMemory("busy.ogv", bytes, OutputMode::kXrgb32, 32));
        for (Clip* clip : clips) {
            ASSERT_NE(clip, nullptr);
            // The target moves from 2.5 s down to 0.5 s over the rounds. At 2.5 s, frame 75,
            // decoding has to start from key frame 60, which gives the workers something to be
            // interrupted in.
            clip->Seek(2.5f - 0.5f * round);
        }
        manager.Update(0.1f);
        // Two go at once, mid-decode; the others go with the manager.
        manager.DestroyClip(clips[0]);
        manager.DestroyClip(clips[3]);
        manager.DestroyClip(clips[3]); // no longer known: ignored
        manager.DestroyClip(nullptr);
    }
    // Destruction waits for a worker to let go; a cancelled read lets go
    // at once, so this is a deadline for a hang, not a measurement.
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
    EXPECT_EQ(factory.created, 20);
}

} // namespace
