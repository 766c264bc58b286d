// soundgen: synthesises the demo content's sounds from a recipe file into
// Ogg Vorbis and WAV files (recipe format in sound_recipe.h and
// sound_kinds.h).
#include "tools/common/recipe_runner.h"
#include "tools/soundgen/sound_recipe.h"

int main(int argc, char** argv)
{
    return toolkit::RunRecipe("soundgen", "each line: <path.ogg|path.wav> <kind> [key=value ...]\n", argc, argv,
                              soundgen::MakeSound);
}
