/*
 * Turns an event number into its script name through a table indexed by that number, so the order
 * of the entries must match the WidgetEvent values.
 */
#include "engine/ui/widget_event.h"

namespace ui {

const char* EventName(int32_t event)
{
    static const char* const names[] = {
        "on_load",      "gain_focus",    "loose_focus", "drag",          "drop",       "mouse_over",
        "mouse_off",    "hoover",        "lmb_click",   "lmb_dbl_click", "lmb_repeat", "rmb_click",
        "rmb_dbl_click", "rmb_repeat",   "lmb_release", "rmb_release",   nullptr,      nullptr,
        "slider_change", nullptr,        "clip_started", "clip_ended",   "text_enter", "text_input",
        "selected",     "up_key",        "down_key",    "left_key",      "right_key",  "tab_key",
        "graph_risen",  "graph_dropped",
    };
    constexpr int32_t count = static_cast<int32_t>(sizeof names / sizeof names[0]);
    // The range is tested before the table is read; 32 lies just past the last entry and takes
    // this way out too.
    if (event < 0 || event >= count || !names[event])
        return "unknown";
    return names[event];
}

} // namespace ui
