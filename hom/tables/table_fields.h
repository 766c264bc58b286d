#pragma once
// Field readers the design tables share on top of the engine's typed
// readers: the yes/no fields, and numbers clamped to a range.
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

} // namespace hom
