/*
 * Holds the process-wide handler pointer and the default answers of the platform interface, which
 * work on the public state fields alone. The latest handler constructed is the one Get returns.
 */
#include "engine/app/window_handler.h"

#include "engine/util/utf.h"

namespace {
WindowHandler* g_handler = nullptr;
} // namespace

WindowHandler* WindowHandler::Get() { return g_handler; }

WindowHandler::WindowHandler() { g_handler = this; }

WindowHandler::~WindowHandler() { Unregister(); }

void WindowHandler::Unregister()
{
    // Leaves a newer handler's registration alone, and makes a second call harmless when the
    // destructor follows an earlier Unregister.
    if (g_handler == this)
        g_handler = nullptr;
}

bool WindowHandler::GetDesktopMode(uint32_t& width, uint32_t& height, uint32_t& bits) const
{
    width = desktopWidth;
    height = desktopHeight;
    bits = desktopBits;
    return true;
}

void WindowHandler::GetVisibleArea(float& left, float& top, float& right, float& bottom) const
{
    left = top = 0.0f;
    right = bottom = 1.0f;
}

bool WindowHandler::IsActive() const { return !quitRequested && focused && !minimised && !suspended; }

void WindowHandler::SetTitleW(const std::u16string& text) { SetTitle(util::WideToUtf8(text)); }

void WindowHandler::SetTitle(const std::string& text) { title = text; }

void WindowHandler::SetSizeOverride(int32_t width, int32_t height)
{
    sizeOverrideWidth = width;
    sizeOverrideHeight = height;
}
