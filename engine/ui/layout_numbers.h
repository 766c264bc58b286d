#pragma once
// Numbers of screen files that feed clamps and conversions to integers. A
// NaN or an infinity there is bad data: it is reported, naming the widget
// and the key, and the key's default is used instead.
#include "engine/math/vector.h"
#include "platform/luaplus/lua_value.h"

namespace ui {

float ReadFiniteFloat(const luaplus::Value& table, const char* key, float fallback);
// Both components finite, else the whole default.
math::Vec2 ReadFiniteVec2(const luaplus::Value& table, const char* key, const math::Vec2& fallback);

} // namespace ui
