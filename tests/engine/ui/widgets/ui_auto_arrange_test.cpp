// Auto-arrange under the real UI manager: the four methods closing the gap
// of a hidden widget, a widget registered twice, rules that forget
// destroyed widgets, and the "autoarrange" widget loaded from a layout,
// hiding itself with its last child.
#include "engine/ui/widgets/ui_auto_arrange.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/widgets/ui_autoarrange_widget.h"
#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace {

using ui::UIAutoArrange;

class AutoArrangeTest : public uitest::ManagerTest {
protected:
    // Three buttons 0.1 high at y 0.2, 0.35 and 0.5 (a span of 0.2 to 0.6)
    // on a panel at (0, 0.1), so local and screen positions differ.
    void MakeColumn(const std::string& rule, int32_t method)
    {
        panel = Add("Column", math::Vec2(0.0f, 0.1f), math::Vec2(1.0f, 0.9f));
        const float ys[] = {0.2f, 0.35f, 0.5f};
        for (int i = 0; i < 3; ++i)
            buttons.push_back(Add("B" + std::to_string(i), math::Vec2(0.3f, ys[i]), math::Vec2(0.2f, 0.1f), panel));
        UIAutoArrange::Get().Define(rule, method, UIAutoArrange::kVert);
        // Registered out of order: building sorts them by their homes.
        UIAutoArrange::Get().AddWidgets(rule, {buttons[2], buttons[0], buttons[1]}, true);
    }
    float Y(int i) const { return buttons[i]->GetLocalPos().y; }

    ui::UIWidget* panel = nullptr;
    std::vector<ui::UIWidget*> buttons;
};

TEST_F(AutoArrangeTest, MethodsCloseTheGapOfAHiddenWidget)
{
    const struct {
        int32_t method;
        int hidden;
        float y[3]; // of the visible ones; the hidden one stays put
    } cases[] = {
        {UIAutoArrange::kMiddle, 1, {0.275f, 0.35f, 0.425f}},
        {UIAutoArrange::kBegin, 0, {0.2f, 0.2f, 0.35f}},
        {UIAutoArrange::kEnd, 2, {0.35f, 0.5f, 0.5f}},
        {UIAutoArrange::kEnd, 1, {0.35f, 0.35f, 0.5f}},
        {UIAutoArrange::kExpand, 1, {0.2f, 0.35f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(UIAutoArrange::MethodName(c.method) + std::string(" hiding ") + std::to_string(c.hidden));
        MakeColumn("column", c.method);
        buttons[c.hidden]->Hide();
        UIAutoArrange::Get().Arrange("column");
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Y(i), c.y[i], 1e-5f) << i;
        EXPECT_NEAR(buttons[0]->GetPos().x, 0.3f, 1e-6f);
        manager.ClearAll();
        buttons.clear();
        EXPECT_EQ(UIAutoArrange::Get().Find("column"), nullptr);
    }
}

TEST_F(AutoArrangeTest, ExpandSpreadsEvenlyAndCentresOne)
{
    // Registered gaps of 0.05 and 0.1: expand uses neither.
    panel = Add("Row", math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    const float xs[] = {0.1f, 0.25f, 0.45f};
    for (int i = 0; i < 3; ++i)
        buttons.push_back(Add("H" + std::to_string(i), math::Vec2(xs[i], 0.5f), math::Vec2(0.1f, 0.05f), panel));
    UIAutoArrange& arrange = UIAutoArrange::Get();
    arrange.Define("row", UIAutoArrange::kExpand, UIAutoArrange::kHorz);
    arrange.AddWidgets("row", buttons, true);
    arrange.AddWidget("row", buttons[1], true); // once only
    ASSERT_NE(arrange.Find("row"), nullptr);
    EXPECT_EQ(arrange.Find("row")->objects.size(), 3u);
    arrange.Arrange("row");
    EXPECT_NEAR(buttons[0]->GetPos().x, 0.1f, 1e-5f);
    EXPECT_NEAR(buttons[1]->GetPos().x, 0.275f, 1e-5f);
    EXPECT_NEAR(buttons[2]->GetPos().x, 0.45f, 1e-5f);
    buttons[1]->Hide();
    buttons[2]->Hide();
    arrange.Arrange("row");
    EXPECT_NEAR(buttons[0]->GetPos().x, 0.275f, 1e-5f); // centred in 0.1 to 0.55
    EXPECT_NEAR(buttons[0]->GetPos().y, 0.5f, 1e-6f);
}

// Rules kept raw widget pointers: a destroyed widget leaves its rules, and
// a rule left empty goes.
TEST_F(AutoArrangeTest, DestroyedWidgetsLeaveTheirRules)
{
    MakeColumn("column", UIAutoArrange::kBegin);
    UIAutoArrange& arrange = UIAutoArrange::Get();
    ASSERT_TRUE(panel->RemoveChild(buttons[0], true));
    ASSERT_NE(arrange.Find("column"), nullptr);
    EXPECT_EQ(arrange.Find("column")->objects.size(), 2u);
    buttons[1]->Hide();
    arrange.Arrange("column"); // the destroyed widget is not touched
    EXPECT_NEAR(Y(2), 0.2f, 1e-5f);
    delete panel;
    EXPECT_EQ(arrange.Find("column"), nullptr);
    arrange.Arrange("column");
}

TEST_F(AutoArrangeTest, NamesOfMethodsAndTypes)
{
    EXPECT_STREQ(UIAutoArrange::MethodName(2), "middle");
    EXPECT_STREQ(UIAutoArrange::MethodName(4), "unknown");
    EXPECT_EQ(UIAutoArrange::MethodFromName("END"), UIAutoArrange::kEnd);
    EXPECT_EQ(UIAutoArrange::MethodFromName("sideways"), UIAutoArrange::kExpand);
    EXPECT_STREQ(UIAutoArrange::TypeName(1), "horz");
    EXPECT_STREQ(UIAutoArrange::TypeName(-1), "unknown");
    EXPECT_EQ(UIAutoArrange::TypeFromName("Horz"), UIAutoArrange::kHorz);
    EXPECT_EQ(UIAutoArrange::TypeFromName(""), UIAutoArrange::kVert);
}

// The children are loaded before the widget's own keys: only those keys'
// rule arranges them.
TEST_F(AutoArrangeTest, ALoadedRowIsArrangedByItsOwnKeysOnly)
{
    ui::UIWidget* screen = Load("ui/row.ui", R"lua(Panel = { Name = "Row", Size = { 1, 1 },
        Children = { { Name = "Buttons", Type = "autoarrange", AlignMethod = "middle", AlignType = "horz",
                       Size = { 1, 1 },
                       Children = { { Name = "A", Pos = { 0.1, 0.2 }, Size = { 0.2, 0.1 } },
                                    { Name = "B", Pos = { 0.4, 0.2 }, Size = { 0.2, 0.1 }, Visible = 0 },
                                    { Name = "C", Pos = { 0.7, 0.2 }, Size = { 0.2, 0.1 } } } } } })lua");
    ASSERT_NE(screen, nullptr);
    ui::UIWidget* a = screen->FindChild("A");
    ui::UIWidget* c = screen->FindChild("C");
    EXPECT_NEAR(a->GetPos().x, 0.25f, 1e-5f);
    EXPECT_NEAR(c->GetPos().x, 0.55f, 1e-5f);
    EXPECT_NEAR(a->GetPos().y, 0.2f, 1e-6f);
    EXPECT_NEAR(c->GetPos().y, 0.2f, 1e-6f);
}

TEST_F(AutoArrangeTest, WidgetArrangesItsChildrenAndHidesWithTheLast)
{
    ui::UIWidget* screen = Load("ui/pause.ui", R"lua(Panel = { Name = "Pause", Size = { 1, 1 },
        Children = { { Name = "Buttons", Type = "AutoArrange", AlignMethod = "Middle", AlignType = "vert",
                       Pos = { 0, 0 }, Size = { 1, 1 },
                       Children = { { Name = "A", Pos = { 0.3, 0.2 }, Size = { 0.2, 0.1 } },
                                    { Name = "B", Pos = { 0.3, 0.35 }, Size = { 0.2, 0.1 } },
                                    { Name = "C", Pos = { 0.3, 0.5 }, Size = { 0.2, 0.1 } } } } } })lua");
    ASSERT_NE(screen, nullptr);
    auto* column = dynamic_cast<ui::UIAutoarrangeWidget*>(screen->FindChild("Buttons"));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->kind, ui::UIAutoarrangeWidget::kKind);
    EXPECT_EQ(column->alignMethod, UIAutoArrange::kMiddle);
    ui::UIWidget* a = column->FindChild("A");
    ui::UIWidget* b = column->FindChild("B");
    ui::UIWidget* c = column->FindChild("C");

    b->Hide();
    EXPECT_NEAR(a->GetPos().y, 0.275f, 1e-5f);
    EXPECT_NEAR(c->GetPos().y, 0.425f, 1e-5f);
    a->Hide();
    c->Hide();
    EXPECT_FALSE(column->IsVisible());
    b->Show();
    EXPECT_TRUE(column->IsVisible());
    EXPECT_NEAR(b->GetPos().y, 0.35f, 1e-5f); // alone, centred in the span

    // Saved, the children stand where the layout put them, and stay arranged.
    c->Show();
    EXPECT_NEAR(b->GetPos().y, 0.275f, 1e-5f);
    const std::string saved = uitest::SaveAsPanel(*column);
    EXPECT_NE(saved.find("AlignMethod = \"middle\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("AlignType = \"vert\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("Pos = { 0.300000, 0.35"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Pos = { 0.300000, 0.5"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Pos = { 0.300000, 0.27"), std::string::npos) << saved;
    EXPECT_NEAR(b->GetPos().y, 0.275f, 1e-5f);

    // Each instance has a rule of its own, dropped with its children.
    const std::string rule = column->ruleName;
    EXPECT_NE(UIAutoArrange::Get().Find(rule), nullptr);
    ui::UIAutoarrangeWidget other;
    EXPECT_NE(other.ruleName, rule);
    manager.ClearAll();
    EXPECT_EQ(UIAutoArrange::Get().Find(rule), nullptr);
}

} // namespace
