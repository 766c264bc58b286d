// The page-turn effect on device-less render targets: page images sized to
// powers of two, the clock with its hurry, captures, the page curl's two
// fold shapes and its ends, the styles by name and what they draw, and an
// interface panel as a page. Most cases turn a whole 1000 x 1000 screen,
// so a page image is 1024 pixels square and fills 0.9765625 of it.
#include "engine/vfx/book/vfx_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/render/fonts/font.h"
#include "engine/render/image_cache.h"
#include "engine/vfx/book/vfx_book_styles.h"
#include "engine/vfx/book/vfx_book_ui_obj.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/engine/vfx/bound_images.h"

namespace {

using Draw = testkit::RecordingGraphics::Draw;

constexpr float kU = 1000.0f / 1024.0f;

// Remembers the offsets it was drawn at; draws nothing itself.
class PageProbe : public vfx::VFXBookObj {
public:
    void RenderPage(const math::Vec2& offset) override { offsets.push_back(offset); }
    math::Vec2 GetPosition() const override { return math::Vec2(0.2f, 0.1f); }
    math::Vec2 GetSize() const override { return math::Vec2(0.4f, 0.5f); }

    std::vector<math::Vec2> offsets;
};

struct Corner {
    math::Vec2 at; // screen fractions
    math::Vec2 uv;
};

class BookTest : public ::testing::Test {
protected:
    explicit BookTest(uint32_t width = 1000, uint32_t height = 1000) : graphics(width, height)
    {
        auto owned = std::make_unique<fx_test::BindingPool>(graphics);
        pool = owned.get();
        graphics.imageCachePool = std::move(owned);
    }

    void Clear()
    {
        graphics.ClearRecords();
        pool->ClearBinds();
        pool->journal.clear();
    }
    // A turn of one second on the whole screen, drawn at that much of it.
    void TurnTo(vfx::VFXBook& book, bool forward, float elapsed)
    {
        book.Setup(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
        book.Start(1.0f, forward);
        book.Update(elapsed);
        Clear();
        book.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    }
    // The points of a triangle list drawn as a fan: the first triangle's
    // three, then the last of each further one.
    std::vector<Corner> Fan(const Draw& draw) const
    {
        std::vector<Corner> out;
        for (size_t i = 0; i < draw.vertices.size(); ++i)
            if (i < 3 || i % 3 == 2) {
                const ScreenVertex& v = draw.vertices[i];
                out.push_back({math::Vec2((v.x + 0.5f) / graphics.width, (v.y + 0.5f) / graphics.height),
                               math::Vec2(v.u, v.v)});
            }
        return out;
    }
    // The smallest and largest x of a draw's vertices, and its smallest u.
    static float MinX(const Draw& draw)
    {
        float x = draw.vertices.at(0).x;
        for (const ScreenVertex& v : draw.vertices)
            x = std::min(x, v.x);
        return x;
    }
    static float MaxX(const Draw& draw)
    {
        float x = draw.vertices.at(0).x;
        for (const ScreenVertex& v : draw.vertices)
            x = std::max(x, v.x);
        return x;
    }
    static float MinU(const Draw& draw)
    {
        float u = draw.vertices.at(0).u;
        for (const ScreenVertex& v : draw.vertices)
            u = std::min(u, v.u);
        return u;
    }
    static void ExpectPoints(const std::vector<Corner>& got, const std::vector<math::Vec2>& want)
    {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].at.x, want[i].x, 1e-4f) << "point " << i;
            EXPECT_NEAR(got[i].at.y, want[i].y, 1e-4f) << "point " << i;
        }
    }
    static void ExpectUv(const Corner& got, float u, float v)
    {
        EXPECT_NEAR(got.uv.x, u, 1e-4f);
        EXPECT_NEAR(got.uv.y, v, 1e-4f);
    }

    testkit::RecordingGraphics graphics;
    fx_test::BindingPool* pool = nullptr;
};

class BookScreenTest : public BookTest {
protected:
    BookScreenTest() : BookTest(1366, 768) {}
};

TEST_F(BookScreenTest, PageImagesArePowersOfTwoClearedToTransparentWhite)
{
    vfx::VFXBook book;
    book.SetRect(PageProbe()); // 0.4 x 0.5 of the screen: 547 x 384 pixels
    EXPECT_FLOAT_EQ(book.position.x, 0.2f);
    EXPECT_FLOAT_EQ(book.size.y, 0.5f);
    ASSERT_NE(book.FrontImage(), nullptr);
    EXPECT_EQ(book.FrontImage()->width, 1024u);
    EXPECT_EQ(book.FrontImage()->height, 512u);

    // The default rectangle: 820 x 576 pixels.
    pool->journal.clear();
    book.Setup(math::Vec2(0.1f, 0.1f), math::Vec2(0.6f, 0.75f));
    for (ImageCache* image : {book.FrontImage(), book.BackImage()}) {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 1024u);
        EXPECT_EQ(image->height, 1024u);
        EXPECT_EQ(image->bitsPerPixel, 32u);
    }
    EXPECT_NE(book.FrontImage(), book.BackImage());
    EXPECT_FLOAT_EQ(book.extent.x, 0.80078125f);
    EXPECT_FLOAT_EQ(book.extent.y, 0.5625f);
    EXPECT_EQ(std::count(pool->journal.begin(), pool->journal.end(), "clear " + std::to_string(0x00FFFFFFu)), 2);
    EXPECT_EQ(pool->UsedImages().size(), 2u) << "the first rectangle's images went back";
    EXPECT_EQ(pool->FreeImages().size(), 2u);
}

TEST_F(BookTest, TheClockRunsHurriesAndSettles)
{
    vfx::VFXBook book;
    EXPECT_FALSE(book.running);
    EXPECT_FLOAT_EQ(book.GetProgress(false), 1.0f) << "an idle book shows its end";
    book.Start(1.0f, true);
    EXPECT_TRUE(book.running);
    EXPECT_TRUE(book.direction);
    book.Update(0.25f);
    EXPECT_FLOAT_EQ(book.GetProgress(false), 0.25f);
    EXPECT_FLOAT_EQ(book.GetProgress(true), 0.75f);

    // Hurried: 15 more speed a second, up to 15.
    book.Finish();
    book.Update(0.1f);
    EXPECT_FLOAT_EQ(book.speed, 2.5f);
    EXPECT_FLOAT_EQ(book.counter.remaining, 0.75f - 0.25f);
    book.Update(2.0f);
    EXPECT_FALSE(book.running) << "the hurried turn ran out";
    EXPECT_FALSE(book.hurry);
    EXPECT_FLOAT_EQ(book.speed, 15.0f);
    book.Update(0.1f);
    EXPECT_FLOAT_EQ(book.speed, 1.0f) << "an idle update settles the speed";

    // A raised speed falls by 10 a second while running unhurried.
    book.Start(10.0f, false);
    book.speed = 3.0f;
    book.Update(0.1f);
    EXPECT_FLOAT_EQ(book.speed, 2.0f);
    EXPECT_NEAR(book.counter.remaining, 10.0f - 0.2f, 1e-5f);

    // Reset ends the turn at the next update only.
    book.Reset();
    EXPECT_TRUE(book.running);
    EXPECT_FLOAT_EQ(book.GetProgress(false), 1.0f);
    book.Update(0.0f);
    EXPECT_FALSE(book.running);

    // No time at all: the end state at once, over at the first update.
    book.Start(0.0f, true);
    EXPECT_FLOAT_EQ(book.GetProgress(false), 1.0f);
    EXPECT_FLOAT_EQ(book.GetProgress(true), 0.0f);
    book.Update(0.01f);
    EXPECT_FALSE(book.running);
}

TEST_F(BookTest, ACaptureDrawsTheObjectWithTheRectangleCornerAtTheImageCorner)
{
    vfx::VFXBook book;
    PageProbe probe;
    book.CaptureFront(probe);
    EXPECT_TRUE(probe.offsets.empty()) << "no images before Setup";

    book.SetRect(probe);
    pool->journal.clear();
    book.CaptureBack(probe);
    ASSERT_EQ(probe.offsets.size(), 1u);
    EXPECT_FLOAT_EQ(probe.offsets[0].x, 0.2f);
    EXPECT_FLOAT_EQ(probe.offsets[0].y, 0.1f);
    EXPECT_EQ(pool->journal, (std::vector<std::string>{"begin", "clear " + std::to_string(0x00FFFFFFu), "end"}));
    EXPECT_TRUE(book.BackImage()->valid);
    EXPECT_FALSE(book.FrontImage()->valid);

    // An image that cannot be drawn into keeps what it had.
    book.FrontImage()->ReleaseSurfaces();
    book.CaptureFront(probe);
    EXPECT_EQ(probe.offsets.size(), 1u);

    // Without a pool the clock runs and nothing is drawn.
    graphics.imageCachePool.reset();
    vfx::VFXBook bare;
    bare.Setup(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    EXPECT_EQ(bare.FrontImage(), nullptr);
    bare.CaptureFront(probe);
    EXPECT_EQ(probe.offsets.size(), 1u);
    bare.Start(1.0f, true);
    bare.Update(2.0f);
    EXPECT_FALSE(bare.running);
    graphics.ClearRecords();
    bare.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_TRUE(graphics.draws.empty());
    pool = nullptr;
}

TEST_F(BookTest, AForwardFoldAcrossTopAndBottomEdges)
{
    // Half way: the corner pulled to (0.5, 0.1), the fold through (0.26, 0)
    // and (0.06, 1).
    vfx::VFXBook book;
    TurnTo(book, true, 0.5f);
    ASSERT_EQ(graphics.draws.size(), 3u);

    // The front spread's left page, still in sight.
    const Draw& page = graphics.draws[0];
    EXPECT_EQ(pool->BoundAt(0), book.FrontImage());
    EXPECT_FLOAT_EQ(MinX(page), -0.5f);
    EXPECT_FLOAT_EQ(MaxX(page), 499.5f);
    float maxU = 0.0f;
    for (const ScreenVertex& v : page.vertices)
        maxU = std::max(maxU, v.u);
    EXPECT_FLOAT_EQ(maxU, kU / 2.0f);

    // The flat part shows the back spread at its own place.
    const std::vector<Corner> flat = Fan(graphics.draws[1]);
    EXPECT_EQ(pool->BoundAt(1), book.BackImage());
    ExpectPoints(flat, {{0.5f, 0.0f}, {0.26f, 0.0f}, {0.06f, 1.0f}, {0.5f, 1.0f}});
    ExpectUv(flat[2], 0.06f * kU, kU);

    // The flap: the pulled corner, the fold's ends, and the folded bottom
    // corner, the bottom edge's 0.06 along the direction from A to P; it
    // shows the front spread's right page.
    const std::vector<Corner> flap = Fan(graphics.draws[2]);
    EXPECT_EQ(pool->BoundAt(2), book.FrontImage());
    ExpectPoints(flap, {{0.5f, 0.1f}, {0.26f, 0.0f}, {0.06f, 1.0f}, {0.118835f, 1.011767f}});
    ExpectUv(flap[0], kU, 0.0f);
    ExpectUv(flap[1], 0.74f * kU, 0.0f);
    ExpectUv(flap[2], 0.94f * kU, kU);
    ExpectUv(flap[3], kU, kU);

    // The outlines wind the other way: clockwise culling while they draw,
    // then back to the frame's default, no culling, so a mirrored quad drawn
    // later in the frame still shows.
    ASSERT_EQ(graphics.renderStates.size(), 2u);
    EXPECT_EQ(graphics.renderStates[0].kind, static_cast<uint32_t>(kRsCullMode));
    EXPECT_EQ(graphics.renderStates[0].value, 0u);
    EXPECT_EQ(graphics.renderStates[1].value, 2u);
}

TEST_F(BookTest, ABackwardFoldAcrossTopAndOuterEdges)
{
    // Nine tenths of the way: the corner at (0.9, 0.031), near A = (1, 0).
    vfx::VFXBook book;
    TurnTo(book, false, 0.9f);
    ASSERT_EQ(graphics.draws.size(), 3u);
    EXPECT_EQ(pool->BoundAt(0), book.BackImage()) << "the back spread's right page";
    EXPECT_FLOAT_EQ(MinX(graphics.draws[0]), 499.5f);

    const std::vector<Corner> flat = Fan(graphics.draws[1]);
    EXPECT_EQ(pool->BoundAt(1), book.FrontImage());
    ExpectPoints(flat, {{0.5f, 0.0f}, {0.94518f, 0.0f}, {1.0f, 0.17661f}, {1.0f, 1.0f}, {0.5f, 1.0f}});
    EXPECT_EQ(graphics.draws[1].vertices.size(), 9u) << "three triangles";

    // The flap shows the back spread's left page.
    const std::vector<Corner> flap = Fan(graphics.draws[2]);
    EXPECT_EQ(pool->BoundAt(2), book.BackImage());
    ExpectPoints(flap, {{0.9f, 0.03104f}, {0.94518f, 0.0f}, {1.0f, 0.17661f}});
    ExpectUv(flap[0], 0.0f, 0.0f);
    ExpectUv(flap[1], 0.05482f * kU, 0.0f);
    ExpectUv(flap[2], 0.0f, 0.17661f * kU);
    EXPECT_TRUE(graphics.renderStates.empty()) << "no cull change turning back";
}

TEST_F(BookTest, TheTurnsEndsAndTheCornerKeptNearTheSpine)
{
    vfx::VFXBook book;
    // At the start of a forward turn the flap lies over the right half
    // with the front spread's right page: the front spread shows whole.
    TurnTo(book, true, 0.0f);
    const std::vector<Corner> flap = Fan(graphics.draws[2]);
    ASSERT_EQ(flap.size(), 4u);
    EXPECT_NEAR(flap[0].at.x, 1.0f, 1e-4f);
    EXPECT_NEAR(flap[1].at.x, 0.5f, 1e-4f);
    EXPECT_NEAR(flap[3].at.x, 1.0f, 3e-3f);
    EXPECT_NEAR(flap[3].at.y, 1.0f, 3e-3f);
    ExpectUv(flap[1], kU / 2.0f, 0.0f);

    // At its end the flat part covers the left half with the back spread.
    book.Update(1.5f);
    EXPECT_FALSE(book.running);
    Clear();
    book.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    const std::vector<Corner> flat = Fan(graphics.draws[1]);
    EXPECT_EQ(pool->BoundAt(1), book.BackImage());
    float left = 1.0f;
    for (const Corner& c : flat)
        left = std::min(left, c.at.x);
    EXPECT_NEAR(left, 0.0f, 1e-4f);

    // A narrow page (0.1 wide) turning back at 0.8: the corner would lie
    // 0.066 from the spine's top, and is put on the circle of 0.05.
    book.Setup(math::Vec2(0.2f, 0.1f), math::Vec2(0.1f, 0.5f));
    book.Start(1.0f, false);
    book.Update(0.8f);
    Clear();
    book.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    const Corner pulled = Fan(graphics.draws[2])[0];
    EXPECT_NEAR(std::hypot(pulled.at.x - 0.25f, pulled.at.y - 0.1f), 0.05f, 1e-4f);
    EXPECT_NEAR(pulled.at.x, 0.2727f, 1e-4f);
}

TEST_F(BookTest, RenderPlacesTheRectangleByTheViewAndKeepsIt)
{
    vfx::VFXBook book;
    book.Setup(math::Vec2(0.2f, 0.2f), math::Vec2(0.4f, 0.4f));
    Clear();
    book.Render(math::Vec2(0.1f, 0.0f), 2.0f); // idle, turning back: progress 1
    ASSERT_FALSE(graphics.draws.empty());
    // The back spread's right half at ((0.2 - 0.1) x 2 + 0.4, 0.4).
    EXPECT_NEAR(MinX(graphics.draws[0]), 600.0f - 0.5f, 1e-3f);
    float top = 1000.0f;
    for (const ScreenVertex& v : graphics.draws[0].vertices)
        top = std::min(top, v.y);
    EXPECT_NEAR(top, 400.0f - 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(book.position.x, 0.2f);
    EXPECT_FLOAT_EQ(book.size.x, 0.4f);
}

TEST_F(BookTest, StylesByNameWithThePageCurlForAnyOther)
{
    struct Case {
        const char* name;
        const std::type_info& kind;
    };
    const Case cases[] = {{"default", typeid(vfx::VFXBook)},       {"BOOK", typeid(vfx::VFXBook)},
                          {"swipe", typeid(vfx::VFXBookSwipe)},    {"Natural_Swipe", typeid(vfx::VFXBookNaturalSwipe)},
                          {"sweep", typeid(vfx::VFXBookSweep)},    {"fade", typeid(vfx::VFXBookFade)},
                          {"page", typeid(vfx::VFXBook)},          {"", typeid(vfx::VFXBook)}};
    for (const Case& c : cases) {
        const std::unique_ptr<vfx::VFXBook> book = vfx::VFXBook::Create(c.name);
        ASSERT_NE(book, nullptr) << c.name;
        EXPECT_EQ(typeid(*book), c.kind) << c.name;
    }
}

TEST_F(BookTest, TheSlideMovesOneSpreadOutAndTheOtherIn)
{
    vfx::VFXBookSwipe swipe;
    TurnTo(swipe, false, 0.25f);
    ASSERT_EQ(graphics.draws.size(), 2u);
    // The front spread's right three quarters over the left three quarters.
    EXPECT_EQ(pool->BoundAt(0), swipe.FrontImage());
    EXPECT_FLOAT_EQ(MinU(graphics.draws[0]), 0.25f * kU);
    EXPECT_FLOAT_EQ(MaxX(graphics.draws[0]), 749.5f);
    // The back spread's left quarter coming in at the right.
    EXPECT_EQ(pool->BoundAt(1), swipe.BackImage());
    EXPECT_FLOAT_EQ(MinX(graphics.draws[1]), 749.5f);
    EXPECT_FLOAT_EQ(MinU(graphics.draws[1]), 0.0f);

    // At either end only one spread is drawn.
    TurnTo(swipe, true, 0.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_EQ(pool->BoundAt(0), swipe.BackImage());

    // The eased slide: 1 - sin((1 - p)^2 x pi/2).
    vfx::VFXBookNaturalSwipe eased;
    eased.Start(1.0f, false);
    eased.Update(0.5f);
    EXPECT_NEAR(eased.GetProgress(false), 1.0f - std::sin(0.25f * 1.570795f), 1e-6f);
    EXPECT_NEAR(eased.GetProgress(true), std::sin(0.25f * 1.570795f), 1e-6f);
}

TEST_F(BookTest, TheSweepAndTheFade)
{
    // Turning forward the back spread is drawn whole and the front swept
    // over it, its alpha 1 at the left falling to 0 at the right.
    vfx::VFXBookSweep sweep;
    TurnTo(sweep, true, 0.25f);
    ASSERT_EQ(graphics.draws.size(), 2u);
    EXPECT_EQ(pool->BoundAt(0), sweep.BackImage());
    EXPECT_EQ(pool->BoundAt(1), sweep.FrontImage());
    const Draw& edge = graphics.draws[1];
    ASSERT_EQ(edge.kind, testkit::RecordingGraphics::DrawKind::kIndexed);
    ASSERT_EQ(edge.vertices.size(), 6u);
    EXPECT_EQ(edge.vertices[0].colour >> 24, 255u);
    EXPECT_EQ(edge.vertices[1].colour >> 24, 191u) << "1 - 0.25 at 0.75 of the width";
    EXPECT_FLOAT_EQ(edge.vertices[1].x, 750.0f);
    EXPECT_EQ(edge.vertices[2].colour >> 24, 0u);

    // Turning back the front spread lies beneath.
    TurnTo(sweep, false, 0.25f);
    EXPECT_EQ(pool->BoundAt(0), sweep.FrontImage());
    EXPECT_EQ(graphics.draws[1].vertices[0].colour >> 24, 0u);

    // The fade: the starting spread at 1 - progress.
    vfx::VFXBookFade fade;
    TurnTo(fade, true, 0.25f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    EXPECT_EQ(pool->BoundAt(0), fade.FrontImage());
    EXPECT_EQ(graphics.draws[0].vertices[0].colour, 0xBFFFFFFFu);
    TurnTo(fade, false, 1.0f);
    EXPECT_TRUE(graphics.draws.empty()) << "faded out";
}

// Remembers how it was drawn.
class ProbeWidget : public ui::UIWidget {
public:
    bool Render(bool force) override
    {
        drawnAt = GetPos();
        drawnVisible = IsVisible();
        textToCache = Font::TextToCache;
        ++draws;
        return ui::UIWidget::Render(force);
    }

    math::Vec2 drawnAt;
    bool drawnVisible = false;
    bool textToCache = false;
    int draws = 0;
};

class BookPanelTest : public uitest::ManagerTest {
protected:
    BookPanelTest()
    {
        auto owned = std::make_unique<fx_test::BindingPool>(gfx);
        pool = owned.get();
        gfx.imageCachePool = std::move(owned);
    }
    fx_test::BindingPool* pool = nullptr;
};

TEST_F(BookPanelTest, APanelOrOneOfItsWidgetsAsAPage)
{
    ui::UIWidget* panel = Add("Journal", math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    auto* page = Add<ProbeWidget>("Page", math::Vec2(0.2f, 0.1f), math::Vec2(0.6f, 0.8f), panel);
    page->SetVisible(false);

    vfx::VFXBookUIObj object("journal", "PAGE");
    EXPECT_EQ(object.panel, panel);
    EXPECT_EQ(object.widget, page);
    EXPECT_FLOAT_EQ(object.GetPosition().x, 0.2f);
    EXPECT_FLOAT_EQ(object.GetSize().y, 0.8f);

    vfx::VFXBook book;
    book.SetRect(object);
    book.CaptureFrontWidget("Journal", "Page");
    // Drawn shown, at the image's corner, with text keeping the alpha;
    // then put back.
    ASSERT_EQ(page->draws, 1);
    EXPECT_NEAR(page->drawnAt.x, 0.0f, 1e-6f);
    EXPECT_NEAR(page->drawnAt.y, 0.0f, 1e-6f);
    EXPECT_TRUE(page->drawnVisible);
    EXPECT_TRUE(page->textToCache);
    EXPECT_FALSE(Font::TextToCache);
    EXPECT_FALSE(page->IsVisible());
    EXPECT_FLOAT_EQ(page->GetPos().x, 0.2f);
    EXPECT_FLOAT_EQ(panel->GetPos().x, 0.0f);

    // Without a widget name the whole panel is the page.
    vfx::VFXBookUIObj whole("Journal", "");
    EXPECT_EQ(whole.widget, nullptr);
    EXPECT_FLOAT_EQ(whole.GetSize().x, 1.0f);

    // A panel that is not there draws nothing.
    vfx::VFXBookUIObj missing("Atlas", "Page");
    EXPECT_EQ(missing.panel, nullptr);
    EXPECT_FLOAT_EQ(missing.GetPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(missing.GetSize().x, 1.0f);
    book.CaptureBack(missing);
    EXPECT_EQ(page->draws, 1);
}

} // namespace
