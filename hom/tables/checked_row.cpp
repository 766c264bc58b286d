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
    if (member.GetType() == wanted)
        return member;
    if (!member.IsNil())
        LOG_MSG(util::MSG_BADDATA, "hom_data") << file_ << " row " << row_ << ": " << key << " is not a "
                                               << typeName << ", " << fallback << " is used";
    return luaplus::Value();
}

float CheckedRow::Float(const char* key, float fallback) const
{
    const std::string shown = script::WriteLua::FormatFloat(fallback);
    const luaplus::Value member = Member(key, luaplus::Type::Number, "number", shown);
    if (!member.IsNumber())
        return fallback;
    const float value = member.ToFloat(fallback);
    if (std::isfinite(value))
        return value;
    LOG_MSG(util::MSG_BADDATA, "hom_data")
        << file_ << " row " << row_ << ": " << key << " is not a finite number, " << shown << " is used";
    return fallback;
}

std::string CheckedRow::String(const char* key, const std::string& fallback) const
{
    const luaplus::Value member = Member(key, luaplus::Type::String, "string", "\"" + fallback + "\"");
    return member.IsString() ? member.ToString(fallback) : fallback;
}

} // namespace hom
