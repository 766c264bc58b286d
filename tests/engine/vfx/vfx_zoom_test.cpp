// The magnifying lens on device-less render targets: its two images sized
// to powers of two with the extents they use, the mask centred on a point,
// the distortion grid it may own, the lens image redrawn from the source
// cut to the mask's alpha, and the lens drawn on screen. Most cases use a
// 1000 x 1000 screen: a quarter-screen source is 250 pixels of a 256-pixel
// image, a half-screen lens 500 of 512.
#include "engine/vfx/vfx_zoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image_cache.h"
#include "engine/vfx/grids/vert_grid.h"
#include "tests/engine/vfx/bound_images.h"

namespace {

using Draw = testkit::RecordingGraphics::Draw;

constexpr float kUsed = 250.0f / 256.0f;

// Counts its updates and tells when it is deleted.
class CountedGrid : public vfx::VFXVertGrid {
public:
    explicit CountedGrid(int* deletions) : deletions_(deletions) {}
    ~CountedGrid() override { ++*deletions_; }
    void Update(float /*dt*/) override { ++updates; }

    int updates = 0;

private:
    int* deletions_;
};

class ZoomTest : public ::testing::Test {
protected:
    explicit ZoomTest(uint32_t width = 1000, uint32_t height = 1000) : graphics(width, height)
    {
        auto owned = std::make_unique<fx_test::BindingPool>(graphics);
        pool = owned.get();
        graphics.imageCachePool = std::move(owned);
        // 0.2 x 0.1 of the 1000 x 1000 screen.
        graphics.pictures["lens.png"] = {200, 100, std::vector<uint32_t>(200 * 100, 0xFFFFFFFFu)};
    }

    // A quarter-screen source drawn into a half-screen lens at (0.3, 0.3).
    void SetUpLens(vfx::VFXZoom& zoom, const std::string& mask = "lens.png")
    {
        zoom.Setup(math::Vec2(0.0f, 0.0f), math::Vec2(0.25f, 0.25f), math::Vec2(0.3f, 0.3f), math::Vec2(0.5f, 0.5f),
                   mask);
    }
    void Clear()
    {
        graphics.ClearRecords();
        pool->ClearBinds();
        pool->journal.clear();
    }
    static float Max(const Draw& draw, float ScreenVertex::*field)
    {
        float out = draw.vertices.at(0).*field;
        for (const ScreenVertex& v : draw.vertices)
            out = std::max(out, v.*field);
        return out;
    }
    static float Min(const Draw& draw, float ScreenVertex::*field)
    {
        float out = draw.vertices.at(0).*field;
        for (const ScreenVertex& v : draw.vertices)
            out = std::min(out, v.*field);
        return out;
    }

    testkit::RecordingGraphics graphics;
    fx_test::BindingPool* pool = nullptr;
};

class ZoomScreenTest : public ZoomTest {
protected:
    ZoomScreenTest() : ZoomTest(1366, 768) {}
};

TEST_F(ZoomScreenTest, ImagesArePowersOfTwoWithTheExtentsTheyUse)
{
    vfx::VFXZoom zoom;
    // A 0.2 x 0.2 lens: 273 x 153 pixels; a 0.1 x 0.1 source: 136 x 76.
    zoom.Setup(math::Vec2(0.0f, 0.0f), math::Vec2(0.1f, 0.1f), math::Vec2(0.4f, 0.4f), math::Vec2(0.2f, 0.2f),
               "lens.png");
    ASSERT_NE(zoom.LensImage(), nullptr);
    ASSERT_NE(zoom.SourceImage(), nullptr);
    EXPECT_EQ(zoom.LensImage()->width, 512u);
    EXPECT_EQ(zoom.LensImage()->height, 256u);
    EXPECT_EQ(zoom.LensImage()->bitsPerPixel, 32u);
    EXPECT_FLOAT_EQ(zoom.LensExtent().x, 0.533203125f);
    EXPECT_FLOAT_EQ(zoom.LensExtent().y, 0.59765625f);
    EXPECT_EQ(zoom.SourceImage()->width, 256u);
    EXPECT_EQ(zoom.SourceImage()->height, 128u);
    EXPECT_FLOAT_EQ(zoom.SourceExtent().x, 136.0f / 256.0f);
    EXPECT_FLOAT_EQ(zoom.SourceExtent().y, 76.0f / 128.0f);

    // Set up again, it makes its images anew and gives the old ones back.
    zoom.Setup(math::Vec2(0.0f, 0.0f), math::Vec2(0.1f, 0.1f), math::Vec2(0.4f, 0.4f), math::Vec2(0.2f, 0.2f),
               "lens.png");
    EXPECT_EQ(pool->UsedImages().size(), 2u);
}

TEST_F(ZoomTest, TheMaskHasAHitMaskAndIsCentredOnAPoint)
{
    vfx::VFXZoom zoom;
    SetUpLens(zoom);
    EXPECT_NE(zoom.mask.mask, nullptr);
    const math::Vec2 placed = zoom.CenterMask(math::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(placed.x, 0.4f);
    EXPECT_FLOAT_EQ(placed.y, 0.45f);
    EXPECT_FLOAT_EQ(zoom.mask.pos.y, 0.45f);
}

TEST_F(ZoomTest, AnOwnedGridGoesWhenReplacedAndWithTheEffect)
{
    int deletions = 0;
    auto* owned = new CountedGrid(&deletions);
    CountedGrid kept(&deletions);
    {
        vfx::VFXZoom zoom;
        zoom.SetGrid(owned, true, true, 5, 4);
        EXPECT_EQ(owned->Columns(), 5u);
        EXPECT_EQ(owned->Rows(), 4u);
        zoom.SetGrid(owned, true, false, 0, 0);
        EXPECT_EQ(deletions, 0) << "the grid it holds stays";

        zoom.SetGrid(&kept, false, false, 5, 4);
        EXPECT_EQ(deletions, 1) << "the owned grid went";
        EXPECT_EQ(kept.Columns(), 0u) << "not made without create";
        zoom.SetGrid(nullptr, false, false, 0, 0);
        EXPECT_EQ(deletions, 1) << "a grid it does not own stays";
        EXPECT_EQ(zoom.Grid(), nullptr);

        zoom.SetGrid(new CountedGrid(&deletions), true, false, 0, 0);
    }
    EXPECT_EQ(deletions, 2) << "deleted with the effect";
}

TEST_F(ZoomTest, UpdateCutsTheSourceToTheMasksShapeInTheLens)
{
    vfx::VFXZoom zoom;
    SetUpLens(zoom);
    Clear();
    zoom.Update(0.1f);
    EXPECT_EQ(pool->journal, (std::vector<std::string>{"begin", "clear 0", "bind 0", "end"}));
    ASSERT_EQ(graphics.draws.size(), 2u);
    // The mask into the alpha only, then the source into the colours.
    std::vector<uint32_t> writes;
    for (const auto& change : graphics.renderStates)
        if (change.kind == kRsColourWrite)
            writes.push_back(change.value);
    EXPECT_EQ(writes, (std::vector<uint32_t>{8, 7, 255}));
    EXPECT_EQ(pool->BoundAt(0), nullptr) << "the mask's own picture";
    EXPECT_FLOAT_EQ(Max(graphics.draws[0], &ScreenVertex::x), 199.5f);
    const Draw& source = graphics.draws[1];
    EXPECT_EQ(pool->BoundAt(1), zoom.SourceImage());
    EXPECT_FLOAT_EQ(Max(source, &ScreenVertex::x), 249.5f);
    EXPECT_FLOAT_EQ(Max(source, &ScreenVertex::u), kUsed);

    // Without a mask picture the source alone, and no write masks.
    vfx::VFXZoom plain;
    SetUpLens(plain, "");
    Clear();
    plain.Update(0.1f);
    EXPECT_EQ(graphics.draws.size(), 1u);
    EXPECT_TRUE(graphics.renderStates.empty());
}

TEST_F(ZoomTest, TheSourceGoesThroughTheGridWhenThereIsOne)
{
    int deletions = 0;
    vfx::VFXZoom zoom;
    SetUpLens(zoom, "");
    auto* grid = new CountedGrid(&deletions);
    zoom.SetGrid(grid, true, true, 4, 4);
    Clear();
    zoom.Update(0.1f);
    EXPECT_EQ(grid->updates, 1);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const Draw& mesh = graphics.draws[0];
    EXPECT_EQ(mesh.kind, testkit::RecordingGraphics::DrawKind::kIndexed);
    EXPECT_EQ(mesh.vertices.size(), 25u);
    EXPECT_EQ(pool->BoundAt(0), zoom.SourceImage());
    EXPECT_FLOAT_EQ(Max(mesh, &ScreenVertex::x), 250.0f);
    EXPECT_FLOAT_EQ(Max(mesh, &ScreenVertex::u), kUsed);

    // A lens that cannot be drawn into: the grid still moves on.
    zoom.LensImage()->ReleaseSurfaces();
    Clear();
    zoom.Update(0.1f);
    EXPECT_EQ(grid->updates, 2);
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(ZoomTest, RenderDrawsTheLensAtItsPosition)
{
    vfx::VFXZoom zoom;
    SetUpLens(zoom);
    zoom.SetLensPosition(math::Vec2(0.1f, 0.2f));
    Clear();
    zoom.Render(math::Vec2(0.7f, 0.7f), 3.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const Draw& lens = graphics.draws[0];
    EXPECT_EQ(pool->BoundAt(0), zoom.LensImage());
    EXPECT_FLOAT_EQ(Min(lens, &ScreenVertex::x), 99.5f);
    EXPECT_FLOAT_EQ(Min(lens, &ScreenVertex::y), 199.5f);
    EXPECT_FLOAT_EQ(Max(lens, &ScreenVertex::x), 599.5f);
    EXPECT_FLOAT_EQ(Max(lens, &ScreenVertex::v), 500.0f / 512.0f);

    // Without a pool there is nothing to draw.
    graphics.imageCachePool.reset();
    pool = nullptr;
    vfx::VFXZoom bare;
    SetUpLens(bare);
    EXPECT_EQ(bare.LensImage(), nullptr);
    graphics.ClearRecords();
    bare.Update(0.1f);
    bare.Render();
    EXPECT_TRUE(graphics.draws.empty());
}

} // namespace
