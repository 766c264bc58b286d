/*
 * Gives the tests a working save store and builds file images for it to load. The constructor
 * registers two chunks, one writing named Lua fields and one length-prefixed bytes, which keep
 * their values in public members a test can set and compare. The store's own data passes through
 * keywords and then strings, and loading takes them in the order saving wrote them. The sample
 * builders at the end lay out their bytes in that order too, so a change to it has to be made in
 * both places.
 */
#include "tests/engine/rms/test_store.h"

#include <algorithm>

#include "engine/script/write_lua.h"
#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/vfs/file_data.h"
#include "platform/luaplus/lua_value.h"

namespace rmstest {

// Leaves tableReads alone, so the count runs on across resets.
void TableChunk::Reset()
{
    rooms = {};
    visits = {};
    runs = 0;
}

// The index goes straight into seven-element arrays with no range check, so it must be 0 to 6.
bool TableChunk::ReadProfileTable(const luaplus::Value& table, int32_t index)
{
    ++tableReads;
    rooms[index] = table.Field("Room").ToString();
    visits[index] = table.Field("Visits").ToInt();
    return true;
}

bool TableChunk::WriteProfileTable(script::WriteLua& writer, int32_t index)
{
    return writer.WriteString("Room", rooms[index]) && writer.WriteInt("Visits", visits[index]);
}

bool TableChunk::ReadGlobalTable(const luaplus::Value& table)
{
    ++tableReads;
    runs = table.Field("Runs").ToInt();
    return true;
}

bool TableChunk::WriteGlobalTable(script::WriteLua& writer) { return writer.WriteInt("Runs", runs); }

// The room is pasted in unescaped, so pass one without quotes or backslashes.
std::string TableChunk::ProfileText(const std::string& room, int32_t visits)
{
    return "TestData =\n{\n   Room = \"" + room + "\",\n   Visits = " + std::to_string(visits) + ",\n}\n";
}

std::string TableChunk::GlobalText(int32_t runs) { return "TestData =\n{\n   Runs = " + std::to_string(runs) + ",\n}\n"; }

namespace {

bool ReadBytes(vfs::FileData& buffer, std::string& out)
{
    uint32_t size = 0;
    // The position is already past the length here, so the size is held against what follows it:
    // with 6 bytes left, a length of 6 passes and 7 is refused, leaving the output unchanged.
    if (!util::ReadUInt32(buffer, size) || size > buffer.Size() - buffer.Position())
        return false;
    out.assign(reinterpret_cast<const char*>(buffer.Data() + buffer.Position()), size);
    buffer.Skip(size);
    return true;
}

bool WriteBytes(util::AbstractFile& file, const std::string& bytes)
{
    return util::WriteUInt32(file, static_cast<uint32_t>(bytes.size())) &&
           file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

} // namespace

bool BytesChunk::ReadProfile(vfs::FileData& buffer, int32_t index, uint32_t version)
{
    versionSeen = version;
    // The bytes are taken before the answer counts, so a reader told to fail has still filled its
    // slot and moved the buffer on.
    return ReadBytes(buffer, profiles[index]) && answer;
}

bool BytesChunk::WriteProfile(util::AbstractFile& file, int32_t index) { return WriteBytes(file, profiles[index]); }

bool BytesChunk::ReadGlobal(vfs::FileData& buffer, uint32_t version)
{
    versionSeen = version;
    return ReadBytes(buffer, global) && answer;
}

bool BytesChunk::WriteGlobal(util::AbstractFile& file) { return WriteBytes(file, global); }

void BytesChunk::Reset()
{
    profiles = {};
    global.clear();
}

// Same layout as WriteBytes: "Ann" becomes a 32-bit 3 and three letters, 7 bytes in all.
Bytes BytesChunk::Data(const std::string& bytes)
{
    ByteWriter w;
    w.U32(static_cast<uint32_t>(bytes.size())).Raw(bytes);
    return w.bytes;
}

TestStore::TestStore(const std::string& folder, bool chunked) : GameRMS(folder, kFileName), chunked_(chunked)
{
    AddChunk(&table);
    AddChunk(&raw);
    // The handler holds this store's address, as the chunk registrations hold those of its
    // members, so the store must stay where it was built.
    SetMessageHandler([this](const std::string& title, const std::string& text) { messages.emplace_back(title, text); });
}

// The chunks are members: the store lets go of them before they go.
TestStore::~TestStore() { Shutdown(); }

bool TestStore::LoadProfile(vfs::FileData& buffer, int32_t index)
{
    return keywords.ReadProfile(buffer, index) && strings.ReadProfile(buffer, index);
}

bool TestStore::SaveProfile(util::AbstractFile& file, int32_t index)
{
    return keywords.WriteProfile(file, index) && strings.WriteProfile(file, index);
}

bool TestStore::LoadGlobal(vfs::FileData& buffer) { return keywords.ReadGlobal(buffer) && strings.ReadGlobal(buffer); }

bool TestStore::SaveGlobal(util::AbstractFile& file) { return keywords.WriteGlobal(file) && strings.WriteGlobal(file); }

void TestStore::OnProfileDeleted(int32_t index)
{
    keywords.DeleteProfile(index);
    strings.DeleteProfile(index);
}

void TestStore::OnReset()
{
    keywords.ClearAll(true);
    strings.ClearAll();
}

bool TestStore::HasError(int32_t code) const { return std::find(errors.begin(), errors.end(), code) != errors.end(); }

std::vector<std::string> TestStore::ProfileNames() const
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < GetProfileCount(); ++i)
        names.push_back(GetProfileName(i));
    return names;
}

Bytes SampleSection(const std::string& name, const Bytes& container)
{
    return Concat({ProfileBlock(Named(name)), container, KeywordSection(1, {}), StringSection({{}}, false)});
}

Bytes SampleTail() { return Concat({Container({}), KeywordSection(1, {})}); }

Bytes SampleFile(const std::vector<std::string>& names)
{
    HeaderImage header;
    header.count = static_cast<int32_t>(names.size());
    std::vector<Bytes> sections;
    for (const std::string& name : names)
        sections.push_back(SampleSection(name));
    return ChunkedFile(header, sections, SampleTail());
}

Bytes SampleLegacyFile(const std::vector<std::string>& names)
{
    HeaderImage header;
    header.fileId = 0x64666C74;
    header.version = 135;
    header.count = static_cast<int32_t>(names.size());
    std::vector<Bytes> blocks;
    for (const std::string& name : names)
        blocks.push_back(ProfileBlock(Named(name)));
    // The single-block layout has seven profile slots whatever the count says: two names give a
    // count of 2 and five fresh blocks. Pass at most seven names, since the groups below are fixed
    // at seven.
    while (blocks.size() < 7)
        blocks.push_back(FreshProfileBlock());
    const std::vector<std::vector<KeywordImage>> groups(7);
    // Keywords and strings for all seven slots sit together in the tail here, while SampleSection
    // puts them beside each profile.
    const Bytes tail =
        Concat({Container({}), KeywordSection(1, {}, &groups), StringSection(std::vector<StringGroupImage>(7), true)});
    return LegacyFile(header, blocks, tail);
}

} // namespace rmstest
