/*
 * Turns a list of points or waypoint uids into the parameter text of a path effect and starts an
 * effect with it. StartPathEffect places the effect at zero, since the path comes in through the
 * text.
 */
#include "hom/minigames/hom_effect_path_params.h"

#include <cstdio>

#include "engine/util/log.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

std::string EffectPathParams(const std::vector<math::Vec2>& points)
{
    std::string text;
    int32_t index = 0;
    for (const math::Vec2& at : points) {
        char point[96];
        // A first point of (12.5, -3) becomes "|x0[12.50000]|y0[-3.00000]".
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
    // Unknown uids drop out before the points are numbered, so the indices stay without gaps.
    for (int32_t uid : uids)
        if (const WaypointInfo* waypoint = layout->FindWaypointByUID(uid))
            points.push_back(waypoint->GetPos());
    return EffectPathParams(points);
}

bool StartPathEffect(const std::string& name, const std::string& params, const char* log)
{
    const EffectInfo* record = EffectData::Get().PickEffect(name);
    if (!record) {
        LOG_MSG(util::MSG_BADDATA, log) << "Cannot find effect " << name;
        return false;
    }
    HOMEffectManager::Get().CreateFromData(record, {0.0f, 0.0f}, {0.0f, 0.0f}, params, true, -1, nullptr, false);
    return true;
}

} // namespace hom
