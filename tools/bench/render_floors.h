#pragma once
// The floors a game workload is printed beside: the renderer the game draws
// with, on a fresh window of the design size, presenting empty frames, then
// frames that each draw one picture over the whole window, as a room's
// background is drawn.
#include <cstdint>

namespace bench {

// Prints "<workload> floor empty frame ..." and "<workload> floor
// full-window picture ..." over `frames` timed frames each; 0, or 1 when
// the renderer did not run them.
int PrintFloors(const char* workload, uint32_t frames);

} // namespace bench
