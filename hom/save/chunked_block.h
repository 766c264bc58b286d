#pragma once
// A block of the save data that usually stands in a chunk of its own, so
// that a damaged block can be passed over without losing what follows.
#include <cstdint>
#include <functional>

namespace vfs {
class FileData;
}

namespace hom {

enum class ChunkRead {
    BadHeader, // a chunk header that cannot be right: nothing can be trusted
    Failed,    // the reader failed and there is no chunk to skip
    Read,      // read; the position is at the chunk's end
    Skipped,   // the reader failed inside a chunk, which was skipped
};

// Without a chunk header the block is read where it stands. A chunk that
// holds nothing was written without the block: `empty`, when given, runs
// in place of the reader.
ChunkRead ReadChunkedBlock(vfs::FileData& buffer, const std::function<bool()>& read,
                           const std::function<void()>& empty = nullptr);

// After damage whose extent is unknown: the first position at or after
// `from` from which one to `maxChunks` whole chunks follow one another and
// end exactly with the data, that is where the trailing chunks of a save
// begin again. False when there is none.
bool FindTrailingChunks(const vfs::FileData& buffer, uint32_t from, int32_t maxChunks, uint32_t& at);

} // namespace hom
