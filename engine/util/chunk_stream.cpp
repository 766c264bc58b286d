#include "engine/util/chunk_stream.h"

#include "engine/util/abstract_file.h"
#include "engine/vfs/file_data.h"

namespace util {

namespace {

uint32_t LoadUInt32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

} // namespace

bool WriteUInt32(AbstractFile& file, uint32_t value)
{
    const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    return file.Write(bytes, sizeof bytes);
}

bool ReadUInt32(vfs::FileData& source, uint32_t& value)
{
    uint8_t bytes[4];
    if (!source.Read(bytes, sizeof bytes))
        return false;
    value = LoadUInt32(bytes);
    return true;
}

bool ChunkWriter::BeginChunk()
{
    start_ = file_.Tell();
    begun_ = true;
    return WriteUInt32(file_, kChunkTag) && WriteUInt32(file_, 0);
}

bool ChunkWriter::BeginChunkWithId(uint32_t id)
{
    return BeginChunk() && WriteUInt32(file_, id);
}

bool ChunkWriter::BeginChunkWithIdVersion(uint32_t id, uint32_t version)
{
    return BeginChunkWithId(id) && WriteUInt32(file_, version);
}

bool ChunkWriter::EndChunk()
{
    if (!begun_)
        return true;
    const uint32_t end = file_.Tell();
    if (uint64_t(end) < uint64_t(start_) + kChunkHeaderSize)
        return false;
    file_.SetPos(start_ + 4);
    const bool written = WriteUInt32(file_, end - start_);
    file_.SetPos(end);
    return written && file_.Tell() == end;
}

int32_t ChunkReader::NextChunk()
{
    start_ = length_ = 0;
    const uint32_t p = source_.Position();
    const uint64_t size = source_.Size();
    if (p + uint64_t(kChunkHeaderSize) >= size)
        return 0;
    // The header is looked at in place, so a foreign tag leaves the position.
    const uint8_t* header = source_.Data() + p;
    if (LoadUInt32(header) != kChunkTag)
        return 0;
    const uint32_t length = LoadUInt32(header + 4);
    source_.Skip(kChunkHeaderSize);
    // A length that runs past the data is damage too (a cut-off save): the
    // chunk is not handed out, so nothing trusts its extent.
    if (length < kChunkHeaderSize || p + uint64_t(length) > size)
        return -1;
    start_ = p;
    length_ = length;
    return 1;
}

bool ChunkReader::SkipChunk()
{
    if (length_ != 0)
        source_.SetPosition(start_ + length_);
    return true;
}

bool ChunkReader::RewindChunk()
{
    if (length_ != 0)
        source_.SetPosition(start_);
    return true;
}

int64_t ChunkReader::DistancePastEnd(uint32_t position) const
{
    return length_ != 0 ? int64_t(position) - (int64_t(start_) + length_) : 0;
}

int32_t ChunkReader::ExpectChunk(uint32_t id)
{
    const int32_t found = NextChunk();
    if (found != 1)
        return found;
    uint32_t actual = 0;
    if (!ReadUInt32(source_, actual))
        return -1;
    return actual == id ? 1 : 2;
}

int32_t ChunkReader::ExpectChunkVersion(uint32_t id, uint32_t& version)
{
    const int32_t found = ExpectChunk(id);
    if (found != 1)
        return found;
    const uint32_t newest = version;
    if (!ReadUInt32(source_, version))
        return -1;
    return version <= newest ? 1 : 2;
}

int32_t ChunkReader::NextChunkWithIdVersion(uint32_t* id, uint32_t* version)
{
    const int32_t found = NextChunk();
    if (found != 1)
        return found;
    if (uint64_t(source_.Size()) - source_.Position() < 9)
        return 2;
    if (id && !ReadUInt32(source_, *id))
        return -1;
    if (version && !ReadUInt32(source_, *version))
        return -1;
    return 1;
}


} // namespace util
