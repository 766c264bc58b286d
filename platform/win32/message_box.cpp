/*
 * Tries SDL's own message box first and prints the text when no box was shown.
 */
#include "platform/win32/message_box.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "platform/win32/sdl_video.h"
#include "platform/win32/window.h"

namespace platform {

bool ShowMessageBox(const std::string& title, const std::string& text, MessageBoxKind kind, const Window* parent)
{
    if (HasVisibleDisplay()) {
        Uint32 flags = SDL_MESSAGEBOX_ERROR;
        if (kind == MessageBoxKind::Warning)
            flags = SDL_MESSAGEBOX_WARNING;
        else if (kind == MessageBoxKind::Information)
            flags = SDL_MESSAGEBOX_INFORMATION;
        // A box that SDL fails to open falls through to the print below, so the text still comes
        // out. Without a parent the box belongs to no window.
        if (SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), parent ? parent->Sdl() : nullptr) == 0)
            return true;
    }
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    return false;
}

} // namespace platform
