#pragma once
// What the cutscene editors' brushes share on a left click: a click that
// lands on no interface widget takes the text focus away from the entry
// being typed in, so that the editor's keys act again.
#include "engine/math/vector.h"

namespace cutscene {

// The pointer in screen fractions.
void ReleaseTextFocusOffWidgets(const math::Vec2& screen);

} // namespace cutscene
