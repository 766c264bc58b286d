/*
 * Keeps the switch in one file-local flag that starts off and lasts for the process.
 */
#include "hom/actions/core/action_debug.h"

namespace hom {

namespace {
bool debugging = false;
}

bool IsActionDebugging() { return debugging; }
void SetActionDebugging(bool on) { debugging = on; }
void ToggleActionDebugging() { debugging = !debugging; }

} // namespace hom
