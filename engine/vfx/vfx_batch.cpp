/*
 * Returns the same static array every time, so a new batch overwrites the last.
 */
#include "engine/vfx/vfx_batch.h"

#include "engine/render/screen_vertex.h"

namespace vfx {

ScreenVertex* GetBatchVertices()
{
    static ScreenVertex vertices[kBatchVertexCapacity];
    return vertices;
}

} // namespace vfx
