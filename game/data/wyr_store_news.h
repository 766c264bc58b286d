#pragma once
// What the game's save store tells the screens above it: a player was added
// or chosen, or play moved to another subgame. The application subscribes
// while it lives (the main menu shows the new player while it is shown; the
// play screen is set up again for the new subgame while the game is
// played); until it does, the news goes nowhere. Never destroyed.
#include "engine/num/notify_event.h"

class WyrGameRMS;

num::NotifyEvent<WyrGameRMS>& WyrPlayerChangedEvent();
num::NotifyEvent<WyrGameRMS>& WyrSubgameChangedEvent();
