#pragma once
// How far drawing may run ahead of the GPU: each presented frame leaves a
// fence, and presenting waits for the one left three frames earlier, as a
// Direct3D 9 device queues at most three frames. Without it a driver that
// only queues work (a software rasteriser behind an off-screen surface) lets
// the program race ahead of what is shown, with ever more frames of lag.
#include <epoxy/gl.h>

#include <cstdint>

namespace d3d9::detail {

class FramePacer {
public:
    static constexpr uint32_t kFramesAhead = 3;

    FramePacer() = default;
    ~FramePacer();  // main thread
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Main thread, after the frame's last draw: fences it and waits for the
    // frame kFramesAhead before it.
    void FramePresented();

private:
    GLsync fences_[kFramesAhead] = {};
    uint32_t next_ = 0;
};

} // namespace d3d9::detail
