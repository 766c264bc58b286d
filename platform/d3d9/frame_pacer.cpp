#include "platform/d3d9/frame_pacer.h"

namespace d3d9::detail {

namespace {

// Long enough for any frame; a driver that never signals does not hang us.
constexpr GLuint64 kWaitNs = 2'000'000'000;

} // namespace

FramePacer::~FramePacer()
{
    for (GLsync fence : fences_)
        if (fence)
            glDeleteSync(fence);
}

void FramePacer::FramePresented()
{
    GLsync& slot = fences_[next_];
    next_ = (next_ + 1) % kFramesAhead;
    if (slot) {
        glClientWaitSync(slot, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNs);
        glDeleteSync(slot);
    }
    // Fencing also sends the frame on its way.
    slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

} // namespace d3d9::detail
