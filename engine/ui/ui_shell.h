#pragma once
// What the UI manager asks of the application shell: the window's screen
// rectangle that panels fit into, whether version variants apply to the
// panels it loads, the links panel's chance to attach to a new panel, and
// the window cursor that the widget under the pointer names. The shell
// implements it and installs itself; until then the whole screen is the
// rectangle, version variants apply (the application's base answer), no
// links panel attaches and no window cursor exists.
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace ui {

class UIWidget;

class UIShell : public ServiceSlot<UIShell> {
public:
    virtual ~UIShell() = default;

    // The window's screen rectangle in screen fractions.
    virtual void GetScreenRect(math::Vec2& min, math::Vec2& max) const
    {
        min = math::Vec2(0.0f, 0.0f);
        max = math::Vec2(1.0f, 1.0f);
    }
    virtual bool HasVersionTags() const { return true; }
    // A panel has just loaded.
    virtual void AttachLinksPanel(UIWidget* /*panel*/) {}
    // Whether a window-cursor manager is alive.
    virtual bool HasWindowCursors() const { return false; }
    // A weak, not immediate request for the window cursor of that name; an
    // unknown or empty name asks for the default cursor.
    virtual void SetWindowCursor(const std::string& /*name*/) {}
};

} // namespace ui
