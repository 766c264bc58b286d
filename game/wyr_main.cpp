#include <cstdio>

// The application shell is not built yet; say so plainly instead of
// pretending to start.
int main()
{
    std::puts("wyr: the game does not start yet: the engine is built, the application shell is not.");
    return 0;
}
