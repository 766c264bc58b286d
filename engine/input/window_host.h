#pragma once
// What the input managers need to know about the game window: whether it
// has focus, whether the application idles in the background, and how a
// client-area pixel maps into the game area. The window handler implements
// it and installs itself; without one the window counts as unfocused and
// not idling.
#include "engine/math/vector.h"

namespace input {

class WindowHost {
public:
    virtual ~WindowHost() = default;

    virtual bool HasFocus() const = 0;
    // True while the application sleeps in the background without focus.
    virtual bool IsIdle() const = 0;
    // A client-area pixel as fractions of the game area; values outside
    // [0, 1] lie outside the game picture (letterbox borders, outside the
    // window).
    virtual math::Vec2 PixelToGame(int x, int y) const = 0;
};

// The installed host, or null. The host outlives its installation; the
// window handler installs null before it goes away.
WindowHost* GetWindowHost();
void SetWindowHost(WindowHost* host);

} // namespace input
