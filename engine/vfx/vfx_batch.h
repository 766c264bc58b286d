#pragma once
// The one vertex array that the particle-like effects (shatter pieces,
// cyclic particles) fill with pre-transformed vertices and hand to the
// renderer in batches. Main thread only, one effect's draw at a time.
#include <cstdint>

struct ScreenVertex;

namespace vfx {

inline constexpr uint32_t kBatchVertexCapacity = 20000;

ScreenVertex* GetBatchVertices();

} // namespace vfx
