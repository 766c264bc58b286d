#pragma once
// The floors a screen of the game is measured against: what our renderer
// does for an empty frame and for one full-window picture per frame, each on
// a fresh window of the design size, after the game has shut down.
#include <cstdint>
#include <optional>

#include "tools/bench/peer_compare.h"

namespace bench {

struct ScreenFloors {
    Figures empty, picture;
};

// Both floors over `frames` timed frames, each printed as
// "<workload> floor <name> ..."; nothing when the renderer did not start.
std::optional<ScreenFloors> MeasureScreenFloors(const char* workload, uint32_t frames);

// "<workload> <name> fps=... cpu_ms/frame=... drawcalls=... api_draws=...".
void PrintFigures(const char* workload, const char* name, const Figures& f);

// "<workload> ratio <name>/<floor> ..." for the CPU time per frame against
// both floors.
void PrintFloorRatios(const char* workload, const char* name, double cpuMsPerFrame, const ScreenFloors& floors);

} // namespace bench
