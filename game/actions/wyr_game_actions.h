#pragma once
// The action kinds only this game has: the travel map and its areas, the
// locket, the hint button, the companion, the collectible effect and the
// end of the game. Each finishes in the frame it starts, except a GO_MAP
// that asks first, which waits for the answer.
#include <cstdint>
#include <string>

namespace hom {
struct ActionInfo;
}

// Adds the seventeen keys to the action factory.
void RegisterGameActions();

namespace wyr_actions {

constexpr const char* kLog = "wyr_actions";

// The current profile's integer variable; 0 without a profile.
int32_t Var(int32_t index);
void SetVar(int32_t index, int32_t value);
// A missing column or object, logged at `level` with the row's name.
void Report(int32_t level, const hom::ActionInfo& row, const char* message);

} // namespace wyr_actions
