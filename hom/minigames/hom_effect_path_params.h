#pragma once
// The parameter text that lays an effect along a path: for each point, in
// order, "|x<n>[<x>]|y<n>[<y>]" with n counting the points from 0.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace hom {

class HOMLayout;

std::string EffectPathParams(const std::vector<math::Vec2>& points);

// The path through the layout's waypoints of the given uids; a uid the
// layout does not know is passed over, no layout gives no path.
std::string WaypointPathParams(const HOMLayout* layout, const std::vector<int32_t>& uids);

// Starts the effect table's effect of that name laid along the path the
// parameters give; false, logged under `log`, when the table has none.
bool StartPathEffect(const std::string& name, const std::string& params, const char* log);

} // namespace hom
