#pragma once
// The game's travel map, the named state "map": the play screen's map
// button opens it, zoomed out from the area the player stands in. Which
// areas are open and which are new is the profile's own record of each
// area (WyrMapAreas): a closed area stays closed. An open area's click
// zooms into it, marks it visited and the play state enters the area's
// start room; the back button returns to the room the player came from. An
// open area whose rooms the player has entered another way shows visited
// as the map shows it. The seconds on the map count as play time, Escape
// opens the pause menu, and the screen's "map_preview" shows the picture of
// the area under the pointer.
#include <cstdint>
#include <string>

#include "game/data/wyr_play_clock.h"
#include "hom/map/hom_map_state.h"

namespace gameflow {
class GameState;
}

class WyrMapState : public hom::HOMMapState {
public:
    static constexpr const char* kName = "map"; // its name in the game flow
    static constexpr const char* kScreenFile = "ui/map_screen.ui";
    // The play screen's button that opens the map.
    static constexpr const char* kPreviewWidget = "map_preview";
    // The screen transition between the map and the rooms.
    static constexpr const char* kTransition = "fade";
    static constexpr const char* kPausePopup = "pause";
    // The profile's integer variable that is 1 once the map has been seen.
    static constexpr int32_t kMapSeenVariable = 12;

    explicit WyrMapState(camera::FbCamera* camera);

    // Binds the play screen's map button to OpenMap.
    static void BindOpenButton(gameflow::GameState* play);
    // The map opens, zoomed out from the player's area when `zoomOut` is
    // set: from play through the play state's own change, else behind the
    // map's transition. Nothing while the state left is busy or changing
    // its room.
    static void OpenMap(bool zoomOut);
    // The same change without asking whether the state left is free: the
    // play state makes it once it can (a question answered in play leaves
    // its room busy for the frame of the answer).
    static void RequestMap(bool zoomOut);

    // The calendar second of the entry and whether the map was seen before.
    void OnEnter() override;
    // The seconds since the entry go to the play-time variables.
    void OnExit() override;
    // The lose-focus notice, unless a popup is open.
    void Resume() override;
    // Escape closes the top popup, and with none open shows the pause
    // menu; every other key goes to the framework. Nothing while the
    // console or a text field has the keyboard.
    void OnKeyDown(const input::KeyState& key) override;

    // Travel: the area named so or holding the room is marked visited and
    // play enters the room.
    bool GoToRoom(const std::string& room) override;
    bool IsAreaUnlocked(const hom::MapAreaInfo* area) override;
    bool IsAreaNew(const hom::MapAreaInfo* area) override;
    // An open area whose start room has been entered is marked visited
    // before its items are shown; the entry is laid out as usual.
    bool OverrideEntry(MapEntry& entry) override;
    // An open or the current area is visited, zoomed into from its item.
    void OnAreaClicked(const MapEntry& entry) override;
    hom::HOMMapPreview* CreatePreview() override;
    std::string GetStateTransitionName() override { return kTransition; }

    // Stamped at the entry: the seconds on the map count as play time.
    WyrPlayClock playClock;
    bool mapSeenBefore = false;
};
