#pragma once
// The game's travel map, the named state "map": the play screen's map
// button opens it, zoomed out from the area the player stands in. An open
// area's click zooms into it and the play state enters the area's start
// room; the back button returns to the room the player came from. An area
// is open only where the game has a room to start it in, and new while its
// start room has never been entered (its EnterKeyword does not hold). The
// screen's "map_preview" shows the picture of the area under the pointer.
#include <string>

#include "hom/map/hom_map_state.h"

namespace gameflow {
class GameState;
}

class WyrMapState : public hom::HOMMapState {
public:
    static constexpr const char* kName = "map"; // its name in the game flow
    static constexpr const char* kScreenFile = "ui/map_screen.ui";
    // The play screen's button that opens the map.
    static constexpr const char* kOpenButton = "MapBtn";
    static constexpr const char* kPreviewWidget = "map_preview";
    // The screen transition between the map and the rooms.
    static constexpr const char* kTransition = "fade";

    explicit WyrMapState(camera::FbCamera* camera);

    // Binds the play screen's map button to Open.
    static void BindOpenButton(gameflow::GameState* play);
    // The map zooms out from the player's area as it opens; nothing while
    // the state left is busy or changing its room.
    static void Open();

    // The room becomes the profile's current room and the play state,
    // entered next, stands in it.
    bool GoToRoom(const std::string& room) override;
    bool IsAreaUnlocked(const hom::MapAreaInfo* area) override;
    bool IsAreaNew(const hom::MapAreaInfo* area) override;
    // An open or the current area is visited, zoomed into from its item.
    void OnAreaClicked(const MapEntry& entry) override;
    hom::HOMMapPreview* CreatePreview() override;
    std::string GetStateTransitionName() override { return kTransition; }
};
