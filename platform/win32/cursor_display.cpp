#include "platform/win32/cursor_display.h"

#include <SDL2/SDL.h>

#include <array>

#include "platform/win32/sdl_video.h"

namespace platform {

namespace {

// The standard cursors where SDL has none of their own: the up arrow shows
// as the vertical size cursor, the help cursor as the arrow.
SDL_SystemCursor ToSdl(SystemCursor cursor)
{
    switch (cursor) {
    case SystemCursor::IBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case SystemCursor::Cross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case SystemCursor::Hand: return SDL_SYSTEM_CURSOR_HAND;
    case SystemCursor::Wait: return SDL_SYSTEM_CURSOR_WAIT;
    case SystemCursor::No: return SDL_SYSTEM_CURSOR_NO;
    case SystemCursor::UpArrow:
    case SystemCursor::SizeNorthSouth: return SDL_SYSTEM_CURSOR_SIZENS;
    case SystemCursor::SizeWestEast: return SDL_SYSTEM_CURSOR_SIZEWE;
    case SystemCursor::SizeNorthWestSouthEast: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case SystemCursor::SizeNorthEastSouthWest: return SDL_SYSTEM_CURSOR_SIZENESW;
    case SystemCursor::SizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case SystemCursor::Help:
    case SystemCursor::Arrow: break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

} // namespace

int32_t ShowCursorCounter(bool show)
{
    static int32_t counter = 0;
    counter += show ? 1 : -1;
    if (StartVideo())
        SDL_ShowCursor(counter >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return counter;
}

bool ShowSystemCursor(SystemCursor cursor)
{
    // Made once each and kept for the process: the pointer may show them
    // until the end.
    static std::array<SDL_Cursor*, SDL_NUM_SYSTEM_CURSORS> made{};
    const SDL_SystemCursor id = ToSdl(cursor);
    if (!StartVideo())
        return false;
    if (!made[id])
        made[id] = SDL_CreateSystemCursor(id);
    if (!made[id])
        return false;
    if (SDL_GetCursor() != made[id])
        SDL_SetCursor(made[id]);
    return true;
}

int32_t MouseTrailLength() { return 0; }

} // namespace platform
