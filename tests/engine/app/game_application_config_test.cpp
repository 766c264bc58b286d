// The configuration file, the language of the run, the language folders,
// the version tags and the window title.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/ui_link.h"
#include "engine/audio/audio_host.h"
#include "engine/lang/str_man.h"
#include "engine/render/surface.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_version_replacer.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "tests/engine/app/app_test_kit.h"

namespace {

using apptest::AppTest;

std::string LoadedLanguageName() { return util::WideToUtf8(lang::StrMan::Instance().GetString("LANGUAGE_NAME", u"")); }

// LoadConfig on its own creates the store, picks the language and loads its text table. Each row
// checks both results, the language kept in the store and the text that was actually loaded.
TEST_F(AppTest, LanguageOfTheRun)
{
    struct Case {
        const char* name;
        const char* language;  // the configuration's Language
        bool forced;           // ForceLang
        const char* stored;    // the store's language; null: no store
        const char* system;    // LANGUAGE
        const char* removed;   // a language file that is not there
        const char* chosen;    // the store's language afterwards
        const char* loaded;    // the text table's LANGUAGE_NAME
    };
    // The order of choice is: a forced configured language, the stored one if known, the
    // configured one, then the system's for AUTO in either case. English is the last resort. For
    // "de_AT:fr" the first entry counts and its region is ignored, which gives german; "sv_SE"
    // ends in english because there is no Swedish file.
    const Case cases[] = {
        {"configured", "french", false, "", "", nullptr, "french", "Francais"},
        {"stored wins", "french", false, "german", "", nullptr, "german", "Deutsch"},
        {"forced", "french", true, "german", "", nullptr, "french", "Francais"},
        {"stored but unknown", "french", false, "klingon", "", nullptr, "french", "Francais"},
        {"system", "AUTO", false, "", "de_AT:fr", nullptr, "german", "Deutsch"},
        {"system language without a file", "auto", false, "", "sv_SE", nullptr, "english", "English"},
        {"system language unknown", "auto", false, "", "tlh", nullptr, "english", "English"},
        {"no store", "french", false, nullptr, "", nullptr, nullptr, "Francais"},
        {"chosen language has no file", "french", false, "", "", "french", "english", "English"},
        {"a path is no language", "../../etc/passwd", false, "", "", nullptr, "english", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew in each round, because one row deletes the file and the others rely on it.
        ASSERT_TRUE(WriteLanguage("french", {{"LANGUAGE_NAME", "Francais"}}));
        if (c.removed)
            std::remove(dir_.Join(std::string("localization/") + c.removed + ".bin").c_str());
        WriteConfig(std::string("Language = '") + c.language + "', ForceLang = " + (c.forced ? "true" : "false"));
        // An empty stored language still means that there is a store, only one without a choice.
        // Null means that no store is made.
        if (c.stored)
            UseStore({true, false, c.stored});
        else
            UseNoStore();
        // Must be in place before LoadConfig asks for the system's language. It lasts for one
        // round, so no row sees the value of another.
        testkit::ScopedEnv system("LANGUAGE", c.system);
        apptest::TestApp& app = MakeApp();
        journal_.clear();

        app.LoadConfig(GameApp::kConfigFile);
        if (c.stored) {
            ASSERT_NE(app.rms, nullptr);
            EXPECT_EQ(app.rms->GetLanguage(), c.chosen);
        }
        EXPECT_EQ(LoadedLanguageName(), c.loaded);
        // Needed in each round, since the next MakeApp has to start with a new handler.
        DropApp();
    }
}

TEST_F(AppTest, ConfigurationKeysAndTheirDefaults)
{
    // No file at all: every key keeps its default.
    {
        testkit::LogCapture capture;
        apptest::TestApp& app = MakeApp();
        app.LoadConfig("missing.ini");
        EXPECT_EQ(app.saveFileCode, "quillfen");
        EXPECT_FALSE(app.HasDistroID());
        EXPECT_EQ(app.GetCheatCode(), "");
        EXPECT_TRUE(Surface::EnableBaby);
        // The second argument is the caller's own default, returned when the key is missing.
        EXPECT_EQ(app.ReadConfigInt("ForceWidth", 0), 0);
        EXPECT_TRUE(capture.Contains("Unable to load Script from missing.ini", util::MSG_ERROR));
        DropApp();
    }

    // Values of the wrong type count as missing; a bool takes a number.
    WriteConfig("SaveFile = 7, DistroID = 'shop', EnableBaby = 0, LogTimestamp = 1, CheatCode = 'open_sesame',\n"
                "VersionTags = 'winter;pc|+', RemapConsole = 'F1', SaveFolder = 'My Saves'");
    // The handler is made along with the application, so handler_ may be used below.
    apptest::TestApp& app = MakeApp();
    // Leaves only the entries that LoadConfig itself causes.
    journal_.clear();
    app.LoadConfig(GameApp::kConfigFile);
    // SaveFile holds a number where text is expected, so the default stays.
    EXPECT_EQ(app.saveFileCode, "quillfen");
    EXPECT_TRUE(app.HasDistroID());
    EXPECT_EQ(app.distroId, "shop");
    EXPECT_FALSE(Surface::EnableBaby);
    // A setting of the shared log; the fixture's destructor switches it off again.
    EXPECT_TRUE(util::Log::Instance().timestamps);
    EXPECT_EQ(app.GetCheatCode(), "open_sesame");
    // The reverse mismatch: the value is text, so reading it as a number gives the default passed
    // in.
    EXPECT_EQ(app.ReadConfigInt("RemapConsole", 0), 0);
    EXPECT_EQ(handler_->GetSaveFolderName(), "My Saves");
    // Semicolon, bar and plus all separate tags, so 'winter;pc|+' yields two and nothing for the
    // empty pieces.
    const apptest::Journal tags = {"ui tag winter", "ui tag pc"};
    EXPECT_EQ(journal_, tags) << "separators alone add nothing; the tag set drops repeats itself";
    EXPECT_TRUE(app.IsCheatModeOn()) << "without a store every run may cheat";
}

// The language is appended to the folder that directly holds the file, and the file name follows
// after a backslash. English paths stay untouched, however the name is capitalised.
TEST_F(AppTest, LanguageFoldersRewritePaths)
{
    struct Case {
        const char* language;
        const char* path;
        const char* expected;
    };
    // Only the last separator counts, and either slash is accepted. "fonts/latin/face.ttf" splits
    // into "fonts/latin" and "face.ttf" and becomes "fonts/latin_german\face.ttf", with its first
    // slash kept. A path without a folder is treated as lying in "./".
    const Case cases[] = {
        {"english", "ui/main_menu.ui", "ui/main_menu.ui"},
        {"English", "ui/main_menu.ui", "ui/main_menu.ui"},
        {"french", "ui/main_menu.ui", "ui_french\\main_menu.ui"},
        {"german", "ui_img\\button.png", "ui_img_german\\button.png"},
        {"german", "fonts/latin/face.ttf", "fonts/latin_german\\face.ttf"},
        {"german", "readme.txt", "./_german\\readme.txt"},
    };
    apptest::TestApp& app = MakeApp();
    for (const Case& c : cases) {
        // The application asks the interface for the language on each call, so one application can
        // serve all rows.
        ui_.language = c.language;
        std::string path = c.path;
        app.ChooseLanguage(path);
        EXPECT_EQ(path, c.expected) << c.language << " " << c.path;
    }
}

// An edition of every kind.
class EditionApp : public apptest::TestApp {
public:
    using TestApp::TestApp;
    bool IsCollectorsEdition() const override { return true; }
    bool IsSurveyVersion() const override { return true; }
    bool IsStreamVersion() const override { return true; }
};

TEST_F(AppTest, VersionTagsNameTheEditionFirst)
{
    apptest::TestApp& standard = MakeApp();
    journal_.clear();
    standard.AddVersionTags();
    // The edition's tag carries the clear flag and has to come first: sent later, it would wipe
    // the tags added before it.
    EXPECT_EQ(journal_, (apptest::Journal{"ui tag se clear", "ui tag pc"}));
    DropApp();

    // Built by hand because MakeApp only makes a TestApp. It gets a handler of its own, which it
    // owns, and both are gone before the fixture is torn down.
    EditionApp edition(new apptest::TestHandler(journal_), dir_.Join("game.log"), journal_);
    journal_.clear();
    edition.AddVersionTags();
    // The collector's tag replaces the standard one, while survey and stream are added between it
    // and the platform's tag.
    EXPECT_EQ(journal_, (apptest::Journal{"ui tag ce clear", "ui tag survey", "ui tag stream", "ui tag pc"}));
}

// Without a double in its place, the interface the application talks to is
// the program's own: the tags reach the variant tables and the sound
// variants, and the loading panel comes from the interface manager.
TEST_F(AppTest, TheProgramsOwnInterfaceTakesTagsAndPanels)
{
    // Has to happen before the application makes its first call, or the tags would end up in the
    // recording double.
    app::UiLink::Install(nullptr);
    WriteConfig("VersionTags = 'demo;beta'");
    // The relative path is found because the temporary folder is the working folder during the
    // test.
    ASSERT_TRUE(dir_.WriteFile("ui/loading.ui", "Panel = { Name = 'Loading', Type = 'Panel', Children = {"
                                                "{ Name = 'Bar', Type = 'Progress' } } }"));
    apptest::TestApp& app = MakeApp();
    // The order is essential: this call clears the tag set, so after LoadConfig it would remove
    // demo and beta.
    app.AddVersionTags(); // as Init does, before the configuration adds its own
    app.LoadConfig(GameApp::kConfigFile);
    UIVersionReplacer& tags = UIVersionReplacer::Get();
    EXPECT_TRUE(tags.HasTag("demo"));
    EXPECT_TRUE(tags.HasTag("beta"));
    EXPECT_TRUE(tags.HasTag("pc"));
    // One matching tag in the list is enough. beta carries this check, as the next one shows that
    // full is not set.
    EXPECT_TRUE(audio::AudioHost::Current().HasAnyVersionTag("full,beta"));
    EXPECT_FALSE(audio::AudioHost::Current().HasAnyVersionTag("full"));

    ui::UIWidget* panel = app::UiLink::Current().LoadPanel("ui/loading.ui");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, ui::UIManager::Get().FindPanel("Loading"));
    ui::UIWidget* bar = app::UiLink::Current().FindProgress(*panel, "Bar");
    ASSERT_NE(bar, nullptr);
    // The cast on the line after this relies on the script giving Bar the type Progress.
    app::UiLink::Current().SetProgress(*bar, 0.25f);
    EXPECT_FLOAT_EQ(static_cast<ui::UIProgress*>(bar)->GetValue(true), 0.25f);
    // Takes the panels away as well, so neither panel nor bar may be used from here on.
    app::UiLink::Current().Shutdown();
    EXPECT_EQ(ui::UIManager::Get().FindPanel("Loading"), nullptr);
    // The tag set is shared by the whole process; the clear flag keeps this test's tags from
    // reaching later ones.
    tags.AddTag("", true);
}

// The title is searched for in steps: the edition's text, the general text, the text under the
// given key, and finally the key itself. With an empty key and no text the title is not touched.
TEST_F(AppTest, WindowTitleFromTheLanguageOrTheKey)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> texts;
        const char* key;
        const char* title;
    };
    // The second row passes a key as well, to show that the general title goes before it.
    const Case cases[] = {
        {"edition title", {{"GAME_TITLE_SE", "Standard"}, {"GAME_TITLE", "Plain"}}, "", "Standard"},
        {"plain title", {{"GAME_TITLE", "Plain"}}, "OTHER", "Plain"},
        {"the key's text", {{"OTHER", "From the key"}}, "OTHER", "From the key"},
        {"the key itself", {{"UNRELATED", "x"}}, "OTHER", "OTHER"},
        {"nothing at all", {{"UNRELATED", "x"}}, "", "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteLanguage("english", c.texts));
        // The string manager outlives each round, so the rewritten file has to be loaded
        // explicitly or the previous row's texts would still answer.
        ASSERT_TRUE(lang::StrMan::Instance().SetLanguage("localization/english.bin", true, false));
        apptest::TestApp& app = MakeApp();
        // A known starting value makes the last row meaningful: it shows that no title was set,
        // not even an empty one.
        handler_->SetTitle("unchanged");
        app.SetWindowTitle(c.key);
        EXPECT_EQ(handler_->title, c.title);
        DropApp();
    }
}

} // namespace
