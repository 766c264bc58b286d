/*
 * Works out each object's box over all its keyframes and empties index lists that reach past the
 * vertices; both loaders check the indices first, and the box follows when the animation joins the
 * set.
 */
#include "engine/bones/vanim_data.h"

#include <algorithm>
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"

namespace bones {

void VAnimObject::ComputeBounds()
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Starts inside out, so the first vertex sets both corners; an object without vertices keeps
    // this inverted box.
    boundsMin = {1e11f, 1e11f};
    boundsMax = {-1e11f, -1e11f};
    for (const VAnimKeyframe& key : keyframes)
        for (const VAnimVertex& vertex : key.vertices) {
            const math::Vec2 p(vertex.x * 0.1f * screen.invWidth, vertex.y * 0.1f * screen.invHeight);
            boundsMin = {std::fmin(boundsMin.x, p.x), std::fmin(boundsMin.y, p.y)};
            boundsMax = {std::fmax(boundsMax.x, p.x), std::fmax(boundsMax.y, p.y)};
        }
}

void VAnimObject::CheckIndices(const std::string& animation)
{
    if (std::none_of(indices.begin(), indices.end(), [this](uint16_t index) { return index >= vertexCount; }))
        return;
    LOG_MSG(util::MSG_BADDATA, "vanim") << "Vertex animation " << animation << ": object " << name
                                        << " names vertices it does not have; it is not drawn";
    indices.clear();
}

} // namespace bones
