// Long texts in an edit field loaded from a layout, edited through the
// input service under the real UI manager: the editing keys and a paste
// reach the end of a text far longer than the default limit, and typing
// into a nearly full multi-line field cuts it to what fits with a search
// over the length, not a measure per character cut.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input/clipboard.h"
#include "platform/win32/virtual_keys.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace {

// A multi-line field in a font of 5 x 10 pixel glyphs: 120 characters a
// line and 19 lines in its box.
const char* const kNotes = R"(
Panel = {
    Name = "notes_panel", Pos = { 0, 0 }, Size = { 1, 1 },
    Children = {
        { Name = "notes", Pos = { 0.1, 0.1 }, Size = { 0.61, 0.4 }, Font = "small",
          CanEdit = 1, CanEditMultiline = 1, MaxInput = 5000, HJust = "left", VJust = "top" },
    },
}
)";

class LongTextTest : public uitest::ManagerTest {
protected:
    LongTextTest()
    {
        small = new testkit::FixedFont("small", 5, 10);
        FontManager::Get().Add("small", small);
        ui::UIWidget* panel = Load("notes.ui", kNotes);
        notes = panel ? panel->FindChild("notes") : nullptr;
    }
    ~LongTextTest() override
    {
        Reset();
        FontManager::Get().RemoveFont("small");
    }

    // The text as the field holds it, with the focus and the caret at its end.
    void Hold(const std::u16string& text)
    {
        notes->SetTextW(text);
        Click(0.2f, 0.2f);
        ASSERT_EQ(manager.textFocus, &notes->text);
        Key(platform::VK_END);
    }
    static void Type(char16_t character) { input::Keyboard::Instance().Char(character); }

    // The longest prefix of the text that the field's box holds: one line,
    // or no taller than the box less its margin.
    std::u16string LongestFittingPrefix(const std::u16string& text) const
    {
        const ui::UIText& field = notes->text;
        for (size_t n = text.size(); n > 0; --n) {
            math::Vec2 position, size;
            int32_t lines = 0;
            small->MeasureTextW(text.substr(0, n), field.rectSize, position, size, Font::kMeasureFlags, &lines);
            if (lines <= 1 || size.y <= field.rectSize.y - field.margin.y)
                return text.substr(0, n);
        }
        return u"";
    }

    testkit::FixedFont* small = nullptr; // the font manager's
    ui::UIWidget* notes = nullptr;
};

// Letters in turn: each character differs from its neighbours.
std::u16string Numbered(size_t length)
{
    std::u16string text;
    for (size_t i = 0; i < length; ++i)
        text.push_back(static_cast<char16_t>(u'a' + i % 26));
    return text;
}

// Words of five letters and a space.
std::u16string Words(size_t length)
{
    std::u16string text;
    for (size_t i = 0; i < length; ++i)
        text.push_back(i % 6 == 5 ? u' ' : static_cast<char16_t>(u'a' + i % 26));
    return text;
}

TEST_F(LongTextTest, EditingKeysActAtTheCaretFarBeyondTheDefaultLimit)
{
    ASSERT_NE(notes, nullptr);
    const std::u16string text = Numbered(2000);
    const struct {
        std::vector<int32_t> keys; // after End
        size_t removed;            // the index of the character that goes, or npos
        int32_t caret;
    } cases[] = {
        {{platform::VK_BACK}, 1999, 1999},
        {{platform::VK_LEFT, platform::VK_DELETE}, 1999, 1999},
        {{platform::VK_LEFT, platform::VK_LEFT, platform::VK_BACK}, 1997, 1997},
        {{platform::VK_LEFT, platform::VK_RIGHT}, std::u16string::npos, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caret);
        Hold(text);
        ASSERT_EQ(notes->text.caret, 2000);
        for (int32_t key : c.keys)
            Key(key);
        std::u16string expected = text;
        if (c.removed != std::u16string::npos)
            expected.erase(c.removed, 1);
        EXPECT_TRUE(notes->GetTextW() == expected) << "the text lost another character";
        EXPECT_EQ(notes->text.caret, c.caret);
    }
}

TEST_F(LongTextTest, APasteLeavesTheCaretAtTheEndOfALongText)
{
    ASSERT_NE(notes, nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        GTEST_SKIP() << "no clipboard without video: " << SDL_GetError();
    ASSERT_TRUE(input::SetClipboardText(u"XYZ"));
    Hold(Numbered(1500));
    SDL_SetModState(KMOD_LSHIFT);
    Key(platform::VK_INSERT);
    SDL_SetModState(KMOD_NONE);
    Type(u'!');
    EXPECT_TRUE(notes->GetTextW() == Numbered(1500) + u"XYZ!") << "typed at character " << notes->text.caret;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(LongTextTest, TypingIntoAFullMultiLineFieldKeepsTheLongestPrefixThatFits)
{
    ASSERT_NE(notes, nullptr);
    // Far too long at first: the first character typed cuts a great deal.
    Hold(Words(3000));
    std::u16string before = Words(3000) + u'x';
    small->builds = 0;
    Type(u'x');
    const int measures = small->builds;
    const std::u16string cut = LongestFittingPrefix(before);
    ASSERT_GT(cut.size(), 2000u);
    ASSERT_LT(cut.size(), 2400u);
    EXPECT_TRUE(notes->GetTextW() == cut);
    // Each measure lays the text out once: a search over the length takes
    // a dozen, where a measure per character cut took thousands.
    EXPECT_LT(measures, 30);

    // Nearly full: a character typed at the front pushes the last word out.
    Key(platform::VK_HOME);
    for (char16_t c : {u'y', u'z', u' '}) {
        SCOPED_TRACE(static_cast<char>(c));
        before = notes->GetTextW();
        before.insert(before.begin() + notes->text.caret, c);
        small->builds = 0;
        Type(c);
        EXPECT_LT(small->builds, 30);
        EXPECT_TRUE(notes->GetTextW() == LongestFittingPrefix(before));
    }
}

} // namespace
