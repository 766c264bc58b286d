/*
 * Moves fixed-size little-endian fields between memory, files and variables, and replaces pak
 * files as a whole. The number readers go through ByteReader::Read, which checks the remaining
 * length, and the Put functions for wider numbers go through StoreLE, so both sides agree on any
 * host byte order. After a read that does not fit, the reader stands at its end and later fields
 * fail as well, which lets callers chain reads and test the outcome once.
 */
#include "engine/bones/pak_fields.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/util/file_io.h"
#include "engine/util/file_system.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/vfs_path.h"

namespace bones {

namespace {

uint32_t LoadLE(const uint8_t* p, int bytes)
{
    uint32_t value = 0;
    // Starts at the highest byte: 34 12 gives 0x12 first, then 0x1234.
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

// At most four bytes, the size of the buffer. Higher bits are dropped: 0x1234 written in two bytes
// becomes 34 12.
bool StoreLE(util::AbstractFile& file, uint32_t value, uint32_t bytes)
{
    uint8_t out[4];
    for (uint32_t i = 0; i < bytes; ++i)
        out[i] = static_cast<uint8_t>(value >> (8 * i));
    return file.Write(out, bytes);
}

} // namespace

// All or nothing: when n bytes are not there, out stays untouched.
bool ByteReader::Read(void* out, uint32_t n)
{
    if (n > Remaining()) {
        ToEnd();
        return false;
    }
    // An empty buffer may have a null pointer, which memcpy must not be given even for zero bytes.
    if (n > 0)
        std::memcpy(out, data_ + pos_, n);
    pos_ += n;
    return true;
}

bool ByteReader::U8(uint8_t& value) { return Read(&value, 1); }

bool ByteReader::Unsigned(uint32_t& value, uint32_t bytes)
{
    uint8_t b[4];
    if (!Read(b, bytes))
        return false;
    value = LoadLE(b, static_cast<int>(bytes));
    return true;
}

// On failure the value becomes 0, as in I16 and I32, whereas U8, U32 and F32 leave it as it was.
bool ByteReader::U16(uint16_t& value)
{
    uint32_t raw = 0;
    const bool read = Unsigned(raw, 2);
    value = static_cast<uint16_t>(raw);
    return read;
}

bool ByteReader::I16(int16_t& value)
{
    uint32_t raw = 0;
    const bool read = Unsigned(raw, 2);
    // The bit pattern is kept: 0xFFFF reads as -1.
    value = static_cast<int16_t>(raw);
    return read;
}

bool ByteReader::U32(uint32_t& value) { return Unsigned(value, 4); }

bool ByteReader::I32(int32_t& value)
{
    uint32_t raw = 0;
    const bool read = Unsigned(raw, 4);
    value = static_cast<int32_t>(raw);
    return read;
}

bool ByteReader::F32(float& value)
{
    uint32_t raw = 0;
    if (!U32(raw))
        return false;
    // Copies the bits; a cast would convert the number instead. 0x3F800000 has to become 1.0, not
    // 1065353216.
    std::memcpy(&value, &raw, sizeof value);
    return true;
}

bool ByteReader::Text(std::string& text, uint32_t size)
{
    if (size > Remaining()) {
        ToEnd();
        return false;
    }
    const char* field = reinterpret_cast<const char*>(data_ + pos_);
    // A field without a zero byte gives all its characters. The position moves by the whole field,
    // however short the text is.
    text.assign(field, strnlen(field, size));
    pos_ += size;
    return true;
}

void ByteReader::Skip(uint32_t n) { pos_ += n < Remaining() ? n : Remaining(); }

// The new reader starts at position 0 and shares the bytes, so the buffer must outlive it. To go
// on behind the block, the caller skips it here.
ByteReader ByteReader::Next(uint32_t n) const
{
    return ByteReader(data_ + pos_, n < Remaining() ? n : Remaining());
}

bool PutU8(util::AbstractFile& file, uint8_t value) { return file.Write(&value, 1); }
bool PutU16(util::AbstractFile& file, uint16_t value) { return StoreLE(file, value, 2); }
bool PutI16(util::AbstractFile& file, int16_t value) { return StoreLE(file, static_cast<uint16_t>(value), 2); }
bool PutU32(util::AbstractFile& file, uint32_t value) { return StoreLE(file, value, 4); }
bool PutI32(util::AbstractFile& file, int32_t value) { return StoreLE(file, static_cast<uint32_t>(value), 4); }

bool PutF32(util::AbstractFile& file, float value)
{
    uint32_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    return StoreLE(file, raw, 4);
}

bool PutText(util::AbstractFile& file, const std::string& text, uint32_t size)
{
    std::string field(size, '\0');
    // One byte is kept back for the closing zero: "abcdef" in a field of 4 is stored as "abc" and
    // a zero.
    const size_t kept = std::min<size_t>(text.size(), size > 0 ? size - 1 : 0);
    std::memcpy(field.data(), text.data(), kept);
    return file.Write(field.data(), size);
}

int32_t TruncToInt(double value)
{
    // NaN fails both comparisons below and would reach the cast, so it is sorted out first.
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    // A double holds both limits exactly, so the comparison is precise: 3e9 gives 2147483647, and
    // -2.7 passes through to the cast as -2.
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

bool MayWritePak(const std::string& path, int32_t refusedFiles, const char* what)
{
    if (!WritePaks)
        return false;
    if (refusedFiles > 0)
        LOG_MSG(util::MSG_WARNING, "anim_pak")
            << "Pak file " << path << " not written: " << refusedFiles << " " << what << " files were refused";
    return refusedFiles == 0;
}

bool WritePakFile(const std::string& path, util::MemoryFile& bytes)
{
    const std::string folder = vfs::GetDirectory(path);
    // A bare file name has no folder to create.
    if (path.find_first_of("/\\") != std::string::npos)
        util::CreateFolder(folder);
    // Beside the target, because a rename replaces a file in one step just within the same file
    // system.
    const std::string temporary = path + ".tmp";
    util::FileIO file;
    if (!file.Open(temporary, util::FILE_WRITE | util::FILE_BINARY))
        return false;
    // Whatever fails, the temporary file goes and the old pak stays.
    if (!file.Write(bytes.GetData(), bytes.GetSize()) || !file.Sync() || !file.Close() ||
        !util::RenameFile(temporary, path)) {
        file.Discard();
        return false;
    }
    // The new name is an entry in the folder, so that is synced too; the outcome does not change
    // the result.
    util::FileIO::SyncFolder(folder);
    return true;
}

} // namespace bones
