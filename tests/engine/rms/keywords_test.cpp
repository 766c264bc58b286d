// The keyword store: tests and levels, the profile sets following the save
// store, the saved sections of both layouts and the log dump.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rms/keywords.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "tests/support/save_image.h"
#include "tests/engine/rms/test_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace rmstest {
namespace {

// A store loaded from a file of its layout, with `profiles` profiles and
// the first current.
class KeywordsTest : public ::testing::Test {
protected:
    // The file's layout becomes the store's layout. Selecting profile 0 afterwards makes the tests
    // independent of the current index saved in the file.
    void Load(TestStore& store, bool chunked, int profiles)
    {
        std::vector<std::string> names;
        for (int i = 0; i < profiles; ++i)
            names.push_back("P" + std::to_string(i));
        ASSERT_TRUE(dir_.WriteFile("save.dat", AsString(chunked ? SampleFile(names) : SampleLegacyFile(names))));
        ASSERT_TRUE(store.Load());
        store.SelectProfile(0);
    }

    testkit::TempDir dir_;
    testkit::LogCapture log_;
};

TEST_F(KeywordsTest, TestsAndLevels)
{
    TestStore store(dir_.Path());
    Load(store, true, 1);
    Keywords& k = store.keywords;
    // A leading "!" reverses the question: "door" has not been set, so "!door" holds.
    EXPECT_TRUE(k.IsSet("!door", true, true)) << "never set";
    EXPECT_FALSE(k.IsSet("door", true, true));
    EXPECT_FALSE(k.IsSet("", true, true));
    // An empty name is refused outright. Treated as an unknown keyword of level 0, it would pass a
    // test for at least 0.
    EXPECT_FALSE(k.IsAtLeast("", 0, true, true));
    EXPECT_EQ(k.Set("Door", 3, true, false), 3);
    EXPECT_TRUE(k.IsSet("door", true, false));
    EXPECT_TRUE(k.IsAtLeast("DOOR", 3, true, false));
    // The level is 3 and reaches the limit, so the reversed question is false.
    EXPECT_FALSE(k.IsAtLeast("!door", 3, true, false));
    EXPECT_FALSE(k.IsAtLeast("door", 4, true, false));
    EXPECT_FALSE(k.IsSet("door", false, true)) << "the global set is another set";

    // The profile set first, the global set only when the profile has none.
    k.Set("lamp", 1, false, false);
    k.Set("lamp", 5, true, false);
    // The two flags name the sets to search, the profile's and the global one. With both given the
    // levels are not added up: the profile's 5 hides the global 1.
    EXPECT_EQ(k.GetLevel("lamp", true, true), 5);
    EXPECT_EQ(k.GetLevel("lamp", false, true), 1);
    EXPECT_EQ(k.GetLevel("door", true, true), 3);
    k.Set("only_global", 2, false, false);
    EXPECT_EQ(k.GetLevel("only_global", true, true), 2);
    EXPECT_EQ(k.GetLevel("only_global", true, false), 0);
    // Find with true searches the profile's set alone and, unlike GetLevel, does not go on to the
    // global set; callers have to expect null.
    EXPECT_EQ(k.Find("only_global", true), nullptr);

    // With the last argument true the amount is added to the present level: 3 + 2 gives 5, and 5 -
    // 7 gives -2. The new level is returned.
    EXPECT_EQ(k.Set("door", 2, true, true), 5);
    EXPECT_EQ(k.Set("door", -7, true, true), -2) << "no clamp";
    // Removing the profile's entry uncovers the global one, so the level falls from 5 to 1 and not
    // to 0.
    k.Remove("lamp", true, false);
    EXPECT_EQ(k.GetLevel("lamp", true, true), 1);
    k.Remove("lamp", false, true);
    // Once neither set has the name, the level is 0, the same as for a keyword that was never set.
    EXPECT_EQ(k.GetLevel("lamp", true, true), 0);

    // The first argument turns on the lower limit: 2 - 5 would be -3, but 0 is stored and
    // returned.
    Keywords clamped(true, store);
    clamped.Set("coins", 2, false, false);
    EXPECT_EQ(clamped.Set("coins", -5, false, true), 0);
    EXPECT_EQ(clamped.GetLevel("coins", false, true), 0);
}

TEST_F(KeywordsTest, WithoutACurrentProfileNothingIsSetInAProfile)
{
    TestStore store(dir_.Path());
    Load(store, true, 1);
    // Deleting the one profile leaves no current profile, and the index becomes -1.
    store.DeleteProfile(0);
    ASSERT_EQ(store.GetCurrentProfileIndex(), -1);
    // Without a profile the call returns 0 and creates nothing, not even in the global set's
    // place. The global set itself stays usable, as the last line shows.
    EXPECT_EQ(store.keywords.Set("door", 3, true, false), 0);
    EXPECT_EQ(store.keywords.GetProfileCount(), 0u);
    EXPECT_EQ(store.keywords.Set("door", 3, false, false), 3);
}

TEST_F(KeywordsTest, ProfileEntriesClearingAndDeletingFollowTheProfiles)
{
    TestStore store(dir_.Path());
    // Seven profiles fill the store, so the deletion below has to move entries right up to the
    // last place.
    Load(store, true, 7);
    Keywords& k = store.keywords;
    for (int32_t i = 0; i < 7; ++i) {
        store.SelectProfile(i);
        // The name and the level both identify the profile: profile 3 holds "p3" with level 4.
        k.Set("p" + std::to_string(i), i + 1, true, false);
        k.Set("kept", 1, true, false);
        // Find returns the entry itself, not a copy, so the flag is changed in the store. A
        // keyword with flag 1 survives a clearing whose last argument is false.
        k.Find("kept", true)->flags = 1;
    }
    store.SelectProfile(0);
    EXPECT_EQ(k.GetProfileCount(), 2u);
    // Entries are listed in the order they were set; sorted by name, "kept" would come before
    // "p0".
    EXPECT_EQ(k.GetProfileEntry(0)->name, "p0");
    EXPECT_EQ(k.GetProfileEntry(1)->name, "kept");
    EXPECT_EQ(k.GetProfileEntry(2), nullptr);

    // This goes to the keyword store directly, so the save store still has seven profiles and
    // index 6 can still be selected below.
    k.DeleteProfile(2);
    for (int32_t i = 2; i < 6; ++i) {
        store.SelectProfile(i);
        // Everything behind the deleted profile moves down by one: index 2 now holds "p3" with
        // level 4, which is i + 2.
        EXPECT_EQ(k.GetLevel("p" + std::to_string(i + 1), true, false), i + 2) << "profile " << i;
    }
    store.SelectProfile(6);
    // The last place has nothing to move into it and must be emptied; otherwise it would keep a
    // second copy of the entries now at index 5.
    EXPECT_EQ(k.GetProfileCount(), 0u);

    store.SelectProfile(0);
    k.Set("global", 1, false, false);
    k.ClearProfile(0, false);
    EXPECT_EQ(k.GetProfileCount(), 1u) << "the flagged keyword stays";
    EXPECT_EQ(k.GetLevel("kept", true, false), 1);
    // False spares flagged keywords in all sets: the unflagged "global" goes, the flagged "kept"
    // stays until the call with true.
    k.ClearAll(false);
    EXPECT_EQ(k.GetLevel("global", false, true), 0);
    EXPECT_EQ(k.GetLevel("kept", true, false), 1);
    k.ClearAll(true);
    EXPECT_EQ(k.GetProfileCount(), 0u);
    // Indices outside 0..6 must be ignored. There is no result to compare; the calls just have to
    // return without touching memory outside the sets.
    k.ClearProfile(7, true);
    k.DeleteProfile(-1);
}

TEST_F(KeywordsTest, SectionsAreWrittenAsTheFormatGivesThem)
{
    TestStore chunked(dir_.Path());
    Load(chunked, true, 2);
    chunked.keywords.Set("door", 3, true, false);
    chunked.keywords.Set("lamp", -1, true, false);
    chunked.keywords.Find("lamp", true)->flags = 1;
    chunked.keywords.Set("intro", 1, false, false);
    // Written hands the function an open file in memory and returns what was written to it. The
    // records appear in the order the keywords were set.
    EXPECT_EQ(Written([&](util::AbstractFile& f) { return chunked.keywords.WriteProfile(f, 0); }),
              KeywordSection(1, {{"door", 3, 0}, {"lamp", -1, 1}}));
    // A profile without keywords still gets a complete section with its tag, count and end marker,
    // since the reader expects one for each profile.
    EXPECT_EQ(Written([&](util::AbstractFile& f) { return chunked.keywords.WriteProfile(f, 1); }),
              KeywordSection(1, {}));
    EXPECT_EQ(Written([&](util::AbstractFile& f) { return chunked.keywords.WriteGlobal(f); }),
              KeywordSection(1, {{"intro", 1, 0}}));

    testkit::TempDir other;
    TestStore legacy(other.Path(), false);
    legacy.Reset();
    ASSERT_TRUE(legacy.AddProfile("A", "", ""));
    ASSERT_TRUE(legacy.AddProfile("B", "", ""));
    // "B" was added last and is therefore current, so its keyword is expected in group 1.
    legacy.keywords.Set("b_key", 2, true, false);
    legacy.keywords.Set("intro", 1, false, false);
    // In this layout a profile's part is empty; its keywords are written once, in the global
    // section.
    EXPECT_TRUE(Written([&](util::AbstractFile& f) { return legacy.keywords.WriteProfile(f, 1); }).empty());
    std::vector<std::vector<KeywordImage>> groups(7);
    groups[1] = {{"b_key", 2, 0}};
    EXPECT_EQ(Written([&](util::AbstractFile& f) { return legacy.keywords.WriteGlobal(f); }),
              KeywordSection(1, {{"intro", 1, 0}}, &groups));
}

TEST_F(KeywordsTest, SectionsAreReadWithTheirVersionAndEndMarker)
{
    TestStore store(dir_.Path());
    Load(store, true, 2);
    Keywords clamped(true, store);
    const std::string longName(260, 'n');
    struct Case {
        const char* what;
        Bytes section;
        bool read;
    };
    // Each refused section differs from a good one in a single point. Version 0 records have no
    // flags byte, so the reader must choose the record's size by the version, or it would lose its
    // place after the first record.
    const Case cases[] = {
        {"version 1", KeywordSection(1, {{"door", 3, 1}, {"lamp", -4, 0}}), true},
        {"version 0, without flags", KeywordSection(0, {{"door", 3, 0}, {"lamp", -4, 0}}), true},
        {"version 2", KeywordSection(2, {{"door", 3, 0}}), false},
        {"another tag", [] {
             Bytes b = KeywordSection(1, {});
             // The second byte belongs to the tag. The version is in the first byte and is left
             // alone, so the tag itself causes the refusal.
             b[1] = 'x';
             return b;
         }(),
         false},
        {"another end marker", KeywordSection(1, {{"door", 3, 0}}, nullptr, 0x075DB388), false},
        {"cut off", [] {
             Bytes b = KeywordSection(1, {{"door", 3, 0}});
             // Six bytes take away the four of the end marker, the flags byte of the last record
             // and one byte of its level, so the data ends in the middle of a record.
             b.resize(b.size() - 6);
             return b;
         }(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vfs::FileData data;
        Fill(data, c.section);
        // Set again before each read, so a successful read has something old to empty out.
        clamped.Set("old", 1, true, false);
        EXPECT_EQ(clamped.ReadProfile(data, 0), c.read);
        // A refused section has no promised contents, so the set is not looked at.
        if (!c.read)
            continue;
        EXPECT_EQ(clamped.GetLevel("old", true, false), 0) << "the set was emptied first";
        EXPECT_EQ(clamped.GetLevel("door", true, false), 3);
        // The lower limit applies to loaded levels as well: the file says -4 and the store answers
        // 0.
        EXPECT_EQ(clamped.GetLevel("lamp", true, false), 0) << "clamped";
        // The first byte of the section is its version. Version 1 brings the saved flag 1; version
        // 0 has no flags, so 0 is filled in.
        EXPECT_EQ(clamped.Find("door", true)->flags, c.section[0] == 1 ? 1 : 0);
        // The end marker has to be consumed too, because the next part of a save file starts right
        // behind it.
        EXPECT_EQ(data.Position(), data.Size());
    }

    // A second record of a name is dropped; a name filling its whole field
    // ends within it.
    ByteWriter w;
    // Tag and version share one number, followed by the count of three records. Each record is a
    // name of 250 bytes, a level of four and flags of one. "Door" and "DOOR" are the same name,
    // since case is ignored.
    w.U32(0x6B776401).U32(3).Field("Door", 250).I32(1).U8(0).Field("DOOR", 250).I32(2).U8(0);
    // The raw 250 characters leave no room for a terminating zero, so the reader must stop at the
    // end of the field or it would run into the level.
    w.Raw(std::string(250, 'x')).I32(4).U8(0).U32(0x075DB389);
    vfs::FileData data;
    Fill(data, w.bytes);
    ASSERT_TRUE(store.keywords.ReadProfile(data, 1));
    store.SelectProfile(1);
    // The first record wins: level 1 stays and the 2 of the second is dropped, yet all three
    // records are read.
    EXPECT_EQ(store.keywords.GetLevel("door", true, false), 1);
    EXPECT_EQ(store.keywords.GetLevel(std::string(249, 'x'), true, false), 4);
}

TEST_F(KeywordsTest, TheSingleBlockLayoutKeepsEveryProfileInTheGlobalSection)
{
    TestStore store(dir_.Path());
    Load(store, false, 3);
    ASSERT_TRUE(store.IsLegacyLayout());
    vfs::FileData nothing;
    // Having no section of its own is no error for a profile here; a false result would make the
    // loader give up the profile.
    EXPECT_TRUE(store.keywords.ReadProfile(nothing, 0)) << "reads nothing";

    std::vector<std::vector<KeywordImage>> groups(7);
    groups[2] = {{"third", 3, 0}};
    vfs::FileData data;
    // The groups follow the section's version, so in version 0 their records have no flags either.
    Fill(data, KeywordSection(0, {{"global", 1, 0}}, &groups));
    // Set in profile 0, whose group in the section is empty. The read must clear that set too, not
    // just those that receive keywords.
    store.keywords.Set("stale", 1, true, false);
    ASSERT_TRUE(store.keywords.ReadGlobal(data));
    EXPECT_EQ(store.keywords.GetLevel("stale", true, false), 0) << "every set was emptied";
    EXPECT_EQ(store.keywords.GetLevel("global", false, true), 1);
    store.SelectProfile(2);
    EXPECT_EQ(store.keywords.GetLevel("third", true, false), 3);

    vfs::FileData noGroups;
    // In a single-block store a section that ends after the global records is incomplete, even
    // though the same bytes form a valid profile section in the chunked layout.
    Fill(noGroups, KeywordSection(1, {}));
    EXPECT_FALSE(store.keywords.ReadGlobal(noGroups)) << "the seven groups are required";
}

TEST_F(KeywordsTest, TooLongNamesAreCutWhenWritten)
{
    TestStore store(dir_.Path());
    Load(store, true, 1);
    // Of 300 characters 249 are saved, which leaves the last byte of the 250-byte field for the
    // terminating zero. The cut is logged, as two long names may become equal by it.
    store.keywords.Set(std::string(300, 'k'), 1, false, false);
    const Bytes written = Written([&](util::AbstractFile& f) { return store.keywords.WriteGlobal(f); });
    EXPECT_EQ(written, KeywordSection(1, {{std::string(249, 'k'), 1, 0}}));
    EXPECT_TRUE(log_.Contains("Keyword name too long for its saved field, cut to 249 characters", 3));
}

TEST_F(KeywordsTest, TheDumpListsGlobalThenLocalKeywordsByName)
{
    TestStore store(dir_.Path());
    Load(store, true, 1);
    // Set in the opposite order to the one expected, so the dump has to sort by name.
    store.keywords.Set("zeta", 1, false, false);
    store.keywords.Set("Alpha", 2, false, false);
    store.keywords.Set("mine", 3, true, false);
    // Loading may have logged lines of its own, and the comparison below counts every captured
    // line.
    log_.Clear();
    store.keywords.Dump();
    std::vector<std::string> lines;
    for (const auto& line : log_.Lines()) {
        EXPECT_EQ(line.level, 6);
        lines.push_back(line.text);
    }
    const std::string equals(75, '=');
    const std::string dashes(75, '-');
    // The titles are padded to the width of the rulers: 24 characters and 51 spaces make 75, as do
    // 22 and 53 for the closing title.
    const std::vector<std::string> expected = {equals,
                                               "= START LOGGING KEYWORDS" + std::string(51, ' '),
                                               dashes,
                                               " ",
                                               "GLOBAL KEYWORDS:",
                                               "   -> Alpha   :: 2",
                                               "   -> zeta   :: 1",
                                               " ",
                                               "LOCAL KEYWORDS:",
                                               "   -> mine   :: 3",
                                               " ",
                                               dashes,
                                               "= END LOGGING KEYWORDS" + std::string(53, ' '),
                                               equals};
    // The sizes must agree before the loop, which uses one index for both vectors.
    ASSERT_EQ(lines.size(), expected.size()) << log_.All();
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i] << " vs " << expected[i];
}

} // namespace
} // namespace rmstest
