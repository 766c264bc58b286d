#pragma once
// The program's entry: makes the window handler and the application, opens
// the window, starts the game, runs the main loop until the player quits,
// and shuts everything down in order.
#include <string>
#include <vector>

#include "game/data/wyr_title.h"

// The arguments after the program's name. 0 after an orderly shut-down, 1
// when the window cannot be made (another copy runs, say) or the start-up
// fails.
int WyrMain(const std::vector<std::string>& arguments);
