#pragma once
// What the game's save store tells the screens above it: a player was added
// or chosen, or play moved to another subgame. The application installs the
// answers (the main menu shows the new player while it is shown; the play
// screen is set up again for the new subgame while the game is played);
// until it does, the news goes nowhere.
#include "engine/ui/service_slot.h"

class WyrStoreNews : public ui::ServiceSlot<WyrStoreNews> {
public:
    virtual ~WyrStoreNews() = default;

    virtual void OnPlayerChanged() {}
    virtual void OnSubgameChanged() {}
};
