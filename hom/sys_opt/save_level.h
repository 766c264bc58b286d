#pragma once
// The save level: how often the save store is written, 0..5; each level
// includes the saves of the lower ones. A game sets its own starting value
// before play; afterwards only the developer's save-level keys of the game
// state change it. Every part that saves asks it here.
#include <cstdint>

namespace hom {

constexpr int32_t kDefaultSaveLevel = 1;
// Every change of the player's progress is saved.
constexpr int32_t kParanoidSaveLevel = 5;

// kDefaultSaveLevel until it is set.
int32_t GetSaveLevel();
// Clamped to 0 .. kParanoidSaveLevel.
void SetSaveLevel(int32_t level);

} // namespace hom
