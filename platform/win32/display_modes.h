#pragma once
// Display modes as SDL reports them: the desktop's current mode and the
// modes a display offers, largest first (at least the desktop's own mode).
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

} // namespace platform
