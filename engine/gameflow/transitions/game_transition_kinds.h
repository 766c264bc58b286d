#pragma once
// The screen-transition kinds the engine has built in, registered with a
// transition manager under their keys.
namespace gameflow {

class TransitionManager;

// "xwipe", "circle", "grid", "roll", "iris", "fade" (also picked at
// random), then "fadewhite", "swirl", "swirl_all", "xfade".
void RegisterBuiltInTransitions(TransitionManager& manager);

} // namespace gameflow
