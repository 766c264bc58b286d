// imagegen: paints the demo content's pictures from a recipe file into PNG
// and cursor files (recipe format in image_recipe.h and image_kinds.h).
#include "tools/common/recipe_runner.h"
#include "tools/imagegen/image_recipe.h"

int main(int argc, char** argv)
{
    return toolkit::RunRecipe("imagegen",
                              "each line: <path.png|.cur|.ani> <width> <height> <kind> [key=value ...]\n", argc, argv,
                              imagegen::MakeImage);
}
