#include "engine/ui/layout_numbers.h"

#include <cmath>

#include "engine/script/lua_readers.h"
#include "engine/util/log.h"

namespace ui {

namespace {

void ReportNotFinite(const luaplus::Value& table, const char* key)
{
    LOG_MSG(util::MSG_BADDATA, "ui_widget") << "Widget " << script::GetString(table, "Name", "") << ": " << key
                                            << " is not a finite number; the default is used";
}

} // namespace

float ReadFiniteFloat(const luaplus::Value& table, const char* key, float fallback)
{
    const float value = script::GetFloat(table, key, fallback);
    if (std::isfinite(value))
        return value;
    ReportNotFinite(table, key);
    return fallback;
}

math::Vec2 ReadFiniteVec2(const luaplus::Value& table, const char* key, const math::Vec2& fallback)
{
    const math::Vec2 value = script::GetVec2(table, key, fallback);
    if (std::isfinite(value.x) && std::isfinite(value.y))
        return value;
    ReportNotFinite(table, key);
    return fallback;
}

} // namespace ui
