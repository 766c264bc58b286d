/*
 * Reads numbers from a layout table and checks them before they are used. The float readers hand
 * the value and its components to one shared template, which reports a bad value and falls back,
 * while the integer reader leaves the range check to util::BoundDataInt. Reports name the file the
 * UI manager is loading and the table's Name.
 */
#include "engine/ui/layout_numbers.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/script/lua_readers.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/data_bounds.h"

namespace ui {

namespace {

// The components as the file would hold them: "a, b".
std::string Components(std::initializer_list<float> values)
{
    std::string text;
    for (const float value : values)
        text += (text.empty() ? "" : ", ") + util::DataFloatText(value);
    return text;
}

// The default when any component is not finite; the bad value reported.
template <typename Value>
Value Finite(const luaplus::Value& table, const char* key, const Value& value, const Value& fallback,
             std::initializer_list<float> read, std::initializer_list<float> used)
{
    // One bad component discards the whole value: (NaN, 0.5) with a default of (0, 0) gives (0,
    // 0). The return inside the loop keeps it to one report per value, and the default itself is
    // not checked.
    for (const float component : read)
        if (!std::isfinite(component)) {
            const std::string widget = script::GetString(table, "Name", "");
            util::ReportDataValue(util::DataRow{UIManager::Get().LoadingFile(), widget}, key, Components(read),
                                  Components(used));
            return fallback;
        }
    return value;
}

} // namespace

float ReadFiniteFloat(const luaplus::Value& table, const char* key, float fallback)
{
    const float value = script::GetFloat(table, key, fallback);
    return Finite(table, key, value, fallback, {value}, {fallback});
}

math::Vec2 ReadFiniteVec2(const luaplus::Value& table, const char* key, const math::Vec2& fallback)
{
    const math::Vec2 value = script::GetVec2(table, key, fallback);
    return Finite(table, key, value, fallback, {value.x, value.y}, {fallback.x, fallback.y});
}

math::Vec4 ReadFiniteVec4(const luaplus::Value& table, const char* key, const math::Vec4& fallback)
{
    const math::Vec4 value = script::ReadVec4(table, key, fallback);
    return Finite(table, key, value, fallback, {value.x, value.y, value.z, value.w},
                  {fallback.x, fallback.y, fallback.z, fallback.w});
}

int32_t ReadBoundedInt(const luaplus::Value& table, const char* key, int32_t fallback, int32_t lo, int32_t hi)
{
    // The name is fetched before the value is known to be bad, because the check and the report
    // both happen inside BoundDataInt.
    const std::string widget = script::GetString(table, "Name", "");
    return util::BoundDataInt(util::DataRow{UIManager::Get().LoadingFile(), widget}, key,
                              script::GetInt(table, key, fallback), lo, hi);
}

} // namespace ui
