/*
 * Stores Lua text behind a checksum and a length, and turns it back into a Lua state that can be
 * asked for its tables. Write needs no object; Read fills state_, GetTable looks into it and
 * Release drops it. GetTable therefore fails until a Read has succeeded, and a new Read discards
 * the earlier state even if it then fails.
 */
#include "engine/util/lua_blob.h"

#include <string_view>

#include "engine/num/hash_string.h"
#include "engine/script/script_helper.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "platform/luaplus/lua_state.h"

namespace util {

LuaBlob::LuaBlob() = default;

LuaBlob::~LuaBlob() = default;

bool LuaBlob::Write(AbstractFile& out, MemoryFile& text)
{
    const uint32_t size = text.GetSize();
    // The reader refuses such a blob; writing it would lose the data silently.
    if (size <= kMinTextSize || !text.GetData()) {
        LOG_MSG(MSG_ERROR, "lua_blob") << "Lua blob text too short to save: " << size << " bytes";
        return false;
    }
    const uint32_t checksum = num::HashBytes(text.GetData(), size);
    return WriteUInt32(out, checksum) && WriteUInt32(out, size) && out.Write(text.GetData(), size);
}

bool LuaBlob::Read(vfs::FileData& source)
{
    Release();
    uint32_t stored = 0;
    uint32_t size = 0;
    if (!ReadUInt32(source, stored) || !ReadUInt32(source, size))
        return false;
    // The position is now past both header fields, so the subtraction gives the bytes left; adding
    // a huge stored size to the position instead could wrap around.
    if (size <= kMinTextSize || size > source.Size() - source.Position())
        return false;
    const std::string_view text(reinterpret_cast<const char*>(source.Data() + source.Position()), size);
    const uint32_t checksum = num::HashBytes(text.data(), text.size());
    source.Skip(size);
    if (checksum != stored)
        return false;
    // Save text comes from the user's folder: bare state, no precompiled chunks.
    state_ = script::LoadUserText({std::string(), text});
    return state_ != nullptr;
}

bool LuaBlob::GetTable(const std::string& name, luaplus::Value& table) const
{
    if (!state_ || name.empty())
        return false;
    // Assigned before the check, so the caller's value is overwritten even when the result is
    // false.
    table = state_->Globals().Field(name);
    return table.IsTable();
}

void LuaBlob::Release()
{
    state_.reset();
}

} // namespace util
