#include <cstdio>

// The application shell is not built yet; say so plainly instead of
// pretending to start.
int main()
{
    std::puts("wyr: the game does not start yet: only the engine foundation is built.");
    return 0;
}
