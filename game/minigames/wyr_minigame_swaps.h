#pragma once
// The game's swap puzzles: path, potion, scale and trigger swaps.

// Registers the four kinds with the minigame factory, each replacing any
// kind of its key.
void RegisterWyrSwapMinigames();
