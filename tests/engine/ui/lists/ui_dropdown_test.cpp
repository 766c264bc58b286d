// The drop-down under the real UI manager: options from layouts, opening
// on the drop button, choosing an option with its selected event, the
// press outside that closes the list and goes nowhere else, a field that
// covers its own text, the open list's drawing, and its layout keys.
#include "engine/ui/lists/ui_dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/script/lua_readers.h"
#include "engine/util/utf.h"
#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace {

// Counts the presses that reach it.
class Target : public ui::UIWidget {
public:
    bool OnPress(const math::Vec2& pos, int32_t button) override
    {
        ++presses;
        return UIWidget::OnPress(pos, button);
    }
    int presses = 0;
};

class DropDownTest : public uitest::ManagerTest {
protected:
    DropDownTest()
    {
        AddPicture("drop.png", 16, 16);
        AddPicture("list.png", 64, 64);
        under = Add<Target>("Under", {0.0f, 0.0f}, {1.0f, 1.0f});
        // The field covers 0.1..0.4 x 0.1..0.15; its button 0.35..0.4.
        panel = Load("ui/options.ui", R"lua(Panel = { Name = "Options", Size = { 1, 1 }, Children = {
            { Name = "Level", Type = "DropDown", Pos = { 0.1, 0.1 }, Size = { 0.3, 0.05 },
              Options = { "Easy", "Normal", 3, "Hard" }, DropButton = "drop.png", DropBG = "list.png",
              selected = "Picked()" },
        } })lua");
        drop = panel ? dynamic_cast<ui::UIDropDown*>(panel->FindChild("Level")) : nullptr;
    }

    // The middle of option i of the open list.
    static math::Vec2 OptionPoint(int32_t i) { return math::Vec2(0.2f, 0.1f + 0.05f * static_cast<float>(i + 1) + 0.025f); }

    Target* under = nullptr;
    ui::UIWidget* panel = nullptr;
    ui::UIDropDown* drop = nullptr;
};

TEST_F(DropDownTest, TheFirstOptionShowsWithoutAnEvent)
{
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->OptionCount(), 3); // the number is no option
    EXPECT_EQ(drop->selected, 0);
    EXPECT_EQ(drop->GetText(), "Easy");
    EXPECT_TRUE(scripts.commands.empty());
    EXPECT_NEAR(drop->buttonPos.x, 0.35f, 1e-6f);
    EXPECT_NEAR(drop->buttonSize.x, 0.05f, 1e-6f);
    EXPECT_FALSE(drop->open);
}

TEST_F(DropDownTest, TheButtonOpensAndAnOptionIsChosen)
{
    ASSERT_NE(drop, nullptr);
    Click(0.2f, 0.12f); // the field, not its button
    EXPECT_FALSE(drop->open);
    Click(0.37f, 0.12f);
    EXPECT_TRUE(drop->open);
    const int pressesBefore = under->presses;
    EXPECT_EQ(manager.popupWidget, drop);
    EXPECT_TRUE(drop->ContainsPoint(OptionPoint(2)));
    manager.Render(math::Vec2(), 1.0f); // the options take their places
    Click(OptionPoint(2).x, OptionPoint(2).y);
    EXPECT_FALSE(drop->open);
    EXPECT_EQ(drop->selected, 2);
    EXPECT_EQ(drop->GetText(), "Hard");
    EXPECT_EQ(manager.popupWidget, nullptr);
    EXPECT_EQ(scripts.commands, std::vector<std::string>{"Picked()"});
    EXPECT_EQ(under->presses, pressesBefore); // the open list took the press
}

TEST_F(DropDownTest, APressOutsideTheOpenListClosesItAndGoesNowhereElse)
{
    ASSERT_NE(drop, nullptr);
    Click(0.37f, 0.12f);
    ASSERT_TRUE(drop->open);
    const int pressesBefore = under->presses;
    Click(0.8f, 0.8f);
    EXPECT_FALSE(drop->open);
    EXPECT_EQ(manager.popupWidget, nullptr);
    EXPECT_EQ(under->presses, pressesBefore);
    EXPECT_EQ(drop->selected, 0);
    EXPECT_TRUE(scripts.commands.empty());
    // Closed, the next press outside goes through.
    Click(0.8f, 0.8f);
    EXPECT_EQ(under->presses, pressesBefore + 1);
    // Destroyed while open, it is unregistered first.
    Click(0.37f, 0.12f);
    ASSERT_EQ(manager.popupWidget, drop);
    panel->RemoveChild(drop, true);
    EXPECT_EQ(manager.popupWidget, nullptr);
}

TEST_F(DropDownTest, TheOpenListIsDrawnBelowTheField)
{
    ASSERT_NE(drop, nullptr);
    Image* background = drop->stateSprites[ui::UIDropDown::kListSprite].Texture();
    ASSERT_NE(background, nullptr);
    auto backgrounds = [&] {
        std::vector<testkit::RecordingGraphics::Draw> found;
        for (const auto& draw : gfx.draws)
            if (draw.textures[0] == background && draw.vertices.size() == 6)
                found.push_back(draw);
        return found;
    };
    manager.Render(math::Vec2(), 1.0f);
    EXPECT_TRUE(backgrounds().empty());
    Click(0.37f, 0.12f);
    gfx.ClearRecords();
    manager.Render(math::Vec2(), 1.0f);
    const auto drawn = backgrounds();
    ASSERT_EQ(drawn.size(), 1u);
    // From (100, 75) pixels, 300 wide and three options of 25 high.
    EXPECT_NEAR(drawn[0].vertices[1].x + 0.5f, 100.0f, 0.01f);
    EXPECT_NEAR(drawn[0].vertices[1].y + 0.5f, 75.0f, 0.01f);
    EXPECT_NEAR(drawn[0].vertices[0].y + 0.5f, 150.0f, 0.01f);
}

TEST_F(DropDownTest, AFieldThatCoversItsTextStaysEmpty)
{
    auto* covered = Add<ui::UIDropDown>("Covered", {0.1f, 0.5f}, {0.3f, 0.05f}, panel);
    covered->AddOption("One");
    covered->AddOption("Two");
    covered->coversCompletely = true;
    covered->SetText("Ignored");
    EXPECT_EQ(covered->GetText(), "One");
    covered->Choose(1);
    EXPECT_EQ(covered->GetText(), "");
    EXPECT_EQ(covered->selected, 1);
    covered->SetText("Ignored");
    EXPECT_EQ(covered->GetText(), "");
    // Without a button image, the whole field is the button.
    Click(0.2f, 0.52f);
    EXPECT_TRUE(covered->open);

    // A drop-down without options opens and closes, offering nothing.
    auto* empty = Add<ui::UIDropDown>("Empty", {0.5f, 0.5f}, {0.3f, 0.05f}, panel);
    empty->coversCompletely = true;
    Click(0.6f, 0.52f);
    EXPECT_TRUE(empty->open);
    EXPECT_FALSE(empty->ContainsPoint(math::Vec2(0.6f, 0.57f)));
    Click(0.6f, 0.52f);
    EXPECT_FALSE(empty->open);
    EXPECT_EQ(empty->selected, -1);
}

TEST_F(DropDownTest, OptionsAreWrittenBackAsTheyRead)
{
    ASSERT_NE(drop, nullptr);
    drop->AddOption("Say \"hi\"");
    uitest::LayoutTable back(uitest::SaveAsPanel(*drop));
    ASSERT_TRUE(back.table.IsTable());
    const luaplus::Value options = script::GetField(back.table, "Options");
    ASSERT_TRUE(options.IsTable());
    std::vector<std::string> texts;
    for (int32_t i = 1; !options.Entry(i).IsNil(); ++i)
        texts.push_back(options.Entry(i).ToString());
    EXPECT_EQ(texts, (std::vector<std::string>{"Easy", "Normal", "Hard", "Say \"hi\""}));
    EXPECT_EQ(script::GetString(back.table, "DropButton", ""), "drop.png");
    EXPECT_EQ(script::GetInt(back.table, "LinkedSize", 0), 1);
    std::unique_ptr<ui::UIWidget> clone(drop->Clone());
    auto* copy = dynamic_cast<ui::UIDropDown*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->OptionCount(), 4);
    EXPECT_EQ(copy->GetKind(), 5);
}

} // namespace
