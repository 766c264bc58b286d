// Arbitrary Lua text as the picture grid's grid file (grid_file_check.h).
#include "hom/minigames/kinds/grid/hom_minigame_picross.h"
#include "tests/fuzz/grid_file_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gridfuzz::TheStage() = new gridfuzz::Stage; // kept for the whole run: libFuzzer skips exit handlers
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The picture grid derives its clues and empties its board as it opens.
    return gridfuzz::Run<hom::HOMMinigamePicross>(data, size);
}
