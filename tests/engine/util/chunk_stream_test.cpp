// Chunk streams: the bytes the writer makes, the reader's results and
// positions, expected sections and versions, and cut-off data.
#include "engine/util/chunk_stream.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "tests/engine/util/file_data_bytes.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Takes the file from its start to its size, wherever the position stands.
Bytes Written(util::MemoryFile& file)
{
    return Bytes(file.GetData(), file.GetData() + file.GetSize());
}

using utiltest::Load;

// Fixture with a writer on an empty memory file. `writer_` is built from `file_`, so `file_` has
// to be declared first. The file is opened later, in `SetUp`, since the writer needs it open only
// once a chunk is begun.
class ChunkWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(file_.Open("memory", util::FILE_WRITE)); }

    util::MemoryFile file_;
    util::ChunkWriter writer_{file_};
};

TEST_F(ChunkWriterTest, AChunkWithFourPayloadBytes)
{
    ASSERT_TRUE(writer_.BeginChunk());
    const uint8_t payload[] = {0xDE, 0xAD, 0xBE, 0xEF};
    ASSERT_TRUE(file_.Write(payload, sizeof payload));
    ASSERT_TRUE(writer_.EndChunk());
    // The length is stored low byte first and counts the header: 8 + 4 payload bytes = 0x0C.
    EXPECT_EQ(Written(file_), (Bytes{0x4B, 0x4E, 0x48, 0x43, 0x0C, 0x00, 0x00, 0x00, 0xDE, 0xAD, 0xBE, 0xEF}));
    // Ending a chunk goes back to fill in the length at offset 4, then returns to the end, so the
    // next write follows the payload.
    EXPECT_EQ(file_.Tell(), 12u);
}

TEST_F(ChunkWriterTest, IdentifierAndVersionFollowTheHeader)
{
    ASSERT_TRUE(writer_.BeginChunkWithIdVersion(0x11223344, 2));
    ASSERT_TRUE(writer_.EndChunk());
    ASSERT_TRUE(writer_.BeginChunkWithId(0xA0B0C0D0));
    ASSERT_TRUE(writer_.EndChunk());
    // The identifier and the version are part of the counted length: 8 + 4 + 4 = 0x10 with both, 8
    // + 4 = 0x0C with the identifier alone. The second chunk starts right behind the first.
    EXPECT_EQ(Written(file_), (Bytes{0x4B, 0x4E, 0x48, 0x43, 0x10, 0x00, 0x00, 0x00, 0x44, 0x33, 0x22, 0x11,
                                     0x02, 0x00, 0x00, 0x00, //
                                     0x4B, 0x4E, 0x48, 0x43, 0x0C, 0x00, 0x00, 0x00, 0xD0, 0xC0, 0xB0, 0xA0}));
}

TEST_F(ChunkWriterTest, EndingWithoutOrAfterAChunk)
{
    EXPECT_TRUE(writer_.EndChunk()) << "nothing begun";
    EXPECT_EQ(file_.GetSize(), 0u);

    ASSERT_TRUE(writer_.BeginChunk());
    ASSERT_TRUE(writer_.EndChunk());
    // Ending again patches the same header with the new length.
    const uint8_t more[] = {1, 2, 3};
    ASSERT_TRUE(file_.Write(more, sizeof more));
    ASSERT_TRUE(writer_.EndChunk());
    // The three bytes written after the first end now belong to the chunk: 8 + 3 = 0x0B.
    EXPECT_EQ(Written(file_), (Bytes{0x4B, 0x4E, 0x48, 0x43, 0x0B, 0x00, 0x00, 0x00, 1, 2, 3}));

    // From here the length would come out as 5, less than the header itself, so ending has to
    // fail.
    file_.SetPos(5); // below the end of the header
    EXPECT_FALSE(writer_.EndChunk());
}

TEST(ChunkWriterFailure, AWriteThatFailsIsReported)
{
    // Never opened, so the first write of a header already fails, and both ways of beginning a
    // chunk must pass that on.
    util::MemoryFile closed;
    util::ChunkWriter writer(closed);
    EXPECT_FALSE(writer.BeginChunk());
    EXPECT_FALSE(writer.BeginChunkWithIdVersion(1, 2));
}

// Builds a stream of chunks (id, version, payload bytes).
Bytes Stream(const std::vector<std::pair<uint32_t, Bytes>>& sections)
{
    util::MemoryFile file;
    file.Open("memory", util::FILE_WRITE);
    util::ChunkWriter writer(file);
    uint32_t version = 1;
    for (const auto& [id, payload] : sections) {
        // Versions count up from 1 in the order of the list, so tests can tell the sections apart
        // by them. A section with no payload still takes 16 bytes.
        writer.BeginChunkWithIdVersion(id, version++);
        file.Write(payload.data(), static_cast<uint32_t>(payload.size()));
        writer.EndChunk();
    }
    return Written(file);
}

TEST(ChunkReader, FindingChunks)
{
    // One stream with a single header, what `NextChunk` returns for it (1 a chunk, 0 no chunk, -1
    // a broken length) and where the data stands afterwards.
    struct Case {
        const char* what;
        Bytes bytes;
        int32_t result;
        uint32_t position;
    };
    // Fewer than 9 bytes or a foreign tag means no chunk, and the position goes back to 0. A bad
    // length is found after the header was read, so the position stays at 8. The lengths tried are
    // below the header's size, one past the 9 bytes there are, and one so large that adding it to
    // a 32-bit position would wrap around.
    const Case cases[] = {
        {"no data", {}, 0, 0},
        {"an 8-byte chunk that ends the data", {0x4B, 0x4E, 0x48, 0x43, 8, 0, 0, 0}, 0, 0},
        {"one byte more", {0x4B, 0x4E, 0x48, 0x43, 8, 0, 0, 0, 0x55}, 1, 8},
        {"a foreign tag", {0x4B, 0x4E, 0x48, 0x44, 9, 0, 0, 0, 0x55}, 0, 0},
        {"a length of 5", {0x4B, 0x4E, 0x48, 0x43, 5, 0, 0, 0, 0x55}, -1, 8},
        {"a length past the data", {0x4B, 0x4E, 0x48, 0x43, 10, 0, 0, 0, 0x55}, -1, 8},
        {"a huge length", {0x4B, 0x4E, 0x48, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0x55}, -1, 8},
    };
    for (const Case& c : cases) {
        vfs::FileData data;
        Load(data, c.bytes);
        util::ChunkReader reader(data);
        EXPECT_EQ(reader.NextChunk(), c.result) << c.what;
        EXPECT_EQ(data.Position(), c.position) << c.what;
        // The chunk found starts at 0 and is 8 long, so position 100 lies 92 past its end. Without
        // a current chunk the distance is 0.
        EXPECT_EQ(reader.DistancePastEnd(100), c.result == 1 ? 100 - 8 : 0) << c.what;
    }
}

TEST(ChunkReader, WalkingASequenceSkipsUnreadPayload)
{
    vfs::FileData data;
    // The sections take 21, 16 and 17 bytes.
    Load(data, Stream({{10, {1, 2, 3, 4, 5}}, {20, {}}, {30, {9}}}));
    util::ChunkReader reader(data);

    // Goes in as the newest version the caller understands and comes out as the chunk's own.
    uint32_t version = 5;
    ASSERT_EQ(reader.ExpectChunkVersion(10, version), 1);
    EXPECT_EQ(version, 1u);
    uint8_t first = 0;
    ASSERT_TRUE(data.Read(&first, 1));
    EXPECT_EQ(first, 1);
    // Header, identifier, version and one payload byte put the position at 17, and the chunk ends
    // at 21.
    EXPECT_EQ(reader.DistancePastEnd(data.Position()), -4);
    ASSERT_TRUE(reader.SkipChunk());
    EXPECT_EQ(data.Position(), 21u);

    uint32_t id = 0;
    version = 0;
    ASSERT_EQ(reader.NextChunkWithIdVersion(&id, &version), 1);
    EXPECT_EQ(id, 20u);
    EXPECT_EQ(version, 2u);
    ASSERT_TRUE(reader.SkipChunk());

    // A section with another identifier stays the current chunk, so a caller can step over what it
    // does not know.
    EXPECT_EQ(reader.ExpectChunk(99), 2) << "another section";
    ASSERT_TRUE(reader.SkipChunk());
    EXPECT_EQ(reader.NextChunk(), 0);
    EXPECT_EQ(data.Position(), data.Size());
    EXPECT_TRUE(reader.SkipChunk()) << "no chunk: nothing to do";
}

TEST(ChunkReader, ExpectedVersions)
{
    // One call on the same chunk. `newest` is handed in through the version argument, and
    // `versionAfter` is what the argument holds on return: the chunk's 3 even when that is too
    // new, or the caller's own number when the identifier already differs.
    struct Case {
        uint32_t expectedId;
        uint32_t newest;
        int32_t result;
        uint32_t versionAfter;
    };
    // The chunk holds id 7, version 3.
    const Case cases[] = {
        {7, 2, 2, 3}, // newer than the caller understands
        {7, 3, 1, 3},
        {7, 9, 1, 3},
        {8, 9, 2, 9}, // another section: the version is not read
    };
    for (const Case& c : cases) {
        vfs::FileData data;
        // The byte after the 16-byte chunk is needed: a section with identifier and version is
        // accepted only with at least 9 bytes behind its header.
        Load(data, {0x4B, 0x4E, 0x48, 0x43, 16, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0, 0xEE});
        util::ChunkReader reader(data);
        uint32_t version = c.newest;
        EXPECT_EQ(reader.ExpectChunkVersion(c.expectedId, version), c.result) << c.expectedId << "/" << c.newest;
        EXPECT_EQ(version, c.versionAfter);
    }
}

TEST(ChunkReader, IdentifierAndVersionReads)
{
    const Bytes chunk = {0x4B, 0x4E, 0x48, 0x43, 16, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0, 0xEE};
    vfs::FileData data;
    Load(data, chunk);
    util::ChunkReader reader(data);
    uint32_t version = 0;
    // Without an identifier output, the version read takes the identifier's bytes.
    ASSERT_EQ(reader.NextChunkWithIdVersion(nullptr, &version), 1);
    EXPECT_EQ(version, 7u);
    EXPECT_EQ(data.Position(), 12u);

    // Fewer than 9 bytes after the header: not a section with id and version.
    Load(data, {0x4B, 0x4E, 0x48, 0x43, 16, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0});
    util::ChunkReader shortReader(data);
    uint32_t id = 0;
    // The same chunk without the byte after it. The header is used up and nothing more, so the
    // position is 8.
    EXPECT_EQ(shortReader.NextChunkWithIdVersion(&id, &version), 2);
    EXPECT_EQ(data.Position(), 8u);
}

TEST(ChunkReader, RewindingGoesBackToTheHeader)
{
    vfs::FileData data;
    Load(data, Stream({{10, {1, 2, 3, 4}}, {20, {5}}}));
    util::ChunkReader reader(data);
    // Reads the identifier only, so the four bytes taken next are the version field.
    ASSERT_EQ(reader.ExpectChunk(10), 1);
    uint8_t bytes[4];
    ASSERT_TRUE(data.Read(bytes, 4));
    ASSERT_TRUE(reader.RewindChunk());
    EXPECT_EQ(data.Position(), 0u);
    EXPECT_EQ(reader.ExpectChunk(10), 1) << "the same chunk again";

    // Reading past a chunk's end into the next: skipping lands on the next chunk.
    uint8_t tooMuch[12];
    // From position 12 this reads to 24, while the chunk ends at 20. Skipping works from the
    // chunk's end and not from the position, so it moves back by 4.
    ASSERT_TRUE(data.Read(tooMuch, sizeof tooMuch));
    EXPECT_GT(reader.DistancePastEnd(data.Position()), 0);
    ASSERT_TRUE(reader.SkipChunk());
    EXPECT_EQ(reader.ExpectChunk(20), 1);
}

TEST(ChunkReader, ACutOffStreamFailsCleanly)
{
    // Chunks of 24, 18 and 17 bytes: they end at 24, 42 and 59.
    const Bytes whole = Stream({{10, {1, 2, 3, 4, 5, 6, 7, 8}}, {20, {9, 9}}, {30, {7}}});
    ASSERT_EQ(whole.size(), 59u);
    // Tries the stream cut after each possible number of bytes, from none to one short of the
    // whole.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        vfs::FileData data;
        Load(data, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        util::ChunkReader reader(data);
        uint32_t id = 0;
        uint32_t version = 0;
        int32_t result = 0;
        int chunks = 0;
        // At most three chunks can come, so the limit of 4 matters only if a reader fails to move
        // on; the test then ends with a wrong count and does not hang.
        while (chunks < 4 && (result = reader.NextChunkWithIdVersion(&id, &version)) == 1) {
            ++chunks;
            ASSERT_TRUE(reader.SkipChunk());
        }
        // Only whole chunks are handed out; the cut one ends the walk.
        EXPECT_EQ(chunks, int(cut >= 24) + int(cut >= 42)) << "cut at " << cut;
        EXPECT_NE(result, 1) << "cut at " << cut;
        EXPECT_LE(data.Position(), data.Size()) << "cut at " << cut;
    }
}

TEST(ChunkReader, ACutOffIdentifierFails)
{
    // A whole 9-byte chunk holds one byte of payload, not an identifier.
    vfs::FileData data;
    Load(data, {0x4B, 0x4E, 0x48, 0x43, 9, 0, 0, 0, 7});
    util::ChunkReader reader(data);
    // The 9 bytes are enough for a chunk to be found, but the 4 of an identifier run out after
    // one. That is an error and not another section, and the data is left at its end.
    EXPECT_EQ(reader.ExpectChunk(7), -1);
    EXPECT_EQ(data.Position(), data.Size());
}

} // namespace
