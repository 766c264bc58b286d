// The multi-line kind under the real UI manager with the fixed font (10 x
// 20 pixels on a 1000 x 500 screen): wrapping once when the text is set,
// translated keys and relocalising, the glyph and line limits, and drawing
// from the stored lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/lang/str_man.h"
#include "engine/ui/widgets/ui_multiline.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace {

using uitest::ManagerTest;

class MultiLineTest : public ManagerTest {
protected:
    ~MultiLineTest() override
    {
        for (const char* key : {"GREETING"})
            lang::StrMan::Instance().Remove(key, true);
    }
    static void Translate(const std::string& key, const std::u16string& text)
    {
        lang::StrMan::Instance().Remove(key, true);
        lang::StrMan::Instance().Add(key, new lang::StrEntry{text, key});
    }
    // 100 pixels wide, no border: ten characters a line.
    ui::UIMultiLine* Make()
    {
        auto* widget = Add<ui::UIMultiLine>("Block", math::Vec2(0.1f, 0.1f), math::Vec2(0.1f, 0.5f));
        widget->text.margin = math::Vec2(0.0f, 0.0f);
        return widget;
    }
};

TEST_F(MultiLineTest, WrapsOnceWhenTheTextIsSet)
{
    ui::UIMultiLine* block = Make();
    EXPECT_EQ(block->GetKind(), ui::UIMultiLine::kKind);
    block->SetText("aaaa bbbb cccc");
    EXPECT_EQ(block->GetGlyphCount(), 14);
    ASSERT_EQ(block->GetLineCount(), 2);
    EXPECT_EQ(block->GetLine(0).first, 0);
    EXPECT_EQ(block->GetLine(0).end, 9);
    EXPECT_EQ(block->GetLine(1).first, 10);
    // The base text element gets nothing.
    EXPECT_TRUE(block->GetDisplayText().empty());

    // A new size keeps the old wrapping until the text is set again.
    block->SetSize(math::Vec2(0.2f, 0.5f));
    EXPECT_EQ(block->GetLineCount(), 2);
    block->SetText("aaaa bbbb cccc");
    EXPECT_EQ(block->GetLineCount(), 1);

    block->SetText("");
    EXPECT_EQ(block->GetGlyphCount(), 0);
    EXPECT_EQ(block->GetLineCount(), 0);
    const size_t quads = gfx.draws.size();
    block->Render(false);
    EXPECT_EQ(gfx.draws.size(), quads);
}

TEST_F(MultiLineTest, KeysAreTranslatedAgainAfterALanguageChange)
{
    Translate("GREETING", u"Hello there friend");
    ui::UIMultiLine* block = Make();
    block->SetText("GREETING");
    EXPECT_EQ(block->GetSourceText(), u"GREETING");
    EXPECT_EQ(block->GetGlyphCount(), 18);
    EXPECT_EQ(block->GetLineCount(), 3);

    Translate("GREETING", u"Hi");
    block->Relocalise();
    EXPECT_EQ(block->GetGlyphCount(), 2);
    EXPECT_EQ(block->GetLineCount(), 1);

    // A clone keeps the key, so it follows the language too.
    std::unique_ptr<ui::UIWidget> clone(block->Clone());
    auto* copy = dynamic_cast<ui::UIMultiLine*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetSourceText(), u"GREETING");
    EXPECT_EQ(copy->GetGlyphCount(), 2);

    // Not a key: shown as it is.
    block->SetText("NOT_A_KEY");
    EXPECT_EQ(block->GetGlyphCount(), 9);
}

TEST_F(MultiLineTest, LongTextsStopAtTheStoreLimits)
{
    ui::UIMultiLine* block = Make();
    block->SetSize(math::Vec2(0.9f, 0.5f));
    block->SetText(std::string(3000, 'x'));
    EXPECT_EQ(block->GetGlyphCount(), ui::UIMultiLine::kMaxGlyphs);
    for (int32_t i = 0; i < block->GetLineCount(); ++i)
        EXPECT_LE(block->GetLine(i).end, ui::UIMultiLine::kMaxGlyphs);

    std::string manyLines;
    for (int i = 0; i < 300; ++i)
        manyLines += "a\n";
    block->SetText(manyLines);
    EXPECT_EQ(block->GetLineCount(), ui::UIMultiLine::kMaxLines);
    EXPECT_EQ(block->GetGlyphCount(), 600);
}

TEST_F(MultiLineTest, LayoutFilesMakeTheKindAndItDrawsItsLines)
{
    ui::UIWidget* panel = Load("ui/block.ui", R"(Panel = { Name = "P", Pos = {0, 0}, Size = {1, 1}, Children = {
        { Type = "MultiLine", Name = "Block", Pos = {0.1, 0.2}, Size = {0.1, 0.5}, BorderSize = {0, 0},
          Text = "aaaa bbbb" } } })");
    ASSERT_NE(panel, nullptr);
    auto* block = dynamic_cast<ui::UIMultiLine*>(panel->FindChild("Block"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetLineCount(), 1);
    const size_t before = gfx.draws.size();
    block->Render(false);
    EXPECT_GT(gfx.draws.size(), before);
    // The text element stays empty, so what was drawn came from the lines.
    EXPECT_TRUE(block->GetDisplayText().empty());
}

} // namespace
