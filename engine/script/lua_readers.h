#pragma once
// Typed reads of Lua data: fetch a member of a table and convert it to an
// engine value, falling back to the caller's default when the member is
// missing or of another type. They never fail and never log: that is how
// optional fields work throughout the data. A handle attached to no state
// reads like nil.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "platform/luaplus/lua_value.h"

namespace luaplus {
class State;
}

namespace script {

// The member of a table; nil when `table` is no table or has no such member.
luaplus::Value GetField(const luaplus::Value& table, const std::string& name);
// The global of that name; nil (attached to no state) without a state.
luaplus::Value GetGlobal(luaplus::State* state, const std::string& name);
// A number field of a global table; the default without a state, table or number.
float GetGlobalFloat(luaplus::State* state, const std::string& tableName, const std::string& fieldName,
                     float fallback);

// Converters of one value. Numbers go to int by truncation toward zero.
float ToFloat(const luaplus::Value& value, float fallback);
int32_t ToInt(const luaplus::Value& value, int32_t fallback);
// A number is true exactly when its truncated value is 1 (ReadBool differs).
bool ToBool(const luaplus::Value& value, bool fallback);
// Strings only: a number gives the default.
std::string ToString(const luaplus::Value& value, const std::string& fallback);
// A table of exactly two (four) keys, every key counted; each component is
// its entry 1, 2 ... as a number, else the matching default component.
math::Vec2 ToVec2(const luaplus::Value& value, const math::Vec2& fallback);
math::Vec4 ToVec4(const luaplus::Value& value, const math::Vec4& fallback);

// Member readers: GetField, then the converter of the type.
math::Vec2 ReadVec2(const luaplus::Value& table, const std::string& name, const math::Vec2& fallback);
math::Vec4 ReadVec4(const luaplus::Value& table, const std::string& name, const math::Vec4& fallback);
std::string ReadString(const luaplus::Value& table, const std::string& name, const std::string& fallback);
float ReadFloat(const luaplus::Value& table, const std::string& name, float fallback);
int32_t ReadInt(const luaplus::Value& table, const std::string& name, int32_t fallback);
// A number member is true when its truncated value is not 0 (2 and -1 are
// true, 0.5 is false).
bool ReadBool(const luaplus::Value& table, const std::string& name, bool fallback);

// The forms most data readers use, with C-string names (null reads as "").
math::Vec2 GetVec2(const luaplus::Value& table, const char* name, const math::Vec2& fallback);
float GetFloat(const luaplus::Value& table, const char* name, float fallback);
bool GetBool(const luaplus::Value& table, const char* name, bool fallback);
int32_t GetInt(const luaplus::Value& table, const char* name, int32_t fallback);
std::string GetString(const luaplus::Value& table, const char* name, const char* fallback);
std::string GetStringByKey(const luaplus::Value& table, const std::string& name, const char* fallback);

// Each element of a list table (keys 1 to its key count) that is a table
// itself, in order; nothing when `list` is no table.
template <typename Read> void ForEachTable(const luaplus::Value& list, Read read)
{
    if (!list.IsTable())
        return;
    const int32_t count = list.Count();
    for (int32_t i = 1; i <= count; ++i)
        if (const luaplus::Value element = list.Entry(i); element.IsTable())
            read(element);
}

} // namespace script
