/*
 * Exercises a file kept wholly in memory: opening, writing, seeking, reading back, growing,
 * rewriting, closing, loading from a disk file and compressing. In an opened file one position
 * serves reads and writes, and the size is the furthest point it has reached, so seeking and
 * reading raise the size as well as writing. Reads are limited by the capacity of the block and
 * not by the size, which is why several tests insist on zeros past the written bytes. Blocks pass
 * from closed files to newly opened ones, so some tests dirty a block first and then look at what
 * the next file sees.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/num/hash_string.h"
#include "engine/util/file_io.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using util::MemoryFile;

TEST(MemoryFile, OpenIgnoresItsArgumentsAndGivesA64KBlock)
{
    MemoryFile m;
    EXPECT_EQ(m.GetCapacity(), 0u);
    EXPECT_EQ(m.GetData(), nullptr);
    ASSERT_TRUE(m.Open("save.dat", util::FILE_WRITE | util::FILE_TEXT));
    EXPECT_EQ(m.GetName(), "memory");
    EXPECT_EQ(m.GetFlags(), uint32_t(util::FILE_MEMORY));
    EXPECT_EQ(m.GetCapacity(), 65536u);
    EXPECT_EQ(m.GetSize(), 0u);
    EXPECT_EQ(m.Tell(), 0u);
}

TEST(MemoryFile, WritesAndReadsBack)
{
    MemoryFile m;
    ASSERT_TRUE(m.Open("", 0));
    // The length is given because a string built from the literal alone would stop at the embedded
    // zero. These 3 bytes, 2 of text, none for the null pointer and 4 of the word make the 9
    // expected below.
    const std::string withZero("a\0b", 3);
    EXPECT_TRUE(m.WriteString(withZero)); // every byte, no terminator
    EXPECT_TRUE(m.WriteText("cd"));       // no terminator either
    EXPECT_TRUE(m.WriteText(nullptr));    // nothing
    const uint32_t word = 0x11223344;
    EXPECT_TRUE(m.Write(&word, sizeof word));
    EXPECT_EQ(m.GetSize(), 9u);
    EXPECT_EQ(m.Tell(), 9u);

    // Reads start at the same position the writes advanced, so without this the read would begin
    // at 9, after the data.
    m.SetPos(0);
    char text[5];
    ASSERT_TRUE(m.Read(text, 5));
    EXPECT_EQ(std::string(text, 5), std::string("a\0bcd", 5));
    uint32_t back = 0;
    ASSERT_TRUE(m.Read(&back, sizeof back));
    EXPECT_EQ(back, word);
    EXPECT_TRUE(m.Read(text, 0));
}

// The new capacity is the old capacity plus the bytes being written, times one and a half, so one
// growth is enough even for a write larger than the block. For 100000 bytes that is 165536 x 1.5 =
// 248304.
TEST(MemoryFile, GrowsByHalfOnceAWriteReachesTheEnd)
{
    struct Case {
        uint32_t bytes;
        uint32_t capacity;
    };
    const Case cases[] = {
        {65535, 65536},              // ends one short of the end: no growth
        {65536, 196608},             // ends exactly at the end: (65536 + 65536) x 1.5
        {100000, (65536 + 100000) * 3 / 2},
    };
    for (const Case& c : cases) {
        MemoryFile m;
        ASSERT_TRUE(m.Open("", 0));
        const std::vector<uint8_t> data(c.bytes, 0xAB);
        ASSERT_TRUE(m.Write(data.data(), c.bytes));
        EXPECT_EQ(m.GetCapacity(), c.capacity) << c.bytes;
        EXPECT_EQ(m.GetSize(), c.bytes);
        EXPECT_EQ(m.Tell(), c.bytes);
        EXPECT_EQ(std::memcmp(m.GetData(), data.data(), c.bytes), 0);
        EXPECT_EQ(m.GetData()[c.capacity - 1], 0); // the new part is zeroed
    }
}

TEST(MemoryFile, SetPosStopsAtTheLastByteAndCarriesTheSize)
{
    MemoryFile m;
    ASSERT_TRUE(m.Open("", 0));
    // The last position allowed is capacity - 1, so 100000 becomes 65535. The size follows the
    // position although nothing was written.
    m.SetPos(100000);
    EXPECT_EQ(m.Tell(), 65535u);
    EXPECT_EQ(m.GetSize(), 65535u);
    m.SetPos(10);
    EXPECT_EQ(m.Tell(), 10u);
    EXPECT_EQ(m.GetSize(), 65535u); // the size never shrinks

    MemoryFile empty;
    // A file never opened has a capacity of 0 and so no last byte to stop at. The position must
    // stay at 0 and not wrap around below it.
    empty.SetPos(5);
    EXPECT_EQ(empty.Tell(), 0u);
    EXPECT_EQ(empty.GetSize(), 0u);
}

TEST(MemoryFile, WriteZerosWritesZeroBytes)
{
    MemoryFile m;
    ASSERT_TRUE(m.Open("", 0));
    EXPECT_TRUE(m.WriteZeros(10));
    EXPECT_EQ(m.GetSize(), 10u);
    EXPECT_EQ(m.Tell(), 10u);

    // Over earlier content too.
    const std::vector<uint8_t> ones(20, 0xFF);
    m.SetPos(0);
    ASSERT_TRUE(m.Write(ones.data(), 20));
    // The zeros cover bytes 5 to 14 and leave 0 to 4 and 15 to 19 alone. The write ends at 15,
    // below the size of 20, so the size stays as it is.
    m.SetPos(5);
    EXPECT_TRUE(m.WriteZeros(10));
    const std::vector<uint8_t> expected = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0,
                                           0,    0,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::vector<uint8_t>(m.GetData(), m.GetData() + 20), expected);
    EXPECT_EQ(m.GetSize(), 20u);
}

TEST(MemoryFile, ReadsAreBoundedByTheCapacityWithoutOverflow)
{
    MemoryFile m;
    ASSERT_TRUE(m.Open("", 0));
    ASSERT_TRUE(m.Write("xyz", 3));
    m.SetPos(0);
    std::vector<char> buf(65536);
    // Past the written size but inside the block: the zeros are read.
    ASSERT_TRUE(m.Read(buf.data(), 65536));
    EXPECT_EQ(std::string(buf.data(), 4), std::string("xyz\0", 4));
    // The read carried the size along with the position, from 3 up to the full block.
    EXPECT_EQ(m.GetSize(), 65536u);

    // One byte is left before the end, so a read of two must fail. In the second read 65535 +
    // 0xFFFFFFFF would wrap to 65534, which looks as if it lay inside the block. A refused read
    // leaves the position where it was.
    m.SetPos(65535);
    EXPECT_FALSE(m.Read(buf.data(), 2));
    // position + n would wrap around in 32 bits.
    EXPECT_FALSE(m.Read(buf.data(), 0xFFFFFFFFu));
    EXPECT_EQ(m.Tell(), 65535u);
}

// Blocks that closed or destroyed files give back are handed to the files
// opened next: whatever the earlier files wrote, a new file holds zeros only.
TEST(MemoryFile, AFileOpenedAfterOthersWentHoldsOnlyZeros)
{
    const std::vector<uint8_t> ones(1000, 0xFF);
    const std::vector<uint8_t> zeros(MemoryFile::kInitialCapacity, 0);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        {
            // Two files are open at once, so two dirty blocks are given back. Rounds 0 and 2 let
            // the inner file go first, round 1 the outer one.
            MemoryFile outer;
            ASSERT_TRUE(outer.Open("", 0));
            ASSERT_TRUE(outer.Write(ones.data(), 1000));
            outer.SetPos(30000); // the size grows past bytes never written
            ASSERT_TRUE(outer.Write(ones.data(), 10));
            auto inner = std::make_unique<MemoryFile>();
            ASSERT_TRUE(inner->Open("", 0));
            ASSERT_TRUE(inner->WriteZeros(5));
            ASSERT_TRUE(inner->Write(ones.data(), 200));
            if (round == 1)
                outer.Close(); // closed first, the inner file destroyed open
            inner.reset();
        }
        // Each file is destroyed at the end of its turn, so the following ones may get its block
        // as well as those of the outer and inner files.
        for (int i = 0; i < 6; ++i) {
            MemoryFile next;
            ASSERT_TRUE(next.Open("", 0));
            ASSERT_EQ(next.GetSize(), 0u);
            ASSERT_EQ(next.GetCapacity(), MemoryFile::kInitialCapacity);
            EXPECT_EQ(std::memcmp(next.GetData(), zeros.data(), zeros.size()), 0) << i;
            // The buffer starts as 0x55 so that a read which succeeds without filling it is
            // noticed.
            std::vector<uint8_t> read(MemoryFile::kInitialCapacity, 0x55);
            ASSERT_TRUE(next.Read(read.data(), MemoryFile::kInitialCapacity - 1));
            EXPECT_EQ(std::memcmp(read.data(), zeros.data(), read.size() - 1), 0) << i;
            // Dirties the block for the next turn. The read left the position at 65535, so even
            // the first 100 bytes end at 65635, past the block, and the file has to grow before it
            // is destroyed.
            ASSERT_TRUE(next.Write(ones.data(), 100 * (i + 1)));
        }
    }
}

// A file that takes the block an earlier, longer file gave back, or that is
// rewritten after a longer build of its own, writes its own few bytes; every
// way of looking past them shows zeros, never the earlier bytes.
TEST(MemoryFile, AnEarlierFilesBytesNeverShowPastTheSize)
{
    // The own part must be shorter than the earlier one: bytes 100 to 39999 once held 0xFF, and
    // they are the ones that could show through.
    constexpr uint32_t kOwn = 100, kEarlier = 40000;
    const std::vector<uint8_t> earlier(kEarlier, 0xFF), own(kOwn, 0x11);
    // Each look leaves in `seen` the file's bytes from 0 up to `end`.
    const struct {
        const char* look;
        uint32_t end;
        // These are plain function pointers, so the lambdas capture nothing and get all they need
        // as arguments. A failed ASSERT leaves only the lambda; the comparison after the call
        // still runs.
        void (*run)(MemoryFile& file, std::vector<uint8_t>& seen, uint32_t end);
    } cases[] = {
        {"a read across the size", 1000,
         [](MemoryFile& f, std::vector<uint8_t>& seen, uint32_t end) {
             f.SetPos(0);
             ASSERT_TRUE(f.Read(seen.data(), end));
         }},
        {"a position past the size, read back", 20000,
         [](MemoryFile& f, std::vector<uint8_t>& seen, uint32_t end) {
             // The jump from 100 to 20000 brings bytes 100 to 19999 inside the size although this
             // file never wrote them.
             f.SetPos(end);
             ASSERT_EQ(f.GetSize(), end);
             f.SetPos(0);
             ASSERT_TRUE(f.Read(seen.data(), end));
         }},
        {"a write past the size", 30010,
         [](MemoryFile& f, std::vector<uint8_t>& seen, uint32_t end) {
             // The tail is itself zero, so the expected bytes have the same shape as in the other
             // cases. It lands on 30000 to 30009 and leaves a gap from 100 to 29999.
             const uint8_t tail[10] = {};
             f.SetPos(end - 10);
             ASSERT_TRUE(f.Write(tail, 10));
             f.SetPos(0);
             ASSERT_TRUE(f.Read(seen.data(), end));
         }},
        {"the block itself", MemoryFile::kInitialCapacity,
         [](MemoryFile& f, std::vector<uint8_t>& seen, uint32_t end) {
             std::memcpy(seen.data(), f.GetData(), end);
         }},
        {"the file opened again", MemoryFile::kInitialCapacity - 1,
         [](MemoryFile& f, std::vector<uint8_t>& seen, uint32_t end) {
             ASSERT_TRUE(f.Open("", 0)); // a new block, what the file holds kept
             f.SetPos(0);
             ASSERT_TRUE(f.Read(seen.data(), end));
         }},
    };
    // Every look runs twice, once on a block another file may have left behind and once on the
    // file's own block after Rewrite.
    for (const bool rewritten : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.look) + (rewritten ? ", rewritten" : ", another file's block"));
            MemoryFile next;
            if (rewritten) {
                ASSERT_TRUE(next.Open("", 0));
                ASSERT_TRUE(next.Write(earlier.data(), kEarlier));
                ASSERT_TRUE(next.Rewrite());
                ASSERT_EQ(next.GetSize(), 0u);
                ASSERT_EQ(next.Tell(), 0u);
            } else {
                {
                    // The inner scope destroys this file before the next one is opened, so its
                    // block is free to be taken over.
                    MemoryFile first;
                    ASSERT_TRUE(first.Open("", 0));
                    ASSERT_TRUE(first.Write(earlier.data(), kEarlier));
                }
                ASSERT_TRUE(next.Open("", 0));
            }
            ASSERT_TRUE(next.Write(own.data(), kOwn));
            // 0x55 differs from the own bytes, the earlier bytes and zero, so a place the look
            // failed to fill cannot pass for a right one.
            std::vector<uint8_t> seen(c.end, 0x55);
            c.run(next, seen, c.end);
            std::vector<uint8_t> expected(c.end, 0);
            std::fill(expected.begin(), expected.begin() + kOwn, 0x11);
            EXPECT_EQ(seen, expected);
        }
}

// A rewritten file starts empty in the block it grew, which it keeps; one
// never opened is opened as Open does.
TEST(MemoryFile, RewriteKeepsTheGrownBlock)
{
    const std::vector<uint8_t> ones(100000, 0xFF), two(2, 0x22);
    MemoryFile file;
    ASSERT_TRUE(file.Rewrite());
    EXPECT_EQ(file.GetCapacity(), MemoryFile::kInitialCapacity);
    ASSERT_TRUE(file.Write(ones.data(), 100000));
    // The value is read and not written out, since the test is about keeping whatever block the
    // growth gave, not about the growth rule.
    const uint32_t grown = file.GetCapacity();
    ASSERT_GT(grown, 100000u);
    ASSERT_TRUE(file.Rewrite());
    EXPECT_EQ(file.GetCapacity(), grown);
    ASSERT_TRUE(file.Write(two.data(), 2));
    EXPECT_EQ(file.GetSize(), 2u);
    // The comparison runs over the whole grown block: two new bytes, then zeros where the 100000
    // earlier bytes of 0xFF were.
    std::vector<uint8_t> expected(grown, 0);
    expected[0] = expected[1] = 0x22;
    EXPECT_EQ(std::memcmp(file.GetData(), expected.data(), grown), 0);
    // Closed, it lets go of the block; rewritten, it takes one again.
    file.Close();
    ASSERT_TRUE(file.Rewrite());
    EXPECT_EQ(file.GetCapacity(), MemoryFile::kInitialCapacity);
    EXPECT_TRUE(file.Write(two.data(), 2));
}

TEST(MemoryFile, RefusesWritesWhenClosedOrBeyondA32BitSize)
{
    MemoryFile never;
    EXPECT_FALSE(never.Write("a", 1));
    EXPECT_FALSE(never.WriteZeros(1));

    MemoryFile m;
    ASSERT_TRUE(m.Open("", 0));
    m.SetPos(100);
    char small[1] = {};
    // A size that cannot be counted in 32 bits is refused before anything is copied.
    EXPECT_FALSE(m.Write(small, 0xFFFFFFFFu));
    // Here the end does not wrap: 100 + 0xFFFFFF9B is exactly 0xFFFFFFFF. The capacity needed by
    // the growth rule, one and a half times more than four billion, is what 32 bits cannot hold.
    EXPECT_FALSE(m.WriteZeros(0xFFFFFF9Bu));
    EXPECT_EQ(m.GetCapacity(), 65536u);
    EXPECT_EQ(m.Tell(), 100u);

    m.Close();
    EXPECT_EQ(m.GetData(), nullptr);
    EXPECT_EQ(m.GetCapacity(), 0u);
    EXPECT_EQ(m.GetSize(), 0u);
    EXPECT_FALSE(m.Write("a", 1));
}

TEST(MemoryFile, CachesAWholeFileForReading)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("infos/items.lua", "items = {}\n"));
    util::FileIO f;
    ASSERT_TRUE(f.Open(dir.Join("infos/items.lua"), util::FILE_READ | util::FILE_BINARY));

    // The file is filled without ever being opened. Its block is exactly as long as the source, 11
    // bytes, and since it does not count as open, Write is refused while Read works.
    MemoryFile m;
    ASSERT_TRUE(m.CacheFrom(f));
    EXPECT_EQ(m.GetSize(), 11u);
    EXPECT_EQ(m.GetCapacity(), 11u);
    EXPECT_EQ(m.Tell(), 0u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.GetData()), 11), "items = {}\n");
    EXPECT_EQ(m.GetName(), ""); // name and open state are left alone
    EXPECT_FALSE(m.Write("x", 1));
    char buf[11];
    EXPECT_TRUE(m.Read(buf, 11));
    EXPECT_EQ(m.Tell(), 11u);
}

TEST(MemoryFile, CachingAnEmptyFileFailsAndLogs)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("empty.bin", ""));
    util::FileIO f;
    ASSERT_TRUE(f.Open(dir.Join("empty.bin"), util::FILE_READ | util::FILE_BINARY));

    MemoryFile m;
    ASSERT_TRUE(m.Open("", 0));
    // Gives the file a block and contents of its own, to show that a failed CacheFrom drops them
    // and does not leave the old data in place.
    ASSERT_TRUE(m.Write("old", 3));
    testkit::LogCapture log;
    EXPECT_FALSE(m.CacheFrom(f));
    EXPECT_EQ(log.Count("Unable to cache data!", util::MSG_ERROR), 1) << log.All();
    EXPECT_EQ(m.GetData(), nullptr);
    EXPECT_EQ(m.GetSize(), 0u);
    EXPECT_EQ(m.GetCapacity(), 0u);
    EXPECT_EQ(m.Tell(), 0u);

    // A source that was never opened fails in the same way and logs the message a second time.
    util::FileIO closed;
    EXPECT_FALSE(m.CacheFrom(closed));
    EXPECT_EQ(log.Count("Unable to cache data!"), 2);
}

// The inflated bytes, or "?" when zlib refuses the data.
std::string Inflate(const std::vector<uint8_t>& packed, size_t room)
{
    // The extra byte gives zlib a real buffer even when room is 0. uncompress takes the room in
    // length and puts the number of bytes produced there, which is why the string is cut to it
    // afterwards.
    std::string out(room + 1, '\0');
    uLongf length = out.size();
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length, packed.data(), packed.size()) != Z_OK)
        return "?";
    out.resize(length);
    return out;
}

TEST(MemoryFile, CompressRoundTripsTheWrittenBytes)
{
    MemoryFile m;
    ASSERT_TRUE(m.Open("", 0));
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "room_" + std::to_string(i % 37) + " = true\n";
    // The text is well over 65536 bytes, so the file has grown and its block is longer than what
    // was written.
    ASSERT_TRUE(m.WriteString(text));

    std::vector<uint8_t> packed;
    uint32_t checksum = 0;
    ASSERT_TRUE(m.Compress(packed, checksum));
    EXPECT_LT(packed.size(), text.size() / 10);
    // The checksum is taken over the packed bytes, not over the text they came from.
    EXPECT_EQ(checksum, num::HashBytes(packed.data(), packed.size()));
    // Only the written bytes, not the rest of the block.
    EXPECT_EQ(Inflate(packed, m.GetCapacity()), text);

    // A file never opened packs to a valid stream of no bytes. The vector still holds the earlier
    // result, and with a room of 0 that would inflate to "?", so the old contents must have been
    // replaced.
    MemoryFile empty;
    ASSERT_TRUE(empty.Compress(packed, checksum));
    EXPECT_FALSE(packed.empty());
    EXPECT_EQ(Inflate(packed, 0), "");
}

} // namespace
