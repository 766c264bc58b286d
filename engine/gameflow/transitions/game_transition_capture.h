#pragma once
// The kinds that draw a captured picture of the current state: the swirl
// ("swirl" the scene layers, "swirl_all" with the panels and the front
// layer) and the cross-fade ("xfade"), which fades the old screen out over
// the new state.
#include <string>

namespace gameflow {

class GameTransition;

GameTransition* CreateSwirlTransition(const std::string& name);
GameTransition* CreateCrossFadeTransition(const std::string& name);

} // namespace gameflow
