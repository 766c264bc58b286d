// Visuals drawn for real on an offscreen device (64 x 64 pixels) and read
// back: a sprite turned and mirrored, an alpha biped drawn through its
// render target against the plain biped, and video streams of generated
// clips.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/cutscene/video/video_vis.h"
#include "engine/cutscene/video/video_vis_biped.h"
#include "engine/cutscene/video/video_vis_sprite.h"
#include "engine/cutscene/video/video_vis_stream.h"
#include "engine/render/image_cache.h"
#include "engine/render/theora_stream.h"
#include "engine/util/log.h"
#include "tests/engine/cutscene/video_vis_kit.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"
#include "tests/support/image_fixtures.h"
#include "tools/clipgen/clip_encoder.h"

namespace {

using cutscene::VidObjBase;
using image_test::kScreen;

using testkit::kBlack;
using testkit::kRed;
using testkit::kGreen;
using testkit::kBlue;

// Every object made in a test belongs to video_ and lives in objects_. A test writes its pictures
// or clips, gets objects from Make, and draws them inside Frame, which returns the pixels to
// probe. Sizes and positions are fractions of the 64 pixel screen, so a picture 32 pixels wide has
// the width 0.5.
class VideoVisOffscreenTest : public image_test::ImageEnv {
protected:
    void TearDown() override
    {
        // The objects go first, while the stream manager and the renderer that their visuals used
        // are still there.
        objects_.clear();
        TheoraStream::DestroyManager();
        ImageEnv::TearDown();
    }

    void WritePicture(const std::string& name, const testkit::Picture& picture)
    {
        Write(name, testkit::MakePng(picture, testkit::PngOptions()));
    }
    static testkit::Picture Solid(uint32_t width, uint32_t height, uint32_t colour)
    {
        testkit::Picture picture;
        picture.width = width;
        picture.height = height;
        picture.argb.assign(static_cast<size_t>(width) * height, colour);
        return picture;
    }
    // A failed assertion leaves only this helper, so the test goes on without the file and then
    // fails where it loads the clip.
    void WriteClip(const std::string& name, uint32_t width, uint32_t height, bool packedAlpha)
    {
        clipgen::ClipSpec spec;
        spec.width = width;
        spec.height = height;
        spec.frames = 10;
        spec.packedAlpha = packedAlpha;
        std::vector<uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(clipgen::EncodeClip(spec, &bytes, &error)) << error;
        Write(name, bytes);
    }

    // Each object has its own heap allocation, so the returned reference stays good when a later
    // Make grows the vector; tests hold two at once. If no visual is created, the failure is
    // recorded and the object comes back without one.
    VidObjBase& Make(const std::string& kind, const std::string& resource)
    {
        objects_.push_back(std::make_unique<VidObjBase>(&video_));
        VidObjBase& object = *objects_.back();
        object.visible = 1;
        object.visual = cutscene::CreateVideoVisual(kind, &object);
        EXPECT_NE(object.visual, nullptr);
        if (object.visual)
            object.visual->Load(resource);
        return object;
    }

    // One frame cleared to black with the default states, as a video is
    // drawn in the game, read back.
    template <typename Draw> testkit::Picture Frame(Draw draw)
    {
        // Without a scene the picture comes back empty; the tests compare its width before they
        // read pixels.
        if (!g_->BeginScene())
            return {};
        g_->SetDefaultStates();
        g_->Clear(kBlack, 1.0f, 0, true, false, false);
        // The callback runs between the start and the end of the scene, so it may issue several
        // draws and change states, but must not begin a scene of its own.
        draw();
        End();
        return dev_.Read();
    }

    // Declared before objects_ and therefore destroyed after it, since the objects keep a pointer
    // to this video.
    vistest::OwnerVideo video_;
    std::vector<std::unique_ptr<VidObjBase>> objects_;
};

using testkit::Opaque;

TEST_F(VideoVisOffscreenTest, ASpriteTurnedAndFlippedShowsTheMirrorImageOfItsTurnedPicture)
{
    // 32 x 16 pixels: red left half, blue right half.
    testkit::Picture picture = Solid(32, 16, kRed);
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 16; x < 32; ++x)
            picture.argb[y * 32 + x] = kBlue;
    WritePicture("vis_halves.png", picture);
    VidObjBase& object = Make("sprite", "vis_halves.png");
    EXPECT_FLOAT_EQ(object.size.x, 0.5f);
    EXPECT_FLOAT_EQ(object.size.y, 0.25f);
    object.position = {0.5f, 0.5f};
    object.rotation = 45.0f;

    struct Probe {
        uint32_t x, y;
    };
    // Eight pixels from the centre along the picture's diagonal either way,
    // and twelve across it (outside the picture's half height of eight).
    const Probe upLeft{26, 26}, downRight{38, 38}, upRight{38, 26}, downLeft{26, 38};
    // Mirroring the video and flipping the object each give the mirror image, and both together
    // cancel out, so the first and last rows expect the same picture. The empty probe lies across
    // the picture's run: 12 pixels out is beyond the half height of 8 but within the half length
    // of 16, so a picture turned the wrong way would cover it.
    struct Row {
        bool mirrored, flipped;
        Probe red, blue, empty;
    };
    // Turned by 45 degrees (counter-clockwise on screen, as the renderer
    // turns quads) the picture runs from down-left (red) to up-right
    // (blue); its mirror image runs from down-right (red) to up-left.
    const Row rows[] = {{false, false, downLeft, upRight, {23, 23}},
                        {false, true, downRight, upLeft, {41, 23}},
                        {true, false, downRight, upLeft, {41, 23}},
                        {true, true, downLeft, upRight, {23, 23}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "mirrored " << row.mirrored << ", flipped " << row.flipped);
        // Both flags are set in every row because the same video and object are used again.
        video_.mirrored = row.mirrored ? 1 : 0;
        object.flipped = row.flipped ? 1 : 0;
        const testkit::Picture shown = Frame([&] { object.visual->Render({0.0f, 0.0f}, 1.0f); });
        ASSERT_EQ(shown.width, kScreen);
        EXPECT_TRUE(testkit::NearColour(Opaque(shown.At(row.red.x, row.red.y)), kRed))
            << std::hex << shown.At(row.red.x, row.red.y);
        EXPECT_TRUE(testkit::NearColour(Opaque(shown.At(row.blue.x, row.blue.y)), kBlue))
            << std::hex << shown.At(row.blue.x, row.blue.y);
        EXPECT_TRUE(testkit::NearColour(Opaque(shown.At(row.empty.x, row.empty.y)), kBlack))
            << std::hex << shown.At(row.empty.x, row.empty.y);
    }
}

// The plain biped, drawn straight to the screen, is the reference. The alpha biped has the same
// figure and position but is first drawn into its target at one place and scale, then shown from
// there at another; the two pictures must agree whatever the pair.
TEST_F(VideoVisOffscreenTest, AnAlphaBipedDrawnThroughItsTargetMatchesThePlainBiped)
{
    WritePicture(vistest::kBodyImage, Solid(8, 16, kRed));
    WritePicture(vistest::kArmImage, Solid(8, 16, kGreen));
    ASSERT_TRUE(vistest::AddFigure("vis_offscreen_figure"));
    VidObjBase& plain = Make("biped", "vis_offscreen_figure");
    VidObjBase& alpha = Make("alpha_biped", "vis_offscreen_figure");
    // A cast to a reference throws on a wrong type instead of giving null, so a visual of another
    // kind ends the test here.
    auto& faded = dynamic_cast<cutscene::VideoVisAlphaBiped&>(*alpha.visual);
    ASSERT_NE(faded.target, nullptr);
    EXPECT_EQ(faded.targetWidth, 64u);
    plain.position = alpha.position = {0.5f, 0.75f};

    struct Row {
        math::Vec2 capturedAt;
        float capturedScale;
        math::Vec2 drawnAt;
        float drawnScale;
    };
    // From capture to drawing the target is scaled by 1, 1.5, 2 (0.5 to 1.0) and 0.6 (1.25 to
    // 0.75), so it is shown unchanged, enlarged and reduced.
    const Row rows[] = {
        {{0.0f, 0.0f}, 1.0f, {0.0f, 0.0f}, 1.0f},
        {{0.0f, 0.0f}, 1.0f, {0.25f, 0.4f}, 1.5f},
        {{0.1f, 0.2f}, 0.5f, {0.0f, 0.0f}, 1.0f},
        {{0.1f, 0.2f}, 1.25f, {-0.1f, 0.1f}, 0.75f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "captured at (" << row.capturedAt.x << ", " << row.capturedAt.y
                                          << ") x " << row.capturedScale);
        const testkit::Picture expected = Frame([&] { plain.visual->Render(row.drawnAt, row.drawnScale); });
        // RenderOffscreen is given no place or scale, so the ones to capture at are set on the
        // owner video before the call.
        video_.renderPosition = row.capturedAt;
        video_.renderScale = row.capturedScale;
        const testkit::Picture shown = Frame([&] {
            faded.RenderOffscreen(0.0f);
            // Drawing into the target may leave other render states behind; the draw to the screen
            // starts from the defaults, as the plain one did.
            g_->SetDefaultStates();
            faded.Render(row.drawnAt, row.drawnScale);
        });
        ASSERT_TRUE(faded.target->valid);
        ASSERT_EQ(shown.width, expected.width);
        // Every pixel inside a part or well clear of one: a 5 x 5
        // neighbourhood of one colour in the plain drawing.
        int compared = 0, coloured = 0, differing = 0;
        // Coordinates run from 2 to 61, so the neighbourhood stays within 0 to 63 and the unsigned
        // x + dx - 2 cannot wrap below zero. That gives 3600 candidates.
        for (uint32_t y = 2; y + 2 < kScreen; ++y)
            for (uint32_t x = 2; x + 2 < kScreen; ++x) {
                const uint32_t centre = Opaque(expected.At(x, y));
                // Pixels near an edge are left out because scaling the target can blend colours
                // there; the loops stop at the first neighbour that differs.
                bool uniform = true;
                for (uint32_t dy = 0; dy < 5 && uniform; ++dy)
                    for (uint32_t dx = 0; dx < 5 && uniform; ++dx)
                        uniform = Opaque(expected.At(x + dx - 2, y + dy - 2)) == centre;
                if (!uniform)
                    continue;
                ++compared;
                coloured += centre != kBlack ? 1 : 0;
                // The counter rises only on a mismatch, and only the first five are printed; a
                // sixth is still counted for the final check.
                if (!testkit::NearColour(Opaque(shown.At(x, y)), centre, 4) && ++differing <= 5)
                    ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex << shown.At(x, y) << " for "
                                  << centre;
            }
        // Two black frames would agree everywhere, so some of the compared pixels must be
        // coloured.
        EXPECT_GT(coloured, 4);
        EXPECT_GT(compared, 2000);
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(VideoVisOffscreenTest, AClipSetsTheObjectsSizeFromItsFirstFrameAndDrawsIt)
{
    WriteClip("video/vis_wide.ogv", 32, 16, false);
    WriteClip("video/vis_packed.oga", 64, 16, true);

    VidObjBase& wide = Make("ogv", "video/vis_wide.ogv");
    auto& stream = dynamic_cast<cutscene::VideoVisStream&>(*wide.visual);
    ASSERT_NE(stream.stream, nullptr);
    EXPECT_FLOAT_EQ(wide.size.x, 0.5f);
    EXPECT_FLOAT_EQ(wide.size.y, 0.25f);
    EXPECT_TRUE(stream.HasHitShape());
    VidObjBase& packed = Make("ogv", "video/vis_packed.oga");
    EXPECT_FLOAT_EQ(packed.size.x, 0.5f) << "the colour half of 64 pixels";
    EXPECT_FLOAT_EQ(packed.size.y, 0.25f);

    // The same name again keeps the clip; another name opens another.
    TheoraStream* first = stream.stream.get();
    // Loading the same name must neither replace the stream nor take another use of the clip,
    // hence both the pointer and the count are compared.
    const uint32_t uses = first->info->uses;
    stream.Load("video/vis_wide.ogv");
    EXPECT_EQ(stream.stream.get(), first);
    EXPECT_EQ(first->info->uses, uses);

    // The first frame fills the object's box, whose edges hit. A loaded
    // machine may take longer than the visual's own short wait to decode it.
    wide.position = {0.5f, 0.5f};
    // Updates of zero seconds do not advance the clip, so the frame awaited is still the first.
    // After 30 seconds the loop gives up and the checks below fail instead of the test hanging.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!stream.stream->HasFrame() && std::chrono::steady_clock::now() < until) {
        stream.Update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const testkit::Picture shown = Frame([&] { stream.Render({0.0f, 0.0f}, 1.0f); });
    ASSERT_EQ(shown.width, kScreen);
    // The box is 0.5 x 0.25 about the centre, pixels 16 to 48 across and 24 to 40 down: (32, 36)
    // is inside, (32, 20) above it and (12, 36) to its left.
    EXPECT_EQ(clipgen::FrameIndexOfColour(shown.At(32, 36) & 0xFFFFFFu, 20), 0) << std::hex << shown.At(32, 36);
    EXPECT_EQ(Opaque(shown.At(32, 20)), kBlack);
    EXPECT_EQ(Opaque(shown.At(12, 36)), kBlack);
    // Left edge 0.5 - 0.25 = 0.25, bottom edge 0.5 + 0.125 = 0.625. The hit tests below take two
    // opposite corners as inside and points just past the bottom and left edges as outside.
    EXPECT_FLOAT_EQ(wide.drawnMin.x, 0.25f);
    EXPECT_FLOAT_EQ(wide.drawnMax.y, 0.625f);
    EXPECT_TRUE(stream.HitTest({0.25f, 0.375f}));
    EXPECT_TRUE(stream.HitTest({0.75f, 0.625f}));
    EXPECT_FALSE(stream.HitTest({0.749f, 0.626f}));
    EXPECT_FALSE(stream.HitTest({0.2499f, 0.5f}));

    // Seeking, and giving the clip back until the video is used again.
    stream.SetAnimTime(0.55f);
    // A range, since the position after a seek need not be exactly the time asked for.
    EXPECT_GE(stream.stream->position, 0.45f);
    EXPECT_LE(stream.stream->position, 1.0f);
    stream.Flush();
    EXPECT_EQ(stream.stream, nullptr);
    EXPECT_FALSE(stream.HitTest({0.5f, 0.5f}));
    stream.Renew();
    ASSERT_NE(stream.stream, nullptr);
    EXPECT_TRUE(stream.stream->HoldsClip());

    // Given back while the video stays in use (its widget hidden and shown
    // again): hidden, the object keeps it closed; playing, it opens again
    // where the video stands.
    stream.Flush();
    wide.visible = 0;
    stream.Update(0.0f);
    EXPECT_EQ(stream.stream, nullptr);
    wide.visible = 1;
    // A clip reopened at its start would stand below 0.45, so the range below shows that the
    // video's time was taken over.
    video_.time = 0.55f;
    stream.Update(0.0f);
    ASSERT_NE(stream.stream, nullptr);
    EXPECT_TRUE(stream.stream->HoldsClip());
    EXPECT_GE(stream.stream->position, 0.45f);
    EXPECT_LE(stream.stream->position, 1.0f);
}

TEST_F(VideoVisOffscreenTest, AClipThatCannotOpenIsLoggedAndLeavesAnEmptyVisual)
{
    // The file exists but holds no Ogg data, so opening fails on its content; the other name is
    // never written and fails as a missing file.
    Write("video/vis_broken.ogv", std::vector<uint8_t>(3000, 'x'));
    for (const char* name : {"video/vis_absent.ogv", "video/vis_broken.ogv"}) {
        SCOPED_TRACE(name);
        log_.Clear();
        VidObjBase& object = Make("ogv", name);
        object.position = {0.5f, 0.5f};
        // No clip supplies a size here. With a real box around the centre, the missed hit comes
        // from the missing stream and not from an empty box.
        object.size = {0.5f, 0.5f};
        auto& stream = dynamic_cast<cutscene::VideoVisStream&>(*object.visual);
        EXPECT_EQ(stream.stream, nullptr);
        EXPECT_TRUE(log_.Contains(std::string("unable to open video stream ") + name, util::MSG_ERROR)) << log_.All();
        EXPECT_FALSE(stream.HasHitShape());
        EXPECT_FALSE(stream.HitTest({0.5f, 0.5f}));
        // Updating, seeking and drawing must all cope with the null stream, and the frame stays as
        // cleared.
        object.visual->Update(0.1f);
        object.visual->SetAnimTime(1.0f);
        const testkit::Picture shown = Frame([&] { object.visual->Render({0.0f, 0.0f}, 1.0f); });
        ASSERT_EQ(shown.width, kScreen);
        EXPECT_EQ(Opaque(shown.At(32, 32)), kBlack);
    }
}

} // namespace
