/*
 * Exercises the archive reader end to end: archives are written to a temporary folder, loaded, and
 * their entries read back by a key hashed from the name. Failure tests alter the bytes or
 * directory records of a good archive and check both the result and the logged reason. Entries up
 * to a size limit stay in memory after a read while larger ones are fetched from the file again,
 * so sizes on both sides of that limit recur. The edits rely on fixed positions in the header and
 * in the directory records, and on the directory keeping the order in which entries were written.
 */
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/util/file_io.h"
#include "engine/util/log.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/archive_writer.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"
#include "tests/support/archive_builder.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using testkit::EditDirectory;
using testkit::Entries;
using testkit::GetU32;
using testkit::SetU32;

// Entry data begins right behind the header, so the first entry written has this value as its
// offset.
constexpr uint32_t kHeaderSize = 36;
// A record starts with a 256-byte name, and 20 bytes of 32-bit fields follow. The edits below
// address the data offset at 256 and the unpacked size at 268.
constexpr uint32_t kRecordSize = 276;

// Entries are looked up by this hash and not by text; since it ignores case, "UI/Loading.UI" and
// "ui/loading.ui" give the same key.
uint32_t KeyOf(const std::string& name) { return num::HashString(name, true); }

// Random bytes do not shrink under compression, so the writer stores them as they are. The same
// seed gives the same bytes on each run, and different seeds make entries of equal length that
// still differ.
std::string Noise(size_t n, uint32_t seed)
{
    std::mt19937 gen(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = static_cast<char>(gen());
    return bytes;
}

// Repeats one line and cuts it to exactly n bytes, which compresses well. Exact lengths matter
// where a test sits on the cache limit or one byte over it.
std::string Text(size_t n)
{
    std::string text;
    while (text.size() < n)
        text += "return { name = \"hall\", items = 12 }\n";
    text.resize(n);
    return text;
}

// The entry's bytes, or "<failed>".
std::string ReadAll(vfs::Archive& archive, const std::string& name)
{
    vfs::FileData data;
    if (!archive.ReadEntry(KeyOf(name), data))
        return "<failed>";
    return std::string(reinterpret_cast<const char*>(data.Data()), data.Size());
}

class ArchiveTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.Join(name); }

    testkit::TempDir dir;
};

TEST_F(ArchiveTest, EntriesReadBackByteForByteUnderAnyCase)
{
    const Entries entries = {{"infos/items.lua", Text(5000)},
                             {"ui/loading.ui", "<ui/>"},
                             {"images/noise.bin", Noise(3000, 1)},
                             {"empty.txt", ""}};
    ASSERT_TRUE(testkit::WriteArchive(Path("a.arc"), entries));

    vfs::Archive archive;
    ASSERT_TRUE(archive.Load(Path("a.arc")));
    EXPECT_EQ(archive.Entries().Count(), entries.size());
    for (const auto& [name, bytes] : entries)
        EXPECT_EQ(ReadAll(archive, name), bytes) << name;

    EXPECT_TRUE(archive.Has("UI/Loading.UI"));
    EXPECT_EQ(ReadAll(archive, "UI/Loading.UI"), "<ui/>");
    EXPECT_FALSE(archive.Has("ui/missing.ui"));

    // Text compresses; noise is stored as it is.
    EXPECT_TRUE(archive.FindEntry(KeyOf("infos/items.lua"))->IsCompressed());
    const vfs::Archive::FileEntry* noise = archive.FindEntry(KeyOf("images/noise.bin"));
    EXPECT_EQ(noise->GetFlags(), uint32_t(vfs::Archive::FileEntry::FLAG_STORED));
    EXPECT_EQ(noise->StoredSize(), 3000u);
}

TEST_F(ArchiveTest, ReadGivesTerminatedBytesWithASequentialCursor)
{
    ASSERT_TRUE(testkit::WriteArchive(Path("a.arc"), {{"t.txt", "abcdef"}}));
    vfs::Archive archive;
    ASSERT_TRUE(archive.Load(Path("a.arc")));

    vfs::FileData data;
    data.Allocate(10); // a previous block is released, not leaked or kept
    ASSERT_TRUE(archive.ReadEntry(KeyOf("t.txt"), data));
    ASSERT_EQ(data.Size(), 6u);
    EXPECT_EQ(data.Data()[6], 0); // a text parser may stop at the zero byte
    EXPECT_TRUE(data.OwnsData());

    char two[3] = {};
    EXPECT_TRUE(data.Read(two, 2));
    EXPECT_STREQ(two, "ab");
    // The cursor stands at 2 after the first read and at 5 after the skip. The next read asks for
    // two bytes, fails, and still moves to the end at 6, where a skip past the end leaves it.
    data.Skip(3);
    EXPECT_EQ(data.Position(), 5u);
    EXPECT_FALSE(data.Read(two, 2)); // one byte left
    EXPECT_EQ(data.Position(), 6u);
    data.Skip(100);
    EXPECT_EQ(data.Position(), 6u);

    EXPECT_FALSE(archive.ReadEntry(KeyOf("missing"), data));
}

// The loading screen's worker reads the archive while the main thread does:
// each reader gets its own entry's bytes, whatever the other one reads.
TEST_F(ArchiveTest, TwoThreadsReadingAtOnceEachGetTheirOwnEntry)
{
    // Both large entries exceed the cache limit, so their reads keep going to the one shared file,
    // where mixed-up positions would hand over the other entry's bytes. Equal lengths mean that a
    // mix-up shows in the content alone. The small text goes through the cache instead.
    const uint32_t size = vfs::Archive::kCacheLimit + 4096;
    const std::string first = Noise(size, 21);
    const std::string second = Noise(size, 22);
    const std::string small = Text(2000);
    ASSERT_TRUE(testkit::WriteArchive(Path("t.arc"),
                                      {{"first.bin", first}, {"second.bin", second}, {"small.lua", small}}));
    vfs::Archive archive;
    ASSERT_TRUE(archive.Load(Path("t.arc")));
    // One counter per thread, so neither writes the other's; they are read after the join, which
    // orders the worker's writes before the checks.
    int wrong[2] = {0, 0};
    auto reader = [&archive, &wrong, &small](int index, const std::string& name, const std::string& expected) {
        for (int i = 0; i < 5000; ++i)
            wrong[index] += ReadAll(archive, name) != expected || ReadAll(archive, "small.lua") != small;
    };
    std::thread other(reader, 1, "second.bin", second);
    reader(0, "first.bin", first);
    other.join();
    EXPECT_EQ(wrong[0], 0);
    EXPECT_EQ(wrong[1], 0);
}

TEST_F(ArchiveTest, EmptyArchiveLoads)
{
    ASSERT_TRUE(testkit::WriteArchive(Path("empty.arc"), {}));
    vfs::Archive archive;
    EXPECT_TRUE(archive.Load(Path("empty.arc")));
    EXPECT_EQ(archive.Entries().Count(), 0u);
}

TEST_F(ArchiveTest, FirstOfDuplicateNamesWins)
{
    ASSERT_TRUE(testkit::WriteArchive(Path("dup.arc"), {{"a/x.txt", "first"}, {"A/X.TXT", "second"}, {"a/x.txt", "third"}}));
    vfs::Archive archive;
    testkit::LogCapture log;
    ASSERT_TRUE(archive.Load(Path("dup.arc")));
    EXPECT_EQ(archive.Entries().Count(), 1u);
    EXPECT_EQ(ReadAll(archive, "a/x.txt"), "first");
    // Tells the first record from the third, which has the same spelling.
    EXPECT_EQ(archive.FindEntry(KeyOf("a/x.txt"))->Offset(), kHeaderSize);
    EXPECT_TRUE(log.Lines().empty()) << log.All(); // duplicates are dropped silently
}

// Overwrites bytes of the archive file behind the open archive's back, so a
// read shows whether it went to the file or to the cache.
void Overwrite(const std::string& path, uint32_t at, const std::string& bytes)
{
    // The mode r+b changes bytes in place; a w mode would empty the file first. Closing flushes
    // the change, so it is in the file before the archive reads again.
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, at, SEEK_SET);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

TEST_F(ArchiveTest, EntriesUpToTheLimitStayCachedLargerOnesAreReadEachTime)
{
    const uint32_t limit = vfs::Archive::kCacheLimit;
    const std::string small(limit, 's');
    const std::string large(limit + 1, 'l');
    // With 0.0f both entries are written uncompressed although they are runs of one letter, so a
    // byte changed at an entry's offset is the same byte of its content.
    ASSERT_TRUE(testkit::WriteArchive(Path("c.arc"), {{"small.bin", small}, {"large.bin", large}}, 0.0f));
    vfs::Archive archive;
    ASSERT_TRUE(archive.Load(Path("c.arc")));
    const vfs::Archive::FileEntry* smallEntry = archive.FindEntry(KeyOf("small.bin"));
    const vfs::Archive::FileEntry* largeEntry = archive.FindEntry(KeyOf("large.bin"));
    ASSERT_FALSE(smallEntry->IsCompressed());

    EXPECT_EQ(ReadAll(archive, "small.bin"), small);
    EXPECT_EQ(ReadAll(archive, "large.bin"), large);
    EXPECT_TRUE(smallEntry->IsCached());
    EXPECT_FALSE(largeEntry->IsCached());
    uint32_t entries = 1, bytes = 10; // the statistics are added to what is passed in
    archive.GetCacheStats(entries, bytes);
    EXPECT_EQ(entries, 2u);
    EXPECT_EQ(bytes, 10 + limit);

    Overwrite(Path("c.arc"), smallEntry->Offset(), "XX");
    Overwrite(Path("c.arc"), largeEntry->Offset(), "YY");
    EXPECT_EQ(ReadAll(archive, "small.bin"), small);
    EXPECT_EQ(ReadAll(archive, "large.bin"), "YY" + large.substr(2));
}

// The file's stream buffers what it reads; a large entry between the entry
// under test and the directory keeps it out of the bytes buffered while the
// archive loads, so its reads reach the file.
const std::string kFiller = Noise(65536, 9);

TEST_F(ArchiveTest, CorruptCompressedEntryFailsAndIsTriedAgain)
{
    ASSERT_TRUE(testkit::WriteArchive(Path("z.arc"), {{"infos/items.lua", Text(4000)}, {"filler.bin", kFiller}}));
    vfs::Archive archive;
    ASSERT_TRUE(archive.Load(Path("z.arc")));
    const vfs::Archive::FileEntry* entry = archive.FindEntry(KeyOf("infos/items.lua"));
    ASSERT_TRUE(entry->IsCompressed());
    // Leaves the stream's two header bytes intact and spoils what follows. The first 0xFF byte
    // announces a block type that deflate does not define, so inflating ends in Z_DATA_ERROR.
    Overwrite(Path("z.arc"), entry->Offset() + 2, std::string(8, '\xFF'));

    testkit::LogCapture log;
    vfs::FileData data;
    EXPECT_FALSE(archive.ReadEntry(KeyOf("infos/items.lua"), data));
    EXPECT_EQ(data.Data(), nullptr);
    EXPECT_TRUE(log.Contains("Unable to CacheEntry from archive " + Path("z.arc"), util::MSG_ERROR)) << log.All();
    EXPECT_TRUE(log.Contains("Uncompress error reading archive " + Path("z.arc") +
                             ": uncompressed returned non-zerro result: Z_DATA_ERROR"))
        << log.All();
    EXPECT_FALSE(entry->IsCached());

    log.Clear();
    EXPECT_FALSE(archive.ReadEntry(KeyOf("infos/items.lua"), data));
    EXPECT_EQ(log.Count("Unable to CacheEntry from archive "), 1); // the entry was read again
}

TEST_F(ArchiveTest, ShortReadOfAStoredEntryIsAFailureNotCachedData)
{
    ASSERT_TRUE(testkit::WriteArchive(Path("s.arc"), {{"noise.bin", Noise(2000, 7)}, {"filler.bin", kFiller}}, 0.0f));
    vfs::Archive archive;
    ASSERT_TRUE(archive.Load(Path("s.arc")));
    const vfs::Archive::FileEntry* entry = archive.FindEntry(KeyOf("noise.bin"));

    // The file loses the entry's last bytes after the archive was opened.
    std::filesystem::resize_file(Path("s.arc"), entry->Offset() + 1000);
    // 1000 of the entry's 2000 bytes are left. The directory at the end is cut off as well, but it
    // was read during the load, so the lookup still works and the failure comes from the read.
    testkit::LogCapture log;
    EXPECT_EQ(ReadAll(archive, "noise.bin"), "<failed>");
    EXPECT_TRUE(log.Contains("Unable to CacheEntry from archive " + Path("s.arc") + " error reading from the file."))
        << log.All();
    EXPECT_FALSE(entry->IsCached());
    uint32_t entries = 0, bytes = 0;
    archive.GetCacheStats(entries, bytes);
    EXPECT_EQ(entries, 0u);
    EXPECT_EQ(bytes, 0u);
}

// A damaged copy of a good archive, the reason the load must report, and
// whether the archive still loads (an entry-level fault refuses only the
// entry).
struct Damage {
    // Turned into the test's name by the generator below, so two rows must not end up with the
    // same one.
    const char* what;
    std::function<void(std::string& image)> apply;
    // Text that must follow the archive's path in the error line.
    const char* expected;
    bool loads;
};

class DamagedArchiveTest : public ArchiveTest, public ::testing::WithParamInterface<Damage> {};

// The order matters: the record edits below expect ui/loading.ui at index 1, and the check after a
// load compares index 0.
const Entries kGoodEntries = {{"infos/items.lua", Text(3000)}, {"ui/loading.ui", "<ui/>"}, {"noise.bin", Noise(500, 3)}};

TEST_P(DamagedArchiveTest, IsRefusedWithItsReason)
{
    ASSERT_TRUE(testkit::WriteArchive(Path("good.arc"), kGoodEntries));
    std::string image = dir.ReadFile("good.arc");
    GetParam().apply(image);
    ASSERT_TRUE(dir.WriteFile("bad.arc", image));

    vfs::Archive archive;
    testkit::LogCapture log;
    EXPECT_EQ(archive.Load(Path("bad.arc")), GetParam().loads);
    // A fault in one record is logged with "in archive" before the path, a fault in the header or
    // directory with "Unable to load archive".
    const std::string prefix = GetParam().loads ? "in archive " : "Unable to load archive ";
    EXPECT_TRUE(log.Contains(prefix + Path("bad.arc") + GetParam().expected, util::MSG_ERROR)) << log.All();
    if (GetParam().loads) {
        // The other entries stay readable.
        EXPECT_EQ(archive.RefusedEntries(), 1u);
        EXPECT_EQ(archive.Entries().Count(), 2u);
        EXPECT_EQ(ReadAll(archive, "infos/items.lua"), kGoodEntries[0].second);
        EXPECT_FALSE(archive.Has("ui/loading.ui"));
    }
}

// Entry 1 is "ui/loading.ui", a small compressed or stored record.
void EditRecord1(std::string& image, const std::function<void(std::string& record)>& edit)
{
    ASSERT_TRUE(EditDirectory(image, [&](std::string& records) {
        // Record 1 covers bytes 276 to 551 of the unpacked directory. The edit works on a copy
        // that goes back into the same range, so it must keep the record's length, or the records
        // after it would shift.
        std::string record = records.substr(kRecordSize, kRecordSize);
        edit(record);
        records.replace(kRecordSize, kRecordSize, record);
    }));
}

// Header positions used by the edits: magic at 0, version at 4, entry count at 8, directory offset
// at 12, its stored size at 16 and its unpacked size at 20. Several rows that alter the count also
// keep the size at 20 in step, so that the load gets past the comparison of the two and reaches
// the reason the row is about.
const Damage kDamages[] = {
    {"empty file", [](std::string& b) { b.clear(); }, ": truncated header", false},
    {"short header", [](std::string& b) { b.resize(20); }, ": truncated header", false},
    {"bad magic", [](std::string& b) { b[0] = 'X'; }, ": illegal magic number", false},
    {"version 2 with bad magic",
     [](std::string& b) {
         // Both fields are wrong and the version is what gets reported, so this row fixes the
         // order of the two checks.
         b[0] = 'X';
         SetU32(b, 4, 2);
     },
     ": illegal version number", false},
    {"too many entries", [](std::string& b) { SetU32(b, 8, 1u << 30); }, ": too many entries", false},
    {"directory size field differs from the count",
     [](std::string& b) { SetU32(b, 20, GetU32(b, 20) + 1); }, ": bad directory size", false},
    {"count claims more records than the directory holds",
     [](std::string& b) {
         // Count and size agree with each other at 4 * 276 = 1104 bytes, so the mismatch appears
         // against the stream, which holds 3 * 276 = 828.
         SetU32(b, 8, 4);
         SetU32(b, 20, 4 * kRecordSize);
     },
     ": bad directory size", false},
    {"count claims fewer records than the directory holds",
     [](std::string& b) {
         // Now the claim is 552 bytes while the stream holds 828, which does not fit the claimed
         // size, so inflating itself fails.
         SetU32(b, 8, 2);
         SetU32(b, 20, 2 * kRecordSize);
     },
     ": uncompress error", false},
    {"huge count with a tiny directory stream",
     [](std::string& b) {
         // 200000 records pass the limit that 1 << 30 exceeds, but they would need 55,200,000
         // bytes from a stream that holds three records.
         SetU32(b, 8, 200000);
         SetU32(b, 20, 200000 * kRecordSize);
     },
     ": bad directory size", false},
    {"directory offset past the end", [](std::string& b) { SetU32(b, 12, static_cast<uint32_t>(b.size())); },
     ": read error", false},
    {"directory stored size past the end", [](std::string& b) { SetU32(b, 16, GetU32(b, 16) + 1); },
     ": read error", false},
    {"file cut inside the directory", [](std::string& b) { b.resize(b.size() - 3); }, ": read error", false},
    {"corrupt directory stream", [](std::string& b) { b[GetU32(b, 12) + 5] ^= 0x5A; }, ": uncompress error", false},
    {"name without terminator",
     [](std::string& b) { EditRecord1(b, [](std::string& r) { r.replace(0, 256, std::string(256, 'a')); }); },
     ": name without terminator", true},
    {"empty name", [](std::string& b) { EditRecord1(b, [](std::string& r) { r[0] = '\0'; }); }, ": has no name",
     true},
    {"offset plus size past the end",
     [](std::string& b) {
         EditRecord1(b, [](std::string& r) {
             SetU32(r, 260, 100000);
             SetU32(r, 268, 100000);
         });
     },
     ": runs past the end of the file", true},
    {"offset wraps past 4 GB",
     [](std::string& b) { EditRecord1(b, [](std::string& r) { SetU32(r, 256, 0xFFFFFFF0u); }); },
     ": runs past the end of the file", true},
    {"inflated size no stream could reach",
     [](std::string& b) {
         EditRecord1(b, [](std::string& r) {
             SetU32(r, 272, 1);
             // Deflate expands by little more than a factor of 1000 at best, so 2147483647 bytes
             // cannot come from a stream this short.
             SetU32(r, 268, 0x7FFFFFFF);
         });
     },
     ": has an impossible size", true},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedArchiveTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so "bad magic" becomes "bad_magic". The cast matters because
                             // isalnum is undefined for negative char values.
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A directory of a great many bad records is reported in a few lines: the
// first ones of each kind, then how many more there were.
TEST_F(ArchiveTest, ManyBadEntriesAreSummedUpAfterTheFirstOfEachKind)
{
    ASSERT_TRUE(testkit::WriteArchive(Path("good.arc"), kGoodEntries));
    std::string image = dir.ReadFile("good.arc");
    constexpr uint32_t kNameless = 5000;
    constexpr uint32_t kPastTheEnd = 3;
    ASSERT_TRUE(EditDirectory(image, [&](std::string& records) {
        std::string pastTheEnd = records.substr(kRecordSize, kRecordSize);
        SetU32(pastTheEnd, 256, 0xFFFFFFF0u);
        for (uint32_t i = 0; i < kPastTheEnd; ++i) {
            // Gives the copies the names ai/loading.ui, bi/loading.ui and ci/loading.ui. With one
            // shared name they could be dropped as duplicates, which the load does without a
            // message.
            pastTheEnd[0] = static_cast<char>('a' + i);
            records += pastTheEnd;
        }
        // A record of zero bytes has an empty name, since its first byte is already the
        // terminator.
        records += std::string(size_t(kNameless) * kRecordSize, '\0');
    }));
    ASSERT_TRUE(dir.WriteFile("bad.arc", image));

    vfs::Archive archive;
    testkit::LogCapture log;
    ASSERT_TRUE(archive.Load(Path("bad.arc")));
    EXPECT_EQ(archive.Entries().Count(), 3u);
    EXPECT_EQ(archive.RefusedEntries(), kNameless + kPastTheEnd);
    // The extra line is the summary, which repeats the reason and therefore matches the same
    // search.
    EXPECT_EQ(log.Count("has no name", util::MSG_ERROR), int(vfs::Archive::kReportedFaults) + 1) << log.All();
    EXPECT_EQ(log.Count(std::to_string(kNameless - vfs::Archive::kReportedFaults) + " more bad entries in archive " +
                            Path("bad.arc") + ": has no name",
                        util::MSG_ERROR),
              1)
        << log.All();
    // The three faults of this kind are reported one by one, so no summary line may follow for
    // them.
    EXPECT_EQ(log.Count("runs past the end of the file"), int(kPastTheEnd)) << log.All();
    EXPECT_FALSE(log.Contains("more bad entries in archive " + Path("bad.arc") + ": runs past")) << log.All();
    EXPECT_EQ(log.Lines().size(), vfs::Archive::kReportedFaults + 1 + kPastTheEnd) << log.All();

    // A later load counts afresh.
    ASSERT_TRUE(archive.Load(Path("good.arc")));
    EXPECT_EQ(archive.RefusedEntries(), 0u);
}

TEST_F(ArchiveTest, CorruptDirectoryReportsTheZlibResult)
{
    ASSERT_TRUE(testkit::WriteArchive(Path("good.arc"), kGoodEntries));
    std::string image = dir.ReadFile("good.arc");
    SetU32(image, 8, 2);
    SetU32(image, 20, 2 * kRecordSize);
    ASSERT_TRUE(dir.WriteFile("bad.arc", image));
    vfs::Archive archive;
    testkit::LogCapture log;
    EXPECT_FALSE(archive.Load(Path("bad.arc")));
    EXPECT_TRUE(log.Contains("Uncompress error reading archive " + Path("bad.arc") +
                             ": uncompressed returned non-zerro result: Z_BUF_ERROR"))
        << log.All();
}

TEST_F(ArchiveTest, MissingFileIsReported)
{
    vfs::Archive archive;
    testkit::LogCapture log;
    EXPECT_FALSE(archive.Load(Path("none.arc")));
    EXPECT_TRUE(log.Contains("Unable to load archive " + Path("none.arc"), util::MSG_ERROR));
}

TEST_F(ArchiveTest, FindFilesByFolderAndExtension)
{
    ASSERT_TRUE(testkit::WriteArchive(Path("f.arc"), {{"ui/a.ui", "1"},
                                      {"UI/b.PNG", "2"},
                                      {"ui/c.png", "3"},
                                      {"uix/d.ui", "4"},
                                      {"top.ui", "5"},
                                      {"infos/items.lua", "6"},
                                      {"infos/items.luac", "7"}}));
    vfs::Archive archive;
    ASSERT_TRUE(archive.Load(Path("f.arc")));

    // Sorting makes the comparisons independent of the order in which the matches are found.
    // Capital letters sort before small ones, hence UI/b.PNG comes first.
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    std::vector<std::string> found;
    // An empty extension accepts all files of the folder, and the folder matches in any case while
    // the names come back as written. uix/d.ui merely starts with the same letters and does not
    // count.
    EXPECT_EQ(archive.FindFiles("Ui", "", found), 3u);
    EXPECT_EQ(sorted(found), (std::vector<std::string>{"UI/b.PNG", "ui/a.ui", "ui/c.png"}));
    found.clear();
    EXPECT_EQ(archive.FindFiles("ui", "png", found), 2u);
    EXPECT_EQ(sorted(found), (std::vector<std::string>{"UI/b.PNG", "ui/c.png"}));

    // Containment is case-sensitive; extensions are cut to three letters
    // and lowered before they are compared with the list.
    found.clear();
    // luac is cut to lua and so matches the list, while the blank after the semicolon is ignored.
    EXPECT_EQ(archive.FindFilesContaining("items", "png; lua", found), 2u);
    EXPECT_EQ(sorted(found), (std::vector<std::string>{"infos/items.lua", "infos/items.luac"}));
    found.clear();
    EXPECT_EQ(archive.FindFilesContaining("b", "png|ui", found), 1u);
    EXPECT_EQ(found, (std::vector<std::string>{"UI/b.PNG"}));
    found.clear();
    // Just UI/b.PNG contains the capitals; the lower-case ui paths do not count here, unlike in
    // the folder search above.
    EXPECT_EQ(archive.FindFilesContaining("UI", "", found), 1u);
}

TEST(ArchiveWriter, CompressBound)
{
    // Both values fit the size plus one percent plus 12: 1000 + 10 + 12 = 1022.
    EXPECT_EQ(vfs::CompressBound(0), 12u);
    EXPECT_EQ(vfs::CompressBound(1000), 1022u);
}

TEST_F(ArchiveTest, DiskSourcesAreCheckedAndRead)
{
    ASSERT_TRUE(dir.WriteFile("infos/items.lua", "return {}"));
    // Disk sources are opened by their entry name, so the temporary folder has to be the working
    // folder for infos/items.lua to be found; d.arc is created there too.
    testkit::WorkingFolder here(dir.Path());
    util::FileIO file;
    ASSERT_TRUE(file.Open("d.arc", util::FILE_WRITE | util::FILE_BINARY));
    vfs::ArchiveWriter writer(file);
    ASSERT_TRUE(writer.Begin());

    struct Case {
        const char* name;
        uint32_t size;
        const char* logged;
        bool written;
    };
    // "return {}" is 9 bytes long. An announced size of 8 is refused although the file exists,
    // because the length on disk must match the announced one.
    const Case cases[] = {{"infos/items.lua", 9, "Writing infos/items.lua", true},
                          {"infos/items.lua", 8, "Bad size infos/items.lua", false},
                          {"infos/missing.lua", 1, "Unable to load file infos/missing.lua", false}};
    for (const Case& c : cases) {
        vfs::Archive::FileEntry entry;
        ASSERT_TRUE(entry.SetName(c.name));
        entry.SetDiskSource(c.size);
        testkit::LogCapture log;
        EXPECT_EQ(entry.Write(writer), c.written) << c.name;
        EXPECT_TRUE(log.Contains(c.logged, c.written ? util::MSG_SCRIPT : util::MSG_ERROR)) << log.All();
        EXPECT_FALSE(entry.IsCached()); // bytes read for the step are dropped again
        // Writing stores the data and appending adds the entry to the directory, so a failed write
        // must not be appended; the count of 1 below confirms it.
        if (c.written)
            writer.AppendEntry(entry);
    }
    ASSERT_TRUE(writer.Finish());
    EXPECT_EQ(writer.EntryCount(), 1u);
    EXPECT_EQ(writer.TotalSize(), 9u);
    file.Close();

    vfs::Archive archive;
    ASSERT_TRUE(archive.Load("d.arc"));
    EXPECT_EQ(ReadAll(archive, "infos/items.lua"), "return {}");
}

// Files of every kind the reader tells apart: empty, either side of the
// cache limit and well above it, compressed text and stored noise.
TEST_F(ArchiveTest, EveryEntryOfAPackedFolderReadsBackByteForByte)
{
    const uint32_t limit = vfs::Archive::kCacheLimit;
    const Entries files = {{"empty/empty.txt", ""},
                           {"infos/tiny.lua", "return {}"},
                           {"infos/at_limit.lua", Text(limit)},
                           {"infos/over_limit.lua", Text(limit + 1)},
                           {"infos/large.lua", Text(3u << 20)},
                           {"images/at_limit.png", Noise(limit, 1)},
                           {"images/over_limit.png", Noise(limit + 1, 2)},
                           {"images/large.png", Noise(2u << 20, 3)}};
    {
        // The builder reads each file from the folder as a packer does.
        for (const auto& [name, bytes] : files)
            ASSERT_TRUE(dir.WriteFile("content/" + name, bytes));
        testkit::WorkingFolder content(dir.Join("content"));
        util::FileIO file;
        ASSERT_TRUE(file.Open(Path("packed.arc"), util::FILE_WRITE | util::FILE_BINARY));
        vfs::ArchiveWriter writer(file);
        ASSERT_TRUE(writer.Begin());
        for (const auto& [name, bytes] : files) {
            vfs::Archive::FileEntry entry;
            ASSERT_TRUE(entry.SetName(name));
            entry.SetDiskSource(static_cast<uint32_t>(bytes.size()));
            ASSERT_TRUE(entry.Write(writer)) << name;
            writer.AppendEntry(entry);
        }
        ASSERT_TRUE(writer.Finish());
    }
    std::filesystem::remove_all(dir.Join("content")); // every byte read below comes from the archive

    vfs::VFS vfs;
    vfs::Archive* archive = vfs.Mount(Path("packed.arc"), 0);
    ASSERT_NE(archive, nullptr);
    for (const char* name : {"infos/at_limit.lua", "infos/over_limit.lua", "infos/large.lua"})
        EXPECT_TRUE(archive->FindEntry(KeyOf(name))->IsCompressed()) << name;
    for (const char* name : {"images/at_limit.png", "images/over_limit.png", "images/large.png"})
        EXPECT_FALSE(archive->FindEntry(KeyOf(name))->IsCompressed()) << name;

    // Forwards and backwards, so that every entry is read after one smaller
    // and one larger than itself, and small ones also come from the cache.
    std::vector<size_t> order;
    for (size_t i = 0; i < files.size(); ++i)
        order.push_back(i);
    order.insert(order.end(), order.rbegin(), order.rend());
    for (size_t i : order) {
        const auto& [name, bytes] = files[i];
        vfs::FileData data;
        ASSERT_TRUE(vfs.ReadFile(name, data)) << name;
        // Must stop the test on a mismatch, or the comparison below could run past the end of the
        // block.
        ASSERT_EQ(data.Size(), bytes.size()) << name;
        EXPECT_TRUE(std::memcmp(data.Data(), bytes.data(), bytes.size()) == 0) << name;
        EXPECT_EQ(data.Data()[data.Size()], 0) << name;
        EXPECT_EQ(data.Position(), 0u);
        EXPECT_TRUE(data.OwnsData());
    }

    uint32_t cached = 0, bytes = 0;
    vfs.GetCacheStats(cached, bytes);
    EXPECT_EQ(cached, 4u); // the empty and tiny files and the two at the limit
    // Cached bytes are counted unpacked: 0 for the empty file, 9 for the tiny one, and the full
    // limit for the compressed text as well as the noise.
    EXPECT_EQ(bytes, 2 * limit + 9);
    EXPECT_FALSE(archive->FindEntry(KeyOf("infos/large.lua"))->IsCached());
}

// A compressed entry whose stream does not match its record, small (read
// through the cache) and large (read straight into the caller's block).
struct StreamFault {
    // Used unchanged as the test's name, so it may hold letters, digits and underscores.
    const char* what;
    uint32_t size;
    int32_t recordedSizeChange; // added to the record's size
    bool damageStream;
    const char* zlibResult; // nullptr: the read succeeds
};

class StreamFaultTest : public ArchiveTest, public ::testing::WithParamInterface<StreamFault> {};

TEST_P(StreamFaultTest, IsRefusedOrReadAsTheStreamHoldsIt)
{
    const StreamFault& fault = GetParam();
    const std::string content = Text(fault.size);
    // The filler goes first so that the entry under test is record 1, the one EditRecord1 changes.
    ASSERT_TRUE(testkit::WriteArchive(Path("z.arc"), {{"filler.bin", kFiller}, {"infos/items.lua", content}}));
    std::string image = dir.ReadFile("z.arc");
    EditRecord1(image, [&](std::string& record) {
        // The change is added in unsigned arithmetic, where -1 wraps round to the right result: a
        // recorded 4000 becomes 3999.
        SetU32(record, 268, GetU32(record, 268) + fault.recordedSizeChange);
        // Eight bytes replace eight, so the image keeps its length and the directory's offset
        // stays valid while the edit is under way.
        if (fault.damageStream)
            image.replace(GetU32(record, 256) + 2, 8, std::string(8, '\xFF'));
    });
    ASSERT_TRUE(dir.WriteFile("bad.arc", image));

    vfs::Archive archive;
    ASSERT_TRUE(archive.Load(Path("bad.arc")));
    const vfs::Archive::FileEntry* entry = archive.FindEntry(KeyOf("infos/items.lua"));
    ASSERT_TRUE(entry->IsCompressed());
    // The second pass shows that a failure is not remembered and that a success repeats. After the
    // first good read of a recorded 4005 bytes the entry's size is 4000, and the next read has to
    // work with that.
    for (int attempt = 0; attempt < 2; ++attempt) {
        testkit::LogCapture log;
        vfs::FileData data;
        data.Allocate(10); // released by the read whatever its outcome
        const bool read = archive.ReadEntry(KeyOf("infos/items.lua"), data);
        if (!fault.zlibResult) {
            // The stream's checksum vouches for its bytes; it ends short of
            // the record, and the entry takes the stream's length.
            ASSERT_TRUE(read);
            ASSERT_EQ(data.Size(), content.size());
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.Data()), data.Size()), content);
            EXPECT_EQ(data.Data()[data.Size()], 0);
            EXPECT_EQ(entry->Size(), content.size());
            EXPECT_TRUE(log.Lines().empty()) << log.All();
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(data.Data(), nullptr);
        EXPECT_EQ(data.Size(), 0u);
        EXPECT_FALSE(entry->IsCached());
        EXPECT_EQ(log.Count("Unable to CacheEntry from archive " + Path("bad.arc")), 1) << log.All();
        EXPECT_TRUE(log.Contains("Uncompress error reading archive " + Path("bad.arc") +
                                 ": uncompressed returned non-zerro result: " + fault.zlibResult))
            << log.All();
    }
    uint32_t cached = 0, bytes = 0;
    archive.GetCacheStats(cached, bytes);
    // A good read stays cached if the content fits the limit; it counts with the stream's 4000
    // bytes, not the recorded 4005.
    const bool stays = !fault.zlibResult && fault.size <= vfs::Archive::kCacheLimit;
    EXPECT_EQ(cached, stays ? 1u : 0u);
    EXPECT_EQ(bytes, stays ? fault.size : 0u);
}

// A record one byte short of what the stream holds leaves zlib without output room, hence
// Z_BUF_ERROR. A record five bytes too long is accepted. Each fault comes in both sizes to cover
// the cached and the direct read path.
const StreamFault kStreamFaults[] = {
    {"small_corrupt", 4000, 0, true, "Z_DATA_ERROR"},
    {"large_corrupt", 200000, 0, true, "Z_DATA_ERROR"},
    {"small_longer_than_recorded", 4000, -1, false, "Z_BUF_ERROR"},
    {"large_longer_than_recorded", 200000, -1, false, "Z_BUF_ERROR"},
    {"small_shorter_than_recorded", 4000, 5, false, nullptr},
    {"large_shorter_than_recorded", 200000, 5, false, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, StreamFaultTest, ::testing::ValuesIn(kStreamFaults),
                         [](const ::testing::TestParamInfo<StreamFault>& info) { return info.param.what; });

TEST(ArchiveFileEntry, NamesMustFitTheRecord)
{
    // The record's 256-byte name field needs one byte for the terminator, so 255 characters is the
    // longest name. Empty names are refused here just as the load refuses a record without one.
    vfs::Archive::FileEntry entry;
    EXPECT_FALSE(entry.SetName(""));
    EXPECT_FALSE(entry.SetName(std::string(256, 'a')));
    EXPECT_TRUE(entry.SetName(std::string(255, 'a')));
}

} // namespace
