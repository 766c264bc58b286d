// The open developer console and the open debug menu drawn through the real
// back end with a FreeType face (the system's DejaVu Sans, copied into a
// temporary program folder), checked on read-back pixels: text ink stands
// where the console's lines and the menu's entries are laid out, the menu's
// outlines frame the selected and the hovered entry, and everything else is
// background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/console/console.h"
#include "engine/dd/dd_man.h"
#include "engine/dd/debug_menu.h"
#include "engine/input/mouse.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "tests/engine/dx9/dx9_rig.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

using dx9test::NearRgb;
using dx9test::Rig;

constexpr uint32_t kScreenWidth = 640;
constexpr uint32_t kScreenHeight = 480;
constexpr uint32_t kClear = 0xFF000000u;
// The application's names for the console's font and the menu's.
constexpr const char* kConsoleFont = "verdana";
constexpr const char* kMenuFont = dd::DebugMenu::kFontName;
constexpr const char* kFace = "DejaVuSans";
// Anti-aliased edges and the half-pixel shift of quads and lines.
constexpr int32_t kSlack = 1;

// A rectangle of pixels, both ends included.
struct PixelBox {
    int32_t left, top, right, bottom;

    bool Holds(int32_t x, int32_t y, int32_t slack) const
    {
        return x >= left - slack && x <= right + slack && y >= top - slack && y <= bottom + slack;
    }
};

PixelBox FromFractions(float left, float top, float right, float bottom)
{
    return PixelBox{int32_t(std::lround(left * kScreenWidth)), int32_t(std::lround(top * kScreenHeight)),
                    int32_t(std::lround(right * kScreenWidth)) - 1, int32_t(std::lround(bottom * kScreenHeight)) - 1};
}

PixelBox FromRect(const dd::MenuRect& r)
{
    return FromFractions(r.left, r.top, r.right, r.bottom);
}

// Where the font puts the glyphs of the text drawn at `at`.
PixelBox GlyphBox(Font& font, const std::string& text, const math::Vec2& at, uint32_t flags)
{
    math::Vec2 position = at;
    math::Vec2 size(0.0f, 0.0f);
    font.MeasureText(text, math::Vec2(1.0f, 1.0f), position, size, flags);
    return FromFractions(position.x, position.y, position.x + size.x, position.y + size.y);
}

// The ink of a picture: pixels that differ from the background there.
class InkMap {
public:
    InkMap(const testkit::Picture& picture, uint32_t (*background)(int32_t x, int32_t y))
        : picture_(picture), background_(background)
    {
    }

    bool IsInk(int32_t x, int32_t y) const
    {
        return !NearRgb(picture_.At(uint32_t(x), uint32_t(y)), background_(x, y), 3);
    }
    int32_t CountIn(const PixelBox& box) const
    {
        int32_t count = 0;
        for (int32_t y = std::max(box.top, 0); y <= std::min<int32_t>(box.bottom, kScreenHeight - 1); ++y)
            for (int32_t x = std::max(box.left, 0); x <= std::min<int32_t>(box.right, kScreenWidth - 1); ++x)
                count += IsInk(x, y) ? 1 : 0;
        return count;
    }
    // The rightmost inked column inside the box; -1 when there is none.
    int32_t RightmostIn(const PixelBox& box) const
    {
        for (int32_t x = box.right; x >= box.left; --x)
            for (int32_t y = box.top; y <= box.bottom; ++y)
                if (IsInk(x, y))
                    return x;
        return -1;
    }
    // Ink outside every allowed box (each widened by kSlack), as
    // "(x, y)" for the first few.
    std::vector<std::string> Stray(const std::vector<PixelBox>& allowed) const
    {
        std::vector<std::string> stray;
        for (int32_t y = 0; y < int32_t(kScreenHeight); ++y) {
            for (int32_t x = 0; x < int32_t(kScreenWidth); ++x) {
                if (!IsInk(x, y))
                    continue;
                const bool inside = std::any_of(allowed.begin(), allowed.end(),
                                                [&](const PixelBox& box) { return box.Holds(x, y, kSlack); });
                if (!inside && stray.size() < 8)
                    stray.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
            }
        }
        return stray;
    }

private:
    const testkit::Picture& picture_;
    uint32_t (*background_)(int32_t, int32_t);
};

class DevOverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig_.Error().empty()) << rig_.Error();
        dx9test::UseAsInstance(&rig_.G());
        const std::string face = dx9test::DejaVuFace("DejaVuSans.ttf");
        ASSERT_FALSE(face.empty()) << "the faces of fonts-dejavu-core are needed";
        ASSERT_TRUE(dir_.WriteFile(std::string("fonts/") + kFace + ".ttf", face));
        FontManager& fonts = FontManager::Get();
        consoleFont_ = fonts.AddFont(kConsoleFont, kFace, 16, 16, 0, 500, 0);
        menuFont_ = fonts.AddFont(kMenuFont, kFace, 12, 12, 0, 500, 0);
        ASSERT_NE(consoleFont_, nullptr);
        ASSERT_NE(menuFont_, nullptr);
        ASSERT_TRUE(consoleFont_->IsValid());
        ASSERT_TRUE(menuFont_->IsValid());
    }
    void TearDown() override
    {
        FontManager::Get().RemoveFont(kConsoleFont);
        FontManager::Get().RemoveFont(kMenuFont);
        dx9test::UseAsInstance(nullptr);
    }

    static Rig::Options RigOptions()
    {
        Rig::Options options;
        options.width = kScreenWidth;
        options.height = kScreenHeight;
        return options;
    }

    Rig rig_{RigOptions()};
    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
    Font* consoleFont_ = nullptr;
    Font* menuFont_ = nullptr;
};

// The console's layout as its script sets it: the background down to 40% of
// the screen, the lowest output line ending at 30%.
constexpr float kBackgroundHeight = 0.40f;
constexpr float kTextHeight = 0.30f;
const int32_t kConsoleBottom = int32_t(std::lround(kBackgroundHeight * kScreenHeight)); // first row below

// The console's translucent blue over the clear colour, and the clear
// colour below it (the boundary row may be either).
uint32_t ConsoleBackground(int32_t, int32_t y)
{
    const uint32_t alpha = console::Console::kBackgroundColour >> 24;
    const uint32_t blue = (console::Console::kBackgroundColour & 0xFF) * alpha / 255;
    return y < kConsoleBottom ? (0xFF000000u | blue) : kClear;
}

TEST_F(DevOverlayTest, TheOpenConsoleShowsItsLinesFromTheNewestUpwardsAndTheInputLine)
{
    testkit::MemoryScriptSource scripts;
    scripts.Put("scripts/console.lua", "Console = { TextHeight = " + std::to_string(kTextHeight) +
                                           ", BackgroundHeight = " + std::to_string(kBackgroundHeight) + " }");
    console::Console console;
    console.Load("scripts/console.lua", kConsoleFont);
    ASSERT_FLOAT_EQ(console.BackgroundHeight(), kBackgroundHeight);
    // Each line is a different width, so the rows tell which line is where.
    const std::vector<std::string> lines = {"the oldest line, and by far the longest of them", "middle line",
                                            "newest"};
    for (const std::string& line : lines)
        console.AddLine(line);
    console.open = true;
    for (char c : std::string("print(42)"))
        console.OnChar(uint32_t(c));

    ASSERT_TRUE(rig_.Begin(kClear));
    console.Render();
    rig_.End();
    const testkit::Picture picture = rig_.Read();
    ASSERT_EQ(picture.width, kScreenWidth);
    const InkMap ink(picture, ConsoleBackground);

    // Where the lines stand: the newest ends at TextHeight, each older one
    // stands on the one below it, overlapping by a pixel; the input line
    // stands on the background's lower edge.
    struct Expected {
        std::string text;
        PixelBox box;
    };
    std::vector<Expected> expected;
    const float pixel = 1.0f / kScreenHeight;
    float y = kTextHeight;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        math::Vec2 origin(0.0f, 0.0f), size(0.0f, 0.0f);
        consoleFont_->MeasureText(*line, math::Vec2(1.0f, 1.0f), origin, size, Font::kMeasureFlags);
        y -= size.y - pixel;
        expected.push_back(
            {*line, GlyphBox(*consoleFont_, *line, math::Vec2(console::Console::kLineX, y), Font::kMeasureFlags)});
    }
    const math::Vec2 inputAt(console::Console::kInputX, kBackgroundHeight - consoleFont_->LineHeight());
    expected.push_back({"print(42)", GlyphBox(*consoleFont_, "print(42)", inputAt, 0)});

    std::vector<PixelBox> allowed;
    int32_t lowestInk = 0;
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text);
        // Inside the console; only the input line's descenders may reach
        // below it, as the font's cells are taller than its nominal height.
        ASSERT_GE(e.box.top, 0);
        ASSERT_LT(&e == &expected.back() ? e.box.top : e.box.bottom, kConsoleBottom);
        lowestInk = std::max(lowestInk, e.box.bottom);
        EXPECT_GT(ink.CountIn(e.box), int32_t(e.text.size()) * 4);
        // The ink reaches the measured right end, so the row holds this line
        // and not a shorter or longer one (the rows' edges, which the
        // neighbours' descenders may share, left out).
        const PixelBox row{e.box.left, e.box.top + 2, kScreenWidth - 1, e.box.bottom - 2};
        EXPECT_NEAR(ink.RightmostIn(row), e.box.right, 2);
        allowed.push_back(e.box);
    }
    // The lines are stacked in order, the newest lowest.
    EXPECT_LT(expected[1].box.top, expected[0].box.top);
    EXPECT_LT(expected[2].box.top, expected[1].box.top);

    const std::vector<std::string> stray = ink.Stray(allowed);
    EXPECT_TRUE(stray.empty()) << "ink outside the lines at " << ::testing::PrintToString(stray);
    // The background is drawn, and the band below the console and its
    // input line is untouched.
    EXPECT_TRUE(NearRgb(picture.At(kScreenWidth - 2, 2), ConsoleBackground(0, 0), 3));
    EXPECT_TRUE(NearRgb(picture.At(kScreenWidth - 2, kConsoleBottom - 1), ConsoleBackground(0, 0), 3));
    EXPECT_TRUE(NearRgb(picture.At(kScreenWidth / 2, kConsoleBottom + 1), kClear, 0));
    EXPECT_EQ(ink.CountIn(PixelBox{0, lowestInk + kSlack + 1, kScreenWidth - 1, kScreenHeight - 1}), 0);
}

uint32_t ClearBackground(int32_t, int32_t)
{
    return kClear;
}

void DoNothing(uintptr_t, uintptr_t) {}

std::string ShowOff(const dd::DebugMenuItem&, uintptr_t)
{
    return "off";
}

TEST_F(DevOverlayTest, TheOpenDebugMenuShowsItsHeadersTheExpandedGroupAndItsOutlines)
{
    dd::DebugMenu menu;
    menu.AddItem("Wireframe", "Render", 1, false, DoNothing, 0, 0, ShowOff);
    menu.AddItem("Statistics", "Render", 2, false, DoNothing);
    menu.AddItem("Reload", "Scripts", 1, false, DoNothing);
    menu.Open();
    ASSERT_EQ(menu.Items().size(), 4u); // with "System" / "Exit"
    const dd::DebugMenuItem& wireframe = *menu.Items()[0];
    const dd::DebugMenuItem& statistics = *menu.Items()[1];
    const dd::DebugMenuItem& reload = *menu.Items()[2];
    const dd::DebugMenuItem& exit = *menu.Items()[3];
    ASSERT_EQ(wireframe.name, "Wireframe");
    ASSERT_EQ(menu.Selected(), 0);

    // A frame lays the menu out; the pointer then rests on "Statistics" for
    // the frame that is checked.
    input::Mouse::Instance().Move(math::Vec2(0.99f, 0.99f));
    auto drawFrame = [&] {
        if (!rig_.Begin(kClear))
            return false;
        menu.Render();
        FontManager::Get().FlushText();
        dd::DdMan::Instance().Render2D();
        rig_.End();
        return true;
    };
    ASSERT_TRUE(drawFrame());
    input::Mouse::Instance().Move(math::Vec2((statistics.itemRect.left + statistics.itemRect.right) / 2.0f,
                                             (statistics.itemRect.top + statistics.itemRect.bottom) / 2.0f));
    ASSERT_TRUE(drawFrame());
    input::Mouse::Instance().Move(math::Vec2(0.0f, 0.0f));
    const testkit::Picture picture = rig_.Read();
    const InkMap ink(picture, ClearBackground);

    // Only the selected entry's group is expanded: its entries and every
    // group's header are placed, the other groups' entries are not.
    EXPECT_LT(reload.itemRect.left, 0.0f);
    EXPECT_LT(exit.itemRect.left, 0.0f);
    const float unit = dd::DebugMenu::kUnitPixels / kScreenWidth;
    const float x = wireframe.headerRect.left;
    struct Expected {
        std::string text;
        PixelBox glyphs; // where the text is drawn
        PixelBox row;    // the entry's recorded place
    };
    auto textAt = [&](const std::string& text, float left, const dd::MenuRect& row) {
        return Expected{text, GlyphBox(*menuFont_, text, math::Vec2(left, row.top), 0), FromRect(row)};
    };
    const std::vector<Expected> expected = {
        textAt("Render", x, wireframe.headerRect),
        textAt("(Wireframe) :", x + dd::DebugMenu::kIndent * unit, wireframe.itemRect),
        textAt("Statistics", x + dd::DebugMenu::kIndent * unit, statistics.itemRect),
        textAt("Scripts", x, reload.headerRect),
        textAt("System", x, exit.headerRect),
    };
    std::vector<PixelBox> allowed;
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text);
        // The text starts inside its row and its ink is there.
        EXPECT_TRUE(e.row.Holds(e.glyphs.left, e.glyphs.top, kSlack));
        EXPECT_GT(ink.CountIn(e.glyphs), int32_t(e.text.size()) * 3);
        allowed.push_back(e.glyphs);
    }
    // The value stands in its column on the entry's row.
    const PixelBox value =
        GlyphBox(*menuFont_, "off", math::Vec2(x + dd::DebugMenu::kValueColumn * unit, wireframe.itemRect.top), 0);
    EXPECT_GT(ink.CountIn(value), 6);
    EXPECT_GE(value.top, FromRect(wireframe.itemRect).top - kSlack);
    EXPECT_LE(value.top, FromRect(wireframe.itemRect).bottom);
    allowed.push_back(value);

    // Outlines: green round the selected entry, yellow round the hovered one.
    const PixelBox selected = FromRect(wireframe.itemRect);
    const PixelBox hovered = FromRect(statistics.itemRect);
    const int32_t middle = (selected.left + selected.right) / 2;
    // Half-transparent green over black.
    const uint32_t selectedEdge = 0xFF000000u | ((dd::DebugMenu::kSelectedColour >> 24) << 8);
    bool greenEdge = false, yellowEdge = false;
    for (int32_t d = -kSlack; d <= kSlack; ++d) {
        greenEdge = greenEdge || NearRgb(picture.At(uint32_t(middle), uint32_t(selected.top + d)), selectedEdge, 3);
        yellowEdge = yellowEdge ||
                     NearRgb(picture.At(uint32_t(middle), uint32_t(hovered.bottom + 1 + d)), 0xFFFFFF00u, 3);
    }
    EXPECT_TRUE(greenEdge);
    EXPECT_TRUE(yellowEdge);
    for (const PixelBox& box : {selected, hovered}) {
        allowed.push_back(PixelBox{box.left, box.top, box.right, box.top});
        allowed.push_back(PixelBox{box.left, box.bottom + 1, box.right, box.bottom + 1});
        allowed.push_back(PixelBox{box.left, box.top, box.left, box.bottom + 1});
        allowed.push_back(PixelBox{box.right + 1, box.top, box.right + 1, box.bottom + 1});
    }

    const std::vector<std::string> stray = ink.Stray(allowed);
    EXPECT_TRUE(stray.empty()) << "ink outside the entries at " << ::testing::PrintToString(stray);
    // Below the last header's text the screen is background.
    const PixelBox below{0, expected.back().glyphs.bottom + kSlack + 1, kScreenWidth - 1, kScreenHeight - 1};
    EXPECT_EQ(ink.CountIn(below), 0);
}

} // namespace
