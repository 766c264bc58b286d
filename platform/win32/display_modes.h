#pragma once
// Display modes as SDL reports them: the desktop's current mode, the modes a
// display offers, largest first (at least the desktop's own mode), and the
// part of the display that the desktop's panels leave to windows.
#include <cstdint>
#include <vector>

namespace platform {

struct DisplayMode {
    int32_t width = 0, height = 0;
    int32_t bitsPerPixel = 0;
    int32_t refreshRate = 0;    // Hz; 0 when the display does not say
    bool sixteenBitRgb565 = false;  // a 16-bit mode with six bits of green
};

int32_t DisplayCount();
// The display's name, "" when unknown.
const char* DisplayName(int32_t display);
// The mode the desktop runs in now; false when the display cannot be read.
bool DesktopDisplayMode(int32_t display, DisplayMode* out);
std::vector<DisplayMode> ListDisplayModes(int32_t display);
// What the desktop's panels and docks take of the display: its size less
// its usable area. False (and 0, 0) when the display cannot be read.
bool PanelSpace(int32_t display, int32_t* width, int32_t* height);

// Scales a size down, keeping its shape, to the largest whole size that fits
// the area; false (the size unchanged) when it fits already or the area is
// empty.
bool ShrinkToFit(int32_t& width, int32_t& height, int32_t areaWidth, int32_t areaHeight);

} // namespace platform
