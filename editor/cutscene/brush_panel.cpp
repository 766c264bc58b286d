/*
 * Converts the cell size from pixels to screen fractions on each call, so it follows a change of
 * resolution.
 */
#include "editor/cutscene/brush_panel.h"

#include "engine/math/screen_metrics.h"

namespace cutscene {

namespace {

constexpr float kCellWidth = 140.0f;
constexpr float kCellHeight = 20.0f;

} // namespace

math::Vec2 BrushPanel::GetItemSize() const
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return math::Vec2(kCellWidth * screen.invWidth, kCellHeight * screen.invHeight);
}

} // namespace cutscene
