#pragma once
// What the workloads that run the demo game share: the clocks, a measured
// stretch of frames with its draw calls, and the game run in a save folder
// of its own with a meter watching its frames.
#include <time.h>

#include <cstdint>

namespace gameflow { class FlowRelay; }

namespace bench {

double Seconds(clockid_t clock);

// FRAMES from the environment, else `fallback`; at least 1.
uint32_t FramesToTime(uint32_t fallback);

// One measured stretch of frames, printed as "<workload> <name> ...".
struct FrameStretch {
    const char* workload;
    const char* name;
    uint32_t frames = 0;
    double wall = 0, cpu = 0;
    uint64_t apiDraws = 0, glDraws = 0;
    // Frames whose pictures were drawn (in part or in full): a still
    // screen's are not.
    uint32_t drawnFrames = 0;

    void Start();
    // The frame drawn before this tick.
    void Count();
    // The figures printed; the CPU milliseconds per frame (0 without frames).
    double Print() const;
};

// Every frame drawn in full from now on (on), or only what changes (off),
// so that screens compare by what drawing them costs.
void DrawEveryFrame(bool on);

// Asks the running game to close, as the window's close button does.
void QuitGame();

// Runs the game at the design size with `meter` ticking its flow; the save
// folder is a temporary one, so a player's save is never touched. The exit
// code, or 1 (with a message) when the game ended before `finished` did.
int RunGameMetered(const char* workload, gameflow::FlowRelay& meter, bool (*finished)(const gameflow::FlowRelay&));

} // namespace bench
