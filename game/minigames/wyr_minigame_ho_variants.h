#pragma once
// The game's four twists on the hidden-object scene, put in the minigame
// factory over any earlier entries of their keys: gems that always leave
// through "found_gem", decoys that are never on the list, the picky
// customer who wants one thing at a time, and the reverse scene whose
// placement hint also flies from the list icon.
void RegisterWyrHOVariants();
