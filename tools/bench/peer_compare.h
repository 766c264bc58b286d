#pragma once
// What the workloads measured beside the peer engine share: our renderer on
// a window of the design size with its frames timed (warm-up frames, then
// timed ones, no vsync), the peer's program run on the same machine, and
// the alternating runs whose medians and ratios are printed.
#include <time.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Dx9Graphics;
namespace platform { class Window; }

namespace bench {

struct Figures {
    double fps = 0, cpuMsPerFrame = 0;
    uint32_t drawCalls = 0; // draws that reached the GPU in the last frame
    uint32_t apiDraws = 0;  // draw calls the game made in the last frame
};

constexpr uint32_t kBenchWidth = 1366, kBenchHeight = 768;

// The variable's positive number, else the fallback.
uint32_t EnvNumber(const char* name, uint32_t fallback);

// A square picture of side x side BGRA pixels as a PNG file, as the game's
// pictures are.
std::vector<uint8_t> SquarePng(const std::vector<uint8_t>& bgra, uint32_t side);
// A picture of width x height BGRA pixels as a PNG file.
std::vector<uint8_t> PicturePng(const std::vector<uint8_t>& bgra, uint32_t width, uint32_t height);

// Our renderer on a fresh window of the design size, for one run.
class OurScreen {
public:
    explicit OurScreen(const char* workload);
    ~OurScreen();
    OurScreen(const OurScreen&) = delete;
    OurScreen& operator=(const OurScreen&) = delete;

    // Null when the window or the renderer did not start (said on stderr).
    Dx9Graphics* Renderer() const { return graphics_; }
    // Warm-up frames, then `frames` timed ones; each is cleared to the
    // peer's grey, drawn by `draw` and presented. Nothing when the run was
    // interrupted (Ctrl-C, the window closed, the device gone).
    std::optional<Figures> TimeFrames(uint32_t frames, const std::function<void()>& draw);

private:
    const char* workload_;
    std::unique_ptr<platform::Window> window_;
    Dx9Graphics* graphics_ = nullptr;
};

// The peer program's folder: the variable's, else `relative` in the nearest
// folder above the program that holds it; empty when none is found.
std::string FindPeerFolder(const char* variable, const std::string& relative);

// The workload run RUNS times (3) alternately with the peer's program (when
// it and the peer engine are installed), each run printed as it ends, then
// the medians and the ratios ours / peer. The peer gets its count in
// `countVariable` and FRAMES; it prints one line with fps=, cpu_ms/frame=
// and drawcalls=. 0, or 1 when a run failed.
int CompareWithPeer(const char* workload, const char* countVariable, uint32_t count, uint32_t frames,
                    const std::string& peerFolder, const std::function<std::optional<Figures>()>& ours);

} // namespace bench
