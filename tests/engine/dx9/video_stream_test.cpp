// Video streams on the offscreen device, read back from the stream's
// texture (and once from the screen). Covers the folder registry, timing,
// looping, seeking, pausing, packed alpha, the smaller texture forms, broken
// files, a device recreation and the decode workers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/dx9/dx9_theora.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/texture.h"
#include "tests/engine/dx9/dx9_rig.h"
#include "tests/engine/dx9/video_stream_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tools/clipgen/clip_encoder.h"

namespace {

using dx9test::Colours;
using dx9test::Encode;
using dx9test::VideoStreamTest;

TEST_F(VideoStreamTest, RegistryPrefersLaterFoldersAndChecksPathsOnce)
{
    // The fixture writes intro.ogv to video, ce_video and distro, and the copy in distro wins.
    StreamInfo* intro = TheoraStream::FindStream("intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->path, "distro/intro.ogv");
    // Names are matched without regard to case and give the same StreamInfo, not a second entry.
    EXPECT_EQ(TheoraStream::FindStream("INTRO"), intro);
    ASSERT_NE(TheoraStream::FindStream("extra"), nullptr);
    EXPECT_EQ(TheoraStream::FindStream("extra")->path, "ce_video/extra.ogv");
    EXPECT_EQ(TheoraStream::FindStream("alpha")->path, "video/alpha.oga");

    // A short name never found is not looked for on disk.
    EXPECT_EQ(TheoraStream::FindStream("nowhere"), nullptr);
    EXPECT_EQ(TheoraStream::FindStream(""), nullptr);
    // A path resolves to the registered short name.
    EXPECT_EQ(TheoraStream::FindStream("elsewhere/intro.ogv"), intro);

    // A path missing on disk is remembered as missing.
    EXPECT_EQ(TheoraStream::FindStream("loose/later.ogv"), nullptr);
    // Creating the file after the failed lookup changes nothing, because the miss itself is
    // stored.
    ASSERT_TRUE(dir_->WriteFile("loose/later.ogv", "x"));
    EXPECT_EQ(TheoraStream::FindStream("loose/later.ogv"), nullptr);
    ASSERT_TRUE(dir_->WriteFile("loose/present.ogv", "x"));
    // This file existed before its first lookup, so it is found. Its content is no video, which
    // shows that a lookup does not check whether the file can be decoded.
    StreamInfo* present = TheoraStream::FindStream("loose/present.ogv");
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->name, "present");
}

TEST_F(VideoStreamTest, PathsOutsideTheProgramFolderAreRefused)
{
    testkit::TempDir outside;
    ASSERT_TRUE(outside.WriteFile("away.ogv", Encode(Colours(2))));
    // Climbs one level and enters the other temporary folder by its last path component: a folder
    // /a/b becomes ../b.
    const std::string sibling = "../" + outside.Path().substr(outside.Path().find_last_of('/') + 1);
    // The three forms are an absolute path, a direct climb, and a climb that first enters a
    // folder: loose/../../b reduces to ../b.
    for (const std::string& name :
         {outside.Join("away.ogv"), sibling + "/away.ogv", "loose/../" + sibling + "/away.ogv"}) {
        SCOPED_TRACE(name);
        testkit::LogCapture log;
        EXPECT_EQ(TheoraStream::FindStream(name), nullptr);
        EXPECT_TRUE(log.Contains("Refusing a path outside the program folder: " + name, util::MSG_ERROR));
        // Loading by the same name has to fail too, leaving the stream without a clip.
        EXPECT_EQ(Open(name)->clip, nullptr);
    }
    // Climbing that stays inside is a path like any other.
    ASSERT_TRUE(dir_->WriteFile("loose/inside.ogv", Encode(Colours(2))));
    StreamInfo* inside = TheoraStream::FindStream("loose/../loose/inside.ogv");
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->name, "inside");
}

TEST_F(VideoStreamTest, ShowsTheFrameDueAtEachTime)
{
    testkit::LogCapture log;
    DX9Theora* stream = Open("colours");
    ASSERT_NE(stream->clip, nullptr);
    EXPECT_EQ(stream->GetName(), "video/colours.ogv");
    EXPECT_EQ(stream->width, 64u);
    EXPECT_EQ(stream->height, 48u);
    EXPECT_EQ(stream->frameRate, 10u);
    // 20 frames at 10 per second.
    EXPECT_NEAR(stream->duration, 2.0f, 0.01f);
    EXPECT_EQ(stream->textureWidth, 64u);
    // The 48 rows sit in a texture 64 high, so the picture ends at 48 / 64 = 0.75 of it.
    EXPECT_EQ(stream->textureHeight, 64u);
    EXPECT_FLOAT_EQ(stream->uExtent, 1.0f);
    EXPECT_FLOAT_EQ(stream->vExtent, 0.75f);
    EXPECT_TRUE(log.Contains("Theora video manager [", util::MSG_INIT));
    EXPECT_TRUE(log.Contains("Creating texture for theora surface 64x64, video/colours.ogv"));

    EXPECT_TRUE(Shows(stream, 0));
    for (int32_t index : {5, 12, 19}) {
        // Moves the clock by the difference to the target time. The extra 0.01 s keeps it off the
        // frame boundary: for index 12 it stands at 1.21 s, and 12.1 rounds down to 12. Shows then
        // waits for the decoder without moving the clock.
        TheoraStream::UpdateManager(float(index) / 10.0f - stream->position + 0.01f);
        EXPECT_TRUE(Shows(stream, index)) << index << " shows " << ShownIndex(stream);
    }

    math::Vec2 size;
    stream->GetSize(size);
    // Here 64 / 64 and 48 / 64. The packed alpha test gets 0.5 for a 32 pixel picture that fills
    // its texture, so the size does not follow the texture extent.
    EXPECT_FLOAT_EQ(size.x, 1.0f);
    EXPECT_FLOAT_EQ(size.y, 0.75f);
}

TEST_F(VideoStreamTest, DrawsTheFrameOnScreen)
{
    DX9Theora* stream = Open("colours");
    // 0.31 s at 10 frames per second makes frame 3 due.
    TheoraStream::UpdateManager(0.31f);
    ASSERT_TRUE(Shows(stream, 3));

    ASSERT_TRUE(rig_.Begin(0xFF000000u));
    ScreenVertex v[6];
    // The texture coordinates stop at the stream's extents; going to 1 would draw the unused
    // bottom quarter of the texture as well.
    Graphics::BuildQuad(math::Vec2(0, 0), math::Vec2(1, 1), math::Vec2(0, 0),
                        math::Vec2(stream->uExtent, stream->vExtent), 0xFFFFFFFFu, v);
    rig_.G().SetTexture(0, stream);
    rig_.G().DrawArray(v, 6, kPrimTriangleList);
    rig_.End();
    const testkit::Picture picture = rig_.Read();
    // The black band over the top quarter, the frame's colour below it.
    EXPECT_TRUE(dx9test::NearRgb(picture.At(32, 4), 0xFF000000u, 12));
    // Screen row 48 of 64 falls on picture row 36 of 48, well below the band.
    EXPECT_EQ(clipgen::FrameIndexOfColour(picture.At(32, 48) & 0xFFFFFFu, 20), 3);
}

TEST_F(VideoStreamTest, LoopingFiresTheEndOncePerPass)
{
    DX9Theora* stream = Open("second");
    int ends = 0;
    // The address of `ends` comes back to the callback as `counter`, since a lambda passed as a
    // plain function cannot capture it.
    stream->finished.Subscribe(
        &ends, [](TheoraStream*, void* counter, void*) { ++*static_cast<int*>(counter); }, nullptr);
    ASSERT_TRUE(Shows(stream, 0));

    ASSERT_TRUE(PlayUntil(stream, [&] { return ends == 1; }));
    // Restarted at once: the first frame comes again and the clip is not done.
    EXPECT_LT(stream->position, 0.06f);
    EXPECT_TRUE(Shows(stream, 0));
    EXPECT_FALSE(stream->IsDone());
    ASSERT_TRUE(PlayUntil(stream, [&] { return ends == 2; }));
    EXPECT_EQ(ends, 2);

    // Without looping the end fires once and stays.
    stream->SetLooping(false);
    // The third pass is already running and plays out, which brings the count to 3. The half
    // second after it would show a repeated firing.
    EXPECT_TRUE(PlayUntil(stream, [&] { return stream->IsDone(); }));
    Play(stream, 0.5f);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(stream->IsDone());
}

TEST_F(VideoStreamTest, SeeksWithinTheClip)
{
    DX9Theora* stream = Open("colours");
    ASSERT_TRUE(Shows(stream, 0));
    // 1.05 s lies in the middle of frame 10. The next seek goes backwards, and as Shows leaves the
    // clock alone, the new picture comes from the seek.
    EXPECT_TRUE(stream->Seek(1.05f));
    EXPECT_TRUE(Shows(stream, 10));
    EXPECT_TRUE(stream->Seek(0.42f));
    EXPECT_TRUE(Shows(stream, 4));

    // A negative time is clamped to the start.
    EXPECT_TRUE(stream->Seek(-5.0f));
    stream->IsReady();
    EXPECT_FLOAT_EQ(stream->position, 0.0f);

    // A seek past the end of a looping clip ends the pass: the restart comes
    // once the decoder gets there. Without looping the clip stays at its end.
    int ends = 0;
    stream->finished.Subscribe(
        &ends, [](TheoraStream*, void* counter, void*) { ++*static_cast<int*>(counter); }, nullptr);
    // Streams loop unless told otherwise. The restart needs the decoder to reach the end, hence
    // the wait for both the callback and position 0.
    EXPECT_TRUE(stream->Seek(100.0f));
    EXPECT_TRUE(PumpUntil(stream, [&] { return ends == 1 && stream->position == 0.0f; }));
    stream->SetLooping(false);
    // Pausing stops the clock, not the decoder: the stream can still become done while its
    // position stays at the duration.
    stream->SetPaused(true);
    EXPECT_TRUE(stream->Seek(100.0f));
    EXPECT_TRUE(stream->IsPaused());
    EXPECT_NEAR(stream->position, stream->duration, 1e-3f);
    EXPECT_TRUE(PumpUntil(stream, [stream] { return stream->IsDone(); }));
    EXPECT_NEAR(stream->position, stream->duration, 1e-3f);

    // A stream that never loaded anything refuses to seek.
    DX9Theora closed;
    EXPECT_FALSE(closed.Seek(1.0f));
}

TEST_F(VideoStreamTest, PausedStreamHoldsItsFrame)
{
    DX9Theora* stream = Open("colours");
    ASSERT_TRUE(Shows(stream, 0));
    TheoraStream::UpdateManager(0.21f);
    ASSERT_TRUE(Shows(stream, 2));

    stream->SetPaused(true);
    EXPECT_TRUE(stream->IsPaused());
    const float held = stream->position;
    // Without the pause these 0.6 s would carry the stream on to frame 8.
    Play(stream, 0.6f);
    EXPECT_FLOAT_EQ(stream->position, held);
    EXPECT_EQ(ShownIndex(stream), 2);

    stream->SetPaused(false);
    EXPECT_FALSE(stream->IsPaused());
    // The clock goes on from where it was held: 0.21 + 0.5 = 0.71 s, frame 7. Catching up on the
    // paused time would show frame 13.
    TheoraStream::UpdateManager(0.5f);
    EXPECT_TRUE(Shows(stream, 7));
}

TEST_F(VideoStreamTest, PackedAlphaFoldsTheRightHalfIntoAlpha)
{
    DX9Theora* stream = Open("alpha");
    ASSERT_NE(stream->clip, nullptr);
    EXPECT_TRUE(stream->packedAlpha);
    // The clip is 64 wide with colour on the left and alpha on the right, so the picture and its
    // texture are 32 wide.
    EXPECT_EQ(stream->textureWidth, 32u);
    EXPECT_FLOAT_EQ(stream->uExtent, 1.0f);
    ASSERT_TRUE(Shows(stream, 0));
    const uint32_t texel = Texel(stream, 16, 20);
    // The clip was encoded with an alpha level of 128; the tolerance allows for lossy video
    // coding.
    EXPECT_NEAR(double(texel >> 24), 128.0, 6.0);
    math::Vec2 size;
    stream->GetSize(size);
    EXPECT_FLOAT_EQ(size.x, 0.5f);
    EXPECT_FLOAT_EQ(size.y, 0.5f);
}

// `lowMemory` and `sixteenBits` are settings applied to the graphics object; the fields after them
// are what the opened stream must report.
struct TextureCase {
    const char* clip;
    bool lowMemory;
    bool sixteenBits;
    bool half;
    bool narrow;
    uint32_t textureWidth;
};

TEST_F(VideoStreamTest, SmallerTextureFormsShowTheSamePicture)
{
    // Low memory halves 64 to 32. For packed alpha the width is halved twice, 64 to 32 for the
    // picture and then to 16.
    const TextureCase cases[] = {
        {"colours", true, false, true, false, 32},
        {"colours", false, true, false, true, 64},
        // 16-bit colour does not apply to packed alpha; low memory halves it.
        {"alpha", true, true, true, false, 16},
    };
    for (const TextureCase& c : cases) {
        SCOPED_TRACE(c.clip);
        // Set before Open, because the form of the texture is settled when the stream loads.
        rig_.G().lowTextureMemory = c.lowMemory;
        rig_.G().use16BitColour = c.sixteenBits;
        DX9Theora* stream = Open(c.clip);
        EXPECT_EQ(stream->halfResolution, c.half);
        EXPECT_EQ(stream->texture16, c.narrow);
        EXPECT_EQ(stream->textureWidth, c.textureWidth);
        // Frame 2 exists in both clips; the alpha clip has just four frames.
        TheoraStream::UpdateManager(0.21f);
        EXPECT_TRUE(Shows(stream, 2)) << ShownIndex(stream);
        streams_.clear();
    }
    rig_.G().lowTextureMemory = false;
    rig_.G().use16BitColour = false;
}

TEST_F(VideoStreamTest, BrokenFilesGiveAnEmptyStream)
{
    // In order: a file of plain filler, the first 60 bytes of a real clip, an unregistered name,
    // and a path with no file.
    for (const char* name : {"garbage", "headless", "missing", "video/missing.ogv"}) {
        SCOPED_TRACE(name);
        testkit::LogCapture log;
        DX9Theora* stream = Open(name);
        EXPECT_EQ(stream->clip, nullptr);
        // An empty stream reports itself ready and done, so code waiting for either does not hang.
        EXPECT_TRUE(stream->IsReady());
        EXPECT_FALSE(stream->HasFrame());
        EXPECT_TRUE(stream->IsDone());
        EXPECT_TRUE(log.Contains("Unable to", util::MSG_ERROR));
    }
    EXPECT_EQ(rig_.G().LoadImage("video/garbage.ogv"), nullptr);

    // A file cut short plays what it has and ends.
    DX9Theora* cut = Open("cut");
    ASSERT_NE(cut->clip, nullptr);
    // Needed for the wait below: a looping stream would start again at the end of its data.
    cut->SetLooping(false);
    EXPECT_TRUE(Shows(cut, 0));
    EXPECT_TRUE(PlayUntil(cut, [cut] { return cut->IsDone(); }));
    // The end came from the decoder running out of data, before the clock reached the full
    // duration.
    EXPECT_LT(cut->position, cut->duration);
}

TEST_F(VideoStreamTest, StreamsComeBackAtTheirPositionAfterARecreation)
{
    testkit::LogCapture log;
    DX9Theora* first = Open("colours");
    DX9Theora* second = Open("second");
    EXPECT_TRUE(log.Contains("Increased video worker threads to 2 to handle multiple streams"));
    EXPECT_EQ(rig_.G().CountPlayingStreams(), 2u);
    // Moves both streams. `second` lasts 0.6 s and passes its end here, so the exact position is
    // compared for `first` alone.
    TheoraStream::UpdateManager(0.71f);
    ASSERT_TRUE(Shows(first, 7));
    const float position = first->position;
    const uint32_t uses = first->info->uses;

    Dx9Graphics& g = rig_.G();
    // Three failed resets in a row bring the graphics object to ask for a new device. Resources
    // are released before each attempt, including the fourth, which succeeds.
    g.Device()->FailNextResets(3);
    for (int attempt = 0; attempt < 3; ++attempt) {
        g.ReleaseDeviceResources();
        EXPECT_FALSE(g.ResetDevice(64, 64, false));
    }
    ASSERT_TRUE(g.NeedsRecreate());
    g.ReleaseDeviceResources();
    ASSERT_TRUE(g.ResetDevice(64, 64, false));

    ASSERT_NE(first->clip, nullptr);
    ASSERT_NE(second->clip, nullptr);
    ASSERT_NE(first->Texture(), nullptr);
    EXPECT_TRUE(Shows(first, 7));
    EXPECT_NEAR(first->position, position, 0.01f);
    // The stream came back by loading its clip once more, which counts as one further use.
    EXPECT_EQ(first->info->uses, uses + 1);

    first->Close();
    second->Close();
    // Close ends playback and drops the texture while the stream object itself lives on.
    EXPECT_EQ(g.CountPlayingStreams(), 0u);
    EXPECT_EQ(first->Texture(), nullptr);
}

TEST_F(VideoStreamTest, DestroyingAStreamGivesItsWorkerBack)
{
    Open("colours");
    Open("second");
    streams_.clear(); // destroyed without Close
    EXPECT_EQ(rig_.G().CountPlayingStreams(), 0u);
    // Back to one worker: a second stream needs a second one again.
    testkit::LogCapture log;
    Open("colours");
    // This would also hold if two workers had been left over. The message for the second stream is
    // what proves the count went back to one.
    EXPECT_FALSE(log.Contains("Increased video worker threads"));
    Open("second");
    EXPECT_TRUE(log.Contains("Increased video worker threads to 2 to handle multiple streams"));
}

TEST_F(VideoStreamTest, LoadWaitsForAUsableDevice)
{
    Dx9Graphics& g = rig_.G();
    g.Device()->ForceLost(1);
    EXPECT_FALSE(g.BeginScene());
    ASSERT_FALSE(g.IsDeviceUsable());
    DX9Theora* stream = Open("colours");
    EXPECT_EQ(stream->clip, nullptr);
    // Load keeps the name for later instead of failing for good.
    EXPECT_EQ(stream->pendingName, "colours");

    g.ReleaseDeviceResources();
    ASSERT_TRUE(g.ResetDevice(64, 64, false));
    // Load is not called again; the kept name is enough for the clip to open once the device
    // works.
    EXPECT_TRUE(stream->IsReady());
    EXPECT_NE(stream->clip, nullptr);
    EXPECT_TRUE(Shows(stream, 0));
}

} // namespace
