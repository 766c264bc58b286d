#pragma once
// Hints that lead to slave scenes: the activator items of
// "infos/slave_activators.lua" that open, over a hidden-object scene's room,
// a slave scene still holding something the scene lists.
#include <string>
#include <vector>

namespace hom {

class HOMMinigameHO;

struct SlaveHintTarget {
    class HOMItem* item = nullptr; // the activator in the master's room
    std::string hintId;
    std::string minigame;
};

// Appends one target per activator of the master's row whose item is in the
// master's room, visible, active and past its prerequisites, and whose
// slave scene is worth a hint; true when there are activators at all. With
// searchRooms the rooms the master's room leads to count as activators
// too, through the items that lead there.
bool CollectSlaveHintTargets(HOMMinigameHO* master, std::vector<SlaveHintTarget>& out, bool searchRooms);

// Whether the slave scene of that minigame row still holds an open entry of
// the master: not completed, and with ignoreItems nothing more is asked;
// otherwise an item of its room, not killed (and with verify visible or
// still to appear, and past its prerequisites), that the master lists.
bool IsSlaveMinigameHintable(const std::string& minigame, HOMMinigameHO* master, bool ignoreItems, bool verify);

} // namespace hom
