#pragma once
// One line of an image recipe: `<path> <width> <height> <kind>
// key=value...` (kinds in image_kinds.h), made into the bytes of a PNG, or
// of a cursor file for a path ending in ".cur" or ".ani". Cursors take
// hot_x and hot_y (default 0); an ".ani" also takes jiffies (sixtieths of
// a second a frame shows, default 10), and each of its values written
// "a|b|c" gives one frame per alternative.
#include <string>

#include "tools/common/recipe_runner.h"

namespace imagegen {

// Sides beyond this are refused: the demo content has no use for them.
constexpr int kMaxSide = 4096;

bool MakeImage(const toolkit::RecipeLine& line, toolkit::MadeFile* out, std::string* error);

} // namespace imagegen
