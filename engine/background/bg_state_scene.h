#pragma once
// Background scenes for the UI states and the storyboard: the scene kind
// behind gameflow::StateScene. The application installs the maker when it
// is built and takes it away when it goes.
#include "engine/gameflow/state_scene.h"

namespace background {

void InstallStateScenes();
void UninstallStateScenes();

} // namespace background
