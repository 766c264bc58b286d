// The string store: getting and setting entries of the current profile,
// following deleted profiles, and its saved sections in both layouts.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rms/gen_string_data.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "tests/support/save_image.h"
#include "tests/engine/rms/test_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace rmstest {
namespace {

using Texts = std::vector<std::string>;

// The tests work on the string store inside store_. Value looks an entry up in the current
// profile, and Written gives the bytes of one saved section, so a test can check both what is held
// and what would be stored.
class StringDataTest : public ::testing::Test {
protected:
    // Loaded from a file of its layout with three profiles, the first current.
    void Load(TestStore& store, bool chunked)
    {
        const Texts names = {"A", "B", "C"};
        ASSERT_TRUE(dir_.WriteFile("save.dat", AsString(chunked ? SampleFile(names) : SampleLegacyFile(names))));
        ASSERT_TRUE(store.Load());
        // The file decides which profile is current after loading, so the first one is selected
        // explicitly; Set and Get work on the current profile.
        store.SelectProfile(0);
    }
    // Gives an empty text when there is no such entry. That is unambiguous because an entry with
    // an empty value cannot exist. kKeep leaves the store as it was.
    std::string Value(const std::string& set, const std::string& key)
    {
        std::string value;
        store_.strings.Get(set, key, &value, nullptr, nullptr, GenStringData::kKeep);
        return value;
    }
    // The index matters for a profile section alone; callers pass -1 for the global one. The
    // result is empty if the layout has no such section.
    Bytes Written(bool profile, int32_t index)
    {
        util::MemoryFile file;
        file.Open("", util::FILE_WRITE);
        EXPECT_TRUE(profile ? store_.strings.WriteProfile(file, index) : store_.strings.WriteGlobal(file));
        return Contents(file);
    }

    // The directory must be declared before store_, whose initialiser asks for its path: members
    // are constructed in the order of declaration and destroyed in reverse.
    testkit::TempDir dir_;
    testkit::LogCapture log_;
    TestStore store_{dir_.Path()};
};

TEST_F(StringDataTest, GetAnswersAndThenRemovesAsAsked)
{
    Load(store_, true);
    GenStringData& s = store_.strings;
    s.Set("chapter_info", "current", "two", {"x", "y"});
    std::string value;
    Texts list;
    // The count goes both ways: it enters as the number of texts the caller accepts and comes back
    // as the number delivered. Here 5 becomes 2; further down a limit of 1 gives just the first
    // text.
    uint32_t count = 5;
    // Set and key are matched without regard to case.
    EXPECT_TRUE(s.Get("CHAPTER_INFO", "Current", &value, &list, &count, GenStringData::kKeep));
    EXPECT_EQ(value, "two");
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(list, (Texts{"x", "y"}));
    count = 1;
    EXPECT_TRUE(s.Get("chapter_info", "current", nullptr, &list, &count, GenStringData::kKeep));
    EXPECT_EQ(list, Texts{"x"});

    // The value is delivered first and the entry removed afterwards, so this call succeeds and the
    // next one finds nothing.
    EXPECT_TRUE(s.Get("chapter_info", "current", &value, nullptr, nullptr, GenStringData::kRemoveEntry));
    EXPECT_FALSE(s.Get("chapter_info", "current", &value, nullptr, nullptr, GenStringData::kKeep));

    s.Set("delayed", "a", "1", {});
    s.Set("delayed", "b", "2", {});
    // Asking for "a" with kRemoveSet takes the whole set away, so "b" is gone too although it was
    // not asked for.
    EXPECT_TRUE(s.Get("delayed", "a", &value, nullptr, nullptr, GenStringData::kRemoveSet));
    EXPECT_FALSE(s.Get("delayed", "b", &value, nullptr, nullptr, GenStringData::kKeep));
    EXPECT_FALSE(s.Get("missing", "a", &value, nullptr, nullptr, GenStringData::kKeep));
}

TEST_F(StringDataTest, AnEmptyValueRemovesAndCreatesNoEntry)
{
    Load(store_, true);
    GenStringData& s = store_.strings;
    // An empty value means removal. With nothing to remove the call must not leave an empty entry
    // behind, which Get would report as found.
    s.Set("set", "key", "", {});
    EXPECT_FALSE(s.Get("set", "key", nullptr, nullptr, nullptr, GenStringData::kKeep));
    s.Set("set", "key", "value", {"a"});
    // Set replaces the whole entry and does not merge: the new call has no list, so the old text
    // "a" disappears and the count drops from 3 to 0.
    s.Set("set", "key", "other", {});
    EXPECT_EQ(Value("set", "key"), "other");
    uint32_t count = 3;
    Texts list;
    s.Get("set", "key", nullptr, &list, &count, GenStringData::kKeep);
    EXPECT_EQ(count, 0u) << "the list was replaced";
    s.Set("set", "key", "", {});
    EXPECT_FALSE(s.Get("set", "key", nullptr, nullptr, nullptr, GenStringData::kKeep));
    // A set or a key without a name is ignored.
    s.Set("", "key", "v", {});
    s.Set("set", "", "v", {});
    EXPECT_FALSE(s.Get("", "key", nullptr, nullptr, nullptr, GenStringData::kKeep));
}

TEST_F(StringDataTest, EntriesBelongToTheCurrentProfile)
{
    Load(store_, true);
    store_.strings.Set("set", "key", "first", {});
    store_.SelectProfile(1);
    // Profile 1 has its own sets, so the entry made for profile 0 is not visible here.
    EXPECT_EQ(Value("set", "key"), "");
    store_.strings.Set("set", "key", "second", {});
    store_.SelectProfile(2);
    store_.strings.Set("set", "key", "third", {});

    // The strings follow the save store's deletion. The entries of profile 2 move down to index 1,
    // where "third" is found, and those of profile 0 stay in place.
    store_.DeleteProfile(1);
    store_.SelectProfile(1);
    EXPECT_EQ(Value("set", "key"), "third");
    store_.SelectProfile(0);
    EXPECT_EQ(Value("set", "key"), "first");

    // Two profiles are left. Deleting index 0 moves the other one down to 0, so the same index is
    // deleted twice.
    store_.DeleteProfile(0);
    store_.DeleteProfile(0);
    ASSERT_EQ(store_.GetCurrentProfileIndex(), -1);
    // With a current index of -1 there is no profile to hold the entry, so Set must drop it and
    // not use -1 as an index.
    store_.strings.Set("set", "key", "nowhere", {});
    EXPECT_FALSE(store_.strings.Get("set", "key", nullptr, nullptr, nullptr, GenStringData::kKeep));
}

TEST_F(StringDataTest, AListKeepsTenTextsAndALongTextIsCutWhenSaved)
{
    Load(store_, true);
    Texts twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back("t" + std::to_string(i));
    store_.strings.Set("set", "many", "v", twelve);
    // The limit applies when the entry is set, not when it is saved: of twelve texts ten are kept,
    // and the log names the entry and the two dropped.
    EXPECT_TRUE(log_.Contains("Only 10 list texts are kept for set / many; 2 dropped", 3));
    // Room for 20 texts is offered, so the ten that come back show the store's limit and not the
    // caller's.
    uint32_t count = 20;
    Texts list;
    store_.strings.Get("set", "many", nullptr, &list, &count, GenStringData::kKeep);
    EXPECT_EQ(list, Texts(twelve.begin(), twelve.begin() + 10));

    // A long value is held whole in memory and cut when written: of 70000 characters 65535 are
    // saved. The call passes no list, so the ten texts from before are gone from the expected
    // section as well.
    store_.strings.Set("set", "many", std::string(70000, 'x'), {});
    EXPECT_EQ(Written(true, 0),
              StringSection({{{"set", {{"many", std::string(65535, 'x'), {}}}}}}, false));
    EXPECT_TRUE(log_.Contains("Saved string too long for its saved field, cut to 65535 characters", 3));
}

TEST_F(StringDataTest, SectionsInTheChunkedLayout)
{
    Load(store_, true);
    store_.strings.Set("chapter_info", "current", "two", {});
    store_.strings.Set("delayed", "a1", "x", {"l1", "l2"});
    // Setting and then clearing the one entry leaves a set without entries. It is still written,
    // as the empty group in the expected section.
    store_.strings.Set("empty", "gone", "v", {});
    store_.strings.Set("empty", "gone", "", {});
    // In the sets' iteration order; an emptied set stays.
    const Bytes section = StringSection(
        {{{"chapter_info", {{"current", "two", {}}}}, {"empty", {}}, {"delayed", {{"a1", "x", {"l1", "l2"}}}}}}, false);
    const Bytes written = Written(true, 0);
    EXPECT_EQ(AsString(written), AsString(section));
    EXPECT_TRUE(Written(false, -1).empty()) << "no global data in this layout";

    vfs::FileData data;
    // The section carries no profile index, so bytes written for profile 0 can be read into
    // profile 2; the caller's index decides.
    Fill(data, section);
    ASSERT_TRUE(store_.strings.ReadProfile(data, 2));
    store_.SelectProfile(2);
    EXPECT_EQ(Value("delayed", "a1"), "x");
    // Reading must stop exactly behind the end marker, because in a save file other data follows
    // and is read from this position.
    EXPECT_EQ(data.Position(), data.Size());
}

TEST_F(StringDataTest, ReadingRefusesDamageAndKeepsWhatAnEntryHolds)
{
    Load(store_, true);
    Texts twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back("t" + std::to_string(i));
    struct Case {
        const char* what;
        Bytes section;
        bool read;
    };
    Bytes anyVersion = StringSection({{{"s", {{"k", "v", {}}}}}}, false);
    // The first byte is not checked in a profile's section, so 7 is accepted. The global section
    // is stricter, as the single-block test below shows.
    anyVersion[0] = 7;
    Bytes badEnd = StringSection({{{"s", {{"k", "v", {}}}}}}, false);
    // Flipping one bit of the last byte damages the end marker and leaves the entries intact, so
    // the marker alone causes the refusal.
    badEnd.back() ^= 1;
    Bytes cut = StringSection({{{"s", {{"k", "value", {}}}}}}, false);
    cut.resize(cut.size() - 8);
    const Case cases[] = {
        {"any version byte", anyVersion, true},
        {"twelve list texts, then another entry",
         StringSection({{{"s", {{"many", "v", twelve}, {"k", "v", {}}}}}}, false), true},
        {"an entry without a value", StringSection({{{"s", {{"none", "", {}}, {"k", "v", {}}}}}}, false), true},
        {"another end marker", badEnd, false},
        {"cut off", cut, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store_.SelectProfile(0);
        // This entry goes to profile 0, while the section is read into profile 1. Finding it in
        // profile 1 later would mean that the two had been mixed.
        store_.strings.Set("stale", "k", "v", {});
        vfs::FileData data;
        Fill(data, c.section);
        // The target index differs from the current profile. A reader that redirects Set to its
        // target while it works has to undo that on failure too.
        EXPECT_EQ(store_.strings.ReadProfile(data, 1), c.read);
        // Whatever happened, sets go to the current profile again.
        store_.strings.Set("after", "k", "v", {});
        EXPECT_EQ(Value("after", "k"), "v");
        // After a refused section nothing is expected of the contents of profile 1.
        if (!c.read)
            continue;
        store_.SelectProfile(1);
        // In the case of twelve texts, finding "k" shows that the two surplus texts were read and
        // thrown away. Had they been left in the stream, the next entry would have started at the
        // wrong byte.
        EXPECT_EQ(Value("s", "k"), "v");
        // An entry saved without a value is passed over, in line with Set, and the entries after
        // it are still read.
        EXPECT_FALSE(store_.strings.Get("s", "none", nullptr, nullptr, nullptr, GenStringData::kKeep));
        EXPECT_FALSE(store_.strings.Get("stale", "k", nullptr, nullptr, nullptr, GenStringData::kKeep));
    }
    store_.SelectProfile(1);
    // An entry read with twelve list texts holds the first ten.
    vfs::FileData data;
    Fill(data, StringSection({{{"s", {{"many", "v", twelve}}}}}, false));
    ASSERT_TRUE(store_.strings.ReadProfile(data, 1));
    uint32_t count = 20;
    Texts list;
    store_.strings.Get("s", "many", nullptr, &list, &count, GenStringData::kKeep);
    EXPECT_EQ(list, Texts(twelve.begin(), twelve.begin() + 10));
}

TEST_F(StringDataTest, TheSingleBlockLayoutKeepsEveryProfileInTheGlobalSection)
{
    // There is one group for each of the seven profile places, used or not, and a group's position
    // is its profile index.
    std::vector<StringGroupImage> groups(7);
    groups[1] = {{"chapter_info", {{"current", "two", {"x"}}}}};
    const Bytes section = StringSection(groups, true);
    {
        testkit::TempDir dir;
        // The second argument, false, makes this store write the single-block layout. It has its
        // own directory so that it cannot meet the fixture's files.
        TestStore legacy(dir.Path(), false);
        legacy.Reset();
        ASSERT_TRUE(legacy.AddProfile("A", "", ""));
        ASSERT_TRUE(legacy.AddProfile("B", "", ""));
        // A profile becomes current when it is added, so the entry belongs to "B", which is why
        // the expected image has it in group 1.
        legacy.strings.Set("chapter_info", "current", "two", {"x"});
        util::MemoryFile file;
        file.Open("", util::FILE_WRITE);
        // Having nothing to write counts as success; a false result would look like a failed write
        // to the caller.
        EXPECT_TRUE(legacy.strings.WriteProfile(file, 1));
        EXPECT_EQ(file.GetSize(), 0u) << "nothing per profile in this layout";
        EXPECT_TRUE(legacy.strings.WriteGlobal(file));
        EXPECT_EQ(Contents(file), section);
    }

    // A chunked store reads a single-block file's strings from its global data.
    Load(store_, false);
    // The layout in force is that of the loaded file, not the one the store was constructed for.
    ASSERT_TRUE(store_.IsLegacyLayout());

    vfs::FileData nothing;
    EXPECT_TRUE(store_.strings.ReadProfile(nothing, 1)) << "reads nothing";
    // The sets are emptied so that what is found below can only come from the section.
    store_.strings.ClearAll();
    vfs::FileData data;
    Fill(data, section);
    ASSERT_TRUE(store_.strings.ReadGlobal(data));
    store_.SelectProfile(1);
    EXPECT_EQ(Value("chapter_info", "current"), "two");
    store_.SelectProfile(0);
    EXPECT_EQ(Value("chapter_info", "current"), "");

    Bytes otherVersion = section;
    // A version byte of 1 is refused here, although a profile's section accepted 7.
    otherVersion[0] = 1;
    vfs::FileData refused;
    Fill(refused, otherVersion);
    EXPECT_FALSE(store_.strings.ReadGlobal(refused)) << "the global tag must be exact";
}

} // namespace
} // namespace rmstest
