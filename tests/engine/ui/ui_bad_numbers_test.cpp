// Numbers that are no numbers: NaN and infinities given to the value
// widgets by code and by screen files, and texture windows that put a
// pixel-precise hit test's mask out of every integer's reach.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/widgets/ui_dial.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"

namespace {

// Feeds NaN, infinities and huge values into UI widgets and checks that each ends in a defined
// state. Values arrive by two routes: straight through setters, or as text that LoadChild wraps in
// a panel file and loads, where a rejected value must also leave one line in the log. Non-finite
// numbers give way to a default, and oversized counts are cut to a limit. Finite but enormous
// texture windows are accepted, so there the hit test itself has to cope. Tests that load several
// files call Reset between them, since all use the same path.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Adds to the manager fixture a half-transparent picture for mask tests and a loader for one
// widget described by a line of keys.
class BadNumberTest : public uitest::ManagerTest {
protected:
    BadNumberTest()
    {
        // Left half clear, right half solid.
        testkit::Picture half = testkit::SolidPicture(40, 20, 0xFFFFFFFFu);
        // Only the alpha of columns 0 to 19 is cleared and the colour stays white, so clear and
        // solid pixels differ in nothing but alpha.
        for (uint32_t y = 0; y < 20; ++y)
            for (uint32_t x = 0; x < 20; ++x)
                half.argb[y * 40 + x] = 0x00FFFFFFu;
        gfx.pictures["half.png"] = half;
    }

    // The single child of a panel file.
    template <typename Kind> Kind* LoadChild(const std::string& child)
    {
        // The child text is pasted in after the name, so callers pass bare keys without outer
        // braces. The name W is what FindChild looks for and what the log lines call the row.
        ui::UIWidget* panel = Load("ui/bad.ui", "Panel = { Name = 'Bad', Children = { { Name = 'W', " + child + " } } }");
        EXPECT_NE(panel, nullptr) << child;
        if (!panel)
            return nullptr;
        // A widget of another class gives null and a failed expectation, so callers check the
        // result before using it.
        auto* widget = dynamic_cast<Kind*>(panel->FindChild("W"));
        EXPECT_NE(widget, nullptr) << child;
        return widget;
    }
};

TEST_F(BadNumberTest, ValueWidgetsTakeTheirDefaultForANonFiniteValue)
{
    // The lambdas below capture these by reference, so the widgets have to outlive the table.
    ui::UISlider slider;
    ui::UIProgress progress;
    ui::UIDialWidget dial;
    const struct {
        const char* what;
        std::function<void(float)> set;
        std::function<float()> get;
        float fallback;
    } cases[] = {
        {"slider", [&](float v) { slider.SetValue(v); }, [&] { return slider.value; }, 0.0f},
        {"progress", [&](float v) { progress.SetValue(v, true); }, [&] { return progress.GetValue(true); }, 0.0f},
        {"dial", [&](float v) { dial.SetValue(v, true); }, [&] { return dial.GetValue(false); }, 0.5f},
    };
    for (const auto& c : cases) {
        for (const float bad : {kNaN, kInfinity, -kInfinity}) {
            SCOPED_TRACE(testing::Message() << c.what << " " << bad);
            // A good value goes in first. If the bad one were merely ignored, 0.75 would remain
            // and the check would fail, so this proves that the fallback replaces the old value.
            c.set(0.75f);
            c.set(bad);
            EXPECT_FLOAT_EQ(c.get(), c.fallback);
        }
    }
    progress.speed = 1.0f; // a target set later is moved to, never NaN
    progress.SetValue(kNaN, false);
    EXPECT_FLOAT_EQ(progress.GetValue(false), 0.0f);
    dial.SetValue(kNaN, false);
    EXPECT_NEAR(dial.GetValue(true), 0.5f, 1e-6f);
}

TEST_F(BadNumberTest, FileNumbersThatAreNotFiniteAreReportedAndTakeTheirDefault)
{
    // In these files 0/0 yields NaN and 1e999 overflows to infinity. The static_casts are
    // unchecked, so the Type in a row must match the class its lambda casts to. For pairs and
    // colours one bad component discards the whole value: Pos = { 0/0, 0.2 } gives 0, 0, and the
    // good 0.2 is lost.
    const struct {
        const char* keys;
        const char* key;
        std::function<bool(ui::UIWidget&)> holdsDefault;
    } cases[] = {
        {"Type = 'Slider', SliderValue = 0/0", "SliderValue",
         [](ui::UIWidget& w) { return static_cast<ui::UISlider&>(w).value == 0.0f; }},
        {"Type = 'Slider', MouseWheelSpeed = 1e999", "MouseWheelSpeed",
         [](ui::UIWidget& w) { return static_cast<ui::UISlider&>(w).wheelSpeed == 0.05f; }},
        {"Type = 'Progress', Progress = 0/0", "Progress",
         [](ui::UIWidget& w) { return static_cast<ui::UIProgress&>(w).GetValue(true) == 0.0f; }},
        {"Type = 'Dial', DialPos = 0/0", "DialPos",
         [](ui::UIWidget& w) { return std::fabs(static_cast<ui::UIDialWidget&>(w).GetValue(true) - 0.5f) < 1e-6f; }},
        {"Type = 'Dial', AngleOffset = 0/0", "AngleOffset",
         [](ui::UIWidget& w) { return static_cast<ui::UIDialWidget&>(w).angleOffset == 0.0f; }},
        {"Type = 'Dial', MaxAngle = -1e999", "MaxAngle",
         [](ui::UIWidget& w) { return static_cast<ui::UIDialWidget&>(w).maxAngle == 180.0f; }},
        {"UV1 = { 0/0, 0 }", "UV1", [](ui::UIWidget& w) { return w.uv1.x == 0.0f && w.uv1.y == 0.0f; }},
        {"UV2 = { 1, 0/0 }", "UV2", [](ui::UIWidget& w) { return w.uv2.x == 1.0f && w.uv2.y == 1.0f; }},
        {"Type = 'List', AutoColumnWidth = 0, ColumnWidth1 = 0/0, Text = 'T'", "ColumnWidth1",
         [](ui::UIWidget& w) { return static_cast<ui::UIListWidget&>(w).columns[0].width == 0.0f; }},
        {"Type = 'List', AutoRowHeight = 0, RowHeight = 0/0", "RowHeight",
         [](ui::UIWidget& w) { return static_cast<ui::UIListWidget&>(w).rowHeight == 0.0f; }},
        {"Type = 'List', ColumnSpacing = 1e999", "ColumnSpacing",
         [](ui::UIWidget& w) {
             // Sizes are fractions of the 1000 pixel wide screen, so 5 / 1000 = 0.005.
             return std::fabs(static_cast<ui::UIListWidget&>(w).columnSpacing - 0.005f) < 1e-7f; // 5 pixels
         }},
        // No size given and no image: the size of a widget without either.
        {"Size = { 0/0, 0.1 }, Text = 'T'", "Size",
         [](ui::UIWidget& w) { return w.GetSize().x == 0.3f && w.GetSize().y == 0.3f; }},
        {"BorderSize = { 1e999, 0 }, Text = 'T'", "BorderSize",
         [](ui::UIWidget& w) { return w.GetBorderSize().x == 0.005f && w.GetBorderSize().y == 0.005f; }},
        {"Pos = { 0/0, 0.2 }", "Pos", [](ui::UIWidget& w) { return w.filePos.x == 0.0f && w.filePos.y == 0.0f; }},
        {"Rotation = 0/0", "Rotation", [](ui::UIWidget& w) { return w.rotation == 0.0f; }},
        {"Color = { 1, 0/0, 0, 1 }", "Color", [](ui::UIWidget& w) { return w.color == 0xFFFFFFFFu; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        testkit::LogCapture log;
        ui::UIWidget* widget = LoadChild<ui::UIWidget>(c.keys);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(c.holdsDefault(*widget));
        // Exactly one line at this level, so neither a silent correction nor a repeated report
        // passes.
        EXPECT_EQ(log.Count(std::string("ui/bad.ui row W: ") + c.key + " = ", util::MSG_BADDATA), 1)
            << log.All();
        // Comes after the last use of the widget; the next turn loads other text under the same
        // path.
        Reset();
    }

    // The line holds the value read and the one used.
    testkit::LogCapture log;
    ASSERT_NE(LoadChild<ui::UIWidget>("Pos = { 0/0, 0.25 }"), nullptr);
    EXPECT_TRUE(log.Contains("ui/bad.ui row W: Pos = nan, 0.25 is out of range, 0, 0 is used")) << log.All();
}

TEST_F(BadNumberTest, ListLineCountsAreBoundedToWhatAListShows)
{
    for (const char* key : {"RowC", "ColC", "VisRowC", "VisColC"}) {
        SCOPED_TRACE(key);
        testkit::LogCapture log;
        auto* list = LoadChild<ui::UIScrollList>(std::string("Type = 'ScrollList', ") + key + " = 2147483647");
        ASSERT_NE(list, nullptr);
        // The sum lets one check serve all four keys: the count named by the key is cut to 4096
        // and the other three add nothing.
        EXPECT_EQ(list->rowC + list->colC + list->visRowC + list->visColC, 4096);
        EXPECT_EQ(log.Count(std::string("ui/bad.ui row W: ") + key + " = 2147483647 is out of range, 4096 is used",
                            util::MSG_BADDATA),
                  1)
            << log.All();
        Reset();
    }
    testkit::LogCapture log;
    auto* list = LoadChild<ui::UIListWidget>("Type = 'List', ColumnC = 2147483647");
    ASSERT_NE(list, nullptr);
    // Each column is an element in a container, so without the limit a single number in a file
    // could ask for over two billion of them.
    EXPECT_EQ(list->columns.size(), 256u);
    EXPECT_TRUE(log.Contains("ui/bad.ui row W: ColumnC = 2147483647 is out of range, 256 is used")) << log.All();
}

TEST_F(BadNumberTest, MaskedWidgetsWithWildTextureWindowsStillAnswerHitTests)
{
    // 40 x 20 pixels on the 1000 x 500 screen; the solid half is on the right.
    const math::Vec2 clear(0.11f, 0.12f);
    // The widget spans x 0.1 to 0.14, so 0.13 lies three quarters across and reads mask column 30,
    // which is solid. The clear point at 0.11 reads column 10.
    const math::Vec2 solid(0.13f, 0.12f);
    const struct {
        const char* uv2;
        bool solidHits;
    } cases[] = {
        {"{ 0/0, 0/0 }", true}, // read as the default window
        {"{ 1e30, 1e30 }", false}, // the point maps far outside the mask
        {"{ -1e30, 1 }", false},
        {"{ 3e9, 1 }", false},
    };
    // The large windows are finite and pass the file's check. With 3e9 the solid point maps to
    // 0.75 * 3e9 * 40 = 9e10 pixels, beyond a 32-bit integer. Converting such a float to an
    // integer is undefined in C++, so the range has to be tested before the conversion.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uv2);
        ui::UIWidget* widget = LoadChild<ui::UIWidget>(
            std::string("UseMask = 1, MouseOff = 'half.png', Pos = { 0.1, 0.1 }, Size = { 0.04, 0.04 }, UV2 = ") +
            c.uv2);
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->ContainsPoint(clear));
        EXPECT_EQ(widget->ContainsPoint(solid), c.solidHits);
        Reset();
    }

    // A window set by code reaches the mask without the file's checks.
    ui::UISprite sprite;
    // Across, the point maps to NaN, and down to about 5e29. NaN compares false with everything,
    // so a test for being outside the mask would let it through, while a test for being inside
    // rejects it.
    sprite.Create("half.png", {0.0f, 0.0f}, {kNaN, 1e30f}, false);
    sprite.CreateMask();
    sprite.pos = {0.1f, 0.1f};
    sprite.size = {0.04f, 0.04f};
    // With an ordinary window this point would hit the solid half, so the miss comes from the
    // window alone. The second call repeats it with the flag on and an infinite last argument.
    EXPECT_FALSE(sprite.HitTest(solid, false, 0.0f));
    EXPECT_FALSE(sprite.HitTest(solid, true, kInfinity));
}

} // namespace
