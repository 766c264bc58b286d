/*
 * Translates SDL events about the window and its surroundings into window messages, handed to the
 * callback before the call returns. TranslateWindowEvent picks by event type, checks the window id
 * for window and drop events, and leaves the window's own events to a second switch. True means a
 * message was emitted, false that none was.
 */
#include "platform/win32/sdl_window_events.h"

#include <SDL2/SDL.h>

namespace platform {

namespace {

void Emit(const MessageCallback& emit, uint32_t message, uint64_t wParam = 0, int64_t lParam = 0)
{
    WindowMessage m;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    emit(m);
}

bool TranslateOwnWindowEvent(const SDL_WindowEvent& window, const MessageCallback& emit)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE: Emit(emit, WM_CLOSE); return true;
    case SDL_WINDOWEVENT_MINIMIZED: Emit(emit, WM_SIZE, SIZE_MINIMIZED); return true;
    case SDL_WINDOWEVENT_MAXIMIZED: Emit(emit, WM_SIZE, SIZE_MAXIMIZED); return true;
    case SDL_WINDOWEVENT_RESTORED: Emit(emit, WM_SIZE, SIZE_RESTORED); return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Emit(emit, WM_SIZE, SIZE_RESTORED, PackPoint(window.data1, window.data2));
        return true;
    case SDL_WINDOWEVENT_FOCUS_LOST: Emit(emit, WM_CAPTURECHANGED); return true;
    default: return false;
    }
}

} // namespace

bool TranslateWindowEvent(const SDL_Event& event, uint32_t windowId, const MessageCallback& emit)
{
    switch (event.type) {
    case SDL_QUIT:
        Emit(emit, WM_CLOSE);
        return true;
    case SDL_WINDOWEVENT:
        return event.window.windowID == windowId && TranslateOwnWindowEvent(event.window, emit);
    case SDL_DISPLAYEVENT:
        if (event.display.event != SDL_DISPLAYEVENT_ORIENTATION)
            return false;
        Emit(emit, WM_SETTINGCHANGE, kSettingDisplayShape);
        return true;
    case SDL_DROPFILE:
    case SDL_DROPTEXT: {
        const bool ours = event.drop.windowID == windowId && event.type == SDL_DROPFILE && event.drop.file;
        if (ours) {
            WindowMessage m;
            m.message = WM_DROPFILES;
            m.text = event.drop.file;
            emit(m);
        }
        // Runs for dropped text and other windows' drops too, and only after `emit` has returned,
        // since the message was filled from this string. The event's pointer is dead afterwards,
        // so a drop event must be translated only once.
        SDL_free(event.drop.file);
        return ours;
    }
    default:
        return false;
    }
}

} // namespace platform
