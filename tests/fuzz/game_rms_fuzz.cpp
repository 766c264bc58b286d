// Arbitrary bytes as save data, for a store shaped like the game's (chunked
// layout, keywords and strings in its own data, a Lua-text chunk): parsing
// and unwrapping must neither crash nor read past the bytes, and whatever
// parses must be written out again as data that parses to the same profiles.
//
// A mutated wrapper almost never carries a matching payload checksum, so
// each input is also unwrapped with its checksum and sizes made to agree,
// which lets the fuzzer reach the inflate and the checks of the sizes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/num/hash_string.h"
#include "engine/rms/game_rms.h"
#include "engine/rms/game_rms_lua_chunk.h"
#include "engine/rms/gen_string_data.h"
#include "engine/rms/keywords.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "platform/luaplus/lua_value.h"

namespace {

class RoomData : public GameRMSLuaChunk {
public:
    std::string GetTableName() const override { return "RoomSaveData"; }
    uint32_t GetVersion() const override { return 1; }
    bool IsStatic() const override { return true; }
    bool ReadProfileTable(const luaplus::Value& table, int32_t index) override
    {
        rooms[index] = table.Field("Room").ToString();
        counts[index] = table.Field("Count").ToInt();
        return true;
    }
    bool WriteProfileTable(script::WriteLua& writer, int32_t index) override
    {
        return writer.WriteString("Room", rooms[index]) && writer.WriteInt("Count", counts[index]);
    }
    bool ReadGlobalTable(const luaplus::Value& table) override
    {
        last = table.Field("Last").ToString();
        return true;
    }
    bool WriteGlobalTable(script::WriteLua& writer) override { return writer.WriteString("Last", last); }

    std::string rooms[GameRMS::kMaxProfiles];
    int32_t counts[GameRMS::kMaxProfiles] = {};
    std::string last;
};

class FuzzStore : public GameRMS {
public:
    FuzzStore() : GameRMS("", "fuzz.sav") { AddChunk(&rooms); }
    ~FuzzStore() override { Shutdown(); }
    bool UsesChunkedLayout() const override { return true; }
    bool LoadProfile(vfs::FileData& buffer, int32_t index) override
    {
        return keywords.ReadProfile(buffer, index) && strings.ReadProfile(buffer, index);
    }
    bool SaveProfile(util::AbstractFile& file, int32_t index) override
    {
        return keywords.WriteProfile(file, index) && strings.WriteProfile(file, index);
    }
    bool LoadGlobal(vfs::FileData& buffer) override { return keywords.ReadGlobal(buffer) && strings.ReadGlobal(buffer); }
    bool SaveGlobal(util::AbstractFile& file) override { return keywords.WriteGlobal(file) && strings.WriteGlobal(file); }
    void OnReset() override
    {
        keywords.ClearAll(true);
        strings.ClearAll();
    }

    Keywords keywords{true, *this};
    GenStringData strings{*this};
    RoomData rooms;
};

void Fill(vfs::FileData& data, const uint8_t* bytes, size_t size)
{
    uint8_t* block = data.Allocate(static_cast<uint32_t>(size));
    if (size > 0)
        std::memcpy(block, bytes, size);
}

// Parses the data; what parses must come out again and parse to the same
// profiles.
void ParseAndRewrite(vfs::FileData& data)
{
    FuzzStore store;
    store.Reset();
    if (!store.Parse(data))
        return;
    util::MemoryFile written;
    written.Open("", util::FILE_WRITE);
    if (!store.Serialize(written))
        std::abort();
    store.StampChecksum(written);
    vfs::FileData again;
    Fill(again, written.GetData(), written.GetSize());
    if (!store.VerifyChecksum(again))
        std::abort();
    FuzzStore reread;
    reread.Reset();
    if (!reread.Parse(again) || reread.GetProfileCount() != store.GetProfileCount())
        std::abort();
    for (int32_t i = 0; i < store.GetProfileCount(); ++i)
        if (std::memcmp(reread.GetProfile(i)->Bytes(), store.GetProfile(i)->Bytes(), GameRMSProfile::kSize) != 0 ||
            reread.rooms.rooms[i] != store.rooms.rooms[i] || reread.rooms.counts[i] != store.rooms.counts[i])
            std::abort();
}

void StoreUInt32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing reads the log here; queued entries would only pile up.
    util::Log::Instance().queueWhileClosed = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size > GameRMS::kMaxSaveSize)
        return 0;
    FuzzStore store;
    vfs::FileData data;
    Fill(data, bytes, size);
    store.VerifyChecksum(data);
    Fill(data, bytes, size);
    ParseAndRewrite(data);

    Fill(data, bytes, size);
    if (store.UnwrapCompressed(data))
        ParseAndRewrite(data);

    // The same wrapper with its checksum and compressed size made to agree.
    if (size >= GameRMS::kWrapperHeaderSize + 4) {
        Fill(data, bytes, size);
        uint8_t* header = data.Data();
        const uint32_t compressed = static_cast<uint32_t>(size - GameRMS::kWrapperHeaderSize - 4);
        StoreUInt32(header, GameRMS::kWrapperMagic);
        StoreUInt32(header + 24, compressed);
        StoreUInt32(header + 4, num::HashBytes(header + GameRMS::kWrapperHeaderSize, compressed));
        if (store.UnwrapCompressed(data))
            ParseAndRewrite(data);
    }
    return 0;
}
