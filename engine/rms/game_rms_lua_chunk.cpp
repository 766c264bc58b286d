/*
 * Stores a derived chunk's Lua table as length-prefixed text and rebuilds the table on load. The
 * profile and global entry points lead into Write and Read, where a negative index selects the
 * global hooks. Write reserves the header, lets the hook fill the table, then patches in the
 * length. Read checks the header, runs the text in a temporary state and passes the resulting
 * table to the hook.
 */
#include "engine/rms/game_rms_lua_chunk.h"

#include <memory>
#include <string_view>

#include "engine/num/hash_string.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/vfs/file_data.h"
#include "platform/luaplus/lua_state.h"

bool GameRMSLuaChunk::ReadProfile(vfs::FileData& buffer, int32_t index, uint32_t) { return Read(buffer, index); }

bool GameRMSLuaChunk::WriteProfile(util::AbstractFile& file, int32_t index) { return Write(file, index); }

bool GameRMSLuaChunk::ReadGlobal(vfs::FileData& buffer, uint32_t) { return Read(buffer, -1); }

bool GameRMSLuaChunk::WriteGlobal(util::AbstractFile& file) { return Write(file, -1); }

// The same name labels the table in the text, so renaming it changes both the identifier and the
// global that Read looks up.
uint32_t GameRMSLuaChunk::GetId() const { return num::HashString(GetTableName(), true); }

bool GameRMSLuaChunk::Write(util::AbstractFile& file, int32_t index)
{
    // The text goes straight into the file behind its header, whose length
    // is filled in once the text is there.
    constexpr uint32_t kLengthOffset = 8;
    const uint32_t start = file.Tell();
    if (!util::WriteUInt32(file, kMagic) || !util::WriteUInt32(file, kHeaderSize) || !util::WriteUInt32(file, 0) ||
        !util::WriteUInt32(file, 0))
        return false;
    script::WriteLua writer;
    bool ok = writer.OpenInto(file) && writer.BeginTable(GetTableName()) &&
              (index < 0 ? WriteGlobalTable(writer) : WriteProfileTable(writer, index)) && writer.EndTable(false);
    // Close stands first in the expression so that the writer is closed even after a failed step.
    ok = writer.Close() && ok;
    const uint32_t end = file.Tell();
    // With start 100 and 50 bytes of text, end is 166, the length is 50 and it is patched in at
    // 108.
    const uint32_t length = end - start - kHeaderSize;
    if (!ok || length > kMaxTextSize)
        return false;
    file.SetPos(start + kLengthOffset);
    ok = util::WriteUInt32(file, length);
    file.SetPos(end);
    return ok && file.Tell() == end;
}

bool GameRMSLuaChunk::Read(vfs::FileData& buffer, int32_t index)
{
    uint32_t magic = 0;
    uint32_t headerSize = 0;
    uint32_t length = 0;
    uint32_t reserved = 0;
    if (!util::ReadUInt32(buffer, magic) || !util::ReadUInt32(buffer, headerSize) ||
        !util::ReadUInt32(buffer, length) || !util::ReadUInt32(buffer, reserved))
        return false;
    if (magic != kMagic || headerSize > kHeaderSize)
        return false;
    // Without text no hook is called, so the derived chunk's fields keep their values.
    if (length == 0)
        return true;
    if (length > buffer.Size() - buffer.Position() || length > kMaxTextSize)
        return false;
    const std::string_view text(reinterpret_cast<const char*>(buffer.Data() + buffer.Position()), length);
    buffer.Skip(length);
    const std::string name = GetTableName();
    const std::unique_ptr<luaplus::State> state = script::LoadUserText({name, text});
    if (!state)
        return false;
    // The table lives in the local state, so a hook must copy out what it wants to keep.
    const luaplus::Value table = state->Globals().Field(name);
    if (!table.IsTable())
        return false;
    return index < 0 ? ReadGlobalTable(table) : ReadProfileTable(table, index);
}
