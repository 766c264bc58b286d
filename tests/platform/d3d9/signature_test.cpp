// Signing: draws and clears made while signing put nothing on the target
// and send nothing; the same calls sign alike, and every change of what
// they would draw (vertices, states, the pixels of a texture they read)
// signs differently, while a draw that reaches no pixel changes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "platform/d3d9/buffers.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "tests/platform/d3d9/scene_fixture.h"
#include "tests/support/colours.h"

namespace {

using namespace d3d9;
using testkit::Picture;
using testkit::ScreenVertex;

using testkit::kRed;
using testkit::kGreen;

// Adds to the scene fixture a 2 x 2 picture for Sign to read, an 8 x 8 texture that can be drawn
// into as well as read, and the back buffer's surface, kept so that a test which changes the
// target can put the first one back.
class SignatureTest : public d3d9test::SceneTest {
protected:
    void SetUp() override
    {
        // Comes first because it sets d_, which the calls below use, and clears the target to the
        // black that later pixel checks compare with.
        SceneTest::SetUp();
        ASSERT_EQ(d_->CreateTexture(2, 2, 1, 0, Format::A8R8G8B8, Pool::Managed, picture_.Out()), Result::Ok);
        Fill(kRed);
        ASSERT_EQ(d_->CreateTexture(8, 8, 1, kUsageRenderTarget, Format::A8R8G8B8, Pool::Default, drawn_.Out()),
                  Result::Ok);
        ASSERT_EQ(drawn_->GetSurfaceLevel(0, drawnSurface_.Out()), Result::Ok);
        ASSERT_EQ(d_->GetBackBuffer(0, 0, back_.Out()), Result::Ok);
    }

    // Rewrites all four texels through a lock. SetUp uses it for the first contents, and a test
    // calls it again to make the texture count as changed.
    void Fill(uint32_t colour)
    {
        LockedRect lr;
        ASSERT_EQ(picture_->LockRect(0, &lr, nullptr, 0), Result::Ok);
        // The pitch is in bytes and may be more than the 8 that two texels take, so a row is
        // stepped by pitch / 4 texels, not by the width.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                static_cast<uint32_t*>(lr.bits)[y * (lr.pitch / 4) + x] = colour;
        ASSERT_EQ(picture_->UnlockRect(0), Result::Ok);
    }

    // What a small scene signs: a clear and two quads, the second reading
    // the picture.
    uint64_t Sign(const std::function<void()>& extra = {})
    {
        d_->BeginSignature();
        EXPECT_TRUE(d_->Signing());
        d_->Clear(0, nullptr, kClearTarget, kGreen, 1.0f, 0);
        // Unbinds what an earlier Sign or its extra left on stage 0. Without this the first quad
        // would read that texture, and two equal calls in a row could sign differently.
        d_->SetTexture(0, nullptr);
        Quad(4, 4, 8, 8);
        d_->SetTexture(0, picture_.Get());
        Quad(20, 4, 8, 8);
        // Runs with picture_ still bound, so a quad drawn by extra reads the picture unless extra
        // sets another texture first.
        if (extra)
            extra();
        const uint64_t signature = d_->EndSignature();
        EXPECT_FALSE(d_->Signing());
        return signature;
    }

    // An indexed quad drawn from memory.
    void IndexedQuad(float x, float y)
    {
        ScreenVertex v[6];
        testkit::BuildPixelQuad(x, y, 4, 4, kGreen, v);
        const uint16_t indices[6] = {0, 1, 2, 3, 4, 5};
        EXPECT_EQ(d_->DrawIndexedPrimitiveUP(PrimitiveType::TriangleList, 0, 6, 2, indices, IndexFormat::Index16, v,
                                             sizeof(ScreenVertex)),
                  Result::Ok);
    }

    Ref<Texture> picture_, drawn_;
    Ref<Surface> drawnSurface_, back_;
};

TEST_F(SignatureTest, SigningDrawsNothingAndTheSameCallsSignAlike)
{
    // The fixture's own clear belongs to the scene ended here, so the scene begun next holds
    // nothing but the two signings when its draws are counted.
    d_->EndScene();
    d_->BeginScene();
    const uint64_t first = Sign();
    EXPECT_EQ(Sign(), first);
    d_->EndScene();
    EXPECT_EQ(d_->SceneGlDraws(), 0u);
    d_->BeginScene();
    const Picture p = dev_.Read();
    EXPECT_EQ(p.At(6, 6), kBlack);   // neither the quads
    EXPECT_EQ(p.At(40, 40), kBlack); // nor the clear landed

    // Drawn for real afterwards, the same calls draw as they do unsigned.
    d_->SetTexture(0, picture_.Get());
    // Covers x 20 to 27 and y 4 to 11. Its white vertices leave the picture's colour as it is, so
    // pixel (22, 6) shows red.
    Quad(20, 4, 8, 8);
    EXPECT_EQ(dev_.Read().At(22, 6), kRed);
}

TEST_F(SignatureTest, EveryChangeOfWhatWouldBeDrawnSignsDifferently)
{
    const uint64_t plain = Sign();
    struct Case {
        const char* name;
        std::function<void()> extra;
        bool differs;
    };
    // Each extra is added after the two quads of Sign, and the result is compared with plain, the
    // scene without it. A false in the last field marks an extra that reaches no pixel, such as a
    // quad from x = 200 in a viewport 64 wide.
    const Case cases[] = {
        {"a quad moved by a pixel", [&] { Quad(21, 4, 8, 8); }, true},
        {"a quad of another colour", [&] { Quad(20, 4, 8, 8, kGreen); }, true},
        {"a quad with blending on",
         [&] {
             d_->SetRenderState(RenderState::AlphaBlendEnable, 1);
             Quad(20, 4, 8, 8);
             // Set back so that the next signing starts from the same states; otherwise blending
             // would carry over into its first two quads.
             d_->SetRenderState(RenderState::AlphaBlendEnable, 0);
         },
         true},
        {"another clear colour", [&] { d_->Clear(0, nullptr, kClearTarget, kRed, 1.0f, 0); }, true},
        {"an indexed quad inside", [&] { IndexedQuad(8, 20); }, true},
        {"a quad beyond the viewport", [&] { Quad(200, 4, 8, 8); }, false},
        {"an indexed quad beyond the viewport", [&] { IndexedQuad(4, 200); }, false},
        {"a state set and set back",
         [&] {
             d_->SetRenderState(RenderState::AlphaBlendEnable, 1);
             d_->SetRenderState(RenderState::AlphaBlendEnable, 0);
         },
         false},
    };
    ASSERT_EQ(d_->SetViewport(Viewport{0, 0, 64, 64, 0, 1}), Result::Ok);
    const uint64_t inViewport = Sign();
    // Setting the viewport must not alter the signature by itself, or the cases that expect no
    // difference would fail because of it.
    EXPECT_EQ(inViewport, plain);
    for (const Case& c : cases) {
        ASSERT_EQ(d_->SetViewport(Viewport{0, 0, 64, 64, 0, 1}), Result::Ok);
        const uint64_t signature = Sign(c.extra);
        EXPECT_EQ(signature != plain, c.differs) << c.name;
        // Also shows that an extra leaves nothing behind that would change the next signing.
        EXPECT_EQ(Sign(c.extra), signature) << c.name << ": signed twice";
    }
}

TEST_F(SignatureTest, ChangedPixelsOfATextureReadSignDifferently)
{
    // Rewritten with the very same colour: the pixels are new to the device.
    const uint64_t before = Sign();
    Fill(kRed);
    const uint64_t refilled = Sign();
    EXPECT_NE(refilled, before);
    // A rewrite changes the signature once; with no further write it stays the same.
    EXPECT_EQ(Sign(), refilled);

    // A render target the scene reads: drawing into it, or clearing it,
    // changes what reading it signs; only reading it does not.
    const auto readDrawn = [&] {
        d_->SetTexture(0, drawn_.Get());
        Quad(36, 4, 8, 8);
    };
    const uint64_t reading = Sign(readDrawn);
    EXPECT_EQ(Sign(readDrawn), reading);
    ASSERT_EQ(d_->SetRenderTarget(0, drawnSurface_.Get()), Result::Ok);
    // The last Sign left drawn_ bound, and the quad below must not read the texture it is drawn
    // into.
    d_->SetTexture(0, nullptr);
    Quad(0, 0, 2, 2, kGreen);
    // Back to the first target before signing, since another target changes the signature too and
    // would hide whether the new pixels did.
    ASSERT_EQ(d_->SetRenderTarget(0, back_.Get()), Result::Ok);
    const uint64_t afterDraw = Sign(readDrawn);
    EXPECT_NE(afterDraw, reading);
    ASSERT_EQ(d_->SetRenderTarget(0, drawnSurface_.Get()), Result::Ok);
    d_->Clear(0, nullptr, kClearTarget, kRed, 1.0f, 0);
    ASSERT_EQ(d_->SetRenderTarget(0, back_.Get()), Result::Ok);
    EXPECT_NE(Sign(readDrawn), afterDraw);

    // A copy into a texture while signing happens, and no later signing
    // equals that one.
    const uint64_t copying = Sign([&] { d_->StretchRect(back_.Get(), nullptr, drawnSurface_.Get(), nullptr,
                                                        TextureFilterType::Point); });
    EXPECT_NE(Sign(), copying);
    EXPECT_NE(Sign([&] { d_->StretchRect(back_.Get(), nullptr, drawnSurface_.Get(), nullptr,
                                         TextureFilterType::Point); }),
              copying);
}

TEST_F(SignatureTest, APrimitiveOfADrawLyingWhollyBeyondTheViewportIsLeftOutOfItsSignature)
{
    // One draw of two quads, as a particle system draws all its particles
    // at once: the first stays inside, the second goes where it is put.
    const auto sign = [&](float x, float y, bool indexed) {
        ScreenVertex v[12];
        testkit::BuildPixelQuad(4, 4, 8, 8, kGreen, v);
        // The second quad takes vertices 6 to 11 of the same draw, so leaving it out means judging
        // triangles one by one and not the draw as a whole.
        testkit::BuildPixelQuad(x, y, 8, 8, kGreen, v + 6);
        d_->BeginSignature();
        if (indexed) {
            const uint16_t indices[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
            EXPECT_EQ(d_->DrawIndexedPrimitiveUP(PrimitiveType::TriangleList, 0, 12, 4, indices,
                                                 IndexFormat::Index16, v, sizeof(ScreenVertex)),
                      Result::Ok);
        } else {
            EXPECT_TRUE(dev_.DrawQuads(v, 12));
        }
        return d_->EndSignature();
    };
    ASSERT_EQ(d_->SetViewport(Viewport{0, 0, 64, 64, 0, 1}), Result::Ok);
    struct Case {
        const char* name;
        float x, y;
        bool same;
    };
    // Each case is compared with the second quad at x = 200. From x = 60 it covers 60 to 67, of
    // which 60 to 63 are still inside, so it has to count.
    const Case cases[] = {
        {"moved about beyond the right edge", 300, 40, true},
        {"moved beyond the bottom edge", 4, 200, true},
        {"moved beyond the left edge", -100, 4, true},
        {"moved inside", 30, 4, false},
        {"straddling the right edge", 60, 4, false},
    };
    for (const bool indexed : {false, true}) {
        const uint64_t beyond = sign(200, 4, indexed);
        EXPECT_EQ(sign(200, 4, indexed), beyond) << "signed twice, indexed " << indexed;
        for (const Case& c : cases)
            EXPECT_EQ(sign(c.x, c.y, indexed) == beyond, c.same) << c.name << ", indexed " << indexed;
    }
}

TEST_F(SignatureTest, SigningsNestAndTheInnermostDecidesWhetherDrawsLand)
{
    const auto signAlone = [&](float x) {
        d_->BeginSignature();
        Quad(x, 4, 8, 8);
        return d_->EndSignature();
    };
    const uint64_t left = signAlone(4), right = signAlone(20);
    ASSERT_NE(left, right);

    // With true the draws land as well as being signed; the inner signing below is begun without
    // it, so its quad stays off the target.
    d_->BeginSignature(true);
    Quad(4, 4, 8, 8);
    d_->BeginSignature();
    Quad(20, 4, 8, 8);
    EXPECT_EQ(d_->EndSignature(), right) << "the inner signing signs alone";
    EXPECT_TRUE(d_->Signing());
    // Equal to left alone, so the quad signed by the inner signing adds nothing to the outer one.
    EXPECT_EQ(d_->EndSignature(), left) << "drawing or not, the same draws sign alike";
    EXPECT_FALSE(d_->Signing());
    // With no signing open, the result is 0.
    EXPECT_EQ(d_->EndSignature(), 0u);

    const Picture p = dev_.Read();
    EXPECT_EQ(p.At(6, 6), 0xFFFFFFFFu) << "drawn while signing";
    EXPECT_EQ(p.At(22, 6), kBlack) << "only signed";
}

TEST_F(SignatureTest, TheSameDrawsIntoAnotherTargetOfTheSameSizeSignDifferently)
{
    Ref<Texture> other;
    Ref<Surface> otherSurface;
    // Same size, format and usage as drawn_, so that the two signings differ in nothing but which
    // texture is the target.
    ASSERT_EQ(d_->CreateTexture(8, 8, 1, kUsageRenderTarget, Format::A8R8G8B8, Pool::Default, other.Out()),
              Result::Ok);
    ASSERT_EQ(other->GetSurfaceLevel(0, otherSurface.Out()), Result::Ok);
    ASSERT_EQ(d_->SetRenderTarget(0, drawnSurface_.Get()), Result::Ok);
    const uint64_t onDrawn = Sign();
    ASSERT_EQ(d_->SetRenderTarget(0, otherSurface.Get()), Result::Ok);
    const uint64_t onOther = Sign();
    ASSERT_EQ(d_->SetRenderTarget(0, back_.Get()), Result::Ok);
    EXPECT_NE(onOther, onDrawn);
}

} // namespace
