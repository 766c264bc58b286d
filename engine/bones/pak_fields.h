#pragma once
// The little-endian fields of the animation records and paks, read and
// written one by one. Paks come from outside: a read that does not fit
// fails and leaves the reader at its end, and counts are checked against
// what remains before anything is allocated for them.
#include <cstdint>
#include <string>

namespace util {
class AbstractFile;
class MemoryFile;
} // namespace util

namespace bones {

// Developer runs write the paks they had to build from the separate files,
// so that later starts read one file; released games never write into the
// program folder. Off until the program says it is a developer run.
inline bool WritePaks = false;

// Lua animation files come from outside too: more parts or objects than
// this are refused, and a vertex animation script may make at most so many
// vertices, far above any real animation, before anything is made for them.
constexpr int32_t kMaxScriptEntries = 65536;
constexpr uint64_t kMaxScriptVertices = uint64_t{1} << 23;

// A buffer with a size and a read position; the bytes are not owned.
class ByteReader {
public:
    ByteReader(const uint8_t* data, uint32_t size) : data_(data), size_(size) {}

    uint32_t Remaining() const { return size_ - pos_; }
    uint32_t Position() const { return pos_; }
    // True when `count` blocks of `each` bytes fit in what remains.
    bool Fits(uint64_t count, uint64_t each) const { return count * each <= Remaining(); }

    bool Read(void* out, uint32_t n);
    bool U8(uint8_t& value);
    bool U16(uint16_t& value);
    bool I16(int16_t& value);
    bool U32(uint32_t& value);
    bool I32(int32_t& value);
    bool F32(float& value);
    // A text field of `size` bytes: the text before its first zero byte.
    bool Text(std::string& text, uint32_t size);
    // Not past the end.
    void Skip(uint32_t n);
    void ToEnd() { pos_ = size_; }
    // A reader of the next n bytes (of what remains when fewer do); this
    // reader does not move.
    ByteReader Next(uint32_t n) const;

private:
    // A little-endian unsigned field of 1 to 4 bytes.
    bool Unsigned(uint32_t& value, uint32_t bytes);

    const uint8_t* data_;
    uint32_t size_;
    uint32_t pos_ = 0;
};

bool PutU8(util::AbstractFile& file, uint8_t value);
bool PutU16(util::AbstractFile& file, uint16_t value);
bool PutI16(util::AbstractFile& file, int16_t value);
bool PutU32(util::AbstractFile& file, uint32_t value);
bool PutI32(util::AbstractFile& file, int32_t value);
bool PutF32(util::AbstractFile& file, float value);
// The text's first size - 1 bytes at most, zero-padded to `size` bytes.
bool PutText(util::AbstractFile& file, const std::string& text, uint32_t size);

// Truncation toward zero into 32 bits, clamped at the ends of the range (a
// value the field cannot hold is no reason for undefined behaviour).
int32_t TruncToInt(double value);

// Whether a set built from its separate files may be written as the pak
// at `path`: only in developer runs, and never with refused files (which a
// pak would hide for good; logged, naming `what` files).
bool MayWritePak(const std::string& path, int32_t refusedFiles, const char* what);

// Writes the bytes to a temporary file beside `path`, makes them durable
// and renames it over `path`, so that a crash or a full disk leaves either
// the old file or the whole new one. Creates the folder when missing.
bool WritePakFile(const std::string& path, util::MemoryFile& bytes);

} // namespace bones
