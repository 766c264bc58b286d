/*
 * Draws the debug boxes of the grid, shifting each cell by the offset before scaling it. The
 * colour comes from asking IsCellUnique afresh, not from the stored correct flags, and without
 * cells nothing is drawn.
 */
#include "hom/minigames/grids/hom_combi_gridset.h"

#include <cstdio>

#include "engine/dd/dd_man.h"

namespace hom {

void HOMCombiGridset::RenderDebug(const math::Vec2& offset, float scale)
{
    constexpr uint32_t kUnique = 0xFFFFFF00u;
    constexpr uint32_t kRepeated = 0x80FF0000u;
    dd::DdMan& dd = dd::DdMan::Instance();
    for (int32_t r = 0; cells && r < Height; ++r)
        for (int32_t c = 0; c < Width; ++c) {
            math::Vec2 origin;
            CellToPoint(origin, c, r);
            const math::Vec2 corner = (origin - offset) * scale;
            dd.AddBox2D(corner, corner + pitch * scale, IsCellUnique(c, r) ? kUnique : kRepeated);
            char label[32];
            std::snprintf(label, sizeof label, "(%d,%d)", c, r);
            DrawDebugText(label, corner);
        }
}

} // namespace hom
