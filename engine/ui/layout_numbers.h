#pragma once
// Numbers of screen files that feed clamps and conversions to integers. A
// NaN or an infinity there is bad data: it is reported, naming the file,
// the widget, the key and the value, and the key's default is used instead.
#include <cstdint>

#include "engine/math/vector.h"
#include "platform/luaplus/lua_value.h"

namespace ui {

float ReadFiniteFloat(const luaplus::Value& table, const char* key, float fallback);
// Both components finite, else the whole default.
math::Vec2 ReadFiniteVec2(const luaplus::Value& table, const char* key, const math::Vec2& fallback);
// An integer out of lo..hi is reported too, and the nearest limit used.
int32_t ReadBoundedInt(const luaplus::Value& table, const char* key, int32_t fallback, int32_t lo, int32_t hi);
// Every component finite, else the whole default.
math::Vec4 ReadFiniteVec4(const luaplus::Value& table, const char* key, const math::Vec4& fallback);

} // namespace ui
