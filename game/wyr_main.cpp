#include "game/app/wyr_entry.h"

int main(int argc, char** argv)
{
    return WyrMain(std::vector<std::string>(argv + 1, argv + argc));
}
