/*
 * Lays an archive down front to back. Begin puts a blank header in place, each entry's Write adds
 * its bytes, compressed if that pays, and notes where they went, and AppendEntry copies the
 * completed record into a directory held in memory. Finish packs that directory behind the last
 * entry and only then returns to the start for the real header. The running offset ties these
 * steps together, so the calls must come in this order.
 */
#include "engine/vfs/archive_writer.h"

#include <cmath>
#include <memory>

#include <zlib.h>

#include "engine/util/abstract_file.h"
#include "engine/util/file_io.h"
#include "engine/util/log.h"
#include "engine/vfs/archive_format.h"

namespace vfs {

// Empty input still gets 12 bytes; 50 bytes give 62.5, so 62.
uint32_t CompressBound(uint32_t n) { return static_cast<uint32_t>(std::floor(static_cast<double>(n) * 1.01 + 12.0)); }

ArchiveWriter::ArchiveWriter(util::AbstractFile& file, float ratio) : file_(file), ratio_(ratio) {}

uint32_t ArchiveWriter::EntryCount() const { return static_cast<uint32_t>(directory_.size() / arc::kRecordSize); }

bool ArchiveWriter::WriteBytes(const void* bytes, uint32_t n)
{
    // The format's offsets are 32-bit.
    if (static_cast<uint64_t>(offset_) + n > UINT32_MAX) {
        LOG_MSG(util::MSG_ERROR, "archive_writer") << "Archive too large: " << file_.GetName();
        return false;
    }
    if (!file_.Write(bytes, n)) {
        LOG_MSG(util::MSG_ERROR, "archive_writer") << "Unable to write archive " << file_.GetName();
        return false;
    }
    // Moves only after a good write, so it stays the position where the next entry or the
    // directory begins.
    offset_ += n;
    return true;
}

bool ArchiveWriter::Begin()
{
    uint8_t header[arc::kHeaderSize] = {};
    offset_ = 0;
    return WriteBytes(header, arc::kHeaderSize);
}

bool ArchiveWriter::WriteEntryData(const void* bytes, uint32_t storedSize, uint32_t size)
{
    if (!WriteBytes(bytes, storedSize))
        return false;
    totalSize_ += size;
    return true;
}

// The record is a snapshot, so Write must have set the offset, stored size and flags before this
// call.
void ArchiveWriter::AppendEntry(const Archive::FileEntry& entry)
{
    const size_t used = directory_.size();
    directory_.resize(used + arc::kRecordSize);
    entry.Serialize(directory_.data() + used);
}

bool ArchiveWriter::Finish()
{
    const uint32_t count = EntryCount();
    // At the cap of 262144 entries the directory takes 72351744 bytes, so past this test its size
    // fits 32 bits.
    if (count > arc::kMaxEntries) {
        LOG_MSG(util::MSG_ERROR, "archive_writer") << "Too many entries for archive " << file_.GetName();
        return false;
    }
    const auto directorySize = static_cast<uint32_t>(directory_.size());
    uLongf storedSize = compressBound(directorySize);
    std::vector<uint8_t> stored(storedSize);
    const int result = compress2(stored.data(), &storedSize, directory_.data(), directorySize, 9);
    if (result != Z_OK) {
        LOG_MSG(util::MSG_ERROR, "archive_writer") << "Unable to compress the directory of " << file_.GetName()
                                                   << ": " << arc::ZlibResultName(result);
        return false;
    }
    arc::Header header;
    header.count = count;
    // Taken before the directory is written, because WriteBytes moves the offset past it.
    header.directoryOffset = offset_;
    header.directoryStoredSize = static_cast<uint32_t>(storedSize);
    header.directorySize = directorySize;
    if (!WriteBytes(stored.data(), header.directoryStoredSize))
        return false;

    uint8_t bytes[arc::kHeaderSize];
    header.Serialize(bytes);
    file_.SetPos(0);
    if (!file_.Write(bytes, arc::kHeaderSize)) {
        LOG_MSG(util::MSG_ERROR, "archive_writer") << "Unable to write archive " << file_.GetName();
        return false;
    }
    return true;
}

bool Archive::FileEntry::Write(ArchiveWriter& writer)
{
    // Bytes read from the source file here are dropped again at the end.
    std::unique_ptr<uint8_t[]> loaded;
    const uint8_t* content = cache_.get();
    if (!content && (flags_ & FLAG_ON_DISK)) {
        util::FileIO source;
        if (!source.Open(name_, util::FILE_READ | util::FILE_BINARY)) {
            LOG_MSG(util::MSG_ERROR, "archive_writer") << "Unable to load file " << name_;
            return false;
        }
        if (source.GetSize() != size_) {
            LOG_MSG(util::MSG_ERROR, "archive_writer") << "Bad size " << name_;
            return false;
        }
        loaded.reset(new uint8_t[size_]);
        if (size_ > 0 && !source.Read(loaded.get(), size_)) {
            LOG_MSG(util::MSG_ERROR, "archive_writer") << "Unable to load file " << name_;
            return false;
        }
        LOG_MSG(util::MSG_SCRIPT, "archive_writer") << "Writing " << name_;
        content = loaded.get();
    }
    if (!content) {
        LOG_MSG(util::MSG_ERROR, "archive_writer") << "No content to write for " << name_;
        return false;
    }
    if (size_ > arc::kMaxEntrySize) {
        LOG_MSG(util::MSG_ERROR, "archive_writer") << "Too large for an archive: " << name_;
        return false;
    }

    // compress2 takes packedSize as the room available and sets it to the length produced. The
    // default ratio is a float just under 0.95, so 1000 bytes give a limit of 949: a 948-byte
    // stream is kept, a 949-byte one is not. Empty content has a limit of 0 and is stored.
    uLongf packedSize = CompressBound(size_);
    std::unique_ptr<uint8_t[]> packed(new uint8_t[packedSize]);
    // A stream that does not fit the bound is simply not worth keeping.
    const bool compressed = compress2(packed.get(), &packedSize, content, size_, 9) == Z_OK &&
                            packedSize < std::floor(static_cast<double>(size_) * writer.Ratio());
    offset_ = writer.Offset();
    // Replaces the earlier flags, so FLAG_ON_DISK does not reach the directory record.
    flags_ = compressed ? FLAG_COMPRESSED : FLAG_STORED;
    storedSize_ = compressed ? static_cast<uint32_t>(packedSize) : size_;
    return writer.WriteEntryData(compressed ? packed.get() : content, storedSize_, size_);
}

} // namespace vfs
