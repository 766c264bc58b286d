// Skins through widgets loaded from layout tables: the nine cells' and the
// single image's rectangles, the off element standing in for a missing
// state, size clamping to whole cells, and skin files that add skins
// without taking away those that widgets hold.
#include "engine/ui/sprites/ui_skin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using uitest::kScreenH;
using uitest::kScreenW;

// A quad's corners in pixels (the builders' half-pixel shift undone).
struct Rect {
    float left, top, right, bottom;
    bool operator==(const Rect& o) const
    {
        auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
        return near(left, o.left) && near(top, o.top) && near(right, o.right) && near(bottom, o.bottom);
    }
};

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

const char* const kSkins = R"lua(Skin = {
    { Name = "frame",
      MouseOff = { TL = "ui/c.png", TC = "ui/e.png", TR = "ui/c.png", CL = "ui/e.png", CC = "ui/m.png",
                   CR = "ui/e.png", BL = "ui/c.png", BC = "ui/e.png", BR = "ui/c.png" },
      MouseClick = { TL = "ui/d.png", TC = "ui/d.png", TR = "ui/d.png", CL = "ui/d.png", CC = "ui/d.png",
                     CR = "ui/d.png", BL = "ui/d.png", BC = "ui/d.png", BR = "ui/d.png" } },
    { Name = "plate", MouseOff = "ui/plate.png", ClampSize = false },
    { Name = "solo", MouseOff = "ui/plate.png" },
    "not a skin",
})lua";

class SkinTest : public uitest::UITest {
protected:
    SkinTest()
    {
        AddPicture("ui/c.png", 16, 16);
        AddPicture("ui/e.png", 16, 16);
        AddPicture("ui/m.png", 16, 16);
        AddPicture("ui/d.png", 16, 16, 0xFF00FF00u);
        AddPicture("ui/plate.png", 40, 30);
        scripts.Put("ui/skins.lua", kSkins);
        ui::SkinSource::Install(&skins);
    }
    ~SkinTest() override { ui::SkinSource::Install(nullptr); }

    // A widget loaded from a layout naming the skin, with a size in pixels.
    std::unique_ptr<ui::UIWidget> Widget(const std::string& skin, float w, float h)
    {
        uitest::LayoutTable layout("Panel = { Name = 'w', SkinElement = '" + skin + "', Size = { " +
                                   std::to_string(w / kScreenW) + ", " + std::to_string(h / kScreenH) + " } }");
        auto widget = std::make_unique<ui::UIWidget>(nullptr, "w");
        EXPECT_TRUE(widget->Load(layout.table));
        return widget;
    }

    // The quads drawn since the last clear, in pixels.
    std::vector<Rect> Drawn() const
    {
        std::vector<Rect> rects;
        for (const auto& draw : gfx.draws)
            for (size_t i = 0; i + 6 <= draw.vertices.size(); i += 6) {
                const ScreenVertex* v = &draw.vertices[i];
                rects.push_back({v[1].x + 0.5f, v[1].y + 0.5f, v[2].x + 0.5f, v[0].y + 0.5f});
            }
        return rects;
    }

    std::vector<Rect> DrawSkin(ui::UIWidget& widget, float x, float y, float w, float h, int32_t state)
    {
        gfx.ClearRecords();
        widget.skinElement->Draw(state, Px(x, y), Px(w, h), 0xFFFFFFFFu);
        return Drawn();
    }

    testkit::MemoryScriptSource scripts;
    testkit::LogCapture log;
    ui::UISkinRegistry skins;
};

TEST_F(SkinTest, NineCellsStretchTheMiddleAndDropWhatDoesNotFit)
{
    skins.LoadSkinFile("ui/skins.lua");
    auto widget = Widget("frame", 112, 48);
    // The full grid: corners of 16, the middle stretched.
    EXPECT_EQ(DrawSkin(*widget, 10, 20, 100, 50, 0),
              (std::vector<Rect>{{10, 20, 26, 36}, {26, 20, 94, 36}, {94, 20, 110, 36},
                                 {10, 36, 26, 54}, {26, 36, 94, 54}, {94, 36, 110, 54},
                                 {10, 54, 26, 70}, {26, 54, 94, 70}, {94, 54, 110, 70}}));
    // Narrower than two corners: no middle column.
    EXPECT_EQ(DrawSkin(*widget, 0, 0, 24, 40, 0),
              (std::vector<Rect>{{0, 0, 16, 16}, {8, 0, 24, 16}, {0, 16, 16, 24}, {8, 16, 24, 24},
                                 {0, 24, 16, 40}, {8, 24, 24, 40}}));
    // No wider than one corner: the left column alone.
    EXPECT_EQ(DrawSkin(*widget, 0, 0, 16, 40, 0),
              (std::vector<Rect>{{0, 0, 16, 16}, {0, 16, 16, 24}, {0, 24, 16, 40}}));
}

TEST_F(SkinTest, AMissingStateDrawsTheOffElement)
{
    skins.LoadSkinFile("ui/skins.lua");
    auto widget = Widget("frame", 48, 48);
    const ui::UISkinData* data = skins.Find("frame");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->elements[1].IsEmpty());

    auto texturesOf = [this](int32_t state, ui::UIWidget& w) {
        DrawSkin(w, 0, 0, 48, 48, state);
        std::vector<std::string> names;
        for (const auto& draw : gfx.draws)
            names.push_back(draw.textures[0] ? draw.textures[0]->GetName() : "");
        return names;
    };
    const std::vector<std::string> off = texturesOf(0, *widget);
    ASSERT_EQ(off.size(), 9u);
    EXPECT_EQ(texturesOf(1, *widget), off);
    EXPECT_EQ(texturesOf(2, *widget), std::vector<std::string>(9, "ui/d.png"));

    // A single image covers the whole rectangle.
    auto plate = Widget("plate", 0, 0);
    EXPECT_EQ(DrawSkin(*plate, 5, 5, 200, 100, 1), (std::vector<Rect>{{5, 5, 205, 105}}));
}

TEST_F(SkinTest, SizesClampToWholeCells)
{
    skins.LoadSkinFile("ui/skins.lua");
    struct Case {
        const char* skin;
        float w, h;         // asked, pixels
        float wantW, wantH; // given
    };
    const Case cases[] = {
        {"frame", 100, 48, 112, 48},       // 6.25 cells become 7
        {"frame", 96.0004f, 40, 96, 48},   // a rounding error above 6 cells
        {"frame", 0, 0, 48, 48},           // no size: three cells each way
        {"solo", 0, 0, 40, 30},            // no size: the single image's
        {"solo", 100, 70, 100, 70},        // a single image keeps the request
        {"plate", 100, 70, 100, 70},       // ClampSize off
        {"unknown", 100, 70, 100, 70},     // no such skin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + " " + std::to_string(c.w));
        auto widget = Widget(c.skin, c.w, c.h);
        const math::Vec2 size = widget->skinElement->ClampSize(Px(c.w, c.h));
        EXPECT_NEAR(size.x * kScreenW, c.wantW, 0.01f);
        EXPECT_NEAR(size.y * kScreenH, c.wantH, 0.01f);
    }
    // The widget took the clamped size when it loaded.
    EXPECT_NEAR(Widget("frame", 100, 48)->GetSize().x * kScreenW, 112.0f, 0.01f);
}

TEST_F(SkinTest, ALaterFileAddsSkinsAndKeepsThoseWidgetsHold)
{
    auto early = Widget("frame", 48, 48); // before any skin file: no data, now or later
    skins.LoadSkinFile("ui/skins.lua");
    auto widget = Widget("frame", 48, 48);
    const ui::UISkinData* first = skins.Find("frame");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(skins.Count(), 3u);

    scripts.Put("ui/more.lua", R"lua(Skin = {
        { Name = "FRAME", MouseOff = "ui/plate.png" },
        { Name = "extra", MouseOff = "ui/plate.png" },
    })lua");
    skins.LoadSkinFile("ui/more.lua");
    EXPECT_EQ(skins.Count(), 4u);
    EXPECT_EQ(skins.Find("frame"), first);
    EXPECT_FALSE(first->elements[0].single);
    EXPECT_NE(skins.Find("extra"), nullptr);
    EXPECT_EQ(DrawSkin(*widget, 0, 0, 48, 48, 0).size(), 9u);
    EXPECT_TRUE(DrawSkin(*early, 0, 0, 48, 48, 0).empty());

    skins.LoadSkinFile("ui/absent.lua");
    EXPECT_TRUE(log.Contains("Unable to load UI theme ui/absent.lua!", util::MSG_ERROR));
    EXPECT_EQ(skins.Count(), 4u);
}

} // namespace
