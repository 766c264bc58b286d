#pragma once
// The numbered events of a widget. Each widget holds, per number, one code
// callback and one script line; a .ui file gives the scripts under the
// events' names.
#include <cstdint>

namespace ui {

enum WidgetEvent : int32_t {
    kEventOnLoad = 0,
    kEventGainFocus = 1,
    kEventLooseFocus = 2,
    kEventDrag = 3,
    kEventDrop = 4,
    kEventMouseOver = 5,
    kEventMouseOff = 6,
    kEventHoover = 7,
    kEventLmbClick = 8,
    kEventLmbDblClick = 9,
    kEventLmbRepeat = 10,
    kEventRmbClick = 11,
    kEventRmbDblClick = 12,
    kEventRmbRepeat = 13,
    kEventLmbRelease = 14,
    kEventRmbRelease = 15,
    kEventLmbHold = 16,
    kEventRmbHold = 17,
    kEventSliderChange = 18,
    kEventClipStarted = 20,
    kEventClipEnded = 21,
    kEventTextEnter = 22,
    kEventTextInput = 23,
    kEventSelected = 24,
    kEventUpKey = 25,
    kEventDownKey = 26,
    kEventLeftKey = 27,
    kEventRightKey = 28,
    kEventTabKey = 29,
    kEventGraphRisen = 30,
    kEventGraphDropped = 31,
    kEventMoversDone = 32, // the widget's mover queue became empty
    kEventCount = 33,
};

// The name under which layout files give the event's script: "on_load" to
// "graph_dropped" for 0 to 31 except the unnamed 16, 17 and 19; those, 32
// and any other number are "unknown".
const char* EventName(int32_t event);

} // namespace ui
