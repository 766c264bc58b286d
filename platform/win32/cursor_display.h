#pragma once
// The pointer as the system shows it: its show counter, the standard
// cursors, and the user's mouse-trail setting.
#include <cstdint>

namespace platform {

enum class SystemCursor {
    Arrow,
    IBeam,
    Cross,
    Hand,
    Wait,
    No,
    UpArrow,
    SizeNorthSouth,
    SizeWestEast,
    SizeNorthWestSouthEast,
    SizeNorthEastSouthWest,
    SizeAll,
    Help,
};

// The show counter: each show adds one, each hide takes one away, and the
// pointer is visible while the counter is 0 or more. Answers the new
// counter.
int32_t ShowCursorCounter(bool show);

// Makes a standard cursor the cursor of the game's windows. False when the
// video driver has no standard cursors (the pointer keeps its picture).
bool ShowSystemCursor(SystemCursor cursor);

// How many pointer images the mouse trail shows; 1 or less is no trail.
// The desktops here have no such setting.
int32_t MouseTrailLength();

} // namespace platform
