#pragma once
// A save chunk whose data is one Lua table kept as Lua source text. A
// derived chunk names its table and reads or writes its fields; this class
// supplies the identifier (the table name's hash, without regard to case),
// the framing of the text and the parsing. The text comes from the user's
// folder, so it runs as text only, in a bare state, within a size bound.
//
// Chunk data, little-endian: the bytes "CAUL", the header size (16; more is
// refused), the text length (may be 0), 4 reserved bytes, then the text.
#include <cstdint>
#include <string>

#include "engine/rms/game_rms_chunk.h"

namespace luaplus {
class Value;
}

namespace script {
class WriteLua;
}

class GameRMSLuaChunk : public GameRMSChunk {
public:
    static constexpr uint32_t kMagic = 0x4C554143; // "CAUL"
    static constexpr uint32_t kHeaderSize = 16;
    // Far above any real table; a longer text is refused when read or written.
    static constexpr uint32_t kMaxTextSize = 16u << 20;

    bool ReadProfile(vfs::FileData& buffer, int32_t index, uint32_t version) override;
    bool WriteProfile(util::AbstractFile& file, int32_t index) override;
    bool ReadGlobal(vfs::FileData& buffer, uint32_t version) override;
    bool WriteGlobal(util::AbstractFile& file) override;
    uint32_t GetId() const override;

    virtual std::string GetTableName() const = 0;
    // The table read back for a profile, or for the global data.
    virtual bool ReadProfileTable(const luaplus::Value& /*table*/, int32_t /*index*/) { return true; }
    // Fill the open table through the writer.
    virtual bool WriteProfileTable(script::WriteLua& /*writer*/, int32_t /*index*/) { return true; }
    virtual bool ReadGlobalTable(const luaplus::Value& /*table*/) { return true; }
    virtual bool WriteGlobalTable(script::WriteLua& /*writer*/) { return true; }

private:
    // Index -1 is the global data.
    bool Read(vfs::FileData& buffer, int32_t index);
    bool Write(util::AbstractFile& file, int32_t index);
};
