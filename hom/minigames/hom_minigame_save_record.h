#pragma once
// What a minigame asks of the save record that keeps its state for the
// current profile: store the minigame's state into it, restore the minigame
// from it. A record is empty while it holds no stored state. The record
// kinds and their registry are reached through MinigameLinks.
#include <cstdint>
#include <string>

namespace hom {

class HOMMinigameBase;

class AbstractMinigameSave {
public:
    AbstractMinigameSave() = default;
    virtual ~AbstractMinigameSave() = default;
    AbstractMinigameSave(const AbstractMinigameSave&) = delete;
    AbstractMinigameSave& operator=(const AbstractMinigameSave&) = delete;

    virtual bool Restore(HOMMinigameBase& minigame) = 0;
    virtual bool Store(HOMMinigameBase& minigame) = 0;

    bool empty = false;
};

} // namespace hom
