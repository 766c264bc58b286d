#pragma once
// Save files built byte by byte from the format's tables, with no code of
// the store: the golden files the store must read and write back unchanged,
// and the damaged files it must survive.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace util {
class AbstractFile;
class MemoryFile;
}

namespace vfs {
class FileData;
}

namespace rmstest {

using Bytes = std::vector<uint8_t>;

// Appends little-endian fields.
class ByteWriter {
public:
    ByteWriter& U32(uint32_t value);
    ByteWriter& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
    ByteWriter& U16(uint16_t value);
    ByteWriter& U8(uint8_t value);
    ByteWriter& F32(float value);
    // The text, then zeros to fill `size` bytes.
    ByteWriter& Field(const std::string& text, size_t size);
    ByteWriter& Raw(const Bytes& bytes);
    ByteWriter& Raw(const std::string& bytes);
    ByteWriter& Zeros(size_t count);

    Bytes bytes;
};

// 17, then times 65599 xor each byte.
uint32_t Hash(const uint8_t* data, size_t size);

struct HeaderImage {
    uint32_t fileId = 0x4B565346;
    uint32_t version = 136;
    uint32_t options = 0x0A;
    float sound = 100.0f;
    float music = 100.0f;
    float voice = 100.0f;
    std::string language;
    int32_t count = 0;
    int32_t current = 0;
};
Bytes HeaderBlock(const HeaderImage& header);

struct ProfileImage {
    std::string name;
    std::string language;
    std::string loc;
    uint32_t flags = 0;
    std::map<int32_t, int32_t> intVars;
    // A pattern in the record and integer areas that the store keeps as is.
    uint32_t seed = 0;
};
Bytes ProfileBlock(const ProfileImage& profile);
// A profile of that name and nothing else.
ProfileImage Named(const std::string& name);
// A reset block: records (0, 0, 10000), everything else zero.
Bytes FreshProfileBlock();

// "KNHC", the whole length, the payload.
Bytes Chunk(const Bytes& payload);
Bytes IdChunk(uint32_t id, uint32_t version, const Bytes& payload);
// "CSVK" version 0 around the item chunks.
Bytes Container(const std::vector<Bytes>& items);
Bytes Concat(const std::vector<Bytes>& parts);

struct KeywordImage {
    std::string name;
    int32_t level = 0;
    uint8_t flags = 0;
};
// A keyword section; `groups` (the single-block global section) follows
// with its count 7 when given.
Bytes KeywordSection(uint8_t version, const std::vector<KeywordImage>& records,
                     const std::vector<std::vector<KeywordImage>>* groups = nullptr, uint32_t end = 0x075DB389);

struct StringEntryImage {
    std::string key;
    std::string value;
    std::vector<std::string> list;
};
struct StringSetImage {
    std::string name;
    std::vector<StringEntryImage> entries;
};
using StringGroupImage = std::vector<StringSetImage>;
// One group (a profile section) or seven (the global section).
Bytes StringSection(const std::vector<StringGroupImage>& groups, bool global);

// A Lua-text chunk's data: "CAUL", header size, length, 0, text.
Bytes LuaChunkData(const std::string& text, uint32_t headerSize = 16);

// Sets the u32 at `offset` to the hash of the whole data with it at 0.
void Stamp(Bytes& data, size_t offset);
// u32 308, u32 40772, header, profile sections, then `tail` (global
// container and global data); the checksum stamped at 20.
Bytes ChunkedFile(const HeaderImage& header, const std::vector<Bytes>& sections, const Bytes& tail,
                  uint32_t headerSize = 308);
// Header, seven blocks, `tail`; stamped at 12.
Bytes LegacyFile(const HeaderImage& header, const std::vector<Bytes>& blocks, const Bytes& tail);
// The "FCVK" wrapper around a plain stream.
Bytes Wrap(const Bytes& plain);

std::string AsString(const Bytes& bytes);
Bytes AsBytes(const std::string& text);
// The bytes as a buffer to read, from position 0.
void Fill(vfs::FileData& data, const Bytes& bytes);
// What a memory file holds.
Bytes Contents(util::MemoryFile& file);
// What the writer puts into a fresh memory file; empty when it fails.
Bytes Written(const std::function<bool(util::AbstractFile&)>& write);

} // namespace rmstest
