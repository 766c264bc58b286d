// The journal chunk and its page records against bytes written here from
// the format's tables: the bytes written, read back and written again;
// page records of another entry count, a current page past the pages,
// records deleted from the table, chunks with bytes left over or too few,
// names that fill their field, and damage that fails the read.
#include <optional>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "engine/vfs/file_data.h"
#include "hom/tables/story/story_data.h"
#include "tests/hom/journal/journal_kit.h"
#include "tests/support/save_image.h"

namespace journaltest {
namespace {

using rmstest::ByteWriter;
using rmstest::Bytes;

// Both tags are stored low byte first, so the page tag stands in the bytes as 00 45 4A 48. The
// tests that damage a single byte of a tag rely on this order.
constexpr uint32_t kJournalTag = 0x484A5200;
constexpr uint32_t kPageTag = 0x484A4500;

// The count written is the states' unless another is given.
Bytes PageRecord(int32_t current, const std::vector<int32_t>& states, std::optional<int32_t> count = std::nullopt)
{
    ByteWriter w;
    // Tag, current entry and count take four bytes each, then four per state: a record with three
    // states is 24 bytes long. Passing a count lets a test write a record whose count disagrees
    // with the states that follow.
    w.U32(kPageTag).I32(current).I32(count.value_or(static_cast<int32_t>(states.size())));
    for (const int32_t state : states)
        w.I32(state);
    return w.bytes;
}

// A page block: the name field, then the record in a chunk or in place.
Bytes Chunked(const std::string& id, const Bytes& record)
{
    // The chunk puts an eight-byte header, a tag and a length, between the name field and the
    // record. That length is what lets a reader step over a record it cannot use.
    return ByteWriter().Field(id, 250).Raw(rmstest::Chunk(record)).bytes;
}

// Without a chunk header nothing tells where the record ends except the record itself.
Bytes InPlace(const std::string& id, const Bytes& record) { return ByteWriter().Field(id, 250).Raw(record).bytes; }

Bytes JournalChunk(int32_t current, const std::string& filter, const std::vector<Bytes>& pages)
{
    ByteWriter w;
    // The header is 4 + 4 + 250 + 4 = 262 bytes, so the first page's name begins at offset 262.
    // The page count comes from the list, so it agrees with the blocks that follow.
    w.U32(kJournalTag).I32(current).Field(filter, 250).I32(static_cast<int32_t>(pages.size()));
    for (const Bytes& page : pages)
        w.Raw(page);
    return w.bytes;
}

class JournalSaveTest : public JournalTest {
protected:
    // Hands back Load's result instead of asserting it, so that the damage tests can expect a
    // failure. The position check runs either way: even a failed read must not move past the end
    // of the buffer.
    bool Read(hom::HOMJournal& into, const Bytes& bytes)
    {
        vfs::FileData buffer;
        rmstest::Fill(buffer, bytes);
        const bool read = into.Load(buffer);
        EXPECT_LE(buffer.Position(), buffer.Size());
        return read;
    }
    static Bytes Saved(const hom::HOMJournal& from)
    {
        return rmstest::Written([&](util::AbstractFile& file) { return from.Save(file); });
    }
    static std::vector<std::string> PageNames(const hom::HOMJournal& from)
    {
        std::vector<std::string> names;
        // The name comes from the table record the page is tied to, not from the stored bytes, so
        // a match also shows that the record was found.
        for (const hom::HOMJournalPage* page : from.GetPages())
            names.push_back(page->GetInfo()->ID);
        return names;
    }
};

TEST_F(JournalSaveTest, TheChunkIsWrittenFieldByFieldAndReadsBackTheSame)
{
    // The order gives the two pages different states. OnViewed turns six's new entries from 1 to
    // 2, and three is added only afterwards, so its entry stays at 1.
    ASSERT_NE(journal.AddEntry("six", "1-2,5", true), nullptr);
    journal.OnViewed();
    ASSERT_NE(journal.AddEntry("three", "3", false), nullptr);
    journal.SetCurrentPage(1);
    // Entries count from 0 here but from 1 in a range list: the "3" above revealed index 2, which
    // is now made current.
    journal.GetPages()[1]->SetCurrentEntry(2);
    journal.SetGroupFilter("story");
    const Bytes golden = JournalChunk(
        1, "story", {Chunked("six", PageRecord(0, {2, 2, 0, 0, 2, 0})), Chunked("three", PageRecord(2, {0, 0, 1}))});
    EXPECT_EQ(Saved(journal), golden);

    hom::HOMJournal loaded;
    ASSERT_TRUE(Read(loaded, golden)) << log.All();
    EXPECT_EQ(PageNames(loaded), (std::vector<std::string>{"six", "three"}));
    EXPECT_EQ(States(loaded.GetPages()[0]), (std::vector<int32_t>{2, 2, 0, 0, 2, 0}));
    EXPECT_EQ(loaded.GetGroupFilter(), "story");
    EXPECT_EQ(loaded.GetCurrentPage(), 1);
    EXPECT_EQ(Saved(loaded), golden);
    EXPECT_EQ(log.Count("", util::MSG_WARNING) + log.Count("", util::MSG_ERROR), 0) << log.All();

    // Page records standing in place read the same.
    hom::HOMJournal plain;
    ASSERT_TRUE(Read(plain, JournalChunk(1, "story", {InPlace("six", PageRecord(0, {2, 2, 0, 0, 2, 0})),
                                                      InPlace("three", PageRecord(2, {0, 0, 1}))})));
    // Both forms are read, but saving writes the chunked one, so a journal read from records in
    // place comes out equal to the chunked bytes.
    EXPECT_EQ(Saved(plain), golden);

    // An empty journal.
    hom::HOMJournal empty;
    EXPECT_EQ(Saved(empty), JournalChunk(0, "", {}));
}

TEST_F(JournalSaveTest, StoredStatesOfAnotherCountAreTakenAsFarAsTheyGo)
{
    // The table gives six six entries. Four stored states leave the last two hidden at 0; of
    // eight, the two 7s at the end are dropped.
    const std::vector<std::pair<std::vector<int32_t>, std::vector<int32_t>>> cases = {
        {{1, 2, 1, 2}, {1, 2, 1, 2, 0, 0}},
        {{2, 1, 2, 1, 2, 1, 7, 7}, {2, 1, 2, 1, 2, 1}},
    };
    for (const auto& [stored, expected] : cases) {
        log.Clear();
        hom::HOMJournal loaded;
        ASSERT_TRUE(Read(loaded, JournalChunk(0, "", {Chunked("six", PageRecord(3, stored))}))) << log.All();
        ASSERT_EQ(loaded.GetPages().size(), 1u);
        EXPECT_EQ(States(loaded.GetPages()[0]), expected);
        // Entry 3 exists in the table's record, so the differing count does not disturb the stored
        // selection.
        EXPECT_EQ(loaded.GetPages()[0]->GetCurrentEntry(), 3);
        EXPECT_TRUE(log.Contains("Warning: Number of journal entries for entry six has changed since last load!",
                                 util::MSG_WARNING))
            << log.All();
    }
}

TEST_F(JournalSaveTest, ACurrentPagePastThePagesBecomesTheLast)
{
    const std::vector<Bytes> three = {Chunked("six", PageRecord(0, {1, 1, 1, 1, 1, 1})),
                                      Chunked("three", PageRecord(0, {1, 1, 1})), Chunked("free", PageRecord(0, {1}))};
    // With three pages the last index is 2, so 3 is the first value to be pulled back. The rule
    // covers the upper end only: -1 is kept as it is and brings no warning.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{5, 2}, {3, 2}, {2, 2}, {0, 0}, {-1, -1}};
    for (const auto& [stored, expected] : cases) {
        log.Clear();
        hom::HOMJournal loaded;
        ASSERT_TRUE(Read(loaded, JournalChunk(stored, "", three)));
        EXPECT_EQ(loaded.GetCurrentPage(), expected) << stored;
        // Compares two truth values, so the warning must appear when the index was changed and
        // must be absent when it was not.
        EXPECT_EQ(log.Contains("Warning: Current and total page mismatch after loading Journal data!!!",
                               util::MSG_WARNING),
                  stored != expected)
            << stored;
    }
}

TEST_F(JournalSaveTest, APageOfADeletedRecordIsSkippedInItsChunkAndFailsTheReadWithout)
{
    const Bytes six = Chunked("six", PageRecord(0, {1, 1, 1, 1, 1, 1}));
    const Bytes three = Chunked("three", PageRecord(1, {1, 1, 1}));
    hom::HOMJournal chunked;
    // The header still counts three pages although two are kept: the skipped one uses up its turn,
    // and its chunk length leads to the start of the next name.
    ASSERT_TRUE(Read(chunked, JournalChunk(1, "", {six, Chunked("gone", PageRecord(0, {1, 1})), three})));
    EXPECT_EQ(PageNames(chunked), (std::vector<std::string>{"six", "three"}));
    EXPECT_TRUE(log.Contains("Skipping chunk for journal entry type 'gone', data no longer exists", util::MSG_COMMENT))
        << log.All();

    hom::HOMJournal plain;
    // With the record in place there is no length to skip by, so the start of the next page cannot
    // be found and the read has to fail.
    EXPECT_FALSE(Read(plain, JournalChunk(1, "", {six, InPlace("gone", PageRecord(0, {1, 1})), three})));
    EXPECT_TRUE(log.Contains("Loaded journal entry gone does not exist in data!!!", util::MSG_ERROR)) << log.All();
    EXPECT_EQ(PageNames(plain), std::vector<std::string>{"six"}) << "what was read before stays";
}

TEST_F(JournalSaveTest, AChunkedPageIsReadFromItsOwnBytesOnly)
{
    Bytes longer = PageRecord(0, {1, 1, 1, 1, 1, 1});
    // Twelve bytes that belong to the chunk but not to the record. The reader must go on from the
    // chunk's end; going on from the record's end would take these 9s as the start of the next
    // page's name.
    longer.insert(longer.end(), {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    const Bytes three = Chunked("three", PageRecord(2, {1, 2, 1}));
    hom::HOMJournal loaded;
    ASSERT_TRUE(Read(loaded, JournalChunk(0, "", {Chunked("six", longer), three}))) << log.All();
    EXPECT_EQ(PageNames(loaded), (std::vector<std::string>{"six", "three"}));
    EXPECT_EQ(States(loaded.GetPages()[1]), (std::vector<int32_t>{1, 2, 1})) << "the page after is intact";
    EXPECT_EQ(loaded.GetPages()[1]->GetCurrentEntry(), 2);
    EXPECT_TRUE(log.Contains("Journal page six left 12 bytes of its chunk unread", util::MSG_WARNING)) << log.All();

    // A record whose count runs past its chunk does not read the next page.
    log.Clear();
    hom::HOMJournal cut;
    // The count says six states but the chunk holds three, which is 12 bytes short. Without the
    // chunk as a limit, those bytes would be taken from the name field of the next page.
    EXPECT_FALSE(Read(cut, JournalChunk(0, "", {Chunked("six", PageRecord(0, {1, 1, 1}, 6)), three})));
    EXPECT_TRUE(cut.GetPages().empty());
    EXPECT_TRUE(log.Contains("Journal page six could not be read!!", util::MSG_ERROR)) << log.All();
}

TEST_F(JournalSaveTest, DamageFailsTheReadAndKeepsWhatWasReadBefore)
{
    const Bytes six = Chunked("six", PageRecord(0, {1, 1, 1, 1, 1, 1}));
    const Bytes good = JournalChunk(0, "", {six, Chunked("three", PageRecord(0, {1, 1, 1}))});
    Bytes badTag = good;
    // Byte 1 is the second lowest byte of the journal tag, 0x52 in a good chunk.
    badTag[1] = 0x53;
    Bytes badPageTag = JournalChunk(0, "", {Chunked("six", PageRecord(0, {1, 1, 1, 1, 1, 1}))});
    // The header's 262 bytes, the 250 of the page name and the 8 of the chunk header lead to
    // offset 520, the low byte of the page tag, which is 0 in a good record.
    badPageTag[4 + 4 + 250 + 4 + 250 + 8] = 1;
    // Writes the chunk header by hand with a length of 3, too short to hold even the four bytes of
    // a page tag.
    Bytes badHeader = JournalChunk(0, "", {six, ByteWriter().Field("three", 250).U32(0x43484E4B).U32(3).bytes});
    // The good bytes are 838 long: 262 of header, 294 for six and 282 for three. Cutting 300
    // leaves 538, which ends among six's states; cutting 6 leaves 832, which ends among three's,
    // with six complete. The first 100 bytes end inside the filter field.
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty", {}},
        {"a foreign tag", badTag},
        {"cut in the header", Bytes(good.begin(), good.begin() + 100)},
        {"cut in the first page", Bytes(good.begin(), good.end() - 300)},
        {"cut in a record", Bytes(good.begin(), good.end() - 6)},
        {"a foreign page tag", badPageTag},
        {"a page chunk of length 3", badHeader},
        {"a negative count", JournalChunk(0, "", {Chunked("six", PageRecord(0, {}, -1))})},
    };
    for (const auto& [what, bytes] : cases) {
        hom::HOMJournal loaded;
        EXPECT_FALSE(Read(loaded, bytes)) << what;
        // Six may have been read before the damage is met, depending on the case, but a damaged
        // page must not be added.
        EXPECT_LE(loaded.GetPages().size(), 1u) << what;
    }
    hom::HOMJournal loaded;
    EXPECT_FALSE(Read(loaded, Bytes(good.begin(), good.end() - 6)));
    EXPECT_EQ(PageNames(loaded), std::vector<std::string>{"six"});
}

TEST_F(JournalSaveTest, ANameFillingItsFieldIsReadWholeAndCutWhenWritten)
{
    hom::HOMJournal loaded;
    // Both names take all 250 bytes and leave no room for a terminator, so the reader has to stop
    // at the field's width.
    ASSERT_TRUE(Read(loaded, JournalChunk(0, std::string(250, 'g'), {Chunked(LongName(), PageRecord(0, {1}))})));
    EXPECT_EQ(PageNames(loaded), std::vector<std::string>{LongName()});
    EXPECT_EQ(loaded.GetGroupFilter(), std::string(250, 'g'));

    const Bytes written = Saved(loaded);
    // Writing keeps the last byte of the field for the terminator, so 249 characters remain. For
    // names this long, saving does not give back the bytes that were read.
    EXPECT_EQ(written, JournalChunk(0, std::string(249, 'g'), {Chunked(std::string(249, 'x'), PageRecord(0, {1}))}));
    EXPECT_TRUE(log.Contains("Journal entry name too long for its saved field, cut to 249", util::MSG_WARNING))
        << log.All();
    EXPECT_TRUE(log.Contains("Journal group filter too long for its saved field", util::MSG_WARNING));
}

} // namespace
} // namespace journaltest
