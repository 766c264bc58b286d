#pragma once
// The background subsystem's side of the engine-object item kinds:
// "bgscene" items show a scene of the background scene cache, and give it
// back to the cache when they go.
#include <string>

#include "hom/items/engine_kinds/engine_kind_links.h"

namespace hom {

// A scene of the file from the cache; null when the file cannot be loaded.
SceneBackground* AcquireBackgroundScene(const std::string& file);
// The scene goes back to the cache, and the wrapper is deleted.
void ReleaseBackgroundScene(SceneBackground* scene);

} // namespace hom
