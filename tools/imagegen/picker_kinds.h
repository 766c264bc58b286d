#pragma once
// The pictures of the editors' colour picker:
//   picker   part=wheel|mask|alpha|marker
//     wheel   a ring of every hue at full saturation, transparent outside
//             the ring (its alpha is the wheel's hit mask); the hue turns
//             clockwise from red at the top, as the picker reads it
//     mask    the saturation and lightness square's overlay: drawn over a
//             fill of the pure hue it gives that hue's colour of
//             saturation x (left 0, right 1) and lightness 1 - y (top 1,
//             bottom 0)
//     alpha   white whose alpha runs from 0 at the top to 1 at the bottom
//     marker  a small white ring with a dark edge
#include <string>

#include "tools/common/recipe_params.h"
#include "tools/imagegen/canvas.h"

namespace imagegen {

bool PaintPicker(toolkit::RecipeParams& p, Canvas& c, std::string* error);

} // namespace imagegen
