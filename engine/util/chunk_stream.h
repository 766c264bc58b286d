#pragma once
// Saves are sequences of tagged chunks, so that a reader can recognise each
// section, check its identifier and version and skip what it does not know.
// A chunk is the tag 0x43484E4B (the bytes "KNHC" in the file), the length
// of the whole chunk with its 8 header bytes, and the payload, which by
// convention starts with a section identifier and often a version. All
// integers are unsigned 32-bit little-endian; chunks follow each other
// without padding.
#include <cstdint>

namespace vfs {
class FileData;
}

namespace util {

class AbstractFile;

constexpr uint32_t kChunkTag = 0x43484E4B;
constexpr uint32_t kChunkHeaderSize = 8;

// Little-endian 32-bit fields, written and read byte by byte. A read that
// does not fit moves the position to the end and fails.
bool WriteUInt32(AbstractFile& file, uint32_t value);
bool ReadUInt32(vfs::FileData& source, uint32_t& value);

// Writes chunks into any file; one chunk is open at a time (nested chunks
// are the caller's payload).
class ChunkWriter {
public:
    explicit ChunkWriter(AbstractFile& file) : file_(file) {}

    // The header with a length of 0, patched by EndChunk.
    bool BeginChunk();
    bool BeginChunkWithId(uint32_t id);
    bool BeginChunkWithIdVersion(uint32_t id, uint32_t version);
    // Patches the length of the chunk begun last; true at once when none was
    // ever begun, false when the file has shrunk below the header. A second
    // call patches the same header again.
    bool EndChunk();

private:
    AbstractFile& file_;
    uint32_t start_ = 0;
    bool begun_ = false;
};

// Walks the chunks of data held in memory. The source's read position is the
// cursor: callers read payload fields from the source themselves and call
// SkipChunk to land on the next chunk.
class ChunkReader {
public:
    explicit ChunkReader(vfs::FileData& source) : source_(source) {}

    // 1 with the position on the payload; 0 at the end of the data or when no
    // chunk tag is there (the position stays); -1 for a damaged header (a
    // length below 8 or past the end of the data), the position after it.
    // A chunk must leave at least one byte after its header: an 8-byte chunk
    // that ends the data is not found.
    int32_t NextChunk();
    // To the end of the current chunk, when there is one; true unless the
    // cursor cannot get there.
    bool SkipChunk();
    // Back to the current chunk's header, when there is one.
    bool RewindChunk();
    // position - end of the current chunk; 0 without one.
    int64_t DistancePastEnd(uint32_t position) const;
    // NextChunk, then the identifier: 1 when it is `id`, 2 for another
    // section; 0 and -1 as NextChunk, -1 also when the identifier is cut off.
    int32_t ExpectChunk(uint32_t id);
    // ExpectChunk, then the version, stored in `version`: 1 when it is not
    // above the newest version the caller understands (`version` on entry),
    // else 2; -1 when the version is cut off.
    int32_t ExpectChunkVersion(uint32_t id, uint32_t& version);
    // NextChunk, then identifier and version into the outputs given (a null
    // output skips its read, and the next read takes those bytes); 2 when
    // fewer than 9 bytes follow the header, -1 when a read is cut off.
    int32_t NextChunkWithIdVersion(uint32_t* id, uint32_t* version);

private:
    vfs::FileData& source_;
    uint32_t start_ = 0;
    uint32_t length_ = 0;
};

} // namespace util
