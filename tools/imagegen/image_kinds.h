#pragma once
// The kinds of picture an image recipe can ask for, by name. Each reads
// its own key=value parameters and paints the whole canvas:
//   solid    colour
//   linear   from to [dir=down|up|right|left]          (first row/column is `from`)
//   radial   inner outer [radius]                       (default: half the diagonal)
//   checker  a b [cell=8]                               (top-left cell is `a`)
//   noise    a b [seed=1] [cell=1]                      (value noise mixing a and b)
//   button   fill [border] [border_width=2] [radius]    (radius: a quarter of the shorter side;
//                                                        transparent outside the corners)
//   frame    border [border_width=2] [fill] [radius=0]  (transparent inside by default)
//   disc     colour [radius] [soft=1]                   (alpha fades over `soft` pixels)
//   softrect colour [soft]                              (alpha fades over `soft` pixels to every
//                                                        edge; default a quarter of the shorter side)
//   arrow    colour [dir=right|down|left|up|pointer]
//   cross    colour [thickness]
//   tick     colour [thickness]
//   star     colour
// The last four are icons, drawn into the largest centred square, each
// with an optional outline: [outline] [outline_width=2].
// Colours are #rrggbb or #rrggbbaa; sizes are in pixels.
// The things of the demo rooms are in object_kinds.h, the colour picker's
// pictures in picker_kinds.h, the ink splashes in ink_kinds.h.
#include <string>

#include "tools/common/recipe_params.h"
#include "tools/imagegen/canvas.h"

namespace imagegen {

// False with the problem for an unknown kind or bad parameters; the canvas
// is then untouched.
// The colour under `key`; required when `fallback` is null.
Rgba Colour(toolkit::RecipeParams& p, const std::string& key, const Rgba* fallback = nullptr);

bool PaintKind(const std::string& kind, toolkit::RecipeParams& params, Canvas& canvas, std::string* error);

} // namespace imagegen
