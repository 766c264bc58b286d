/*
 * Converts Lua values to engine types in three layers: a lookup gives a value or nil, a To
 * function turns it into a result or the fallback, and the Read and Get functions chain the two.
 * Because nil simply falls through to the fallback, callers need no check between the steps.
 * Booleans are the exception, since ToBool and ReadBool judge numbers by different rules.
 */
#include "engine/script/lua_readers.h"

#include "platform/luaplus/lua_state.h"

namespace script {

namespace {

std::string Text(const char* text)
{
    // Building a std::string from a null pointer is undefined, so null becomes empty text here,
    // for names and fallbacks alike.
    return text ? std::string(text) : std::string();
}

// Truncated toward zero for the boolean tests; NaN reads as 0 and huge
// values saturate, so no conversion is undefined.
int32_t Truncated(const luaplus::Value& number)
{
    return number.ToInt(0);
}

} // namespace

luaplus::Value GetField(const luaplus::Value& table, const std::string& name)
{
    return table.Field(name);
}

luaplus::Value GetGlobal(luaplus::State* state, const std::string& name)
{
    return state ? state->Globals().Field(name) : luaplus::Value();
}

float GetGlobalFloat(luaplus::State* state, const std::string& tableName, const std::string& fieldName,
                     float fallback)
{
    // A missing state or table gives nil, whose field is nil again, so each gap ends in the
    // fallback.
    return ReadFloat(GetGlobal(state, tableName), fieldName, fallback);
}

float ToFloat(const luaplus::Value& value, float fallback)
{
    return value.ToFloat(fallback);
}

int32_t ToInt(const luaplus::Value& value, int32_t fallback)
{
    return value.ToInt(fallback);
}

bool ToBool(const luaplus::Value& value, bool fallback)
{
    if (value.IsBoolean())
        return value.ToBool(fallback);
    // After truncation 1.9 counts as 1 and is true, while 0.5, 2 and -1 are false.
    if (value.IsNumber())
        return Truncated(value) == 1;
    return fallback;
}

std::string ToString(const luaplus::Value& value, const std::string& fallback)
{
    return value.ToString(fallback);
}

math::Vec2 ToVec2(const luaplus::Value& value, const math::Vec2& fallback)
{
    // The count covers named keys too: {3, 4, n = 2} has three and yields the whole fallback,
    // while {x = 3, y = 4} passes but has no entries 1 and 2, so both components fall back.
    if (!value.IsTable() || value.Count() != 2)
        return fallback;
    return {ToFloat(value.Entry(1), fallback.x), ToFloat(value.Entry(2), fallback.y)};
}

math::Vec4 ToVec4(const luaplus::Value& value, const math::Vec4& fallback)
{
    if (!value.IsTable() || value.Count() != 4)
        return fallback;
    return {ToFloat(value.Entry(1), fallback.x), ToFloat(value.Entry(2), fallback.y),
            ToFloat(value.Entry(3), fallback.z), ToFloat(value.Entry(4), fallback.w)};
}

math::Vec2 ReadVec2(const luaplus::Value& table, const std::string& name, const math::Vec2& fallback)
{
    return ToVec2(GetField(table, name), fallback);
}

math::Vec4 ReadVec4(const luaplus::Value& table, const std::string& name, const math::Vec4& fallback)
{
    return ToVec4(GetField(table, name), fallback);
}

std::string ReadString(const luaplus::Value& table, const std::string& name, const std::string& fallback)
{
    return ToString(GetField(table, name), fallback);
}

float ReadFloat(const luaplus::Value& table, const std::string& name, float fallback)
{
    return ToFloat(GetField(table, name), fallback);
}

int32_t ReadInt(const luaplus::Value& table, const std::string& name, int32_t fallback)
{
    return ToInt(GetField(table, name), fallback);
}

bool ReadBool(const luaplus::Value& table, const std::string& name, bool fallback)
{
    // Handled here rather than through ToBool, which would turn a flag stored as 2 into false.
    // Values between -1 and 1, such as 0.9 or -0.5, truncate to 0 and read false.
    const luaplus::Value member = GetField(table, name);
    if (member.IsBoolean())
        return member.ToBool(fallback);
    if (member.IsNumber())
        return Truncated(member) != 0;
    return fallback;
}

math::Vec2 GetVec2(const luaplus::Value& table, const char* name, const math::Vec2& fallback)
{
    return ReadVec2(table, Text(name), fallback);
}

float GetFloat(const luaplus::Value& table, const char* name, float fallback)
{
    return ReadFloat(table, Text(name), fallback);
}

bool GetBool(const luaplus::Value& table, const char* name, bool fallback)
{
    return ReadBool(table, Text(name), fallback);
}

int32_t GetInt(const luaplus::Value& table, const char* name, int32_t fallback)
{
    return ReadInt(table, Text(name), fallback);
}

std::string GetString(const luaplus::Value& table, const char* name, const char* fallback)
{
    return ReadString(table, Text(name), Text(fallback));
}

std::string GetStringByKey(const luaplus::Value& table, const std::string& name, const char* fallback)
{
    return ReadString(table, name, Text(fallback));
}

} // namespace script
