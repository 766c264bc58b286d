/*
 * Calls the static Register of seven puzzle classes in a fixed order; the two path classes come
 * from one header, which is why WyrMinigamePathPuzzle has no include named after it.
 */
#include "game/minigames/wyr_minigame_maze_kinds.h"

#include "game/minigames/wyr_minigame_chesslike.h"
#include "game/minigames/wyr_minigame_linkmazeindicator.h"
#include "game/minigames/wyr_minigame_nodeinfect.h"
#include "game/minigames/wyr_minigame_pathmaze.h"
#include "game/minigames/wyr_minigame_tabbedjigsaw.h"
#include "game/minigames/wyr_minigame_timer.h"

void RegisterWyrMazeAndTimerKinds()
{
    WyrMinigameTimer::Register();
    WyrMinigameTabbedJigsaw::Register();
    WyrMinigameLinkMazeIndicator::Register();
    WyrMinigameChesslike::Register();
    WyrMinigamePathMaze::Register();
    WyrMinigamePathPuzzle::Register();
    WyrMinigameNodeInfect::Register();
}
