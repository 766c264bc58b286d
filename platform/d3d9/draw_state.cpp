/*
 * Works out which pixels a draw can reach from its viewport and scissor state.
 */
#include "platform/d3d9/draw_state.h"

#include "platform/d3d9/rects.h"

namespace d3d9::detail {

Rect DrawBounds(const DrawState& s)
{
    const Viewport& v = s.viewport;
    // Viewport has a size, Rect has edges: x 10 and width 100 give right 110.
    const Rect view{static_cast<int32_t>(v.x), static_cast<int32_t>(v.y), static_cast<int32_t>(v.x + v.width),
                    static_cast<int32_t>(v.y + v.height)};
    return s.renderStates[static_cast<uint32_t>(RenderState::ScissorTestEnable)] ? IntersectRects(view, s.scissor)
                                                                                 : view;
}

} // namespace d3d9::detail
