#pragma once
// Setting the save level (hom::GetSaveLevel, hom_game_state.h): a game sets
// its own starting value before play; afterwards only the developer's
// save-level keys change it.
#include <cstdint>

namespace hom {

constexpr int32_t kDefaultSaveLevel = 1;
// Every change of the player's progress is saved.
constexpr int32_t kParanoidSaveLevel = 5;

// Clamped to 0 .. kParanoidSaveLevel.
void SetSaveLevel(int32_t level);

} // namespace hom
