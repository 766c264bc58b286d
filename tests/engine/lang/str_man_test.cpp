/*
 * Checks the string table from the bytes of the file up to the text lookups built on it. Fixture
 * helpers write tables, either through WriteStringTable or byte by byte for damaged ones, and load
 * them into the shared StrMan instance with SetLanguage(path, force, append). That instance
 * outlives each test, so a test loads its own file under a new name and does not rely on an empty
 * table. Refused files are checked twice: by the error logged and by what is left in the table.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lang/str_man.h"
#include "engine/lang/str_table_file.h"
#include "engine/render/fonts/text_layout.h"
#include "engine/util/log.h"
#include "engine/util/string_params.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using lang::StrMan;
using lang::StrRecord;

// Completed with the path and "!". This message is for files that cannot be read or lack the
// magic; kDamaged is for files that have the magic but break off or hold a bad length after it.
const char kUnable[] = "Unable to load Language file ";
const char kDamaged[] = "Error in reading Loc file!";

std::string Le32(uint32_t v)
{
    // The braces build the string from four chars, so zero bytes stay in it; a C string would end
    // at the first one.
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

std::string Units(const std::u16string& text)
{
    std::string out;
    for (char16_t u : text) {
        // Low byte first: U+4E2D becomes 2D 4E. A character outside the 16-bit range is already
        // two units here and gives four bytes.
        out += char(u & 0xFF);
        out += char(u >> 8);
    }
    return out;
}

// A record as the file holds it.
std::string Record(const std::u16string& key, const std::u16string& text)
{
    // The lengths count units, not bytes. Record(u"K1", u"T") takes 4 + 4 + 4 + 2 = 14 bytes,
    // which after the 4 bytes of magic are offsets 4 to 17; the offsets in the tests below build
    // on this.
    return Le32(uint32_t(key.size())) + Units(key) + Le32(uint32_t(text.size())) + Units(text);
}

class StrManTest : public ::testing::Test {
protected:
    // Every call names a new file, in this test and across tests, so the
    // SetLanguage that follows reads. Content files are named relative to
    // the working folder.
    std::string WriteRaw(const std::string& bytes)
    {
        const std::string name = "localization/lang" + std::to_string(files_++) + ".bin";
        // EXPECT instead of ASSERT, because ASSERT can only be used in functions returning void.
        EXPECT_TRUE(dir_.WriteFile(name, bytes));
        return name;
    }

    std::string WriteTable(const std::vector<StrRecord>& records)
    {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(lang::WriteStringTable(records, bytes));
        return WriteRaw(std::string(bytes.begin(), bytes.end()));
    }

    // A good table loaded first shows that a refused file leaves nothing.
    void LoadOld() { ASSERT_TRUE(Table().SetLanguage(WriteTable({{u"OLD", u"old"}}), false, false)); }

    static StrMan& Table() { return StrMan::Instance(); }
    // The marker makes a missing key visible; no test stores it as a text.
    static std::u16string Get(const std::string& key) { return Table().GetString(key, u"<none>"); }

    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
    // Static because gtest creates a new fixture object for every test while StrMan lives on. If
    // the count restarted, a new test could reuse the name of the file loaded last, and
    // SetLanguage would skip the read.
    static inline int files_ = 0;
};

TEST_F(StrManTest, WriterLaysOutMagicLengthsAndLittleEndianUnits)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(lang::WriteStringTable({{u"AB", u"\u00e9\u4e2d"}}, bytes));
    // The literals need their explicit lengths because they contain zero bytes. Two units each for
    // key and text make the whole file 20 bytes long.
    const std::string expected = std::string("bcol") + Le32(2) + std::string("A\0B\0", 4) + Le32(2) +
                                 std::string("\xe9\x00\x2d\x4e", 4);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST_F(StrManTest, WrittenTableReadsBackWithEveryText)
{
    // The limit itself is refused, so one unit less is the longest text a table can hold.
    const std::u16string longest(lang::kStrLengthLimit - 1, u'x');
    const std::vector<StrRecord> records = {
        {u"MENU_TITLE", u"Quillfen"},
        {u"GREETING", u"Gr\u00fc\u00dfe, \u4e16\u754c \U0001F600"},
        {u"CAF\u00c9_SIGN", u"caf\u00e9"},
        {u"LONG_TEXT", longest},
    };
    testkit::LogCapture log;
    ASSERT_TRUE(Table().SetLanguage(WriteTable(records), false, false));
    EXPECT_FALSE(log.Contains("Loc file")) << log.All();

    EXPECT_EQ(Table().Count(), 4u);
    EXPECT_EQ(Get("MENU_TITLE"), u"Quillfen");
    EXPECT_EQ(Get("GREETING"), u"Gr\u00fc\u00dfe, \u4e16\u754c \U0001F600");
    EXPECT_EQ(Get("CAF\xc3\x89_SIGN"), u"caf\u00e9"); // the key is kept as UTF-8
    // The same key given as UTF-16 has to find the record stored under its UTF-8 form.
    EXPECT_EQ(Table().GetStringW(u"CAF\u00c9_SIGN", u""), u"caf\u00e9");
    EXPECT_EQ(Get("LONG_TEXT"), longest);

    // The parser gives back exactly what the writer was given.
    std::vector<uint8_t> bytes;
    // Here the records go through the parser alone, without the table, so their order and the
    // spelling of their keys are compared too.
    ASSERT_TRUE(lang::WriteStringTable(records, bytes));
    std::vector<StrRecord> back;
    std::string problem;
    EXPECT_EQ(lang::ReadStringTable(bytes.data(), bytes.size(), back, problem), lang::StrTableRead::kOk);
    EXPECT_EQ(back, records);
}

TEST_F(StrManTest, LookupsIgnoreCaseAndTheFirstTextOfAKeyWins)
{
    ASSERT_TRUE(Table().SetLanguage(
        WriteTable({{u"Door_Open", u"first"}, {u"DOOR_OPEN", u"second"}, {u"door_open", u"third"}}), false, false));
    EXPECT_EQ(Table().Count(), 1u);
    for (const char* key : {"Door_Open", "DOOR_OPEN", "door_open"})
        EXPECT_EQ(Get(key), u"first") << key;
    EXPECT_EQ(Table().GetStringW(u"dOOR_oPEN", u""), u"first");
    // The stored key keeps the spelling of the first record, whatever spelling is used to look it
    // up.
    EXPECT_EQ(Table().Find("DOOR_OPEN")->key, "Door_Open");
}

TEST_F(StrManTest, MissingKeysGiveTheDefault)
{
    // Four records go in and two stay: the one with an empty text and the one with an empty key
    // are dropped. CUT needs the explicit length 5, otherwise the string would already end at the
    // zero unit before it is written.
    ASSERT_TRUE(Table().SetLanguage(WriteTable({{u"HAS_TEXT", u"yes"},
                                                {u"EMPTY_TEXT", u""},
                                                {u"", u"text without key"},
                                                {u"CUT", std::u16string(u"ab\0cd", 5)}}),
                                    false, false));
    EXPECT_EQ(Get("HAS_TEXT"), u"yes");
    EXPECT_EQ(Get("NO_SUCH_KEY"), u"<none>");
    EXPECT_EQ(Get("EMPTY_TEXT"), u"<none>"); // a record with an empty text is skipped
    EXPECT_EQ(Get(""), u"<none>");
    EXPECT_EQ(Table().GetStringW(u"", u"dflt"), u"dflt");
    EXPECT_EQ(Table().GetStringW(u"NO_SUCH_KEY", u"dflt"), u"dflt");
    EXPECT_EQ(Get("CUT"), u"ab"); // a zero unit ends a text
    EXPECT_EQ(Table().Count(), 2u);
}

TEST_F(StrManTest, TheSameFileIsReadOnceUnlessForced)
{
    const std::string path = WriteRaw("bcol" + Record(u"KEY", u"v1"));
    ASSERT_TRUE(Table().SetLanguage(path, false, false));
    // Changes the file behind the table's back, so the text found later tells whether the file was
    // read again: v1 means it was not, v2 that it was.
    ASSERT_TRUE(dir_.WriteFile(path, "bcol" + Record(u"KEY", u"v2")));

    // Same file in another spelling, such as "Localization/LANG7.bin" for
    // "localization/lang7.bin". It has to count as the file already loaded, and the forced load
    // below has to open it by this spelling too.
    const std::string otherCase = "Localization/LANG" + path.substr(std::string("localization/lang").size());
    EXPECT_TRUE(Table().SetLanguage(otherCase, false, false));
    EXPECT_EQ(Get("KEY"), u"v1");

    EXPECT_TRUE(Table().SetLanguage(otherCase, true, false));
    EXPECT_EQ(Get("KEY"), u"v2");
}

TEST_F(StrManTest, AppendAddsAnotherFileAndKeepsTheFirstTexts)
{
    const std::string first = WriteTable({{u"A", u"a1"}, {u"SHARED", u"from first"}});
    ASSERT_TRUE(Table().SetLanguage(first, false, false));
    ASSERT_TRUE(Table().SetLanguage(WriteTable({{u"B", u"b2"}, {u"SHARED", u"from second"}}), false, true));
    EXPECT_EQ(Get("A"), u"a1");
    EXPECT_EQ(Get("B"), u"b2");
    EXPECT_EQ(Get("SHARED"), u"from first");

    // Appending a damaged file adds none of its records and keeps the rest.
    const std::string damaged = WriteRaw("bcol" + Record(u"C", u"c3") + Le32(5000) + Units(u"D"));
    EXPECT_FALSE(Table().SetLanguage(damaged, false, true));
    EXPECT_EQ(Get("C"), u"<none>");
    EXPECT_EQ(Get("B"), u"b2");

    // Without append, a new file replaces everything.
    ASSERT_TRUE(Table().SetLanguage(first, false, false));
    EXPECT_EQ(Get("B"), u"<none>");
    EXPECT_EQ(Get("A"), u"a1");
}

TEST_F(StrManTest, UnreadableFilesAreRefusedAndClearTheTable)
{
    struct Case {
        const char* what;
        std::string bytes; // not written for the missing file
    };
    // The magic is matched byte for byte: upper case and the reversed order are both refused, even
    // with a good record behind them.
    const Case cases[] = {
        {"missing file", ""},
        {"empty file", ""},
        {"shorter than the magic", "bco"},
        {"wrong magic", "BCOL" + Record(u"K", u"v")},
        {"big-endian magic", "locb" + Record(u"K", u"v")},
    };
    for (const Case& c : cases) {
        // Comes before the capture, so that only messages from the refused load are counted.
        LoadOld();
        const std::string path = std::string(c.what) == "missing file" ? "localization/absent.bin" : WriteRaw(c.bytes);
        testkit::LogCapture log;
        EXPECT_FALSE(Table().SetLanguage(path, false, false)) << c.what;
        EXPECT_EQ(log.Count(kUnable + path + "!", util::MSG_ERROR), 1) << c.what << "\n" << log.All();
        EXPECT_EQ(Table().Count(), 0u) << c.what;
        EXPECT_EQ(Get("OLD"), u"<none>") << c.what;
    }
}

TEST_F(StrManTest, AFileThatFailedIsReadAgainWhenAskedAgain)
{
    const std::string path = "localization/late.bin";
    // The failed load must not leave this path remembered as the current file; otherwise the
    // second call, which does not force, would skip the read.
    EXPECT_FALSE(Table().SetLanguage(path, false, false));
    ASSERT_TRUE(dir_.WriteFile(path, "bcol" + Record(u"KEY", u"here now")));
    EXPECT_TRUE(Table().SetLanguage(path, false, false));
    EXPECT_EQ(Get("KEY"), u"here now");
}

// Two records: "K1" -> "T" at offsets 4..17 and "K2" -> "U" from 18 on.
TEST_F(StrManTest, TruncatedFilesAreRefused)
{
    const std::string full = "bcol" + Record(u"K1", u"T") + Record(u"K2", u"U");
    struct Cut {
        size_t at;
        const char* where;
    };
    // The first record has its key length at 4, key at 8, text length at 12 and text at 16. The
    // second starts at 18 with its key at 22, and the file ends at 32. The cuts at 20 and 24 come
    // after a complete first record, which must not be kept either.
    const Cut cuts[] = {
        {4, "only the magic"},
        {6, "inside the first key length"},
        {10, "inside the first key"},
        {12, "before the first text length"},
        {14, "inside the first text length"},
        {16, "before the first text"},
        {17, "inside a text unit"},
        {20, "inside the second key length"},
        {24, "inside the second key"},
        {full.size() - 1, "one byte short"},
    };
    for (const Cut& cut : cuts) {
        LoadOld();
        testkit::LogCapture log;
        EXPECT_FALSE(Table().SetLanguage(WriteRaw(full.substr(0, cut.at)), false, false)) << cut.where;
        EXPECT_EQ(log.Count(kDamaged, util::MSG_ERROR), 1) << cut.where << "\n" << log.All();
        EXPECT_EQ(Table().Count(), 0u) << cut.where;
    }

    // Cut at a record's end or right after a key length, the file is whole.
    for (size_t at : {8, 18, 22}) {
        testkit::LogCapture log;
        EXPECT_TRUE(Table().SetLanguage(WriteRaw(full.substr(0, at)), false, false)) << at;
        // At 8 the first record is only a key length, so the load succeeds with no records. At 18
        // and 22 the first record is complete and K1 is found.
        EXPECT_EQ(Get("K1"), at < 18 ? u"<none>" : u"T") << at;
        EXPECT_EQ(Get("K2"), u"<none>") << at;
        EXPECT_FALSE(log.Contains(kDamaged)) << at << "\n" << log.All();
    }
}

TEST_F(StrManTest, CorruptLengthsAreRefusedWithTheirPlace)
{
    // Ends at offset 17, so the next key length stands at 18. With a key of two units after it,
    // the text length follows at 18 + 4 + 4 = 26. The messages give the place of the length, not
    // of the data behind it.
    const std::string first = Record(u"K1", u"T"); // offsets 4..17
    struct Case {
        const char* what;
        std::string bytes;
        const char* detail;
    };
    // The limit is tested before the remaining size: a text length of 4096 with only one unit left
    // is reported as a bad length, not as a text that is too long. The first case supplies all
    // 8192 bytes of its key, so only the limit can refuse it. Lengths are unsigned, so 0x80000001
    // is reported as 2147483649 and not as a negative number.
    const Case cases[] = {
        {"key length at the limit", Le32(4096) + std::string(8192, 'k') + Le32(1) + "t", "key length 4096 at offset 18"},
        {"key length all ones", Le32(0xFFFFFFFF) + Units(u"K2"), "key length 4294967295 at offset 18"},
        {"key longer than the rest", Le32(3) + Units(u"K2"), "key of 3 units at offset 18"},
        {"text length at the limit", Le32(2) + Units(u"K2") + Le32(4096) + Units(u"U"), "text length 4096 at offset 26"},
        {"text length sign bit", Le32(2) + Units(u"K2") + Le32(0x80000001), "text length 2147483649 at offset 26"},
        {"text longer than the rest", Le32(2) + Units(u"K2") + Le32(2) + Units(u"U"), "text of 2 units at offset 26"},
    };
    for (const Case& c : cases) {
        LoadOld();
        const std::string path = WriteRaw("bcol" + first + c.bytes);
        testkit::LogCapture log;
        EXPECT_FALSE(Table().SetLanguage(path, false, false)) << c.what;
        EXPECT_EQ(log.Count(kDamaged, util::MSG_ERROR), 1) << c.what << "\n" << log.All();
        EXPECT_TRUE(log.Contains(path + ": " + c.detail, util::MSG_ERROR)) << c.what << "\n" << log.All();
        EXPECT_EQ(Get("K1"), u"<none>") << c.what; // the good record before is not kept either
    }
}

// The file may end right after a key length, whatever the length says.
TEST_F(StrManTest, AKeyLengthWithNothingAfterItEndsTheFile)
{
    // 4096 and 0xFFFFFFFF would be refused if any bytes followed. At the end of the file they are
    // accepted like the others, with the records before them kept, or with an empty table if there
    // are none.
    for (uint32_t length : {0u, 2u, 4096u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(length);
        testkit::LogCapture log;
        EXPECT_TRUE(Table().SetLanguage(WriteRaw("bcol" + Record(u"K", u"v") + Le32(length)), false, false));
        EXPECT_EQ(Get("K"), u"v");
        EXPECT_EQ(Table().Count(), 1u);
        EXPECT_TRUE(Table().SetLanguage(WriteRaw("bcol" + Le32(length)), false, false));
        EXPECT_EQ(Table().Count(), 0u);
        EXPECT_FALSE(log.Contains(kDamaged)) << log.All();
    }
}

TEST_F(StrManTest, OversizedFilesAreNotRead)
{
    LoadOld();
    const std::string path = WriteRaw("bcol" + Record(u"K", u"v"));
    // The file still starts with the magic and a good record, so it is the size, one byte over the
    // maximum, that gets it refused.
    std::filesystem::resize_file(dir_.Join(path), lang::kStrTableMaxBytes + 1); // sparse: cheap to make
    testkit::LogCapture log;
    EXPECT_FALSE(Table().SetLanguage(path, false, false));
    EXPECT_TRUE(log.Contains(kUnable + path + "!", util::MSG_ERROR)) << log.All();
    EXPECT_EQ(Table().Count(), 0u);
}

// The text layout's shared glyph buffer only grows, and other tests of this
// program grow it too: the loads run in a fresh process of this program.
TEST_F(StrManTest, TheGlyphBufferGrowsForTheLongestText)
{
    // The "threadsafe" style starts the program again for the death test instead of only forking,
    // so the glyph buffer there has not been grown by other tests. The flag is global to the
    // program, which is why the old value is put back at the end.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const uint32_t longest = lang::kStrLengthLimit - 1;
    // The record is complete and has the longest text allowed, but the stray byte after it is too
    // short for a key length, so the whole file is refused.
    const std::string damaged = WriteRaw("bcol" + Record(u"A", std::u16string(longest, u'a')) + "x");
    // The longest text is in the middle, so looking at only the first or the last text would give
    // too small a buffer.
    const std::string whole =
        WriteTable({{u"A", std::u16string(10, u'a')}, {u"B", std::u16string(longest, u'b')}, {u"C", u"c"}});
    // The child reports through its exit code: 0 if the refused file left the capacity below 4095
    // and the good one raised it to 4096, one more than the longest text, and 1 otherwise.
    EXPECT_EXIT(
        {
            TextLayoutScratch& scratch = TextLayoutScratch::Get();
            Table().SetLanguage(damaged, false, false); // adds no text
            const uint32_t afterDamaged = scratch.Capacity();
            Table().SetLanguage(whole, false, false);
            std::fprintf(stderr, "capacity %u, then %u\n", afterDamaged, scratch.Capacity());
            std::exit(afterDamaged < longest && scratch.Capacity() == 4096 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(StrManTest, WriterRefusesWhatTheReaderWouldRefuse)
{
    struct Case {
        const char* what;
        std::vector<StrRecord> records;
    };
    // A table without records would be only the magic, which the reader refuses as well. In the
    // last case the bad text is in the second record, so a good record before it must not remain
    // in the output.
    const Case cases[] = {
        {"no record", {}},
        {"key at the limit", {{std::u16string(lang::kStrLengthLimit, u'k'), u"t"}}},
        {"text at the limit", {{u"K", u"t"}, {u"L", std::u16string(lang::kStrLengthLimit, u't')}}},
    };
    for (const Case& c : cases) {
        // Starts with old content, to show that a refusal empties the output instead of leaving it
        // as it was.
        std::vector<uint8_t> bytes = {1, 2, 3};
        testkit::LogCapture log;
        EXPECT_FALSE(lang::WriteStringTable(c.records, bytes)) << c.what;
        EXPECT_TRUE(bytes.empty()) << c.what;
        EXPECT_EQ(log.Count("", util::MSG_ERROR), 1) << c.what << "\n" << log.All();
    }
}

TEST_F(StrManTest, TextParameterLookupsReadTheTable)
{
    ASSERT_TRUE(Table().SetLanguage(WriteTable({{u"FOUND_COUNT", u"Found %PARAM1% of %PARAM2%"},
                                                {u"ITEM_APPLE", u"apples"},
                                                {u"HELLO", u"Hello, %PARAM%!"}}),
                                    false, false));
    // A parameter that is itself a key is replaced by its text, so ITEM_APPLE becomes "apples";
    // "3" is no key and goes in as it is.
    EXPECT_EQ(util::GetTextNumbered("found_count", {"3", "ITEM_APPLE"}), u"Found 3 of apples");
    EXPECT_EQ(util::GetTextParam("HELLO", "Ann"), u"Hello, Ann!");
    // Without a text for the key, the key itself is returned and the parameters are dropped.
    EXPECT_EQ(util::GetTextParams("MISSING_KEY", {"x"}), u"MISSING_KEY");
    // A key found in the table comes back in the caller's spelling, not the stored "HELLO". The
    // fallback is returned even though the table has no text for it.
    EXPECT_EQ(util::ChooseTextKey("Hello", "FALLBACK"), "Hello");
    EXPECT_EQ(util::ChooseTextKey("MISSING_KEY", "FALLBACK"), "FALLBACK");
}

} // namespace
