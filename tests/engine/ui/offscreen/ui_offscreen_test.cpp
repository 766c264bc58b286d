// Sprites and widgets drawn for real on an offscreen device (64 x 64
// pixels), their pixels read back: a clipped sprite, a tiled sprite,
// widgets shown through their render cache (a part of it, and the whole
// looking as the widget does drawn directly, text included), a text
// element in an outlined font, and words spaced as the face spaces them.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/frame_timer.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/test_clock.h"

namespace {

using image_test::kScreen;

using testkit::kBlack;
using testkit::kGrey;
using testkit::kRed;
using testkit::kGreen;
using testkit::kBlue;

using image_test::Px;

class UIOffscreenTest : public image_test::ImageEnv {
protected:
    // A picture file of `width` x `height` whose pixels the function colours.
    template <typename Colour> void WritePng(const std::string& name, uint32_t width, uint32_t height, Colour colour)
    {
        testkit::Picture picture;
        picture.width = width;
        picture.height = height;
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                picture.argb.push_back(colour(x, y));
        Write(name, testkit::MakePng(picture, testkit::PngOptions()));
    }

    // One row of the back buffer, as opaque colours.
    std::vector<uint32_t> Row(uint32_t y, uint32_t from, uint32_t count)
    {
        return image_test::Opaque(Screen(from, y, count, 1));
    }

    // A frame as the game draws one, blended over the colour, read back.
    template <typename Draw> testkit::Picture Frame(uint32_t colour, const Draw& draw)
    {
        if (!g_->BeginScene())
            return {};
        g_->SetDefaultStates();
        g_->Clear(colour, 1.0f, 0, true, false, false);
        draw();
        End();
        return dev_.Read();
    }

    // The widget drawn directly, then through a cache of its whole
    // rectangle made by its tick: both frames must agree pixel for pixel.
    void ExpectCachedLooksTheSame(ui::UIWidget& root, ui::UIWidget& cached)
    {
        const testkit::Picture direct = Frame(kBlack, [&] { root.Render(false); });
        cached.SetRenderToTexture(true);
        cached.SetCacheRect({0.0f, 0.0f}, {1.0f, 1.0f});
        root.Tick(0.0f);
        ASSERT_NE(cached.cacheImage, nullptr);
        const testkit::Picture through = Frame(kBlack, [&] { root.Render(false); });
        ASSERT_EQ(through.argb.size(), direct.argb.size());
        int differ = 0, drawn = 0;
        for (uint32_t y = 0; y < kScreen; ++y)
            for (uint32_t x = 0; x < kScreen; ++x) {
                const uint32_t a = direct.At(x, y) | 0xFF000000u;
                const uint32_t b = through.At(x, y) | 0xFF000000u;
                drawn += a != kBlack;
                if (!testkit::NearColour(a, b, 2) && ++differ <= 5)
                    ADD_FAILURE() << "at " << x << ", " << y << std::hex << ": " << a << " directly, " << b
                                  << " through the cache";
            }
        EXPECT_EQ(differ, 0);
        EXPECT_GT(drawn, 100);
    }
};

TEST_F(UIOffscreenTest, AClippedSpriteShowsOnlyThePartInsideTheRectangle)
{
    // Left half red, right half blue.
    WritePng("clip/halves.png", 16, 16, [](uint32_t x, uint32_t) { return x < 8 ? kRed : kBlue; });
    ui::UISprite sprite;
    ASSERT_TRUE(sprite.Create("clip/halves.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false));
    sprite.pos = Px(8, 8);
    ASSERT_TRUE(Begin(kBlack));
    sprite.RenderClipped(Px(16, 12), Px(64, 20));
    End();
    // The cut at the picture's middle leaves its blue half, rows 12 to 19.
    const std::vector<uint32_t> inside = Row(14, 8, 20);
    for (uint32_t x = 0; x < 20; ++x)
        EXPECT_EQ(inside[x], x < 8 || x >= 16 ? kBlack : kBlue) << "x " << 8 + x;
    EXPECT_EQ(Row(10, 8, 16), std::vector<uint32_t>(16, kBlack));
    EXPECT_EQ(Row(19, 16, 8), std::vector<uint32_t>(8, kBlue));
    EXPECT_EQ(Row(20, 16, 8), std::vector<uint32_t>(8, kBlack));
}

TEST_F(UIOffscreenTest, ATiledSpriteRepeatsAndCutsItsLastTile)
{
    // An 8 x 8 tile with a red first column on green.
    WritePng("tile/marker.png", 8, 8, [](uint32_t x, uint32_t) { return x == 0 ? kRed : kGreen; });
    ui::UISprite sprite;
    ASSERT_TRUE(sprite.Create("tile/marker.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false));
    ASSERT_TRUE(Begin(kBlack));
    sprite.RenderTiled(Px(8, 8), Px(28, 16)); // two and a half tiles
    End();
    const std::vector<uint32_t> row = Row(12, 8, 24);
    for (uint32_t i = 0; i < row.size(); ++i) {
        const uint32_t x = 8 + i;
        const uint32_t expected = x >= 28 ? kBlack : ((x - 8) % 8 == 0 ? kRed : kGreen);
        EXPECT_EQ(row[i], expected) << "x " << x;
    }
    EXPECT_EQ(Row(16, 8, 20), std::vector<uint32_t>(20, kBlack));
}

TEST_F(UIOffscreenTest, AWidgetDrawnThroughItsCacheShowsOnlyItsVisiblePart)
{
    // Top half red, bottom half blue.
    WritePng("cache/halves.png", 16, 16, [](uint32_t, uint32_t y) { return y < 8 ? kRed : kBlue; });
    ui::UIWidget item;
    item.Init("item", Px(8, 8), Px(16, 16));
    item.SetImage(0, "cache/halves.png");
    item.SetRenderToTexture(true);
    item.SetCacheRect({0.0f, 0.5f}, {1.0f, 1.0f});
    item.Tick(0.0f);
    ASSERT_NE(item.cacheImage, nullptr);
    ASSERT_TRUE(Begin(kBlack));
    EXPECT_TRUE(item.Render(false));
    End();
    EXPECT_EQ(Row(12, 8, 16), std::vector<uint32_t>(16, kBlack));
    EXPECT_EQ(Row(16, 8, 16), std::vector<uint32_t>(16, kBlue));
    EXPECT_EQ(Row(23, 8, 16), std::vector<uint32_t>(16, kBlue));
    EXPECT_EQ(Row(24, 8, 16), std::vector<uint32_t>(16, kBlack));
    const std::vector<uint32_t> row = Row(20, 4, 24);
    EXPECT_EQ(row[3], kBlack);
    EXPECT_EQ(row[4], kBlue);
    EXPECT_EQ(row[19], kBlue);
    EXPECT_EQ(row[20], kBlack);
}

TEST_F(UIOffscreenTest, AWidgetDrawnThroughItsCacheLooksAsItDoesDrawnDirectly)
{
    // A picture of four colours, stretched, and a badge over it as a child,
    // clear on its left half.
    WritePng("same/base.png", 16, 16, [](uint32_t x, uint32_t y) {
        return x < 8 ? (y < 8 ? kRed : kGreen) : (y < 8 ? kBlue : kGrey);
    });
    WritePng("same/badge.png", 4, 4, [](uint32_t x, uint32_t) { return x < 2 ? 0x00FFFFFFu : 0xFFFFFF00u; });
    ui::UIWidget item;
    item.Init("item", Px(8, 8), Px(32, 24));
    item.SetImage(0, "same/base.png");
    auto* badge = new ui::UIWidget();
    badge->Init("badge", Px(0, 0), Px(4, 4));
    badge->SetImage(0, "same/badge.png");
    ASSERT_TRUE(item.AddChild(badge));
    badge->SetLocalPos(Px(4, 12));
    ExpectCachedLooksTheSame(item, item);
}

class UIOffscreenTextTest : public UIOffscreenTest {
protected:
    void SetUp() override
    {
        UIOffscreenTest::SetUp();
        if (HasFatalFailure())
            return;
        std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
        const std::string face((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(face.empty()) << "the faces of fonts-dejavu-core are needed";
        ASSERT_TRUE(dir_.WriteFile("fonts/sans.ttf", face));
        AddFont("plain", false);
        AddFont("outlined", true);
        NextFrame();
    }
    void TearDown() override
    {
        FontManager::Get().RemoveFont("plain");
        FontManager::Get().RemoveFont("outlined");
        UIOffscreenTest::TearDown();
    }

    void AddFont(const std::string& name, bool outline)
    {
        Font* font = g_->CreateFont(name);
        ASSERT_NE(font, nullptr);
        font->outline = outline;
        font->Create("sans", 16, 16, 0, 0, 500);
        font->Setup("sans", 16, 16, 500, 0, 0);
        FontManager::Get().Add(name, font);
    }

    // The frame timer moves on: glyph look-ups after it belong to a new frame.
    void NextFrame()
    {
        clock_.Advance(0.1);
        util::FrameTimer::Instance().Update();
    }

    // A label of white text on grey, drawn alone.
    testkit::Picture DrawLabel(const std::string& fontName)
    {
        ui::UIWidget label;
        label.Init("label", Px(4, 4), Px(56, 40));
        label.SetFont(fontName);
        label.SetText("HX");
        return Frame(kGrey, [&] { label.Render(false); });
    }

    struct Ink {
        int white = 0;
        int dark = 0;         // darker than the background
        bool outside = false; // ink beyond the label's rectangle
        uint32_t left = 64, top = 64, right = 0, bottom = 0;
    };
    static Ink FindInk(const testkit::Picture& picture)
    {
        Ink ink;
        for (uint32_t y = 0; y < picture.height; ++y)
            for (uint32_t x = 0; x < picture.width; ++x) {
                const uint32_t p = picture.At(x, y) | 0xFF000000u;
                if (testkit::NearColour(p, kGrey, 8))
                    continue;
                const bool inLabel = x >= 4 && x < 60 && y >= 4 && y < 44;
                ink.outside = ink.outside || !inLabel;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                if ((p & 0xFF) > 0xF0)
                    ++ink.white;
                else if ((p & 0xFF) < 0x70)
                    ++ink.dark;
            }
        return ink;
    }

    testkit::TestClock clock_;
    testkit::ScopedProcessClock clockScope_{clock_};
};

TEST_F(UIOffscreenTextTest, AnOutlinedFontDrawsADarkBorderAroundTheText)
{
    const Ink plain = FindInk(DrawLabel("plain"));
    NextFrame();
    const Ink outlined = FindInk(DrawLabel("outlined"));
    // White glyphs blended over grey: nothing darker than the background.
    EXPECT_GT(plain.white, 20);
    EXPECT_EQ(plain.dark, 0);
    EXPECT_GT(outlined.white, 20);
    EXPECT_GT(outlined.dark, outlined.white);
    // Centred in the label, and nothing outside it.
    for (const Ink* ink : {&plain, &outlined}) {
        EXPECT_FALSE(ink->outside);
        EXPECT_NEAR((ink->left + ink->right) / 2.0f, 32.0f, 2.0f);
        EXPECT_NEAR((ink->top + ink->bottom) / 2.0f, 24.0f, 4.0f);
    }
}

TEST_F(UIOffscreenTextTest, TextInACacheIsBlendedOverTheBackgroundItIsSeenOn)
{
    // A list with a background of two colours and an item of text alone.
    WritePng("same/list.png", 8, 8, [](uint32_t, uint32_t y) { return y < 4 ? kBlue : kGrey; });
    ui::UIWidget list;
    list.Init("list", Px(0, 0), Px(64, 64));
    list.SetImage(0, "same/list.png");
    auto* item = new ui::UIWidget();
    item->Init("item", Px(0, 0), Px(48, 40));
    ASSERT_TRUE(list.AddChild(item));
    item->SetLocalPos(Px(8, 12));
    item->SetFont("plain");
    item->SetText("HX");
    ExpectCachedLooksTheSame(list, *item);
}

// The horizontal advance FreeType gives the character at 16 pixels, in
// whole pixels, from the face the fonts were made from.
int32_t FaceAdvance(const std::string& faceFile, char character)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int32_t advance = -1;
    if (FT_Init_FreeType(&library) != 0)
        return advance;
    if (FT_New_Face(library, faceFile.c_str(), 0, &face) == 0 && FT_Set_Pixel_Sizes(face, 16, 16) == 0 &&
        FT_Load_Char(face, static_cast<FT_ULong>(character), 0) == 0)
        advance = static_cast<int32_t>(face->glyph->advance.x / 64);
    FT_Done_FreeType(library);
    return advance;
}

TEST_F(UIOffscreenTextTest, WordsAreSpacedByTheAdvancesOfTheFace)
{
    ui::UIWidget label;
    label.Init("label", Px(2, 4), Px(60, 40));
    label.SetFont("plain");
    label.SetText("i i i");
    const testkit::Picture picture = Frame(kBlack, [&] { label.Render(false); });
    // Where each stroke of ink begins, along the line.
    std::vector<uint32_t> starts;
    bool inked = false;
    for (uint32_t x = 0; x < kScreen; ++x) {
        bool column = false;
        for (uint32_t y = 0; y < kScreen; ++y)
            column = column || (picture.At(x, y) | 0xFF000000u) != kBlack;
        if (column && !inked)
            starts.push_back(x);
        inked = column;
    }
    ASSERT_EQ(starts.size(), 3u) << "one stroke for each letter";
    const int32_t step = FaceAdvance("fonts/sans.ttf", 'i') + FaceAdvance("fonts/sans.ttf", ' ');
    ASSERT_GT(step, 4);
    EXPECT_EQ(static_cast<int32_t>(starts[1] - starts[0]), step);
    EXPECT_EQ(static_cast<int32_t>(starts[2] - starts[1]), step);
}

} // namespace
