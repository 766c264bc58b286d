#pragma once
// The item action kinds' services as far as the room layout answers them:
// whether the room has a layout, its waypoints by tag or UID and by type.
// The animation players, scroll layers, video objects and the glint keep
// the base answers until their subsystems exist. The policy object
// installs one when its data is loaded.
#include "hom/actions/kinds/item_action_links.h"

namespace hom {

class HOMItemActionServices : public ItemActionServices {
public:
    static HOMItemActionServices& Get();

    bool HasLayout(HOMRoom* room) override;
    bool FindWaypoint(HOMRoom* room, const std::string& text, ActionWaypoint& out) override;
    void GetWaypoints(HOMRoom* room, int32_t type, std::vector<ActionWaypoint>& out) override;
};

} // namespace hom
