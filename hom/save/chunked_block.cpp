#include "hom/save/chunked_block.h"

#include "engine/util/chunk_stream.h"
#include "engine/vfs/file_data.h"

namespace hom {

ChunkRead ReadChunkedBlock(vfs::FileData& buffer, const std::function<bool()>& read,
                           const std::function<void()>& empty)
{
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
