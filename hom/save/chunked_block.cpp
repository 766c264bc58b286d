#include "hom/save/chunked_block.h"

#include <cstdint>

#include "engine/util/chunk_stream.h"
#include "engine/vfs/file_data.h"

namespace hom {

namespace {

// A chunk that holds nothing and ends the data is its header alone, too
// short for the chunk reader, which wants a byte after the header.
bool EndsWithEmptyChunk(const vfs::FileData& buffer)
{
    if (buffer.Size() - buffer.Position() != util::kChunkHeaderSize)
        return false;
    const uint8_t* header = buffer.Data() + buffer.Position();
    const auto field = [header](int at) {
        return header[at] | (uint32_t{header[at + 1]} << 8) | (uint32_t{header[at + 2]} << 16) |
               (uint32_t{header[at + 3]} << 24);
    };
    return field(0) == util::kChunkTag && field(4) == util::kChunkHeaderSize;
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
    chunk.SkipChunk();
    return ok ? ChunkRead::Read : ChunkRead::Skipped;
}

} // namespace hom
