#pragma once
// Field readers the design tables share on top of the engine's typed
// readers: the yes/no fields, numbers clamped to a range, and lists of names.
#include <string>
#include <vector>

namespace luaplus {
class Value;
}

namespace hom {

// A yes/no field: a boolean as it is, any number other than 0 as yes (0.5
// too: unlike the engine's reader the number is not truncated first),
// anything else the default.
bool GetFlag(const luaplus::Value& table, const char* key, bool fallback);

// The value clamped to lo .. hi; NaN, which passes every clamp, gives the
// fallback.
float ClampOr(float value, float lo, float hi, float fallback);

// The names of a list held in one string, split on ",", ";" and "|".
std::vector<std::string> SplitNameList(const std::string& text);
// The names of a list held in one text field (SplitNameList).
std::vector<std::string> ReadList(const luaplus::Value& table, const char* key);
// The texts of prefix1, prefix2, ... up to the first missing or empty one.
std::vector<std::string> ReadNumberedKeys(const luaplus::Value& table, const char* prefix);

} // namespace hom
