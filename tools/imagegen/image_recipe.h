#pragma once
// One line of an image recipe: `<path.png> <width> <height> <kind>
// key=value...` (kinds in image_kinds.h), made into the bytes of a PNG.
#include <string>

#include "tools/common/recipe_runner.h"

namespace imagegen {

// Sides beyond this are refused: the demo content has no use for them.
constexpr int kMaxSide = 4096;

bool MakeImage(const toolkit::RecipeLine& line, toolkit::MadeFile* out, std::string* error);

} // namespace imagegen
