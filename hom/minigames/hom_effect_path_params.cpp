#include "hom/minigames/hom_effect_path_params.h"

#include <cstdio>

#include "hom/rooms/hom_layout.h"

namespace hom {

std::string EffectPathParams(const std::vector<math::Vec2>& points)
{
    std::string text;
    int32_t index = 0;
    for (const math::Vec2& at : points) {
        char point[96];
        std::snprintf(point, sizeof point, "|x%i[%.5f]|y%i[%.5f]", index, at.x, index, at.y);
        text += point;
        ++index;
    }
    return text;
}

std::string WaypointPathParams(const HOMLayout* layout, const std::vector<int32_t>& uids)
{
    if (!layout)
        return std::string();
    std::vector<math::Vec2> points;
    for (int32_t uid : uids)
        if (const WaypointInfo* waypoint = layout->FindWaypointByUID(uid))
            points.push_back(waypoint->GetPos());
    return EffectPathParams(points);
}

} // namespace hom
