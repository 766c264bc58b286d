#pragma once
// The step an editor moves what it edits by, a frame at a time, while an
// arrow key is held.
#include "engine/math/vector.h"

namespace hom {

// `step` along the held arrow into delta; of several held, left wins over
// right, right over up and up over down. False, delta as it was, when no
// arrow is held.
bool HeldArrowStep(float step, math::Vec2& delta);

} // namespace hom
