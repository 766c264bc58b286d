/*
 * Reads typed values from one Lua table row, replacing unusable ones with the caller's default and
 * logging them. Member checks the type and Finite adds a range check for numbers; both answer nil
 * for a value that cannot be used, which the public readers turn into the default. A row keeps a
 * reference to its Lua value, so it must not outlive that value.
 */
#include "hom/tables/checked_row.h"

#include <cmath>

#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"

namespace hom {

luaplus::Value CheckedRow::Member(const char* key, luaplus::Type wanted, const char* typeName,
                                  const std::string& fallback) const
{
    luaplus::Value member = script::GetField(entry_, key);
    // The type must match exactly: a number under a string key is rejected, not converted.
    if (member.GetType() == wanted)
        return member;
    if (!member.IsNil())
        LOG_MSG(util::MSG_BADDATA, "hom_data") << file_ << " row " << row_ << ": " << key << " is not a "
                                               << typeName << ", " << fallback << " is used";
    return luaplus::Value();
}

luaplus::Value CheckedRow::Finite(const char* key, const std::string& fallback) const
{
    luaplus::Value member = Member(key, luaplus::Type::Number, "number", fallback);
    // Nil from Member passes straight through, so a wrong type is not logged twice. The test is
    // made after narrowing to float: 1e300 is finite in Lua but becomes infinity here and is
    // refused.
    if (!member.IsNumber() || std::isfinite(member.ToFloat(0.0f)))
        return member;
    LOG_MSG(util::MSG_BADDATA, "hom_data")
        << file_ << " row " << row_ << ": " << key << " is not a finite number, " << fallback << " is used";
    return luaplus::Value();
}

float CheckedRow::Float(const char* key, float fallback) const
{
    const luaplus::Value member = Finite(key, script::WriteLua::FormatFloat(fallback));
    return member.IsNumber() ? member.ToFloat(fallback) : fallback;
}

int32_t CheckedRow::Int(const char* key, int32_t fallback) const
{
    const luaplus::Value member = Finite(key, std::to_string(fallback));
    // Finite has already refused infinities and NaN; 3.9 gives 3 and -3.9 gives -3.
    return member.IsNumber() ? member.ToInt(fallback) : fallback;
}

bool CheckedRow::Bool(const char* key, bool fallback) const
{
    // Reads the field directly because Member accepts a single type, while a flag may be a boolean
    // or a number.
    const luaplus::Value member = script::GetField(entry_, key);
    if (member.IsBoolean() || member.IsNumber())
        return script::ToBool(member, fallback);
    if (!member.IsNil())
        LOG_MSG(util::MSG_BADDATA, "hom_data") << file_ << " row " << row_ << ": " << key << " is not a boolean, "
                                               << (fallback ? "true" : "false") << " is used";
    return fallback;
}

std::string CheckedRow::String(const char* key, const std::string& fallback) const
{
    const luaplus::Value member = Member(key, luaplus::Type::String, "string", "\"" + fallback + "\"");
    return member.IsString() ? member.ToString(fallback) : fallback;
}

luaplus::Value CheckedRow::Table(const char* key) const
{
    return Member(key, luaplus::Type::Table, "table", "nothing");
}

} // namespace hom
