// The language switch and the font script's fonts, in a program folder of
// one language: the font sets with MapTo, the entries' defaults and
// highlights, single-language builds without the localisation fonts, the
// logged problems, and a damaged language file falling back to the
// default language.
#include "engine/app/language_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/language_functions.h"
#include "engine/lang/lang_manager.h"
#include "engine/lang/str_man.h"
#include "engine/lang/str_table_file.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "tests/support/fixed_font.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

// The renderer's faces are fixed-advance fonts.
class FontGraphics : public testkit::RecordingGraphics {
public:
    // Makes a new font on each call and keeps no pointer to it, so freeing it is up to the caller.
    // The tests can then read the fields that the font code sets without any real font file.
    Font* CreateFont(const std::string& name) override { return new testkit::FixedFont(name); }
};

// The entries differ on purpose: the first gives colour, border and a list of highlights but no
// Width or Weight, the second a File, a Width and a single Highlight, and the third is marked as a
// localisation font. One MapTo leads to an existing set and one to a set that is not there.
constexpr const char* kFontScript = R"(
FONTS = {
    default = {
        { Name = "Default", Face = "DejaVuSans" },
    },
    english = {
        { Name = "Default", Face = "DejaVuSans", Height = 16, Color = { 1, 0.5, 0.25, 1 }, Border = true,
          LinePreOffset = 3, Highlights = { { 1, 0, 0, 1 }, { 0, 1 } } },
        { Name = "Title", Face = "DejaVuSans", File = "DejaVuSans-Bold", Width = 20, Height = 30, Weight = 700,
          HasDropShadow = true, Highlight = { 0, 0, 1, 1 } },
        { Name = "Localised", Face = "DejaVuSans", IsLocFont = true },
    },
    french = { MapTo = "english" },
    broken = { MapTo = "nowhere" },
}
)";

// Each test runs inside its own temporary folder, so the relative paths in the tests and in the
// engine's code lead to the files written by the constructor.
class LanguageSwitchTest : public ::testing::Test {
protected:
    LanguageSwitchTest()
    {
        WriteLanguage("localization/english.bin", "HELLO", "Hello");
        // Damaged: a language file cut short.
        EXPECT_TRUE(dir_.WriteFile("data/german.bin", "\x01\x02"));
        EXPECT_TRUE(dir_.WriteFile("fonts/fonts.lua", kFontScript));
        // Lua names are case-sensitive, so this script runs without an error but defines no FONTS.
        EXPECT_TRUE(dir_.WriteFile("fonts/empty.lua", "Fonts = {}\n"));
        // The registry of this program knows the one language above.
        EXPECT_EQ(lang::LangManager::Instance().Languages().size(), 1u);
    }
    // The font manager outlives the test, so its fonts must go here or the next test would find
    // them. The destructor's body runs before the members are destroyed, which means the renderer
    // still exists while the fonts are freed.
    ~LanguageSwitchTest() override { FontManager::Get().Shutdown(); }

    // Writes a string table with a single entry. The ASSERT macros need a function returning void
    // and cannot stand in a constructor; a failure in here is recorded but ends only this helper,
    // and the constructor goes on.
    void WriteLanguage(const std::string& path, const std::string& key, const std::string& text)
    {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(lang::WriteStringTable({{util::Utf8ToWide(key), util::Utf8ToWide(text)}}, bytes));
        // The string is built from a range and not from a C string, so zero bytes in the table are
        // kept.
        ASSERT_TRUE(dir_.WriteFile(path, std::string(bytes.begin(), bytes.end())));
    }

    // The order of the members matters: the working folder needs the temporary folder's path, and,
    // as members are destroyed in reverse, it is given up before the temporary folder goes.
    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
    FontGraphics graphics_;
    testkit::LogCapture log_;
};

TEST_F(LanguageSwitchTest, ALanguagesSetMakesItsFontsWithTheEntriesDefaults)
{
    app::LoadFontData("fonts/fonts.lua", "english");
    FontManager& fonts = FontManager::Get();
    Font* standard = fonts.Find("Default");
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(fonts.GetDefaultFont(), standard);
    EXPECT_EQ(standard->faceName, "DejaVuSans") << "without File the face is the file";
    EXPECT_EQ(standard->height, 16u);
    // The entry has no Width and no Weight, so the defaults 0 and 500 apply.
    EXPECT_EQ(standard->size, 0u);
    EXPECT_EQ(standard->weight, 500u);
    EXPECT_TRUE(standard->outline);
    EXPECT_EQ(standard->yOffset, 3);
    EXPECT_FLOAT_EQ(standard->colourMultiplier[1], 0.5f);
    EXPECT_FLOAT_EQ(standard->colourMultiplier[2], 0.25f);
    EXPECT_EQ(standard->highlightColour, 0xFFFFFF00u) << "yellow when not given";
    // Colours are packed as alpha, red, green, blue, with 1 becoming FF. { 1, 0, 0, 1 } gives
    // FFFF0000; { 0, 1 } has only red 0 and green 1, so blue and alpha become 1 and the result is
    // FF00FFFF.
    EXPECT_EQ(standard->palette, (std::vector<uint32_t>{0xFFFF0000u, 0xFF00FFFFu})) << "missing components are 1";

    // The script says "Title"; finding it as "title" shows that font names are looked up without
    // regard to case.
    Font* title = fonts.Find("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->faceName, "DejaVuSans-Bold") << "File wins over Face";
    EXPECT_EQ(title->size, 20u);
    EXPECT_EQ(title->weight, 700u);
    EXPECT_EQ(title->styleB, 1) << "the drop shadow";
    EXPECT_EQ(title->highlightColour, 0xFF0000FFu);
    EXPECT_FALSE(title->outline);
    EXPECT_EQ(title->palette.size(), 0u);
    EXPECT_EQ(fonts.Find("Localised"), nullptr) << "a build of one language has no localisation fonts";
    EXPECT_FALSE(log_.Contains("Unable to load font data")) << log_.All();
    EXPECT_EQ(ui::UIManager::Get().language, "english");

    // Made again, a font starts afresh: its highlights do not pile up.
    app::LoadFontData("fonts/fonts.lua", "english");
    // Two and not four: the second load replaced the two highlights of the first.
    EXPECT_EQ(fonts.Find("Default")->palette.size(), 2u);
}

TEST_F(LanguageSwitchTest, MapToBorrowsTheFontsButKeepsTheLanguage)
{
    // MapTo changes only where the fonts come from. The interface and the language manager must
    // both still report french, not the english of the borrowed set.
    app::LoadFontData("fonts/fonts.lua", "french");
    EXPECT_NE(FontManager::Get().Find("Title"), nullptr) << "the English set";
    EXPECT_EQ(ui::UIManager::Get().language, "french");
    EXPECT_EQ(lang::LangManager::Instance().GetFontLanguage(), "french");

    // An empty language selects the set "default" and also becomes the language's name. Its one
    // entry gives no Height, so 20 is the built-in default and tells this font from the English
    // one with 16.
    app::LoadFontData("fonts/fonts.lua", "");
    EXPECT_EQ(FontManager::Get().Find("Default")->height, 20u) << "no language: the set \"default\"";
    EXPECT_EQ(ui::UIManager::Get().language, "default");
}

TEST_F(LanguageSwitchTest, FontScriptProblemsAreLoggedAndChangeNothing)
{
    // A good set is loaded first so that there are fonts and a language which the failed loads
    // below could damage.
    app::LoadFontData("fonts/fonts.lua", "english");
    // The rows fail one step later each time: no script, no FONTS table, no set for the language,
    // and a MapTo to a missing set. In the last one the message names the target "nowhere", not
    // the language "broken" that was asked for.
    const struct {
        const char* script;
        const char* language;
        const char* logged;
    } cases[] = {
        {"fonts/missing.lua", "english", "Unable to load font data fonts/missing.lua!"},
        {"fonts/empty.lua", "english", "Unable to load font data fonts/empty.lua. No active FONTS object!"},
        {"fonts/fonts.lua", "klingon", "Unable to load font data fonts/fonts.lua. No active language klingon!"},
        {"fonts/fonts.lua", "broken", "Unable to load font data fonts/fonts.lua. No active language nowhere!"},
    };
    for (const auto& c : cases) {
        // Without this, a message from an earlier row could satisfy the check of a later one.
        log_.Clear();
        app::LoadFontData(c.script, c.language);
        EXPECT_TRUE(log_.Contains(c.logged, util::MSG_ERROR)) << c.logged << "\n" << log_.All();
        // The old fonts must survive a failed load, so a set has to be found before the present
        // fonts are given up.
        EXPECT_NE(FontManager::Get().Find("Title"), nullptr) << c.logged;
        EXPECT_EQ(ui::UIManager::Get().language, "english") << c.logged;
    }
}

// A typo in the font script keeps the key's default and says so, naming the
// script, the set, the entry and the key; an entry without a name is
// skipped, and a set without the font "Default" is told too.
TEST_F(LanguageSwitchTest, WrongTypedFontEntriesAreLoggedAndKeepTheirDefaults)
{
    // The first entry's Name is a number. Lua itself would readily turn 5 into a string, but the
    // loader insists on the exact type, so the entry counts as having no name.
    ASSERT_TRUE(dir_.WriteFile("fonts/typos.lua", R"(
FONTS = { english = {
    { Name = 5, Face = {}, Width = "w", Height = -1e9 },
    { Name = "Title", Face = "DejaVuSans", Width = "w", Height = -1e9, Border = "yes", Color = 1 },
} }
)"));
    app::LoadFontData("fonts/typos.lua", "english");
    // The number in brackets is the entry's place in the set, counted from 1 as in Lua. Each line
    // has to be present as a warning, but neither their order nor further messages are checked.
    const char* const logged[] = {
        "Font data fonts/typos.lua english[1]: Name is not a string; its default is used",
        "Font data fonts/typos.lua english[1]: Face is not a string",
        "Font data fonts/typos.lua english[1]: Width is not a number",
        "Font data fonts/typos.lua english[1] has no Name; the entry is skipped",
        "Font data fonts/typos.lua english[2]: Width is not a number",
        "Font data fonts/typos.lua english[2]: Height -1e+09 is outside 1..1024; 20 is used",
        "Font data fonts/typos.lua english[2]: Border is not a boolean",
        "Font data fonts/typos.lua english[2]: Color is not a table",
        "Font data fonts/typos.lua: the set english makes no font Default",
    };
    for (const char* line : logged)
        EXPECT_TRUE(log_.Contains(line, util::MSG_WARNING)) << line << "\n" << log_.All();
    Font* title = FontManager::Get().Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->height, 20u) << "the default height";
    EXPECT_EQ(title->size, 0u) << "the default width";
    EXPECT_FALSE(title->outline);
    // The set is still used although it makes no font "Default"; that brings only a warning.
    EXPECT_EQ(FontManager::Get().Count(), 1u) << "the entry without a name made no font";
}

TEST_F(LanguageSwitchTest, ADamagedLanguageFileFallsBackToTheDefaultLanguage)
{
    // The path is given with a capital letter but logged, and found on disk, in lower case. The
    // file exists but cannot be read as a string table, so the switch goes on to the default
    // language with its strings, interface language and fonts.
    app::SwitchLanguage("data/German.bin");
    EXPECT_TRUE(log_.Contains("Could not load language data/german.bin !!! File corrupt?", util::MSG_WARNING))
        << log_.All();
    EXPECT_TRUE(log_.Contains("Defaulting to default language english", util::MSG_COMMENT));
    EXPECT_EQ(lang::StrMan::Instance().GetString("HELLO", u""), u"Hello");
    EXPECT_EQ(ui::UIManager::Get().language, "english");
    EXPECT_NE(FontManager::Get().Find("Title"), nullptr) << "the default language's fonts";

    log_.Clear();
    // Removes the fonts left by the fallback; otherwise finding "Title" below would not prove that
    // this switch made it. The argument is now a language's name in capitals instead of a path.
    FontManager::Get().Shutdown();
    app::SwitchLanguage("ENGLISH");
    EXPECT_FALSE(log_.Contains("Could not load language")) << log_.All();
    EXPECT_NE(FontManager::Get().Find("Title"), nullptr);
    EXPECT_TRUE(app::LoadLanguage("localization/english.bin")) << "the file already loaded, by its path";
    // LoadLanguage reports the damaged file by its result, so a caller can tell it from a loaded
    // one.
    EXPECT_FALSE(app::LoadLanguage("data/german.bin"));
}

TEST_F(LanguageSwitchTest, FontSettersIgnoreUnknownFontsAndHighlightsCount)
{
    app::CreateTrueTypeFont("Body", "DejaVuSans", 8, 12, 400, false);
    Font* body = FontManager::Get().Find("Body");
    ASSERT_NE(body, nullptr);
    // The result is the font's number of highlights after adding, so it rises by one each time,
    // even for a fully transparent colour. An unknown font gives 0.
    EXPECT_EQ(app::AddFontHighlight("Body", 1, 1, 1, 1), 1);
    EXPECT_EQ(app::AddFontHighlight("Body", 0, 0, 0, 1), 2);
    EXPECT_EQ(app::AddFontHighlight("Body", 0, 0, 0, 0), 3);
    EXPECT_EQ(app::AddFontHighlight("Nobody", 1, 1, 1, 1), 0);
    // Setters for an unknown name neither fail nor create the font, which is why the count stays
    // at 1.
    app::SetFontColor("Nobody", 0, 0, 0, 0);
    app::SetFontBorder("Nobody", true);
    EXPECT_EQ(FontManager::Get().Count(), 1u);

    // Made again with other values, the same font is rebuilt in place.
    app::CreateTrueTypeFont("Body", "DejaVuSans-Bold", 8, 14, 400, false);
    // The address must stay the same, so that code holding a pointer to the font can go on using
    // it after the rebuild.
    EXPECT_EQ(FontManager::Get().Find("Body"), body);
    EXPECT_EQ(body->faceName, "DejaVuSans-Bold");
    EXPECT_EQ(body->height, 14u);
    // The fields are unsigned, so the values have to be clamped before they are stored: -5 taken
    // as 32 unsigned bits would be 4294967291.
    app::CreateTrueTypeFont("Body", "DejaVuSans", -1, -5, -400, false);
    EXPECT_EQ(body->height, 0u) << "a negative size is none, not a vast one";
    EXPECT_EQ(body->weight, 0u);
}

} // namespace
