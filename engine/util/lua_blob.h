#pragma once
// A Lua table stored as text inside a save record, guarded by a checksum:
// num::HashBytes of the text (4 bytes), the text's length n (4 bytes, more
// than 3), then the n bytes without terminator; little-endian. Reading runs
// the text in a bare state as text only, since saves come from the user's
// folder, and keeps that state for the caller's lookups.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/luaplus/lua_value.h"

namespace luaplus {
class State;
}

namespace vfs {
class FileData;
}

namespace util {

class AbstractFile;
class MemoryFile;

class LuaBlob {
public:
    // Texts of this length or shorter are not blobs.
    static constexpr uint32_t kMinTextSize = 3;

    LuaBlob();
    ~LuaBlob();
    LuaBlob(const LuaBlob&) = delete;
    LuaBlob& operator=(const LuaBlob&) = delete;

    // Writes checksum, length and the text's bytes to `out`.
    static bool Write(AbstractFile& out, MemoryFile& text);
    // Replaces the state by one built from the next blob of `source`. False
    // when the header is cut off, the length is out of range, the checksum
    // does not match or the text does not run; once the length is valid the
    // position is past the text whatever happens next.
    bool Read(vfs::FileData& source);
    // The global table of that name in the state read last.
    bool GetTable(const std::string& name, luaplus::Value& table) const;
    void Release();

private:
    std::unique_ptr<luaplus::State> state_;
};

} // namespace util
