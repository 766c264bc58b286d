// The floating text effect: its pool of labels, translated texts, a font it
// does not have, how labels fade and rise, and labels that wait for room.
#include "engine/vfx/text/simple_text_sfx.h"

#include <gtest/gtest.h>

#include "engine/lang/str_man.h"
#include "engine/render/fonts/font_manager.h"
#include "tests/support/fixed_font.h"
#include "tests/support/recording_graphics.h"

namespace {

using vfx::SimpleTextSFX;

constexpr const char* kFont = "floating";
// "abc" as the fixed font measures it: 31 x 21 pixels.
constexpr float kW = 31.0f / 1366.0f;
// Three characters of 10 pixels and a height of 20 measure one pixel more each way; dividing by
// the screen gives the fractions that labels use for their size.
constexpr float kH = 21.0f / 768.0f;

// AddText fills a slot, Update ages the labels and frees slots, and Render lets waiting labels in
// and draws. The constructor arguments after the font are the life in seconds, the number of
// slots, the flag the fading test sets and the flag that makes labels wait.
class SimpleTextTest : public ::testing::Test {
protected:
    SimpleTextTest() { FontManager::Get().Add(kFont, new testkit::FixedFont(kFont, 10, 20)); }
    ~SimpleTextTest() override
    {
        // The font manager and the string table outlive the test, so both are cleared of its
        // entries. Remove also runs after tests that never added the key.
        FontManager::Get().RemoveFont(kFont);
        lang::StrMan::Instance().Remove("FLOAT_GREETING", true);
    }

    testkit::RecordingGraphics graphics{1366, 768};
};

TEST_F(SimpleTextTest, APoolShowsAtMostItsCapacityAndDropsTheRest)
{
    SimpleTextSFX fx(0, kFont, 1.0f, 2, false, false);
    fx.AddText("abc", {0.2f, 0.2f}, 0xFFFFFFFFu);
    fx.AddText("abc", {0.4f, 0.2f}, 0xFFFFFFFFu);
    fx.AddText("dropped", {0.6f, 0.2f}, 0xFFFFFFFFu);
    fx.AddText("", {0.6f, 0.2f}, 0xFFFFFFFFu);
    EXPECT_EQ(fx.ActiveCount(), 2);
    // Both slots still hold the first two texts: a full pool does not overwrite an older label.
    for (const auto& entry : fx.Entries())
        EXPECT_EQ(entry.text, u"abc");
    EXPECT_NEAR(fx.Entries()[0].size.x, kW, 1e-6f);
    EXPECT_NEAR(fx.Entries()[0].size.y, kH, 1e-6f);
    fx.Update(1.5f);
    EXPECT_EQ(fx.ActiveCount(), 0);
    fx.AddText("again", {0.6f, 0.2f}, 0xFFFFFFFFu);
    EXPECT_EQ(fx.ActiveCount(), 1) << "a slot freed is taken again";
}

TEST_F(SimpleTextTest, ALanguageKeyIsShownTranslatedAndOtherTextsAsWritten)
{
    lang::StrMan::Instance().Add("FLOAT_GREETING", new lang::StrEntry{u"Hello there", "FLOAT_GREETING"});
    SimpleTextSFX fx(0, kFont, 1.0f, 4, false, false);
    fx.AddText("FLOAT_GREETING", {0.2f, 0.2f}, 0xFFFFFFFFu);
    // Not a key, so the text itself is shown, converted to UTF-16.
    fx.AddText("Grüße", {0.5f, 0.2f}, 0xFFFFFFFFu);
    std::vector<std::u16string> texts;
    for (const auto& entry : fx.Entries())
        if (entry.active)
            texts.push_back(entry.text);
    // Slots are not filled from the first one up, so the order of the entries is not the order of
    // the calls.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Grüße", u"Hello there"}));
}

TEST_F(SimpleTextTest, AnUnknownFontTakesNoTextAndDrawsNothing)
{
    SimpleTextSFX fx(0, "no_such_font", 1.0f, 4, true, true);
    EXPECT_EQ(fx.GetFont(), nullptr);
    fx.AddText("abc", {0.2f, 0.2f}, 0xFFFFFFFFu);
    EXPECT_EQ(fx.ActiveCount(), 0);
    fx.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(SimpleTextTest, LabelsFadeAndRiseOverTheirLife)
{
    SimpleTextSFX fx(0, kFont, 2.0f, 1, true, false);
    fx.AddText("abc", {0.5f, 0.5f}, 0xFF336699u);
    fx.Update(1.0f);
    const SimpleTextSFX::Entry& entry = fx.Entries()[0];
    const math::Vec2 at = fx.GetEntryPos(entry, 1.0f);
    // A label is placed by its centre while GetEntryPos gives its top-left corner, hence half the
    // size is taken off.
    EXPECT_NEAR(at.x, 0.5f - kW / 2, 1e-6f);
    EXPECT_NEAR(at.y, 0.5f - 0.05f - kH / 2, 1e-6f) << "half of the rise at half its life";
    fx.Render({0.0f, 0.0f}, 1.0f);
    ASSERT_FALSE(graphics.draws.empty());
    EXPECT_EQ(graphics.draws[0].vertices[0].colour, 0x7F336699u) << "half faded";

    SimpleTextSFX brief(0, kFont, 0.0f, 1, false, false);
    brief.AddText("abc", {0.5f, 0.5f}, 0xFFFFFFFFu);
    // A step of 0 must not end a label, even one whose life is 0.
    brief.Update(0.0f);
    EXPECT_EQ(brief.ActiveCount(), 1);
    brief.Update(0.001f);
    EXPECT_EQ(brief.ActiveCount(), 0) << "life 0: gone at the first positive step";
}

TEST_F(SimpleTextTest, AWaitingLabelIsShownOnceItOverlapsNoShownLabel)
{
    // A label waits when its top-left or bottom-right corner lies in a shown label, edges
    // included. A shift of 0.75 kW right and 0.75 kH down puts the top-left corner inside; the
    // same shift left and down puts neither corner there, so that label is shown at once.
    const struct {
        const char* what;
        math::Vec2 at; // the new label's centre
        bool waits;
    } cases[] = {
        {"exactly on top", {0.5f, 0.5f}, true},
        {"over the bottom-right corner", {0.5f + 0.75f * kW, 0.5f + 0.75f * kH}, true},
        {"over the top-left corner", {0.5f - 0.75f * kW, 0.5f - 0.75f * kH}, true},
        {"only at the bottom-left corner's region", {0.5f - 0.75f * kW, 0.5f + 0.75f * kH}, false},
        {"only at the top-right corner's region", {0.5f + 0.75f * kW, 0.5f - 0.75f * kH}, false},
        {"edge to edge", {0.5f + kW, 0.5f}, true},
        {"well apart", {0.2f, 0.2f}, false},
    };
    for (const auto& c : cases) {
        SimpleTextSFX fx(0, kFont, 1.0f, 2, false, true);
        fx.AddText("abc", {0.5f, 0.5f}, 0xFFFFFFFFu);
        // Rendered before the second label is added, so that the first already counts as shown.
        fx.Render({0.0f, 0.0f}, 1.0f); // shown: overlaps nothing
        fx.AddText("abc", c.at, 0xFFFFFFFFu);
        fx.Render({0.0f, 0.0f}, 1.0f);
        const SimpleTextSFX::Entry& added = fx.Entries()[0]; // the second slot taken wraps to 0
        ASSERT_TRUE(added.active) << c.what;
        EXPECT_EQ(added.waiting, c.waits) << c.what;
        fx.Update(0.6f);
        EXPECT_NEAR(added.life.remaining, c.waits ? 1.0f : 0.4f, 1e-6f) << c.what << ": a waiting label does not age";
        // 1.2 s in all ends the first label; a waiting one still has its full second when the
        // Render below shows it.
        fx.Update(0.6f); // the first label goes
        fx.Render({0.0f, 0.0f}, 1.0f);
        EXPECT_FALSE(added.waiting) << c.what << ": shown once the first has gone";
    }
}

} // namespace
