#pragma once
// One line of a sound recipe: `<path> <kind> key=value...` (kinds in
// sound_kinds.h), made into a mono Ogg Vorbis file (path ending .ogg) or a
// 16-bit PCM WAV file (.wav). Every kind also takes `rate` (Hz, default
// 44100) and `volume` (the loudest sample, 0 to 1, default 0.5).
#include <string>

#include "tools/common/recipe_runner.h"

namespace soundgen {

bool MakeSound(const toolkit::RecipeLine& line, toolkit::MadeFile* out, std::string* error);

} // namespace soundgen
