// Loading damaged, truncated, foreign and unusual save files: every one ends
// in a usable store, with the player's data taken from the file, the backup
// or an unfinished save, and no file the store could not use is lost.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/rms/load_damage.h"
#include "tests/support/save_image.h"
#include "tests/engine/rms/test_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace rmstest {
namespace {

using Message = std::pair<std::string, std::string>;
// Title and text are compared exactly, and the tests compare whole message lists. A changed word
// or a second message therefore fails them as surely as none at all.
const Message kRestoredMessage{"Saved Game Corrupted",
                               "Your profile has been corrupted and successfully restored from backup."};
const Message kResetMessage{"Saved Game Corrupted", "Your profile has been corrupted, and is being reset."};
using Names = std::vector<std::string>;

// Each test gets its own directory and log capture. Tests that loop over cases make a local
// directory, log and store for each round instead, so that files left by one case cannot decide
// the next.
class LoadTest : public ::testing::Test {
protected:
    // An ASSERT in a helper returns from the helper only: a failed write is recorded as a failure,
    // but the calling test carries on.
    void Put(const std::string& name, const Bytes& bytes) { ASSERT_TRUE(dir_.WriteFile(name, AsString(bytes))); }
    std::string Read(const std::string& name) const { return dir_.ReadFile(name); }
    bool Exists(const std::string& name) const { return dir_.Exists(name); }

    testkit::TempDir dir_;
    testkit::LogCapture log_;
};

// Works on its own copy, so the caller's bytes stay whole and the damaged version can be built
// again for comparison. The XOR toggles one bit, so the result always differs from the input. The
// offset must lie below the size.
Bytes Flipped(Bytes bytes, size_t at)
{
    bytes[at] ^= 0x20;
    return bytes;
}

TEST_F(LoadTest, AnIntactFileLoadsWithoutMessages)
{
    Put("save.dat", SampleFile({"Ann", "Bob"}));
    TestStore store(dir_.Path());
    EXPECT_TRUE(store.Load());
    EXPECT_TRUE(store.IsLoaded());
    // The two flags are separate: IsLoaded says the store can be used, LastLoadFailed says the
    // data did not come from a file. Only an outcome such as this one, or a successful recovery,
    // leaves the second false.
    EXPECT_FALSE(store.LastLoadFailed());
    EXPECT_EQ(store.ProfileNames(), (Names{"Ann", "Bob"}));
    EXPECT_TRUE(store.errors.empty());
    EXPECT_TRUE(store.messages.empty());
}

TEST_F(LoadTest, AFlippedByteAnywhereRestoresTheBackup)
{
    // The two files differ in their profile name, so the name found after loading tells which file
    // was used.
    const Bytes current = SampleFile({"New"});
    const Bytes backup = SampleFile({"Old"});
    // The offsets run from the first byte to the last. With a header of 308 bytes, 0, 8 and 21
    // fall inside it and 400 behind it, so damage to the header and to the data must end the same
    // way.
    for (const size_t at : {size_t(0), size_t(8), size_t(21), size_t(400), current.size() - 1}) {
        for (const bool keepCorrupt : {false, true}) {
            SCOPED_TRACE("byte " + std::to_string(at) + (keepCorrupt ? ", damaged copies kept" : ""));
            testkit::TempDir dir;
            ASSERT_TRUE(dir.WriteFile("save.dat", AsString(Flipped(current, at))));
            ASSERT_TRUE(dir.WriteFile("save.dat_", AsString(backup)));
            testkit::LogCapture log;
            TestStore store(dir.Path());
            // Has to be set before Load, which decides during the restore whether the damaged copy
            // stays. The flag changes nothing else: all other expectations hold for both values.
            store.keepCorrupt = keepCorrupt;
            EXPECT_TRUE(store.Load());
            // A restored backup counts as a successful load, although the checksum error was
            // reported on the way.
            EXPECT_FALSE(store.LastLoadFailed());
            EXPECT_EQ(store.ProfileNames(), Names{"Old"});
            // The whole list is compared: exactly one error, from the damaged file, and none from
            // loading the backup.
            EXPECT_EQ(store.errors, std::vector<int32_t>{GameRMS::kErrorChecksum});
            EXPECT_EQ(store.messages, std::vector<Message>{kRestoredMessage});
            EXPECT_TRUE(log.Contains("Invalid CRC32! Trying to restore from backup", 2));
            EXPECT_TRUE(log.Contains("Savegame successfully restored from backup", 2));
            // The backup takes the place of the save file rather than being copied to it, so no
            // backup is left until a later save makes one.
            EXPECT_EQ(dir.ReadFile("save.dat"), AsString(backup));
            EXPECT_FALSE(dir.Exists("save.dat_"));
            EXPECT_EQ(dir.Exists("save.dat.crc"), keepCorrupt);
            if (keepCorrupt) {
                EXPECT_EQ(dir.ReadFile("save.dat.crc"), AsString(Flipped(current, at)));
            }
        }
    }
}

// Without a backup the store starts fresh, and the damaged file is kept: a
// later save never removes it.
TEST_F(LoadTest, DamageWithoutABackupStartsFreshAndKeepsTheFile)
{
    const Bytes whole = SampleFile({"Ann"});
    // One flipped bit, the first half of the file, an empty file and five bytes of text. All four
    // must be reported as a checksum error, so even a file too small to be a save takes the same
    // path.
    const Bytes cases[] = {Flipped(whole, 500), Bytes(whole.begin(), whole.begin() + whole.size() / 2), Bytes(),
                           AsBytes("short")};
    for (const Bytes& damaged : cases) {
        SCOPED_TRACE("file of " + std::to_string(damaged.size()) + " bytes");
        testkit::TempDir dir;
        ASSERT_TRUE(dir.WriteFile("save.dat", AsString(damaged)));
        testkit::LogCapture log;
        TestStore store(dir.Path());
        // Load returns false because no data was recovered, yet the store counts as loaded:
        // callers can add profiles and save straight away, as the lines below do.
        EXPECT_FALSE(store.Load());
        EXPECT_TRUE(store.IsLoaded());
        EXPECT_TRUE(store.LastLoadFailed());
        EXPECT_EQ(store.GetProfileCount(), 0);
        EXPECT_EQ(store.GetCurrentProfile(), nullptr);
        EXPECT_EQ(store.errors, std::vector<int32_t>{GameRMS::kErrorChecksum});
        EXPECT_EQ(store.messages, std::vector<Message>{kResetMessage});
        EXPECT_TRUE(log.Contains("Cannot find backup file", 2));
        // The damaged file has been moved aside, not copied, since the save path itself is empty
        // afterwards.
        EXPECT_EQ(dir.ReadFile("save.dat.crc"), AsString(damaged));
        EXPECT_FALSE(dir.Exists("save.dat")) << "a first load writes nothing";

        ASSERT_TRUE(store.AddProfile("Fresh", "english", ""));
        // The first save finds no file at the save path. The second finds the one just written,
        // which is the case where files are rotated, so the kept file has to outlast both kinds of
        // save.
        ASSERT_TRUE(store.Save());
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(dir.ReadFile("save.dat.crc"), AsString(damaged));
    }
}

// Files with a valid checksum that this program cannot read are kept aside
// under a name no save ever writes, and the player is told.
TEST_F(LoadTest, AnUnreadableButIntactFileIsKeptAsBad)
{
    HeaderImage newer;
    newer.version = 137;
    newer.count = 1;
    const Bytes whole = SampleFile({"Ann"});
    // Cutting the file breaks its checksum, so it is stamped again. Otherwise the load would stop
    // at the checksum and never reach the short read this case is about.
    Bytes truncated(whole.begin(), whole.begin() + 20000);
    Stamp(truncated, 20);
    HeaderImage one;
    one.count = 1;
    struct Case {
        const char* what;
        Bytes file;
        int32_t code;
    };
    // The first profile in the third case is sound, but a refused global section still fails the
    // whole load. In the fourth the refused profile is the only one; with others beside it, it
    // would merely be skipped, as ADamagedSecondProfileSectionIsSkipped shows.
    const Case cases[] = {
        {"a newer version", ChunkedFile(newer, {SampleSection("Ann")}, SampleTail()), GameRMS::kErrorBadData},
        {"a cut-off profile section", truncated, GameRMS::kErrorShortRead},
        {"a refused global section",
         ChunkedFile(one, {SampleSection("Ann")}, Concat({Container({}), KeywordSection(2, {})})),
         GameRMS::kErrorBadData},
        {"the only profile refused",
         ChunkedFile(one, {Concat({ProfileBlock(Named("Ann")), Container({}), KeywordSection(1, {}, nullptr, 0)})},
                     SampleTail()),
         GameRMS::kErrorBadData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::TempDir dir;
        ASSERT_TRUE(dir.WriteFile("save.dat", AsString(c.file)));
        // This backup is there to be ignored. It holds one profile, yet the count below must be 0:
        // only a file that is damaged or unusable gives way to the backup, not one that is intact
        // but unreadable.
        ASSERT_TRUE(dir.WriteFile("save.dat_", AsString(SampleFile({"Old"}))));
        // The plain name is already taken, so the new file must go to the next free one,
        // save.dat.bad_2, and leave the earlier one as it was.
        ASSERT_TRUE(dir.WriteFile("save.dat.bad", "an earlier one"));
        testkit::LogCapture log;
        TestStore store(dir.Path());
        EXPECT_FALSE(store.Load());
        EXPECT_TRUE(store.IsLoaded());
        EXPECT_EQ(store.GetProfileCount(), 0);
        // Asks only whether the code is among the errors, since a load that fails this deep may
        // report others too. The list is printed when the expectation fails.
        EXPECT_TRUE(store.HasError(c.code)) << ::testing::PrintToString(store.errors);
        EXPECT_EQ(store.messages, std::vector<Message>{kResetMessage});
        EXPECT_EQ(dir.ReadFile("save.dat.bad_2"), AsString(c.file));
        EXPECT_EQ(dir.ReadFile("save.dat.bad"), "an earlier one");

        ASSERT_TRUE(store.AddProfile("Fresh", "english", ""));
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(dir.ReadFile("save.dat.bad_2"), AsString(c.file));
    }
}

TEST_F(LoadTest, AHeaderLargerThanItsBlockIsSkippedPast)
{
    HeaderImage header;
    header.count = 1;
    // The last argument makes the header 320 bytes instead of 308. The loader has to go by the
    // stated size and step over the 12 extra bytes, or it would look for the first profile section
    // too early.
    Put("save.dat", ChunkedFile(header, {SampleSection("Ann")}, SampleTail(), 320));
    TestStore store(dir_.Path());
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.ProfileNames(), Names{"Ann"});
}

TEST_F(LoadTest, TenProfileSectionsLoadSevenAndDiscardTheRest)
{
    Names names;
    for (int i = 0; i < 10; ++i)
        names.push_back("P" + std::to_string(i));
    Bytes file = SampleFile(names);
    Put("save.dat", file);
    TestStore store(dir_.Path());
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.ProfileNames(), Names(names.begin(), names.begin() + 7));
    // The numbers logged are positions in the file counted from 0, so the eighth, ninth and tenth
    // sections give 7, 8 and 9. Discarding them does not make the load fail.
    for (int i = 7; i < 10; ++i)
        EXPECT_TRUE(log_.Contains("Too many profiles to load (" + std::to_string(i) +
                                      " vs 7); discarding extra profile!!",
                                  2));
}

TEST_F(LoadTest, ADamagedSecondProfileSectionIsSkipped)
{
    // The second section's container holds a chunk whose tag is broken.
    Bytes broken = IdChunk(BytesChunk::kId, 2, BytesChunk::Data("lost"));
    // Only the tag is spoiled, inside the container of the second section. The loader must still
    // find where the third section starts.
    broken[0] = 'X';
    HeaderImage header;
    header.count = 3;
    // Points at Cyd, the third section in the file. Once Bob is dropped two profiles remain, and
    // index 2 would lie past the end.
    header.current = 2;
    const Bytes file = ChunkedFile(header,
                                   {SampleSection("Ann", Container({IdChunk(BytesChunk::kId, 2, BytesChunk::Data("a"))})),
                                    SampleSection("Bob", Container({broken})),
                                    SampleSection("Cyd", Container({IdChunk(BytesChunk::kId, 2, BytesChunk::Data("c"))}))},
                                   SampleTail());
    Put("save.dat", file);
    Put("save.dat.bad", AsBytes("an older kept file"));
    TestStore store(dir_.Path());
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.ProfileNames(), (Names{"Ann", "Cyd"}));
    // Data read from chunks follows the profile to its new index: Cyd was section 2 in the file
    // and is profile 1 in the store.
    EXPECT_EQ(store.raw.profiles[1], "c");
    EXPECT_EQ(store.GetCurrentProfileIndex(), 1) << "the current index stays below the count";
    EXPECT_EQ(store.GetSkippedProfiles(), 1);
    // The number is the position in the file, not the index in the store, where 1 now belongs to
    // Cyd.
    EXPECT_TRUE(log_.Contains("Skipping profile 1 because it failed to load!!", 3));
    // Losing one profile out of several goes to the log only; no message is shown.
    EXPECT_TRUE(store.messages.empty());

    // The file with the skipped profile is copied aside at once, beside
    // what was kept before: the saves that follow, which rotate the backup,
    // cannot lose it.
    EXPECT_TRUE(log_.Contains("Savegame data that could not be read is kept in " + dir_.Join("save.dat.bad_2"), 2));
    EXPECT_EQ(Read("save.dat.bad_2"), AsString(file));
    EXPECT_EQ(Read("save.dat.bad"), "an older kept file");
    EXPECT_EQ(Read("save.dat"), AsString(file)) << "the file itself stays in place";
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Read("save.dat.bad_2"), AsString(file));

    // The kept copy is made once: the file now in place loads whole.
    TestStore again(dir_.Path());
    // The two saves above wrote Ann and Cyd alone, so nothing is skipped any more and no further
    // copy is made. If the file were still the old one, each load would leave another copy behind.
    EXPECT_TRUE(again.Load());
    EXPECT_EQ(again.GetSkippedProfiles(), 0);
    EXPECT_FALSE(Exists("save.dat.bad_3"));
}

TEST_F(LoadTest, DuplicateUnknownAndFailingChunksAreSkippedAndLogged)
{
    // The table chunk is identified by the hash of its table name, so chunks built with this value
    // reach the store's own table reader.
    const uint32_t tableId = num::HashString("TestData", true);
    HeaderImage header;
    header.count = 1;
    const Bytes container =
        Container({IdChunk(0x12345678, 1, AsBytes("whatever")),
                   IdChunk(tableId, 0, LuaChunkData(TableChunk::ProfileText("first", 1))),
                   IdChunk(tableId, 0, LuaChunkData(TableChunk::ProfileText("second", 2))),
                   IdChunk(BytesChunk::kId, 2, BytesChunk::Data("kept")), Chunk(AsBytes("tiny"))});
    Put("save.dat", ChunkedFile(header, {SampleSection("Ann", container)}, SampleTail()));
    TestStore store(dir_.Path());
    // Makes the raw chunk's reader report failure after it has taken in its data. That is how a
    // refusal can be logged while the value it read is still there.
    store.raw.answer = false;
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.ProfileNames(), Names{"Ann"});
    // The first of two chunks with one identifier wins. The second is not handed to the reader, or
    // the room would be "second".
    EXPECT_EQ(store.table.rooms[0], "first");
    EXPECT_EQ(store.raw.profiles[0], "kept") << "what a refusing reader read stays its own business";
    // The number is 0x12345678 written in decimal.
    EXPECT_TRUE(log_.Contains("Unknown data chunk ID detected: 305419896", 2));
    EXPECT_TRUE(log_.Contains("Duplicate chunk data found, ID: " + std::to_string(static_cast<int32_t>(tableId)), 2))
        << "identifiers are logged as every 32-bit number is, signed";
    EXPECT_TRUE(log_.Contains("Failed to read data chunk ID: " + std::to_string(BytesChunk::kId), 2));
    // Each chunk passed over is left out of the next save: the file that
    // holds them is kept, and the loss reported.
    EXPECT_EQ(rms::GetDroppedSections(store), 4);
    // The copy is made during the load itself, and the original stays where it is: no save has
    // happened yet.
    EXPECT_EQ(Read("save.dat.bad"), Read("save.dat"));
}

// A reader that reads too little or too much does not move the next chunk.
TEST_F(LoadTest, EachChunkIsReadFromItsOwnStart)
{
    const uint32_t tableId = num::HashString("TestData", true);
    HeaderImage header;
    header.count = 1;
    Bytes shortRead = BytesChunk::Data("abc");
    // The reader takes "abc" and stops before these five bytes. If the next chunk were looked for
    // where the reader stopped, its start would be five bytes off and the table data would not be
    // found.
    shortRead.insert(shortRead.end(), {1, 2, 3, 4, 5}); // unread bytes behind the data
    const Bytes container = Container({IdChunk(BytesChunk::kId, 2, shortRead),
                                       IdChunk(tableId, 0, LuaChunkData(TableChunk::ProfileText("hall", 4)))});
    Put("save.dat", ChunkedFile(header, {SampleSection("Ann", container)}, SampleTail()));
    TestStore store(dir_.Path());
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.raw.profiles[0], "abc");
    EXPECT_EQ(store.table.rooms[0], "hall");
    EXPECT_EQ(store.table.visits[0], 4);
}

TEST_F(LoadTest, CompressedFiles)
{
    const Bytes plain = SampleFile({"Zip"});
    const Bytes wrapped = Wrap(plain);
    // Returns a copy of the wrapped file with one 32-bit word replaced, lowest byte first:
    // 0x12345678 is stored as 78 56 34 12. The shared original is not touched, so each case
    // carries a single defect.
    auto withWord = [&](size_t offset, uint32_t value) {
        Bytes bytes = wrapped;
        for (size_t i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        return bytes;
    };
    // The wrapper's header takes 36 bytes and the payload fills the rest, so a wrapped file of
    // 1036 bytes would state a compressed size of 1000.
    const uint32_t compressed = static_cast<uint32_t>(wrapped.size() - 36);
    Bytes longer = wrapped;
    longer.push_back(0);
    struct Case {
        const char* what;
        Bytes file;
        const char* logged; // null: accepted
    };
    // The words changed are the payload checksum at 4, the method at 8, the compressed size at 24
    // and the uncompressed size at 28. An uncompressed size that is off by one in either direction
    // must fail, so neither a shortened nor a padded save is accepted.
    const Case cases[] = {
        {"a whole wrapper", wrapped, nullptr},
        {"a length other than its stated size", longer, "Unexpected compressed file size!!"},
        {"a stated compressed size other than the length", withWord(24, compressed + 1),
         "Unexpected compressed file size!!"},
        {"an impossible uncompressed size", withWord(28, 0xFFFFFFFF), "Compressed file claims an impossible size!!"},
        {"an uncompressed size one too large", withWord(28, static_cast<uint32_t>(plain.size() + 1)),
         "Failed to uncompress data!!"},
        {"an uncompressed size one too small", withWord(28, static_cast<uint32_t>(plain.size() - 1)),
         "Failed to uncompress data!!"},
        {"a payload checksum that does not match", withWord(4, 12345), "Invalid compressed file checksum!!"},
        {"another compression method", withWord(8, 1), "Failed to uncompress data!!"},
        {"too short for its header", Bytes(wrapped.begin(), wrapped.begin() + 20), "Invalid compressed file size!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::TempDir dir;
        ASSERT_TRUE(dir.WriteFile("save.dat", AsString(c.file)));
        testkit::LogCapture log;
        TestStore store(dir.Path());
        // The same field gives the expected log text and the expected result: a case with no text
        // is the one that must load.
        EXPECT_EQ(store.Load(), c.logged == nullptr);
        if (!c.logged) {
            EXPECT_EQ(store.ProfileNames(), Names{"Zip"});
            continue;
        }
        EXPECT_TRUE(log.Contains(c.logged, 2)) << log.All();
        EXPECT_TRUE(log.Contains("Savegame cannot be read. Recreating!: " + dir.Join("save.dat"), 2));
        EXPECT_EQ(store.GetProfileCount(), 0);
        EXPECT_EQ(dir.ReadFile("save.dat.crc"), AsString(c.file)) << "an unusable file is kept";
    }
}

// A save file that cannot be read does not stand in the way of the backup:
// left at the save path, the next save would turn it into the backup.
TEST_F(LoadTest, AnUnusableFileGivesWayToTheBackup)
{
    Bytes broken = Wrap(SampleFile({"New"}));
    // One byte too many is enough to make the wrapper unusable, because its length no longer
    // agrees with the size it states.
    broken.push_back(0);
    Put("save.dat", broken);
    Put("save.dat_", SampleFile({"Old"}));
    TestStore store(dir_.Path());
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.ProfileNames(), Names{"Old"});
    EXPECT_EQ(store.messages, std::vector<Message>{kRestoredMessage});
    // The unusable file is kept under the same suffix as one with a wrong checksum.
    EXPECT_EQ(Read("save.dat.crc"), AsString(broken));
}

TEST_F(LoadTest, AMissingSaveIsRecoveredFromAnUnfinishedSaveOrTheBackup)
{
    Bytes unfinished = SampleFile({"Newest"});
    // A save that was interrupted while writing can be short by as little as one byte. It must not
    // be taken for a complete one.
    Bytes cut(unfinished.begin(), unfinished.end() - 1);
    // A null temp pointer means that no unfinished save is written. The pointers refer to the
    // locals above, which outlive the loop.
    struct Case {
        const char* what;
        const Bytes* temp;
        bool backup;
        Names names;
        std::vector<Message> messages;
    };
    // A complete unfinished save is preferred to the backup and is taken without a message, since
    // nothing was lost. Falling back to the backup is announced. With neither file the store
    // starts empty, again without a message.
    const Case cases[] = {
        {"a complete unfinished save", &unfinished, true, {"Newest"}, {}},
        {"a cut-off unfinished save", &cut, true, {"Old"}, {kRestoredMessage}},
        {"only the backup", nullptr, true, {"Old"}, {kRestoredMessage}},
        {"nothing at all", nullptr, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::TempDir dir;
        if (c.temp) {
            ASSERT_TRUE(dir.WriteFile("save.dat.tmp", AsString(*c.temp)));
        }
        if (c.backup) {
            ASSERT_TRUE(dir.WriteFile("save.dat_", AsString(SampleFile({"Old"}))));
        }
        testkit::LogCapture log;
        TestStore store(dir.Path());
        // Load succeeds exactly when some file supplied a profile, so the expected result follows
        // from the list of names.
        EXPECT_EQ(store.Load(), !c.names.empty());
        EXPECT_EQ(store.ProfileNames(), c.names);
        EXPECT_EQ(store.messages, c.messages);
        EXPECT_TRUE(store.IsLoaded());
        EXPECT_EQ(log.Contains("Savegame doesn't exist. Recreating!: ", 2), c.names.empty());
    }
}

TEST_F(LoadTest, ARestoredBackupThatIsDamagedTooStartsFresh)
{
    // The outer load puts the first file aside and moves the backup into its place. Loading that
    // fails as well, and it is put aside in turn.
    Put("save.dat", Flipped(SampleFile({"New"}), 600));
    Put("save.dat_", Flipped(SampleFile({"Old"}), 600));
    TestStore store(dir_.Path());
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(store.GetProfileCount(), 0);
    EXPECT_EQ(store.messages, std::vector<Message>{kResetMessage}) << "one message, from the outer load";
    EXPECT_TRUE(log_.Contains("Restoring savegame from backup failed", 2));
    // Both damaged files are kept, and a fresh file has taken their place.
    EXPECT_EQ(Read("save.dat.crc"), AsString(Flipped(SampleFile({"New"}), 600)));
    // The numbering shows the order: the save file took the plain name, the former backup the next
    // free one.
    EXPECT_EQ(Read("save.dat.crc_2"), AsString(Flipped(SampleFile({"Old"}), 600)));
    TestStore reread(dir_.Path());
    // A file without profiles is still a valid save, so this load succeeds with a count of 0.
    EXPECT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetProfileCount(), 0);
}

TEST_F(LoadTest, ASingleBlockFileIsRewrittenChunkedAndKeptAsOld)
{
    const Bytes legacy = SampleLegacyFile({"Ann", "Bob"});
    Put("save.dat", legacy);
    TestStore store(dir_.Path());
    ASSERT_TRUE(store.Load());
    // The layout is remembered from the file that was loaded and changes only with the save below.
    EXPECT_TRUE(store.IsLegacyLayout());
    EXPECT_EQ(store.ProfileNames(), (Names{"Ann", "Bob"}));

    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.IsLegacyLayout());
    EXPECT_EQ(Read("save.dat.old"), AsString(legacy));
    EXPECT_FALSE(Exists("save.dat_")) << "that save makes no backup";
    // Read before the second save, which moves this file to the backup name.
    const std::string firstChunked = Read("save.dat");
    // The bytes 34 01 00 00, lowest first, are 0x134, or 308. The explicit length is needed
    // because the literal contains zero bytes and would otherwise end after two characters.
    EXPECT_EQ(firstChunked.substr(0, 4), std::string("\x34\x01\0\0", 4)) << "header size 308 first";

    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Read("save.dat_"), firstChunked);
    // Only the converting save writes this file. Later saves rotate the backup and leave it alone.
    EXPECT_EQ(Read("save.dat.old"), AsString(legacy));
    TestStore reread(dir_.Path());
    EXPECT_TRUE(reread.Load());
    EXPECT_EQ(reread.ProfileNames(), (Names{"Ann", "Bob"}));
}

TEST_F(LoadTest, AChunkedFileIsForeignToASingleBlockStore)
{
    Put("save.dat", SampleFile({"Ann"}));
    // The second argument makes a store for the single-block layout. Such a store treats the
    // chunked file as intact but unreadable, so it is kept as .bad and not as .crc.
    TestStore store(dir_.Path(), false);
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(store.HasError(GameRMS::kErrorBadData));
    EXPECT_EQ(store.GetProfileCount(), 0);
    EXPECT_EQ(Read("save.dat.bad"), AsString(SampleFile({"Ann"})));
}

} // namespace
} // namespace rmstest
