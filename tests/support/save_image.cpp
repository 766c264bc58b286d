/*
 * Builds save files and their parts as byte strings, for tests to feed to readers or compare with
 * writers. ByteWriter appends little-endian fields, and the block and section functions use it to
 * lay out one structure each. Chunk and IdChunk frame such payloads, while ChunkedFile and
 * LegacyFile join them behind a header. Both stamp a hash over the finished bytes, so nothing may
 * be changed after that. Wrap compresses a finished file into an outer envelope.
 */
#include "tests/support/save_image.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <zlib.h>

#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"

namespace rmstest {

ByteWriter& ByteWriter::U32(uint32_t value)
{
    // Lowest byte first on any host: 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return *this;
}

ByteWriter& ByteWriter::U16(uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    return *this;
}

ByteWriter& ByteWriter::U8(uint8_t value)
{
    bytes.push_back(value);
    return *this;
}

ByteWriter& ByteWriter::F32(float value) { return U32(std::bit_cast<uint32_t>(value)); }

// Fills exactly size bytes: "abc" in 5 gives three letters and two zeros. Text of that size or
// longer is cut and has no terminator.
ByteWriter& ByteWriter::Field(const std::string& text, size_t size)
{
    Raw(text.substr(0, size));
    return Zeros(size - std::min(text.size(), size));
}

ByteWriter& ByteWriter::Raw(const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
}

ByteWriter& ByteWriter::Raw(const std::string& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
}

ByteWriter& ByteWriter::Zeros(size_t count)
{
    bytes.insert(bytes.end(), count, 0);
    return *this;
}

// Multiplies, then mixes in the byte, wrapping at 32 bits. Empty input gives 17; a single zero
// byte gives 17 * 65599 = 1115183.
uint32_t Hash(const uint8_t* data, size_t size)
{
    uint32_t h = 17;
    for (size_t i = 0; i < size; ++i)
        h = (h * 65599u) ^ data[i];
    return h;
}

// The result is 308 bytes, a number ChunkedFile relies on. The fourth word, at offset 12, is left
// zero for Stamp.
Bytes HeaderBlock(const HeaderImage& h)
{
    ByteWriter w;
    w.U32(h.fileId).U32(h.version).U32(0).U32(0).U32(h.options).Zeros(16);
    w.F32(h.sound).F32(h.music).F32(h.voice).Field(h.language, 250).Zeros(2).I32(h.count).I32(h.current);
    return w.bytes;
}

// Comes to 752 + 24000 + 12000 + 4000 + 20 = 40772 bytes, the size ChunkedFile writes in its
// second word. Changing a count here means changing it there.
Bytes ProfileBlock(const ProfileImage& p)
{
    ByteWriter w;
    w.Field(p.name, 250).Field(p.language, 250).Field(p.loc, 250).Zeros(2);
    // A nonzero seed makes each record distinct, so misplaced records show up: seed 5 gives 7, -2,
    // 10000 at i = 2. Seed 0 leaves the first two words zero.
    for (int32_t i = 0; i < 2000; ++i)
        w.I32(static_cast<int32_t>(p.seed ? p.seed + i : 0)).I32(p.seed ? -i : 0).I32(10000);
    // Variables absent from the map are written as 0; keys outside 0 to 2999 are not written.
    for (int32_t i = 0; i < 3000; ++i) {
        const auto found = p.intVars.find(i);
        w.I32(found != p.intVars.end() ? found->second : 0);
    }
    for (int32_t i = 0; i < 1000; ++i)
        w.I32(static_cast<int32_t>(p.seed ? p.seed * 3 + i : 0));
    w.U32(p.flags).Zeros(16);
    return w.bytes;
}

ProfileImage Named(const std::string& name)
{
    ProfileImage profile;
    profile.name = name;
    return profile;
}

Bytes FreshProfileBlock() { return ProfileBlock(ProfileImage{}); }

Bytes Chunk(const Bytes& payload)
{
    ByteWriter w;
    // The stored size includes the 8 bytes of tag and size: a 10-byte payload stores 18.
    w.U32(0x43484E4B).U32(static_cast<uint32_t>(payload.size() + 8)).Raw(payload);
    return w.bytes;
}

// The id and version count as payload, so 10 bytes of content make a chunk of 26.
Bytes IdChunk(uint32_t id, uint32_t version, const Bytes& payload)
{
    ByteWriter w;
    w.U32(id).U32(version).Raw(payload);
    return Chunk(w.bytes);
}

Bytes Concat(const std::vector<Bytes>& parts)
{
    ByteWriter w;
    for (const Bytes& part : parts)
        w.Raw(part);
    return w.bytes;
}

Bytes Container(const std::vector<Bytes>& items) { return IdChunk(0x4B565343, 0, Concat(items)); }

namespace {

void KeywordRecords(ByteWriter& w, uint8_t version, const std::vector<KeywordImage>& records)
{
    w.U32(static_cast<uint32_t>(records.size()));
    for (const KeywordImage& k : records) {
        w.Field(k.name, 250).I32(k.level);
        // Version 0 records have no flags byte and take 254 bytes, later ones 255.
        if (version >= 1)
            w.U8(k.flags);
    }
}

void StringText(ByteWriter& w, const std::string& text)
{
    // The length leaves out the terminator, and empty text has none: "ab" takes five bytes, an
    // empty string two.
    w.U16(static_cast<uint16_t>(text.size()));
    if (!text.empty())
        w.Raw(text).U8(0);
}

void StringGroup(ByteWriter& w, const StringGroupImage& group)
{
    w.U32(static_cast<uint32_t>(group.size()));
    for (const StringSetImage& set : group) {
        StringText(w, set.name);
        w.U32(static_cast<uint32_t>(set.entries.size()));
        for (const StringEntryImage& entry : set.entries) {
            StringText(w, entry.key);
            StringText(w, entry.value);
            w.U32(static_cast<uint32_t>(entry.list.size()));
            for (const std::string& text : entry.list)
                StringText(w, text);
        }
    }
}

} // namespace

Bytes KeywordSection(uint8_t version, const std::vector<KeywordImage>& records,
                     const std::vector<std::vector<KeywordImage>>* groups, uint32_t end)
{
    ByteWriter w;
    // The low byte of the tag is free for the version: version 1 gives 0x6B776401.
    w.U32(0x6B776400u | version);
    KeywordRecords(w, version, records);
    if (groups) {
        w.U32(7);
        for (const auto& group : *groups)
            KeywordRecords(w, version, group);
    }
    w.U32(end);
    return w.bytes;
}

Bytes StringSection(const std::vector<StringGroupImage>& groups, bool global)
{
    ByteWriter w;
    w.U32(0x67736400);
    if (global)
        w.U32(7);
    for (const StringGroupImage& group : groups)
        StringGroup(w, group);
    w.U32(0x0466C880);
    return w.bytes;
}

Bytes LuaChunkData(const std::string& text, uint32_t headerSize)
{
    ByteWriter w;
    // The text starts after 16 bytes whatever headerSize says; that value is only stored.
    w.U32(0x4C554143).U32(headerSize).U32(static_cast<uint32_t>(text.size())).U32(0).Raw(text);
    return w.bytes;
}

// The four bytes are zeroed first because the hash covers them too; a checker must do the same.
// The data must reach at least offset + 4 bytes.
void Stamp(Bytes& data, size_t offset)
{
    for (size_t i = 0; i < 4; ++i)
        data[offset + i] = 0;
    const uint32_t h = Hash(data.data(), data.size());
    for (size_t i = 0; i < 4; ++i)
        data[offset + i] = static_cast<uint8_t>(h >> (8 * i));
}

Bytes ChunkedFile(const HeaderImage& header, const std::vector<Bytes>& sections, const Bytes& tail,
                  uint32_t headerSize)
{
    ByteWriter w;
    // headerSize does not count the two leading words. A size of 320 adds 12 zeros after the
    // 308-byte header; the test keeps the unsigned subtraction from wrapping for smaller values.
    w.U32(headerSize).U32(40772).Raw(HeaderBlock(header)).Zeros(headerSize > 308 ? headerSize - 308 : 0);
    for (const Bytes& section : sections)
        w.Raw(Chunk(section));
    w.Raw(tail);
    // The two leading words move the header's hash field from offset 12 to 20.
    Stamp(w.bytes, 20);
    return w.bytes;
}

Bytes LegacyFile(const HeaderImage& header, const std::vector<Bytes>& blocks, const Bytes& tail)
{
    ByteWriter w;
    w.Raw(HeaderBlock(header));
    for (const Bytes& block : blocks)
        w.Raw(block);
    w.Raw(tail);
    Stamp(w.bytes, 12);
    return w.bytes;
}

Bytes Wrap(const Bytes& plain)
{
    // compress2 takes the buffer's capacity in length and replaces it with the packed size, hence
    // the resize.
    uLongf length = compressBound(plain.size());
    Bytes packed(length);
    compress2(packed.data(), &length, plain.data(), plain.size(), 9);
    packed.resize(length);
    ByteWriter w;
    // The hash covers the packed bytes only. They start at offset 32, after both sizes, and are
    // followed by a closing tag.
    w.U32(0x4B564346).U32(Hash(packed.data(), packed.size())).U32(0).Zeros(12);
    w.U32(static_cast<uint32_t>(packed.size())).U32(static_cast<uint32_t>(plain.size())).Raw(packed).U32(0x4B564345);
    return w.bytes;
}

std::string AsString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

Bytes AsBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

void Fill(vfs::FileData& data, const Bytes& bytes)
{
    uint8_t* block = data.Allocate(static_cast<uint32_t>(bytes.size()));
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (!bytes.empty())
        std::memcpy(block, bytes.data(), bytes.size());
}

Bytes Contents(util::MemoryFile& file) { return Bytes(file.GetData(), file.GetData() + file.GetSize()); }

Bytes Written(const std::function<bool(util::AbstractFile&)>& write)
{
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    // Contents copies the bytes out before the local file is destroyed. A failed write gives an
    // empty result, even if some bytes were written.
    return write(file) ? Contents(file) : Bytes();
}

} // namespace rmstest
