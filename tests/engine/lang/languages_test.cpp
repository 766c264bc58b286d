#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lang/lang_manager.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

using lang::LangManager;

const char kScript[] = "fonts/fonts.lua";

// MapTo names the East Asian fonts in three spellings, "Fonts_EastAsia", "eastasia" and
// "EASTASIA", and each is expected to set eastAsia. Spanish appears only as a base language and
// has no entry of its own.
const char kFonts[] = R"(
FONTS = {
    english = { MapTo = "latin" },
    japanese = { MapTo = "Fonts_EastAsia" },
    korean = { MapTo = "eastasia" },
    chinese = { MapTo = "EASTASIA", CharSet = 134, LineSpace = 4 },
    taiwanese = { MapTo = "eastasia", BaseLanguage = "Chinese" },
    portuguese = { BaseLanguage = "Spanish" },
    greek = { CharSet = 0, LineSpace = 5 },
    czech = { LineSpace = 7 },
    turkish = { CharSet = "162", MapTo = 5 },
    hebrew = { CharSet = -5, LineSpace = 3 },
    russian = "cyrillic",
}
)";

class LanguagesTest : public ::testing::Test {
protected:
    // A failed ASSERT returns from this helper only: the remaining files are not written, but the
    // calling test goes on.
    void AddLanguages(const std::vector<std::string>& files)
    {
        for (const std::string& file : files)
            ASSERT_TRUE(dir_.WriteFile("localization/" + file, "bcol"));
    }

    testkit::TempDir dir_;
    // Has to be declared after dir_, whose path its initializer reads. It is also destroyed first,
    // while dir_ is still alive.
    testkit::WorkingFolder cwd_{dir_.Path()};
    testkit::MemoryScriptSource scripts_;
};

TEST_F(LanguagesTest, FontScriptSettingsPerLanguage)
{
    // The upper-case letters in some file names are deliberate: the records are expected to hold
    // lower-case names.
    AddLanguages({"English.bin", "japanese.bin", "KOREAN.bin", "chinese.bin", "taiwanese.bin", "portuguese.bin",
                  "greek.bin", "czech.bin", "turkish.bin", "hebrew.bin", "russian.bin", "klingon.bin"});
    scripts_.Put(kScript, kFonts);
    const LangManager manager(kScript);

    struct Expected {
        const char* name;
        const char* base;
        int32_t charSet;
        int32_t lineSpace;
        bool eastAsia;
    };
    // A record without usable settings has charSet 1 and lineSpace 0. Taiwanese shows what a base
    // language passes on: "Chinese" becomes "chinese" and selects the defaults 136 and 2, but the
    // CharSet 134 and LineSpace 4 written in the entry of chinese are not inherited.
    const Expected cases[] = {
        {"english", "english", 1, 0, false},
        {"japanese", "japanese", 128, 2, true},   // East Asian default by base language
        {"korean", "korean", 129, 2, true},
        {"chinese", "chinese", 134, 4, true},     // a given CharSet wins over the defaults
        {"taiwanese", "chinese", 136, 2, true},   // the defaults follow the base language
        {"portuguese", "spanish", 1, 0, false},
        {"greek", "greek", 0, 5, false},
        {"czech", "czech", 1, 0, false},          // LineSpace only counts with CharSet
        {"turkish", "turkish", 1, 0, false},      // values of the wrong type count as missing
        {"hebrew", "hebrew", -5, 3, false},
        {"russian", "russian", 1, 0, false},      // an entry that is no table
        {"klingon", "klingon", 1, 0, false},      // no entry
    };
    // Twelve files give twelve records; being named as a base language gives spanish no record.
    ASSERT_EQ(manager.Count(), std::size(cases));
    for (const Expected& e : cases) {
        const lang::LangInfo* info = manager.Find(e.name);
        ASSERT_NE(info, nullptr) << e.name;
        EXPECT_EQ(info->name, e.name);
        EXPECT_EQ(info->baseLanguage, e.base) << e.name;
        EXPECT_EQ(info->charSet, e.charSet) << e.name;
        EXPECT_EQ(info->lineSpace, e.lineSpace) << e.name;
        EXPECT_EQ(info->eastAsia, e.eastAsia) << e.name;
    }
}

TEST_F(LanguagesTest, ListKeepsEveryFileWithItsPathAndLookupsIgnoreCase)
{
    AddLanguages({"English.bin", "Japanese.bin", "readme.txt"});
    scripts_.Put(kScript, kFonts);
    const LangManager manager(kScript);

    std::vector<std::string> paths;
    for (const lang::LangInfo* info : manager.Languages())
        paths.push_back(info->path);
    // Sorted so that the check does not depend on the order in which the manager lists the
    // languages. The paths keep the upper-case letters of the file names, unlike the record names.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"localization/English.bin", "localization/Japanese.bin"}));

    EXPECT_TRUE(manager.IsEastAsia("JAPANESE"));
    EXPECT_TRUE(manager.IsEastAsia("Japanese"));
    EXPECT_FALSE(manager.IsEastAsia("english"));
    EXPECT_FALSE(manager.IsEastAsia("martian"));
    EXPECT_EQ(manager.GetBaseLanguage("ENGLISH"), "english");
    // An unknown language is its own base and comes back exactly as it was passed, while a known
    // one gives the lower-case name from its record.
    EXPECT_EQ(manager.GetBaseLanguage("Martian"), "Martian");
}

TEST_F(LanguagesTest, LanguageWithoutEntryTakesTheSettingsOfANameItContains)
{
    // Three pairs of names containing one another: japanese and taiwanese have a table in the
    // script, russian has a plain string, which counts as no entry, and "ja" is the shorter name
    // inside "japanese".
    AddLanguages({"japanese.bin", "japanese_ce.bin", "taiwanese.bin", "taiwanese_demo.bin", "russian.bin",
                  "russian_ce.bin", "ja.bin"});
    scripts_.Put(kScript, kFonts);
    const LangManager manager(kScript);

    const lang::LangInfo* ce = manager.Find("japanese_ce");
    ASSERT_NE(ce, nullptr);
    EXPECT_EQ(ce->baseLanguage, "japanese");
    EXPECT_EQ(ce->charSet, 128);
    EXPECT_EQ(ce->lineSpace, 2);
    EXPECT_TRUE(ce->eastAsia);

    const lang::LangInfo* demo = manager.Find("taiwanese_demo");
    ASSERT_NE(demo, nullptr);
    // The settings pass through two steps: taiwanese_demo contains taiwanese, whose base language
    // is chinese, and that base gives character set 136.
    EXPECT_EQ(demo->baseLanguage, "chinese");
    EXPECT_EQ(demo->charSet, 136);

    // A language without an entry gives nothing to the names containing it,
    // and a name only gives to longer names.
    const lang::LangInfo* russianCe = manager.Find("russian_ce");
    ASSERT_NE(russianCe, nullptr);
    EXPECT_EQ(russianCe->baseLanguage, "russian_ce");
    EXPECT_EQ(russianCe->charSet, 1);
    const lang::LangInfo* ja = manager.Find("ja");
    ASSERT_NE(ja, nullptr);
    EXPECT_EQ(ja->baseLanguage, "ja");
    EXPECT_FALSE(ja->eastAsia);
}

TEST_F(LanguagesTest, CurrentFontLanguageGivesCharSetAndLineSpace)
{
    AddLanguages({"greek.bin", "hebrew.bin", "japanese.bin"});
    scripts_.Put(kScript, kFonts);
    LangManager manager(kScript);

    struct Case {
        const char* language;
        int32_t charSet;
        int32_t lineSpace;
    };
    // One manager goes through all cases in turn, so "martian" after "japanese" also shows that
    // nothing of the previous choice remains. For hebrew the record itself holds -5; only
    // GetCharSet turns it into 1, and the line space 3 still counts.
    const Case cases[] = {
        {"", 1, 0},          // none chosen yet
        {"Greek", 0, 5},     // character set 0 is a real choice
        {"hebrew", 1, 3},    // a negative character set gives the default one
        {"japanese", 128, 2},
        {"martian", 1, 0},   // no record
    };
    for (const Case& c : cases) {
        manager.SetFontLanguage(c.language);
        EXPECT_EQ(manager.GetCharSet(), c.charSet) << c.language;
        EXPECT_EQ(manager.GetLineSpace(), c.lineSpace) << c.language;
    }
}

TEST_F(LanguagesTest, MissingScriptOrFolderLeavesDefaults)
{
    {
        // No language file has been written at this point, so the manager comes up empty instead
        // of failing.
        const LangManager empty(kScript);
        EXPECT_EQ(empty.Count(), 0u);
        EXPECT_TRUE(empty.Languages().empty());
    }

    AddLanguages({"japanese.bin", "japanese_ce.bin"});
    const LangManager manager(kScript); // the script does not exist
    ASSERT_EQ(manager.Languages().size(), 2u);
    for (const lang::LangInfo* info : manager.Languages()) {
        // Without a script japanese has no entry to pass on, so japanese_ce is its own base here.
        EXPECT_EQ(info->baseLanguage, info->name);
        EXPECT_EQ(info->charSet, 1);
        EXPECT_EQ(info->lineSpace, 0);
        EXPECT_FALSE(info->eastAsia);
    }

    // A script that loads but defines no FONTS table has the same effect as no script.
    scripts_.Put(kScript, "SOMETHING_ELSE = {}");
    const LangManager withoutTable(kScript);
    EXPECT_EQ(withoutTable.Find("japanese")->charSet, 1);
}

TEST_F(LanguagesTest, TwoFilesOfOneLanguageGiveOneRecord)
{
    // Where file names ignore case, the second write hits the same file; elsewhere there are two
    // files. The expected result is one record either way.
    AddLanguages({"English.bin", "english.bin"});
    const LangManager manager(kScript);
    EXPECT_EQ(manager.Count(), 1u);
    ASSERT_EQ(manager.Languages().size(), 1u);
    EXPECT_EQ(manager.Languages()[0], manager.Find("english"));
}

std::string OtherFontScript()
{
    return "fonts/other.lua";
}

TEST_F(LanguagesTest, InstanceReadsTheScriptTheApplicationNames)
{
    AddLanguages({"japanese.bin"});
    scripts_.Put(kScript, kFonts);
    // The script at kScript gives japanese no CharSet, which would lead to 128, so 77 can only
    // come from this one.
    scripts_.Put("fonts/other.lua", "FONTS = { japanese = { CharSet = 77 } }");
    // The query has to be set before the first call of Instance() in the process, because later
    // calls return the same object. It can be cleared right afterwards: the lookups below still
    // give the settings of the script it named.
    LangManager::SetFontScriptQuery(&OtherFontScript);
    const LangManager& manager = LangManager::Instance();
    LangManager::SetFontScriptQuery(nullptr);
    ASSERT_NE(manager.Find("japanese"), nullptr);
    EXPECT_EQ(manager.Find("japanese")->charSet, 77);
    EXPECT_EQ(&LangManager::Instance(), &manager);
}

} // namespace
