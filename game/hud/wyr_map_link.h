#pragma once
// What the play-screen display asks of the travel map, which stands above
// it: the name of the map's button on the play screen, and that the map be
// opened. The application installs the answer; until it does, the button
// opens nothing.
#include "engine/ui/service_slot.h"

class WyrMapLink : public ui::ServiceSlot<WyrMapLink> {
public:
    static constexpr const char* kOpenButton = "MapBtn";

    virtual ~WyrMapLink() = default;

    // The map opens, zoomed out from the player's area when `zoomOut` is set.
    virtual void OpenMap(bool /*zoomOut*/) {}
};
