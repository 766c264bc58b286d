/*
 * Reads single fields of a Lua table into plain C++ values, with a fallback or an empty result
 * where the field is missing or of the wrong type.
 */
#include "hom/tables/table_fields.h"

#include <algorithm>
#include <cmath>

#include "engine/script/lua_readers.h"
#include "engine/util/tokenizer.h"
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
    // NaN is tested first because std::clamp would hand it back unchanged; infinities end at lo or
    // hi. lo must not be above hi.
    return std::isnan(value) ? fallback : std::clamp(value, lo, hi);
}

std::vector<std::string> SplitNameList(const std::string& text) { return util::Tokenize(text, ",;|"); }

std::vector<std::string> ReadList(const luaplus::Value& table, const char* key)
{
    return SplitNameList(script::GetString(table, key, ""));
}

std::vector<std::string> ReadNumberedKeys(const luaplus::Value& table, const char* prefix)
{
    std::vector<std::string> out;
    // Numbering starts at 1 and a gap ends the list: with prefix1, prefix2 and prefix4 present,
    // two texts are returned.
    for (int32_t i = 1;; ++i) {
        const std::string key = prefix + std::to_string(i);
        std::string text = script::GetString(table, key.c_str(), "");
        if (text.empty())
            break;
        out.push_back(std::move(text));
    }
    return out;
}

} // namespace hom
