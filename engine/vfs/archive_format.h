#pragma once
// The on-disk layout of .arc archives, shared by the reader and the writer.
// Every integer is unsigned 32-bit little-endian and is read and written
// field by field.
#include <cstdint>

namespace vfs::arc {

constexpr uint32_t kMagic = 0x4A415243; // the bytes "CRAJ"
constexpr uint32_t kVersion = 1;
constexpr uint32_t kHeaderSize = 36;
constexpr uint32_t kRecordSize = 276;
constexpr uint32_t kNameSize = 256;

// Archives come from outside: these caps keep a hostile header from making
// us allocate without bound. They sit far above anything the game ships.
constexpr uint32_t kMaxEntries = 1u << 18;
constexpr uint32_t kMaxEntrySize = 512u << 20;
// Deflate cannot expand data by more than this factor, so a stream of n
// bytes that claims to inflate to more is damaged.
constexpr uint64_t kMaxInflateRatio = 1032;

struct Header {
    uint32_t magic = kMagic;
    uint32_t version = kVersion;
    uint32_t count = 0;
    uint32_t directoryOffset = 0;
    uint32_t directoryStoredSize = 0;
    uint32_t directorySize = 0;
    // Three reserved fields follow; they are written as zeros and ignored.

    void Parse(const uint8_t* bytes);
    void Serialize(uint8_t* bytes) const;
};

inline uint32_t GetU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

inline void PutU32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

// The name of a zlib result, for error reports.
const char* ZlibResultName(int result);

} // namespace vfs::arc
