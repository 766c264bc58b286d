#pragma once
// The ink splashes of the room changes:
//   inkblot  colour [lobes=7] [seed=1] [soft=1.5]
//     a round blot whose edge swells into `lobes` bulges of seeded sizes,
//     with a few droplets thrown off around it, transparent elsewhere;
//     the alpha fades over `soft` pixels at every edge
#include <string>

#include "tools/common/recipe_params.h"
#include "tools/imagegen/canvas.h"

namespace imagegen {

bool PaintInkblot(toolkit::RecipeParams& p, Canvas& c, std::string* error);

} // namespace imagegen
