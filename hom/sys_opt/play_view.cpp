/*
 * Turns a screen point into view coordinates by undoing the zoom, then adding the scroll.
 */
#include "hom/sys_opt/play_view.h"

namespace hom {

math::Vec2 PlayView::ScreenToView(const math::Vec2& point)
{
    const PlayView& view = Current();
    const float zoom = view.ViewZoom();
    if (zoom <= 0.0f)
        return point;
    // The offset is added unscaled: at zoom 2 and offset (100, 0), screen (50, 20) gives (125,
    // 10).
    return point * (1.0f / zoom) + view.ViewOffset();
}

} // namespace hom
