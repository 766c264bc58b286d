// Auto-resize panels under the real UI manager with the fixed font (10 x 20
// pixels on a 1000 x 500 screen: a line is 0.04 high): growth and the way
// back to the registered layout, the modes, double registration, the skin
// notice, and records that leave with their widgets.
#include <gtest/gtest.h>

#include "engine/ui/widgets/ui_autoresize.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"

namespace {

using uitest::ManagerTest;

const char* const kThreeLines = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj";

class AutoResizeTest : public ManagerTest {
protected:
    AutoResizeTest()
    {
        panel = Add("Tutorial", math::Vec2(0.1f, 0.1f), math::Vec2(0.5f, 0.5f));
        base = Add("Back", math::Vec2(0.0f, 0.0f), math::Vec2(0.3f, 0.1f), panel);
        // 200 pixels wide: twenty characters a line; one line measures
        // 21 pixels.
        text = Add("Text", math::Vec2(0.05f, 0.02f), math::Vec2(0.2f, 0.042f), panel);
        text->text.margin = math::Vec2(0.0f, 0.0f);
        text->SetHJust("left");
        button = Add("Ok", math::Vec2(0.1f, 0.12f), math::Vec2(0.1f, 0.05f), panel);
    }
    ~AutoResizeTest() override
    {
        // The panel takes its record along; nothing stays for the next test.
        manager.RemovePanel(panel, true);
        EXPECT_EQ(resize.Count(), 0u);
    }
    void Register(int32_t mode)
    {
        ASSERT_TRUE(resize.AddPanel(panel, mode));
        resize.SetBase(panel, base, text);
        resize.AddFollower(panel, button);
    }
    static void ExpectNear(const math::Vec2& actual, float x, float y)
    {
        EXPECT_NEAR(actual.x, x, 1e-4f);
        EXPECT_NEAR(actual.y, y, 1e-4f);
    }

    ui::UIAutoResize& resize = ui::UIAutoResize::Get();
    ui::UIWidget* panel = nullptr;
    ui::UIWidget* base = nullptr;
    ui::UIWidget* text = nullptr;
    ui::UIWidget* button = nullptr;
};

TEST_F(AutoResizeTest, GrowsDownWithTheTextAndComesBackToTheRegisteredLayout)
{
    testkit::LogCapture log;
    Register(ui::UIAutoResize::kDown);
    EXPECT_TRUE(log.Contains("Base for panel Tutorial isn't using a UISkin; autoresize may not look good "
                             "without a UISkin...",
                             util::MSG_COMMENT));
    EXPECT_FALSE(resize.AddPanel(panel, ui::UIAutoResize::kRight));
    EXPECT_EQ(resize.Find(panel)->mode, ui::UIAutoResize::kDown);

    resize.SetText(panel, "short");
    ExpectNear(base->GetSize(), 0.3f, 0.1f);
    ExpectNear(text->GetSize(), 0.2f, 0.042f);
    ExpectNear(button->GetLocalPos(), 0.1f, 0.12f);

    // Three lines: two lines (0.08) taller than the box.
    resize.SetText(panel, kThreeLines);
    ExpectNear(base->GetSize(), 0.3f, 0.18f);
    ExpectNear(text->GetSize(), 0.2f, 0.122f);
    ExpectNear(text->GetLocalPos(), 0.05f, 0.02f);
    ExpectNear(button->GetLocalPos(), 0.1f, 0.2f);
    ExpectNear(button->GetSize(), 0.1f, 0.05f);

    resize.SetText(panel, "short");
    ExpectNear(base->GetSize(), 0.3f, 0.1f);
    ExpectNear(text->GetSize(), 0.2f, 0.042f);
    ExpectNear(button->GetLocalPos(), 0.1f, 0.12f);
}

TEST_F(AutoResizeTest, TheShiftedModeMovesTheBaseAndTextBackByTheGrowth)
{
    Register(ui::UIAutoResize::kDownShifted);
    resize.SetText(panel, kThreeLines);
    ExpectNear(base->GetSize(), 0.3f, 0.18f);
    ExpectNear(base->GetLocalPos(), -0.08f, 0.0f);
    ExpectNear(text->GetLocalPos(), -0.03f, 0.02f);
    ExpectNear(button->GetLocalPos(), 0.1f, 0.2f);
}

TEST_F(AutoResizeTest, DestroyedWidgetsLeaveTheirRecords)
{
    Register(ui::UIAutoResize::kDown);
    panel->RemoveChild(button, true);
    EXPECT_TRUE(resize.Find(panel)->followers.empty());
    resize.SetText(panel, "aaaa bbbb cccc dddd eeee");
    ExpectNear(base->GetSize(), 0.3f, 0.14f);

    panel->RemoveChild(text, true);
    EXPECT_EQ(resize.Find(panel)->text.widget, nullptr);
    resize.SetText(panel, "anything"); // nothing to resize, nothing touched
    ExpectNear(base->GetSize(), 0.3f, 0.14f);

    // A new panel of the same name registers afresh once the old one is gone.
    manager.RemovePanel(panel, true);
    EXPECT_EQ(resize.Count(), 0u);
    panel = Add("Tutorial", math::Vec2(0.1f, 0.1f), math::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(resize.AddPanel(panel, ui::UIAutoResize::kDown));
}

} // namespace
