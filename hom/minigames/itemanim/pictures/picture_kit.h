#pragma once
// What the picture-drawing item animations share: hiding a piece from the
// room while an animation draws it, and drawing such a piece's body for one
// moment at another place.
#include "engine/math/vector.h"

namespace hom {

class HOMItem;

// Sets the room's temporarily-invisible flag and has the room refresh the
// piece's visibility.
void SetTempInvisible(HOMItem* item, bool on);
// Draws the hidden piece's body at the point; the piece stays hidden.
void DrawHiddenBody(HOMItem* item, const math::Vec2& point, const math::Vec2& offset, float scale);

} // namespace hom
