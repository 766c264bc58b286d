// The text element with the fixed-advance font (10 x 20 pixel glyphs on a
// 1000 x 500 screen): layout, the editing keys and their events, typing
// and its limits, the clipboard, password masking, the caret, key repeat
// and the glyph-animation queue.
#include "engine/ui/ui_text.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input/clipboard.h"
#include "engine/render/fonts/glyph_animation.h"
#include "engine/ui/movers/ui_mover.h"
#include "engine/util/frame_timer.h"
#include "platform/win32/virtual_keys.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/test_clock.h"

namespace {

using uitest::kScreenH;
using uitest::kScreenW;

// Notes the events a widget fires.
struct EventCodeLog {
    // The widget argument is dropped, so the log tells what fired and in what order, not who fired
    // it. The signature is the one SetEventCallback binds to.
    void On(int32_t event, ui::UIWidget*) { events.push_back(event); }
    std::vector<int32_t> events;
};

// A mover that never ends.
class Endless : public ui::UIMover {
public:
    // A delay of 0 and a length of 100 seconds: the mover counts as running from the moment it is
    // queued, and no test here ticks anywhere near that long.
    explicit Endless(ui::UIWidget* target) : UIMover(target, 0.0f, 100.0f) {}
    void Apply(float) override {}
};

// One editable field at (100, 100), 400 x 40 pixels, with both of its text events going to one
// log. A test that compares the whole log therefore also proves that the other event did not fire.
class TextTest : public uitest::UITest {
protected:
    TextTest()
    {
        field.Init("field", Px(100, 100), Px(400, 40));
        field.SetTextEditable(true);
        field.SetEventCallback<&EventCodeLog::On>(ui::kEventTextEnter, &log);
        field.SetEventCallback<&EventCodeLog::On>(ui::kEventTextInput, &log);
    }

    ui::UIText& Text() { return field.text; }
    // The text as it stands, in UTF-8.
    std::string Shown() { return field.GetDisplayText(); }
    // Sends one UTF-16 unit at a time, as character messages arrive, so the filter, the glyph
    // check and the length and width limits judge each character separately.
    void Type(const std::u16string& characters)
    {
        for (char16_t c : characters)
            Text().OnChar(c);
    }

    ui::UIWidget field;
    EventCodeLog log;
};

TEST_F(TextTest, EditingKeysFollowTheirTable)
{
    // `caret` is the start of the selection and `selectionEnd` is one past its last character;
    // equal values mean no selection. With 1 and 3, "hello" has "el" selected, and deleting it
    // leaves "hlo".
    struct Case {
        int32_t caret, selectionEnd, key;
        const char* after;
        int32_t caretAfter, endAfter;
    };
    const Case cases[] = {
        {5, 5, platform::VK_BACK, "hell", 4, 4},
        {2, 2, platform::VK_BACK, "hllo", 1, 1},
        {0, 0, platform::VK_BACK, "hello", 0, 0},   // nothing before the caret
        {1, 3, platform::VK_BACK, "hlo", 1, 1},     // a selection goes, the caret stays at its start
        {1, 3, platform::VK_DELETE, "hlo", 1, 1},
        {1, 1, platform::VK_DELETE, "hllo", 1, 1},
        {5, 5, platform::VK_DELETE, "hello", 5, 5}, // nothing after the caret
        {0, 5, platform::VK_DELETE, "", 0, 0},      // the whole selection, last character included
        {3, 3, platform::VK_HOME, "hello", 0, 0},
        {1, 3, platform::VK_END, "hello", 5, 5},
        {2, 2, platform::VK_LEFT, "hello", 1, 1},
        {0, 0, platform::VK_LEFT, "hello", 0, 0},
        {1, 3, platform::VK_LEFT, "hello", 1, 1},   // the selection collapses to its start
        {2, 2, platform::VK_RIGHT, "hello", 3, 3},
        {5, 5, platform::VK_RIGHT, "hello", 5, 5},
        {1, 3, platform::VK_RIGHT, "hello", 3, 3},  // to its end
        {2, 2, platform::VK_INSERT, "hello", 2, 2}, // Insert alone changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " at " << c.caret << ".." << c.selectionEnd);
        // The text is set before the caret and selection, so that the positions of each case apply
        // to a fresh "hello" and not to what the last key left behind.
        field.SetText("hello");
        Text().caret = c.caret;
        Text().selectionEnd = c.selectionEnd;
        // The log keeps growing across cases, so it is emptied right before the key; what it holds
        // afterwards comes from that key alone.
        log.events.clear();
        Text().OnKeyDown(c.key);
        EXPECT_EQ(Shown(), c.after);
        EXPECT_EQ(Text().caret, c.caretAfter);
        EXPECT_EQ(Text().selectionEnd, c.endAfter);
        // Each key in the table fires the input event exactly once, even where nothing changes,
        // such as Backspace at 0 or a plain Insert. A listener can't take the event as proof that
        // the text differs.
        EXPECT_EQ(log.events, std::vector<int32_t>{ui::kEventTextInput});
    }
}

TEST_F(TextTest, ReturnEntersTheTextAndOtherKeysDoNothing)
{
    field.SetText("hello");
    Text().OnKeyDown(platform::VK_RETURN);
    EXPECT_EQ(log.events, std::vector<int32_t>{ui::kEventTextEnter});
    log.events.clear();
    // A letter's key code inserts nothing here: characters enter through OnChar, and handling both
    // would type the letter twice.
    Text().OnKeyDown('A');
    Text().OnKeyDown(platform::VK_SHIFT);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(Shown(), "hello");

    // While the field's movers run, Return does nothing.
    field.AddMover(new Endless(&field));
    Text().OnKeyDown(platform::VK_RETURN);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(TextTest, TypingInsertsAtTheCaretUpToTheLengthLimit)
{
    // A large multi-line box takes the width limit out of play: 300 glyphs of 10 pixels are 3000
    // pixels, only a few lines of this field. What stops the typing below is then the length
    // limit.
    field.SetSize(Px(900, 480));
    field.SetMultiline(true);
    field.SetText("ac");
    Text().caret = Text().selectionEnd = 1;
    Type(u"b");
    EXPECT_EQ(Shown(), "abc");
    EXPECT_EQ(Text().caret, 2);
    Text().caret = 0;
    // Caret 0 and end 2 select "ab". The typed "x" takes its place in front of "c", and the caret
    // lands behind the new character, at 1.
    Text().selectionEnd = 2;
    Type(u"x"); // a selection is replaced
    EXPECT_EQ(Shown(), "xc");
    EXPECT_EQ(Text().caret, 1);
    EXPECT_TRUE(log.events.empty()); // typing fires no event

    field.SetText("");
    Type(std::u16string(300, u'w'));
    // The limit a field has unless told otherwise: 256 of the 300 characters are taken and the
    // remaining 44 are refused.
    EXPECT_EQ(Text().displayText.size(), 256u);
    Text().maxLength = 3;
    field.SetText("");
    Type(u"abcdef");
    EXPECT_EQ(Shown(), "abc");
}

TEST_F(TextTest, FiltersAndMissingGlyphsRefuseCharacters)
{
    // The name filter lets letters and digits through, the accented letter included, and refuses
    // the hyphen, the space and the exclamation mark. Refused characters are skipped one by one;
    // those after them still go in.
    Text().charFilter = &ui::UIText::NameCharFilter;
    Type(u"Ann-4 \u00e9!");
    EXPECT_EQ(Shown(), "Ann4\xc3\xa9");
    // With the filter gone, the missing glyph is the only reason left to refuse "#", so the next
    // check tests the glyph rule alone.
    Text().charFilter = nullptr;
    font->SetMissing(u'#');
    Text().checkGlyphs = true;
    Type(u"#z");
    EXPECT_EQ(Shown(), "Ann4\xc3\xa9z");
}

TEST_F(TextTest, ASingleLineFieldKeepsWhatFitsItsBox)
{
    // 90 pixels inside the margins; a line must stay narrower than
    // 0.97 x 90 - 10 pixels: room for 7 glyphs.
    field.SetSize(Px(100, 40));
    Type(u"abcdefghijkl");
    // The limit is 0.97 x 90 - 10 = 77.3 pixels, and n glyphs measure 10n + 1. Seven glyphs give
    // 71 and fit; eight would give 81, so "h" and all after it are refused.
    EXPECT_EQ(Shown(), "abcdefg");
    EXPECT_EQ(Text().caret, 7);
}

TEST_F(TextTest, ClickingPutsTheCaretBeforeTheCharacterUnderThePointer)
{
    field.SetHJust("left");
    field.SetText("abcd");
    // The text starts at 105 pixels; "c" covers 125 to 135.
    Text().ClickCaret(Px(130, 120));
    // The pointer is 25 pixels into the text, inside the third glyph. The caret goes before that
    // glyph, at index 2, even in its right half; there is no rounding to the nearer edge.
    EXPECT_EQ(Text().caret, 2);
    // Points outside the text clamp to its ends: 50 lies left of the first glyph and gives 0, 480
    // lies right of the last and gives 4.
    Text().ClickCaret(Px(50, 120));
    EXPECT_EQ(Text().caret, 0);
    Text().ClickCaret(Px(480, 120));
    EXPECT_EQ(Text().caret, 4);
    // 118 falls on "b", which covers 115 to 125, and 130 falls on "c". The character under the
    // second point belongs to the selection, so the end is 3, not 2.
    Text().SelectRange(Px(118, 120), Px(130, 120));
    EXPECT_EQ(Text().caret, 1);
    EXPECT_EQ(Text().selectionEnd, 3);
}

TEST_F(TextTest, AlignmentPlacesTheMeasuredText)
{
    struct Case {
        const char* h;
        const char* v;
        float x, y; // pixels
    };
    // The rectangle is 400 x 40 at (100, 100); inside the 5 x 2.5 pixel
    // margin it is 390 x 35. "ab" measures 21 x 21.
    const Case cases[] = {
        {"left", "top", 105.0f, 102.5f},
        {"RIGHT", "Bottom", 100.0f + 390.0f - 21.0f - 5.0f, 100.0f + 35.0f - 21.0f - 2.5f},
        {"center", "center", 100.0f + (390.0f - 21.0f) / 2.0f, 100.0f + (35.0f - 21.0f) / 2.0f},
        {"middle", "", 100.0f + (390.0f - 21.0f) / 2.0f, 100.0f + (35.0f - 21.0f) / 2.0f}, // unknown: centred
    };
    ui::UIWidget label;
    label.Init("label", Px(100, 100), Px(400, 40));
    label.SetText("ab");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << "/" << c.v);
        // The names are matched without regard to case, and the new position is read with no
        // Relayout call in between: setting an alignment has to place the text at once.
        label.SetHJust(c.h);
        label.SetVJust(c.v);
        // Positions are kept as fractions of the screen, so they are scaled back to pixels here.
        // For the right-aligned case the sum is 100 + 390 - 21 - 5 = 464.
        EXPECT_NEAR(label.text.textPos.x * kScreenW, c.x, 0.01f);
        EXPECT_NEAR(label.text.textPos.y * kScreenH, c.y, 0.01f);
    }
    EXPECT_STREQ(ui::UIText::HAlignName(ui::UIText::kHRight), "right");
    // A number outside the known alignments is named "center", in line with the fallback for an
    // unknown name in the table above.
    EXPECT_STREQ(ui::UIText::VAlignName(7), "center");
}

TEST_F(TextTest, ALocalisedKeyWithoutAnEntryShowsTheKey)
{
    // This text element stands alone, with no widget around it; choosing a font, laying out and
    // measuring have to work without an owner.
    ui::UIText text;
    text.SetFont("fixed");
    text.SetText(u"NO_SUCH_KEY_TXT");
    EXPECT_EQ(text.displayText, u"NO_SUCH_KEY_TXT");
    EXPECT_GT(text.textSize.x, 0.0f);
    text.SetFont("no such font"); // falls back to the default font, here none
    text.Relayout();
    EXPECT_EQ(text.GetFont(), FontManager::Get().GetDefaultFont());
}

TEST_F(TextTest, PasswordsDrawAndMeasureAsX)
{
    field.SetHJust("left");
    field.SetText("hello");
    Text().caret = Text().selectionEnd = 2;
    Text().LayoutCaret();
    // The caret of the readable text serves as the baseline. It is laid out afresh after the caret
    // index is assigned, because that assignment alone moves nothing on screen.
    const float plainCaret = Text().caretPos.x;

    // The default X is as wide as any other glyph, which would hide a measurement of the real
    // letters. At 14 pixels the two cases differ: 2 x 14 - 2 x 10 = 8 pixels.
    font->SetGlyph(u'X', 14);
    Text().password = true;
    field.SetText("hello");
    Text().caret = Text().selectionEnd = 2;
    Text().LayoutCaret();
    // Two X of 14 pixels stand before the caret instead of "he".
    EXPECT_NEAR((Text().caretPos.x - plainCaret) * kScreenW, 8.0f, 0.01f);

    gfx.ClearRecords();
    field.Render(false);
    size_t glyphs = 0;
    for (const auto& draw : gfx.draws)
        for (size_t i = 0; i + 6 <= draw.vertices.size(); i += 6, ++glyphs) {
            EXPECT_FLOAT_EQ(draw.vertices[i + 1].u, 0.5f);    // the cell of 'X'
            EXPECT_FLOAT_EQ(draw.vertices[i + 1].v, 0.3125f);
        }
    // Glyphs are counted over all draws at six vertices each. Five confirms one X for each
    // character of "hello", and also that the loop above did check something.
    EXPECT_EQ(glyphs, 5u);
}

TEST_F(TextTest, AnEmptyFieldWithTheFocusShowsACaretOneLineHigh)
{
    AddPicture("ui_img/cursor.png", 4, 4);
    Text().LayoutCaret();
    // The caret is 2 pixels wide whatever the font. Its height comes from measuring a blank, since
    // an empty text has no line of its own to measure.
    EXPECT_NEAR(Text().caretSize.x * kScreenW, 2.0f, 0.001f);
    EXPECT_NEAR(Text().caretSize.y * kScreenH, 21.0f, 0.01f); // one measured line of the blank

    field.Render(false);
    EXPECT_TRUE(gfx.draws.empty()); // no focus, no caret
    host.textFocus = &Text();
    field.Render(false);
    // An empty text contributes no draw, so the single one is the caret. In its vertices 1 is the
    // top left corner, 0 the bottom left and 2 lies on the right edge.
    ASSERT_EQ(gfx.draws.size(), 1u);
    const std::vector<ScreenVertex>& v = gfx.draws[0].vertices;
    EXPECT_NEAR(v[2].x - v[1].x, 2.0f, 0.01f);
    EXPECT_NEAR(v[0].y - v[1].y, 21.0f, 0.01f);
    EXPECT_EQ(gfx.imagesRequested, std::vector<std::string>{"ui_img/cursor.png"});
}

TEST_F(TextTest, TheCaretFallsBackToTheFrameworkImage)
{
    AddPicture("framework/blue.png", 4, 4);
    host.textFocus = &Text();
    field.Render(false);
    // The order matters: the field's own cursor picture is asked for first, and the framework
    // image only after that request has failed, because just the second is registered here.
    EXPECT_EQ(gfx.imagesRequested, (std::vector<std::string>{"ui_img/cursor.png", "framework/blue.png"}));
    EXPECT_EQ(gfx.draws.size(), 1u);
    field.Render(false); // the sprite is made once
    EXPECT_EQ(gfx.imagesRequested.size(), 2u);
}

TEST_F(TextTest, AHeldKeyRepeatsAfterHalfASecondThenEveryTenth)
{
    // The clock is put in place of the process clock for the length of the test, so the repeat
    // timing depends on the steps below and not on how fast the machine runs.
    testkit::TestClock clock;
    testkit::ScopedProcessClock scope(clock);
    const float step = 0.025f;
    // The clock moves and the frame timer updates before the field works, so the field sees this
    // frame's time. Two TickRepeat calls in one frame must not count its 0.025 seconds twice; the
    // bounds below would catch a doubled rate.
    auto frame = [&] {
        clock.Advance(step);
        util::FrameTimer::Instance().Update();
        field.Tick(step); // one TickRepeat
        field.Render(false); // and another
        Text().OnKeyRepeat(platform::VK_BACK);
    };
    // Half a second of plain frames lets the frame timer settle on steps of 0.025 seconds before
    // the key goes down.
    for (int i = 0; i < 20; ++i) {
        clock.Advance(step);
        util::FrameTimer::Instance().Update();
    }
    host.textFocus = &Text();
    // Sixty characters outlast the 1.5 seconds of holding, at ten deletions a second. With a
    // shorter text Backspace could run out and look like a repeat that stopped.
    field.SetText(std::string(60, 'a'));
    Text().OnKeyDown(platform::VK_BACK);
    std::vector<float> repeats;
    // Taken after the first press has deleted its character, so that `repeats` lists only
    // deletions made by holding the key.
    size_t length = Text().displayText.size();
    for (int i = 0; i < 60; ++i) {
        frame();
        if (Text().displayText.size() != length) {
            repeats.push_back(static_cast<float>(i + 1) * step);
            length = Text().displayText.size();
        }
    }
    ASSERT_GE(repeats.size(), 3u);
    EXPECT_GE(repeats[0], 0.5f);
    EXPECT_LE(repeats[0], 0.55f);
    for (size_t i = 1; i < repeats.size(); ++i) {
        // A tenth of a second is four frames; a deletion may slip to the fifth, at 0.125 seconds,
        // which the upper bound allows. The lower bound leaves a little room for rounding.
        EXPECT_GE(repeats[i] - repeats[i - 1], 0.099f);
        EXPECT_LE(repeats[i] - repeats[i - 1], 0.13f);
    }

    // Without the focus the timer stands still.
    host.textFocus = nullptr;
    length = Text().displayText.size();
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_EQ(Text().displayText.size(), length);
}

TEST_F(TextTest, AnimationsQueueAndTheFirstRuns)
{
    ui::UIText& text = Text();
    // An unknown kind gives null and queues nothing, so a caller has to check the result before
    // using it.
    EXPECT_EQ(text.AddAnimation("wobble", ""), nullptr);
    FontAnimation* first = text.AddAnimationSpec("drop[time[0.1]|delay[0]|norepeat]");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind, "drop");
    FontAnimation* second = text.AddAnimation("Bounce", "repeat");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(text.FindAnimation("BOUNCE"), second);
    // Finite because of "drop", whose specification says norepeat; "Bounce" repeats and would not
    // count.
    EXPECT_TRUE(text.HasFiniteAnimation());
    text.ClearAnimations(false); // the finite one goes, the repeating one starts
    EXPECT_EQ(text.FindAnimation("drop"), nullptr);
    EXPECT_FALSE(text.HasFiniteAnimation());
    // With true nothing is left behind, repeating animations included.
    text.ClearAnimations(true);
    EXPECT_EQ(text.FindAnimation("bounce"), nullptr);
}

TEST_F(TextTest, ACopyStartsItsOwnAnimationsAndCaret)
{
    AddPicture("ui_img/cursor.png", 4, 4);
    host.textFocus = &Text();
    field.SetText("copy");
    Text().AddAnimation("scale", "");
    ui::UIText copy(Text());
    EXPECT_EQ(copy.displayText, u"copy");
    ASSERT_NE(copy.FindAnimation("scale"), nullptr);
    // The copy holds an animation object of its own. If both texts shared one, stepping or
    // deleting it through either would disturb the other.
    EXPECT_NE(copy.FindAnimation("scale"), Text().FindAnimation("scale"));
    // The copy constructor takes the owner pointer along, so a copy made for another widget still
    // points at the first one until it is given its new owner.
    EXPECT_EQ(copy.owner, &field);
}

// The clipboard needs the video subsystem.
class ClipboardTest : public TextTest {
protected:
    void SetUp() override
    {
        // The last argument 0 keeps a video driver already chosen in the environment; the
        // offscreen one is only the default, so that the tests run without a display.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no video: " << SDL_GetError();
        // Set only after the subsystem has started. A skipped test still runs TearDown, and
        // quitting there without a matching start would upset SDL's count of users.
        video_ = true;
    }
    void TearDown() override
    {
        SDL_SetModState(KMOD_NONE);
        if (video_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Modifier keys are not part of OnKeyDown; they are set as SDL's global state around the call
    // and cleared again, so that the next plain key is not taken as a shifted one.
    void Press(SDL_Keymod modifier, int32_t key)
    {
        SDL_SetModState(modifier);
        Text().OnKeyDown(key);
        SDL_SetModState(KMOD_NONE);
    }
    std::string Clipboard()
    {
        std::string text;
        input::GetClipboardText(text);
        return text;
    }

    bool video_ = false;
};

TEST_F(ClipboardTest, PasteAppendsAtTheEndAndIsCutToFit)
{
    field.SetSize(Px(900, 40));
    field.SetText("abc");
    Text().caret = Text().selectionEnd = 1;
    ASSERT_TRUE(input::SetClipboardText(u"XYZ"));
    Press(KMOD_LSHIFT, platform::VK_INSERT);
    // The caret stands at 1, yet the pasted text goes behind the last character: a paste appends
    // and does not insert at the caret.
    EXPECT_EQ(Shown(), "abcXYZ");
    EXPECT_EQ(log.events, std::vector<int32_t>{ui::kEventTextInput});

    field.SetSize(Px(100, 40)); // room for 7 glyphs
    field.SetText("abc");
    Press(KMOD_RSHIFT, platform::VK_INSERT);
    EXPECT_EQ(Shown(), "abcXYZ");
    Press(KMOD_RSHIFT, platform::VK_INSERT);
    // Six glyphs measure 61 pixels and fit. The next paste has room for one more, so it adds only
    // the "X" and drops the rest instead of refusing the whole paste.
    EXPECT_EQ(Shown(), "abcXYZX");

    // Nor does a paste take the text past its length limit.
    field.SetSize(Px(900, 480));
    field.SetMultiline(true);
    Text().maxLength = 10;
    field.SetText("abcdefgh");
    Press(KMOD_LSHIFT, platform::VK_INSERT);
    // Eight characters are there and ten are allowed, so two of the three pasted ones go in.
    EXPECT_EQ(Shown(), "abcdefghXY");
}

TEST_F(ClipboardTest, CopyTakesTheSelectionOrAllButNeverAPassword)
{
    field.SetText("secret");
    Text().caret = 1;
    Text().selectionEnd = 4;
    Press(KMOD_LCTRL, platform::VK_INSERT);
    // Caret 1 to end 4 takes the characters at 1, 2 and 3; the one at the end index stays out.
    EXPECT_EQ(Clipboard(), "ecr");
    Text().caret = Text().selectionEnd = 2;
    Press(KMOD_LCTRL, platform::VK_INSERT);
    EXPECT_EQ(Clipboard(), "secret");

    Text().password = true;
    // A known text is put on the clipboard first: finding it unchanged shows that copying from a
    // password field neither gives the secret away nor empties the clipboard.
    ASSERT_TRUE(input::SetClipboardText(u"before"));
    Press(KMOD_LCTRL, platform::VK_INSERT);
    EXPECT_EQ(Clipboard(), "before");
}

} // namespace
