/*
 * Reads one block of save data from its chunk, steps over the chunk when the block's reader fails,
 * and searches damaged data for the chunks that close it. After BadHeader or Failed the read
 * position means nothing to the next block. FindTrailingChunks moves no position: it reports one,
 * which the caller has to set.
 */
#include "hom/save/chunked_block.h"

#include <cstdint>

#include "engine/rms/save_fields.h"
#include "engine/util/chunk_stream.h"
#include "engine/vfs/file_data.h"

namespace hom {

namespace {

// Whole chunks from `at` that end exactly with the data, at most `maxChunks`.
bool ChunksRunToEnd(const vfs::FileData& buffer, uint64_t at, int32_t maxChunks)
{
    const uint64_t size = buffer.Size();
    for (int32_t n = 0; n < maxChunks; ++n) {
        if (at + util::kChunkHeaderSize > size || rms::LoadUInt32(buffer.Data() + at) != util::kChunkTag)
            return false;
        const uint32_t length = rms::LoadUInt32(buffer.Data() + at + 4);
        // The length counts the header too; a length of zero would never move `at` forward.
        if (length < util::kChunkHeaderSize || at + length > size)
            return false;
        at += length;
        if (at == size)
            return true;
    }
    return false;
}

// A chunk that holds nothing and ends the data is its header alone, too
// short for the chunk reader, which wants a byte after the header.
bool EndsWithEmptyChunk(const vfs::FileData& buffer)
{
    if (buffer.Size() - buffer.Position() != util::kChunkHeaderSize)
        return false;
    const uint8_t* header = buffer.Data() + buffer.Position();
    return rms::LoadUInt32(header) == util::kChunkTag && rms::LoadUInt32(header + 4) == util::kChunkHeaderSize;
}

} // namespace

ChunkRead ReadChunkedBlock(vfs::FileData& buffer, const std::function<bool()>& read,
                           const std::function<void()>& empty)
{
    if (empty && EndsWithEmptyChunk(buffer)) {
        buffer.SetPosition(buffer.Size());
        empty();
        return ChunkRead::Read;
    }
    util::ChunkReader chunk(buffer);
    const int32_t found = chunk.NextChunk();
    if (found < 0)
        return ChunkRead::BadHeader;
    if (found == 1 && empty && chunk.DistancePastEnd(buffer.Position()) == 0) {
        empty();
        return ChunkRead::Read;
    }
    const bool ok = read();
    if (found != 1)
        return ok ? ChunkRead::Read : ChunkRead::Failed;
    // This runs after a successful read as well, so a reader that left bytes unread does not shift
    // the next block.
    chunk.SkipChunk();
    return ok ? ChunkRead::Read : ChunkRead::Skipped;
}

bool FindTrailingChunks(const vfs::FileData& buffer, uint32_t from, int32_t maxChunks, uint32_t& at)
{
    // The earliest start wins: with chunks at 200 and 240 and data ending at 300, `maxChunks` 2
    // gives 200 and 1 gives 240.
    for (uint64_t p = from; p + util::kChunkHeaderSize <= buffer.Size(); ++p) {
        if (ChunksRunToEnd(buffer, p, maxChunks)) {
            at = static_cast<uint32_t>(p);
            return true;
        }
    }
    return false;
}

} // namespace hom
