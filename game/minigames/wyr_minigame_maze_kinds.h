#pragma once
// The game's path mazes, lamp maze, chess-like board, carousel jigsaw, timer with reaction
// clips and node infection, put in the minigame factory over any earlier
// entries of their keys, in the order the policy object registers them.
void RegisterWyrMazeAndTimerKinds();
