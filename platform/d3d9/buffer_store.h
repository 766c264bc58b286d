#pragma once
// The bytes of one vertex or index buffer: a system copy that Lock hands
// out, the range changed since the last upload, and the GL buffer that the
// main thread keeps up to date.
#include <memory>
#include <mutex>
#include <vector>

#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/types.h"

namespace d3d9::detail {

class BufferStore final : public GpuObject {
public:
    BufferStore(const std::shared_ptr<GlContext>& context, uint32_t size);
    ~BufferStore();

    uint32_t Size() const { return static_cast<uint32_t>(bytes_.size()); }

    // size 0 with offset 0 locks everything.
    Result Lock(uint32_t offset, uint32_t size, void** out, uint32_t flags);
    Result Unlock();

    // Main thread: the GL buffer, up to date; 0 on failure.
    GLuint Buffer();
    void SyncToGpu() override;

private:
    std::shared_ptr<GlContext> context_;
    std::mutex lock_;
    std::vector<uint8_t> bytes_;
    GLuint buffer_ = 0;
    bool locked_ = false;
    uint32_t lockFlags_ = 0;
    uint32_t lockBegin_ = 0, lockEnd_ = 0;
    uint32_t dirtyBegin_ = 0, dirtyEnd_ = 0;  // empty when equal
    bool orphan_ = false;                     // a discarding lock since the last upload
};

} // namespace d3d9::detail
