#include "hom/tables/table_fields.h"

#include <algorithm>
#include <cmath>

#include "engine/script/lua_readers.h"
#include "platform/luaplus/lua_value.h"

namespace hom {

bool GetFlag(const luaplus::Value& table, const char* key, bool fallback)
{
    const luaplus::Value member = script::GetField(table, key);
    if (member.IsBoolean())
        return member.ToBool(fallback);
    if (member.IsNumber())
        return member.ToDouble() != 0.0;
    return fallback;
}

float ClampOr(float value, float lo, float hi, float fallback)
{
    return std::isnan(value) ? fallback : std::clamp(value, lo, hi);
}

} // namespace hom
