// Kept pictures: the damage a frame's changed draws leave, and a device
// that draws again only what changed, frame by frame beside the picture it
// draws call by call, the two the same after every frame however the frame
// reads, copies, changes textures, draws into targets, loses the device or
// leaves its clear out; a still frame reaches no pixel and leaves the
// window as it is until the window asks for its picture.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/d3d9/damage.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/draw_marks.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/win32/window.h"
#include "tests/support/offscreen_device.h"
#include "tests/support/scoped_env.h"

namespace {

using namespace d3d9;
using detail::Damage;
using detail::DrawMark;
using testkit::BuildPixelQuad;
using testkit::Picture;
using testkit::ScreenVertex;

constexpr uint32_t kSize = 64;
constexpr uint64_t kWhole = uint64_t(kSize) * kSize;

TEST(DamageTest, RectanglesJoinWhatTheyOverlapAndStayFewAndApart)
{
    struct Case {
        const char* what;
        std::vector<Rect> added;
        uint64_t area;
        size_t rects;
    };
    const std::vector<Case> cases = {
        {"apart", {{0, 0, 4, 4}, {10, 10, 12, 12}}, 16 + 4, 2},
        {"empty ones add nothing", {{5, 5, 5, 9}, {3, 3, 2, 8}}, 0, 0},
        {"an overlap joins as the bounding box", {{0, 0, 4, 4}, {2, 2, 6, 6}}, 36, 1},
        {"a join reaching a third takes it in", {{0, 0, 4, 4}, {8, 0, 12, 4}, {3, 0, 9, 2}}, 48, 1},
        {"touching edges stay apart", {{0, 0, 4, 4}, {4, 0, 8, 4}}, 32, 2},
    };
    for (const Case& c : cases) {
        Damage d;
        for (const Rect& r : c.added)
            d.Add(r);
        EXPECT_EQ(d.Area(), c.area) << c.what;
        EXPECT_EQ(d.Rects().size(), c.rects) << c.what;
    }

    // Past the most kept, the closest two join, and none ever overlap.
    Damage d;
    for (int i = 0; i < 20; ++i)
        d.Add({i * 3, i * 3, i * 3 + 2, i * 3 + 2});
    ASSERT_LE(d.Rects().size(), Damage::kMaxRects);
    for (size_t a = 0; a < d.Rects().size(); ++a)
        for (size_t b = a + 1; b < d.Rects().size(); ++b)
            EXPECT_TRUE(detail::IsEmptyRect(detail::IntersectRects(d.Rects()[a], d.Rects()[b])));
    for (int i = 0; i < 20; ++i) {
        const Rect small{i * 3, i * 3, i * 3 + 2, i * 3 + 2};
        bool covered = false;
        for (const Rect& r : d.Rects())
            covered = covered || (r.left <= small.left && r.top <= small.top && r.right >= small.right &&
                                  r.bottom >= small.bottom);
        EXPECT_TRUE(covered) << i;
    }
}

TEST(ChangedMarksTest, OnlyTheMarksOutsideTheLongestCommonRunDamage)
{
    const auto mark = [](uint64_t signature, int32_t x) { return DrawMark{signature, {x, 0, x + 2, 2}}; };
    std::vector<DrawMark> frame;
    for (int i = 0; i < 40; ++i)
        frame.push_back(mark(100 + i, i * 4));
    struct Case {
        const char* what;
        std::function<void(std::vector<DrawMark>&)> change;
        std::vector<int32_t> damagedX;  // the left edges of the boxes that must be damaged
        uint64_t area;
    };
    const std::vector<Case> cases = {
        {"the same frame", [](auto&) {}, {}, 0},
        {"one draw changed in the middle", [&](auto& f) { f[20] = mark(999, 200); }, {80, 200}, 8},
        {"a draw added", [&](auto& f) { f.insert(f.begin() + 5, mark(998, 300)); }, {300}, 4},
        {"a draw left out", [](auto& f) { f.erase(f.begin() + 7); }, {28}, 4},
        {"the first and the last changed, the middle alone",
         [&](auto& f) {
             f.front() = mark(997, 0);
             f.back() = mark(996, 156);
         },
         {0, 156}, 8},
        {"two draws swapped", [](auto& f) { std::swap(f[10], f[11]); }, {40}, 4},
    };
    for (const Case& c : cases) {
        std::vector<DrawMark> now = frame;
        c.change(now);
        Damage d;
        ASSERT_TRUE(detail::AddChangedMarks(frame, now, 256, d)) << c.what;
        EXPECT_EQ(d.Area(), c.area) << c.what;
        for (const int32_t x : c.damagedX) {
            bool found = false;
            for (const Rect& r : d.Rects())
                found = found || (r.left <= x && r.right >= x + 2);
            EXPECT_TRUE(found) << c.what << ": the box at " << x;
        }
    }
    // Too far apart to pay: nothing added, the caller draws in full.
    std::vector<DrawMark> other;
    for (int i = 0; i < 40; ++i)
        other.push_back(mark(500 + i, i * 4));
    Damage d;
    EXPECT_FALSE(detail::AddChangedMarks(frame, other, 16, d));
    EXPECT_TRUE(d.Empty());
}

// One device's part in a scene: its own textures and targets.
struct Scene {
    testkit::OffscreenDevice& dev;
    Device* d;
    Ref<Texture> picture, target;
    Ref<Surface> targetLevel, back;
    // Compares the kept and check pictures halfway through a frame.
    std::function<void()> compare;

    explicit Scene(testkit::OffscreenDevice& device) : dev(device), d(device.Device())
    {
        EXPECT_EQ(d->CreateTexture(4, 4, 1, 0, Format::A8R8G8B8, Pool::Managed, picture.Out()), Result::Ok);
        Fill(0xFF808080);
        EXPECT_EQ(d->CreateTexture(16, 16, 1, kUsageRenderTarget, Format::A8R8G8B8, Pool::Default, target.Out()),
                  Result::Ok);
        target->GetSurfaceLevel(0, targetLevel.Out());
        d->GetBackBuffer(0, 0, back.Out());
        d->SetRenderState(RenderState::CullMode, kCullNone);
    }
    void Fill(uint32_t colour)
    {
        LockedRect lr;
        ASSERT_EQ(picture->LockRect(0, &lr, nullptr, 0), Result::Ok);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                static_cast<uint32_t*>(lr.bits)[y * (lr.pitch / 4) + x] = colour + uint32_t(x * 16 + y);
        ASSERT_EQ(picture->UnlockRect(0), Result::Ok);
    }
    // Every plane, as a frame opens: only a frame that opens so can be
    // drawn again in part.
    void Clear(uint32_t colour = 0xFF203040)
    {
        d->Clear(0, nullptr, kClearTarget | kClearZBuffer | kClearStencil, colour, 1.0f, 0);
    }
    void Quad(float x, float y, float w, float h, uint32_t colour, BaseTexture* texture = nullptr)
    {
        d->SetTexture(0, texture);
        ScreenVertex v[6];
        BuildPixelQuad(x, y, w, h, colour, v);
        EXPECT_TRUE(dev.DrawQuads(v, 6));
    }
    void Blended(bool on)
    {
        d->SetRenderState(RenderState::AlphaBlendEnable, on ? 1 : 0);
        d->SetRenderState(RenderState::SrcBlend, kBlendSrcAlpha);
        d->SetRenderState(RenderState::DestBlend, kBlendInvSrcAlpha);
    }
};

// Where two pictures differ: the count, and the first pixel of each.
std::string Differences(const Picture& a, const Picture& b)
{
    if (a.width != b.width || a.height != b.height || a.argb.size() != b.argb.size())
        return "pictures of other sizes";
    size_t count = 0, first = 0;
    for (size_t i = 0; i < a.argb.size(); ++i)
        if (a.argb[i] != b.argb[i] && count++ == 0)
            first = i;
    if (count == 0)
        return "";
    char text[120];
    std::snprintf(text, sizeof text, "%zu pixels, the first at (%zu, %zu): %08x drawn in full, %08x kept", count,
                  first % a.width, first / a.width, a.argb[first], b.argb[first]);
    return text;
}

// A device that keeps its picture and draws every call at once into its
// check picture beside it (D3D9_CHECK_REDRAW): after every frame, and
// wherever a frame reads its picture, the two must be the same.
class KeptPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            const testkit::ScopedEnv checking("D3D9_CHECK_REDRAW", "1");
            dev_.emplace(Options());
        }
        ASSERT_TRUE(dev_->Ok()) << dev_->Error();
        ASSERT_TRUE(dev_->Device()->KeepsPicture());
        scene_.emplace(*dev_);
        ASSERT_EQ(d()->GetCheckBackBuffer(check_.Out()), Result::Ok);
    }
    static testkit::OffscreenDevice::Options Options()
    {
        testkit::OffscreenDevice::Options o;
        o.width = o.height = kSize;
        o.depthStencil = true;
        return o;
    }
    Device* d() const { return dev_->Device(); }
    // Where the kept picture and the check picture differ now.
    std::string Compared()
    {
        const Picture kept = dev_->Read(scene_->back.Get());
        const Picture drawn = dev_->Read(check_.Get());
        EXPECT_EQ(kept.argb.size(), kWhole);
        return Differences(drawn, kept);
    }

    // Draws `frames` frames of `draw`, each begun, ended and presented,
    // comparing after each (and where the frame asks, with `compare`).
    // The pixels drawn again, a frame each.
    std::vector<uint64_t> Run(int frames, const std::function<void(Scene&, int)>& draw)
    {
        std::vector<uint64_t> redrawn;
        for (int frame = 0; frame < frames; ++frame) {
            EXPECT_EQ(d()->BeginScene(), Result::Ok);
            draw(*scene_, frame);
            EXPECT_EQ(d()->EndScene(), Result::Ok);
            EXPECT_EQ(d()->Present(), Result::Ok);
            redrawn.push_back(d()->RedrawnPixels());
            EXPECT_EQ(Compared(), "") << "frame " << frame;
        }
        return redrawn;
    }

    std::optional<testkit::OffscreenDevice> dev_;
    std::optional<Scene> scene_;
    Ref<Surface> check_;
};

// A room of a few quads, one of them textured, one blended.
void Room(Scene& s)
{
    s.Blended(false);
    s.Clear();
    s.Quad(2, 2, 30, 20, 0xFFC08040);
    s.Quad(20, 30, 24, 24, 0xFFFFFFFF, s.picture.Get());
    s.Blended(true);
    s.Quad(10, 10, 40, 8, 0x8000FF00);
    s.Blended(false);
}

TEST_F(KeptPictureTest, AStillFrameReachesNoPixelAndAMovingQuadOnlyItsOwn)
{
    const std::vector<uint64_t> still = Run(4, [](Scene& s, int) { Room(s); });
    EXPECT_EQ(still[0], kWhole) << "the first frame is drawn in full";
    for (size_t f = 1; f < still.size(); ++f)
        EXPECT_EQ(still[f], 0u) << f;
    EXPECT_EQ(d()->SentGlDraws(), 0u);
    EXPECT_FALSE(d()->PresentShown()) << "the window shows the picture already";

    const std::vector<uint64_t> moving = Run(5, [](Scene& s, int frame) {
        Room(s);
        s.Quad(4.0f + float(frame) * 6.0f, 40, 6, 6, 0xFF0000FF);
    });
    for (size_t f = 1; f < moving.size(); ++f) {
        EXPECT_GT(moving[f], 0u) << f;
        EXPECT_LT(moving[f], kWhole / 8) << "the quad's old and new places, frame " << f;
    }
    EXPECT_TRUE(d()->PresentShown());

    // A frame that opens with a clear of its colour alone leaves depth and
    // stencil as the frame before left them: it is drawn in full.
    const std::vector<uint64_t> colourOnly = Run(3, [](Scene& s, int) {
        s.d->Clear(0, nullptr, kClearTarget, 0xFF203040, 1.0f, 0);
        s.Quad(2, 2, 30, 20, 0xFFC08040);
    });
    for (const uint64_t pixels : colourOnly)
        EXPECT_EQ(pixels, kWhole);
}

// A quad given in world space, through an orthographic projection of the
// target (y up), or a perspective one under which its first corner lies
// behind the eye.
void WorldQuad(Scene& s, float x, float y, float size, uint32_t colour, bool perspective = false)
{
    Matrix projection;
    if (perspective) {
        // w = z: points with z > 0 in front of the eye.
        projection.m[2][3] = 1.0f;
        projection.m[3][3] = 0.0f;
    } else {
        projection.m[0][0] = 2.0f / kSize;
        projection.m[1][1] = 2.0f / kSize;
        projection.m[3][0] = -1.0f;
        projection.m[3][1] = -1.0f;
    }
    EXPECT_EQ(s.d->SetTransform(Transform::Projection, projection), Result::Ok);
    struct SceneVertex {
        float x, y, z;
        uint32_t colour;
        float u, v;
    };
    const float x1 = x + size, y1 = y + size;
    // Under the perspective one the first corner sits behind the eye.
    const float zBehind = perspective ? -1.0f : 0.5f, z = perspective ? 1.0f : 0.5f;
    const SceneVertex v[6] = {{x, y, zBehind, colour, 0, 0},  {x1, y, z, colour, 1, 0}, {x1, y1, z, colour, 1, 1},
                              {x, y, zBehind, colour, 0, 0},  {x1, y1, z, colour, 1, 1}, {x, y1, z, colour, 0, 1}};
    s.d->SetTexture(0, nullptr);
    EXPECT_EQ(s.d->SetFVF(kFvfSceneVertex), Result::Ok);
    EXPECT_EQ(s.d->DrawPrimitiveUP(PrimitiveType::TriangleList, 2, v, sizeof(SceneVertex)), Result::Ok);
    EXPECT_EQ(s.d->SetTransform(Transform::Projection, Matrix()), Result::Ok);
}

TEST_F(KeptPictureTest, ATransformedQuadDamagesOnlyWhereItLandsUnlessACornerIsBehindTheEye)
{
    const std::vector<uint64_t> moving = Run(5, [](Scene& s, int frame) {
        Room(s);
        WorldQuad(s, 4.0f + float(frame) * 6.0f, 4.0f, 6.0f, 0xFF0000FF);
    });
    for (size_t f = 1; f < moving.size(); ++f) {
        EXPECT_GT(moving[f], 0u) << f;
        EXPECT_LT(moving[f], kWhole / 8) << "the quad's old and new places, frame " << f;
    }
    // Beyond the target's edge it reaches no pixel: the frame stays still.
    const std::vector<uint64_t> outside = Run(3, [](Scene& s, int frame) {
        Room(s);
        WorldQuad(s, float(kSize) + 4.0f + float(frame), 4.0f, 6.0f, 0xFF0000FF);
    });
    EXPECT_EQ(outside[1], 0u);
    EXPECT_EQ(outside[2], 0u);

    const std::vector<uint64_t> behind = Run(3, [](Scene& s, int frame) {
        Room(s);
        WorldQuad(s, 0.1f + 0.05f * float(frame), 0.1f, 0.3f, 0xFF00FFFF, true);
    });
    EXPECT_EQ(behind[1], kWhole) << "where it lands is not known before it is drawn";
    EXPECT_EQ(behind[2], kWhole);
}

// A picture 32 texels square, transparent white but for a dark hand two
// texels wide from the middle up (or, shifted, further right), turned
// about the middle of the target by `angle` and drawn at depth `z`.
struct HandPicture {
    Ref<Texture> texture;

    explicit HandPicture(Device* d)
    {
        EXPECT_EQ(d->CreateTexture(32, 32, 1, 0, Format::A8R8G8B8, Pool::Managed, texture.Out()), Result::Ok);
        Paint(0);
    }
    void Paint(uint32_t shift)
    {
        LockedRect lr;
        ASSERT_EQ(texture->LockRect(0, &lr, nullptr, 0), Result::Ok);
        for (uint32_t y = 0; y < 32; ++y)
            for (uint32_t x = 0; x < 32; ++x)
                static_cast<uint32_t*>(lr.bits)[y * (lr.pitch / 4) + x] =
                    x >= 15 + shift && x <= 16 + shift && y >= 2 && y <= 16 ? 0xFF202020u : 0x00FFFFFFu;
        ASSERT_EQ(texture->UnlockRect(0), Result::Ok);
    }
    void Draw(Scene& s, float angle, float z = 0.0f) const
    {
        s.d->SetTexture(0, texture.Get());
        const float c = std::cos(angle), n = std::sin(angle);
        const auto at = [&](float dx, float dy, float u, float v) {
            return ScreenVertex{31.5f + dx * c - dy * n, 31.5f + dx * n + dy * c, z, 1.0f, 0xFFFFFFFFu, u, v};
        };
        const ScreenVertex a = at(-16, -16, 0, 0), b = at(16, -16, 1, 0), e = at(16, 16, 1, 1), f = at(-16, 16, 0, 1);
        const ScreenVertex v[6] = {a, b, e, a, e, f};
        EXPECT_TRUE(s.dev.DrawQuads(v, 6));
    }
};

TEST_F(KeptPictureTest, APictureBlendedByItsAlphaDamagesOnlyRoundItsTexelsThatShow)
{
    const HandPicture hand(d());
    // As the engine draws: no depth test, nothing written to depth.
    d()->SetRenderState(RenderState::ZEnable, 0);
    // The turned quad's box alone is 32 x 32 pixels or more.
    constexpr uint64_t kQuadBox = 32 * 32;
    const std::vector<uint64_t> turning = Run(6, [&](Scene& s, int frame) {
        Room(s);
        s.Blended(true);
        hand.Draw(s, 0.4f * float(frame));
        s.Blended(false);
    });
    for (size_t f = 1; f < turning.size(); ++f) {
        EXPECT_GT(turning[f], 0u) << f;
        EXPECT_LT(turning[f], kQuadBox / 2) << "round the hand's old and new places, frame " << f;
    }

    // Where the transparent texels do reach the picture, the whole quad is
    // drawn again, and the kept picture stays the one drawn in full.
    struct Case {
        const char* what;
        std::function<void(Scene&, int)> draw;
    };
    const std::vector<Case> cases = {
        {"not blended",
         [&](Scene& s, int frame) {
             Room(s);
             hand.Draw(s, 0.4f * float(frame));
         }},
        {"alpha from the vertex colour",
         [&](Scene& s, int frame) {
             Room(s);
             s.Blended(true);
             s.d->SetTextureStageState(0, TextureStageState::AlphaArg1, kTaDiffuse);
             hand.Draw(s, 0.4f * float(frame));
             s.d->SetTextureStageState(0, TextureStageState::AlphaArg1, kTaTexture);
             s.Blended(false);
         }},
        {"a second stage that sets alpha",
         [&](Scene& s, int frame) {
             Room(s);
             s.Blended(true);
             s.d->SetRenderState(RenderState::TextureFactor, 0x80FFFFFFu);
             s.d->SetTextureStageState(1, TextureStageState::ColorOp, kTopSelectArg1);
             s.d->SetTextureStageState(1, TextureStageState::ColorArg1, kTaCurrent);
             s.d->SetTextureStageState(1, TextureStageState::AlphaOp, kTopSelectArg1);
             s.d->SetTextureStageState(1, TextureStageState::AlphaArg1, kTaTFactor);
             hand.Draw(s, 0.4f * float(frame));
             s.d->SetTextureStageState(1, TextureStageState::ColorOp, kTopDisable);
             s.d->SetTextureStageState(1, TextureStageState::AlphaOp, kTopDisable);
             s.Blended(false);
         }},
        {"depth written under the transparent texels, then tested",
         [&](Scene& s, int frame) {
             Room(s);
             s.Blended(true);
             s.d->SetRenderState(RenderState::ZEnable, 1);
             s.d->SetRenderState(RenderState::ZWriteEnable, 1);
             s.d->SetRenderState(RenderState::ZFunc, kCmpLessEqual);
             hand.Draw(s, 0.4f * float(frame), 0.5f);
             s.d->SetRenderState(RenderState::ZWriteEnable, 0);
             ScreenVertex cover[6];
             BuildPixelQuad(0, 0, kSize, kSize, 0xFF30A030u, cover);
             for (ScreenVertex& v : cover)
                 v.z = 0.7f;
             EXPECT_TRUE(s.dev.DrawQuads(cover, 6));
             s.d->SetRenderState(RenderState::ZEnable, 0);
             s.Blended(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint64_t> redrawn = Run(4, c.draw);
        for (size_t f = 1; f < redrawn.size(); ++f)
            EXPECT_GE(redrawn[f], kQuadBox) << f;
    }

    // A picture that shows to its edges, drawn by indices that name four
    // of the eight vertices given: the others, far across the target, do
    // not widen what it changes.
    const std::vector<uint64_t> indexed = Run(5, [&](Scene& s, int frame) {
        Room(s);
        s.Blended(true);
        s.d->SetTexture(0, s.picture.Get());
        ScreenVertex near[6], far[6];
        BuildPixelQuad(4.0f + float(frame) * 4.0f, 44, 6, 6, 0xFFFFFFFFu, near);
        BuildPixelQuad(56, 2, 6, 6, 0xFFFFFFFFu, far);
        const ScreenVertex v[8] = {near[0], near[1], near[2], near[3], far[0], far[1], far[2], far[3]};
        const uint16_t indices[6] = {0, 1, 2, 3, 2, 1};
        EXPECT_EQ(s.d->SetFVF(kFvfScreenVertex), Result::Ok);
        EXPECT_EQ(s.d->DrawIndexedPrimitiveUP(PrimitiveType::TriangleList, 0, 8, 2, indices, IndexFormat::Index16, v,
                                              sizeof(ScreenVertex)),
                  Result::Ok);
        s.Blended(false);
    });
    for (size_t f = 1; f < indexed.size(); ++f) {
        EXPECT_GT(indexed[f], 0u) << f;
        EXPECT_LT(indexed[f], kWhole / 8) << "the quad's old and new places, frame " << f;
    }

    // The hand's texels move while its quad stands: they are looked at again.
    HandPicture moved(d());
    Run(4, [&](Scene& s, int frame) {
        Room(s);
        moved.Paint(uint32_t(frame) * 4);
        s.Blended(true);
        moved.Draw(s, 0.0f);
        s.Blended(false);
    });
}

TEST_F(KeptPictureTest, EveryWayAFrameReadsOrChangesPixelsDrawsAsInFull)
{
    struct Case {
        const char* what;
        std::function<void(Scene&, int)> draw;
    };
    const std::vector<Case> cases = {
        {"a texture changed after a draw read it, then read again",
         [](Scene& s, int frame) {
             Room(s);
             s.Fill(0xFF100000u * uint32_t(frame % 3));
             s.Quad(40, 4, 16, 16, 0xFFFFFFFF, s.picture.Get());
         }},
        {"a render target drawn into after a draw read it",
         [](Scene& s, int frame) {
             Room(s);
             s.Quad(2, 40, 16, 16, 0xFFFFFFFF, s.target.Get());
             s.d->SetRenderTarget(0, s.targetLevel.Get());
             s.d->Clear(0, nullptr, kClearTarget, 0xFF000040u + uint32_t(frame) * 0x200000u, 1.0f, 0);
             s.Quad(2, 2, 8, 8, 0xFFFFFF00);
             s.d->SetRenderTarget(0, s.back.Get());
             s.Quad(40, 40, 16, 16, 0xFFFFFFFF, s.target.Get());
         }},
        {"read back halfway, then drawn on",
         [](Scene& s, int frame) {
             Room(s);
             s.Quad(float(frame * 5), 44, 8, 8, 0xFF00FFFF);
             s.compare();
             s.Quad(50, float(frame * 5), 8, 8, 0xFFFF00FF);
         }},
        {"copied out of and into",
         [](Scene& s, int frame) {
             Room(s);
             const Rect from{0, 0, 16, 16}, into{44, 44, 60, 60};
             EXPECT_EQ(s.d->StretchRect(s.back.Get(), &from, s.targetLevel.Get(), nullptr, TextureFilterType::Point),
                       Result::Ok);
             s.Quad(float(frame * 3), 24, 6, 6, 0xFFFF0000);
             EXPECT_EQ(s.d->StretchRect(s.targetLevel.Get(), nullptr, s.back.Get(), &into, TextureFilterType::Point),
                       Result::Ok);
         }},
        {"no clear of its own: blended over the picture before",
         [](Scene& s, int frame) {
             if (frame == 0)
                 s.Clear();
             s.Blended(true);
             s.Quad(float(frame * 4), 8, 20, 20, 0x40FF8000);
             s.Blended(false);
         }},
        {"cut by a viewport and a scissor rectangle",
         [](Scene& s, int frame) {
             Room(s);
             s.d->SetViewport(Viewport{8, 8, 40, 40, 0, 1});
             const Rect part{0, 0, 30, 50};
             s.d->Clear(1, &part, kClearTarget, 0xFF405060, 1.0f, 0);
             s.d->SetRenderState(RenderState::ScissorTestEnable, 1);
             s.d->SetScissorRect(Rect{10, 10, 30 + frame, 40});
             s.Quad(0, 0, 64, 64, 0xFF00C000);
             s.d->SetRenderState(RenderState::ScissorTestEnable, 0);
             s.d->SetViewport(Viewport{0, 0, kSize, kSize, 0, 1});
         }},
    };
    scene_->compare = [this] { EXPECT_EQ(Compared(), "") << "halfway"; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run(4, c.draw);
    }
}

TEST_F(KeptPictureTest, ALostAndResetDeviceDrawsItsNextFrameInFull)
{
    Run(3, [](Scene& s, int) { Room(s); });
    d()->ForceLost(1);
    EXPECT_EQ(d()->TestCooperativeLevel(), Result::DeviceLost);
    EXPECT_EQ(d()->TestCooperativeLevel(), Result::DeviceNotReset);
    PresentParameters p = d()->GetPresentParameters();
    ASSERT_EQ(d()->Reset(&p), Result::Ok);
    scene_->back.Reset();
    d()->GetBackBuffer(0, 0, scene_->back.Out());
    check_.Reset();
    ASSERT_EQ(d()->GetCheckBackBuffer(check_.Out()), Result::Ok);
    d()->SetRenderState(RenderState::CullMode, kCullNone);
    const std::vector<uint64_t> after = Run(2, [](Scene& s, int) { Room(s); });
    EXPECT_EQ(after[0], kWhole);
    EXPECT_EQ(after[1], 0u);
}

TEST_F(KeptPictureTest, AWindowThatAsksForItsPictureGetsItOnTheNextStillFrame)
{
    Run(3, [](Scene& s, int) { Room(s); });
    ASSERT_FALSE(d()->PresentShown());
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = dev_->Window()->Id();
    SDL_PushEvent(&exposed);
    EXPECT_EQ(Run(1, [](Scene& s, int) { Room(s); })[0], 0u) << "nothing is drawn again";
    EXPECT_TRUE(d()->PresentShown()) << "the window is given the kept picture";
    Run(1, [](Scene& s, int) { Room(s); });
    EXPECT_FALSE(d()->PresentShown()) << "once given, the window has it";
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

} // namespace
