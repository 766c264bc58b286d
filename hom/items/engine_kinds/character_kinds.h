#pragma once
// The cutscene subsystem's side of the character item kind: a character
// item holds a cutscene character of the character files. The engine-object
// maker (services/engine_kind_maker.h) makes it through this.
#include "hom/items/engine_kinds/engine_kind_links.h"

namespace hom {

// A new character object for a character item (the caller owns it).
SceneCharacter* CreateCutsceneCharacter();

} // namespace hom
