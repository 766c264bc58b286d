#include "engine/app/program_folder.h"
#include "game/app/wyr_entry.h"

int main(int argc, char** argv)
{
    // Started from anywhere, the game works in its own folder, as it does
    // when started from there.
    app::EnterProgramFolder();
    return WyrMain(std::vector<std::string>(argv + 1, argv + argc));
}
