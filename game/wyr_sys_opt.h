#pragma once
// The game's policy object. Besides the layer's stages it reads the design
// tables as soon as loading is done, so that the first room does not wait
// on them and a broken table shows in the log at start-up.
#include "hom/sys_opt/hom_sys_opt.h"

class WyrSysOpt : public hom::HOMSysOpt {
public:
    static constexpr const char* kCursorScript = "scripts/cursors.lua";
    static constexpr const char* kDebugMenuKey = "DevMenu";

    // The game's minigames let their item animations carry swaps and image
    // changes: an animation built while this object lives moves the pieces
    // itself instead of leaving them to the minigame.
    WyrSysOpt() { itemAnimsEnabled = true; }

    // The framework's first stage, then the game's own minigame save kind;
    // every change of the player's progress is saved from here on, so that a
    // crash or a dead battery loses nothing of the game.
    void Init() override;
    // The framework's last stage; the save level back to its default.
    void Shutdown() override;
    // The built-in cursors, then the game's own from its cursor script.
    void LoadData() override;
    void OnDataLoaded() override;
    // An item taken from the inventory bar combines with another one in the
    // bar when it is dropped on that one's slot: the hall's key is made so.
    bool AllowsCarriedCombination() override { return true; }
    // A room wider than the screen (the garden) pans with a drag of the
    // pointer; a short click in it still clicks.
    bool UsesTouchScroll() override { return true; }
    // In a development run (the configuration's DevMenu) Ctrl+D opens the
    // developer menu in a room.
    bool UsesDebugMenu() override;
    bool LogsDeveloperMessages() override { return false; }
    // With nothing left to hint in the room, the hint button leads the
    // player towards the room the due checkpoint points at.
    bool UsesCheckpointHint() override { return true; }
    // The hidden-object lists colour what cannot be reached now.
    bool ColorUnavailableEntries() override { return true; }
    bool HintSlaveHODefault() override { return true; }
    // A picture or part swap left half done comes back as it was left.
    bool SavesSwapMinigames() override { return true; }
    hom::HOMActiveHint* CreateActiveHint(hom::HOMGameState* state) override;
};
