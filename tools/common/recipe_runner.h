#pragma once
// The frame of a content generator: `<tool> <recipe> <output folder>`.
// Every line of the recipe is made first; each bad line is reported as
// "<tool>: <recipe>:<line>: <problem>" and then nothing is written and the
// exit code is 1. Otherwise the files are written into the folder (exit 0;
// 2 for a wrong command line).
#include <functional>
#include <string>

#include "tools/common/recipe_file.h"

namespace toolkit {

struct MadeFile {
    std::string path; // relative to the output folder
    std::string bytes;
};

// Makes the file of one line; false with the problem in `error`.
using MakeFromLine = std::function<bool(const RecipeLine& line, MadeFile* out, std::string* error)>;

int RunRecipe(const char* tool, const char* usage, int argc, char** argv, const MakeFromLine& make);

} // namespace toolkit
