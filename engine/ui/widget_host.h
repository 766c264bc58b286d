#pragma once
// What widgets and their text elements need of the UI manager: where the
// pointer is, the screen rectangle panels fit into, the dragged widget, the
// focus and the keyboard text focus, the pressed widgets of each pointer,
// the mouse capture, and the notices the manager keeps count of or passes
// on to its observers.
//
// The UI manager is the host: Current() answers it (building it on first
// use) unless a test has installed a host of its own. Widgets destroyed
// after the manager at exit reach an inert host whose answers come from
// the input service and the whole screen and which ignores every notice.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace ui {

class UIText;
class UIWidget;

class WidgetHost : public ServiceSlot<WidgetHost> {
public:
    virtual ~WidgetHost() = default;

    // The installed host, else the UI manager, else the inert host.
    static WidgetHost& Current();

    // Pointer 0 in screen fractions.
    virtual math::Vec2 PointerPos() const;
    // The screen rectangle that floating widgets fit into.
    virtual void GetScreenRect(math::Vec2& min, math::Vec2& max) const;
    // The font of widgets that name none.
    virtual const std::string& DefaultFont() const;
    // The widget being dragged, which panels leave out of their drawing.
    virtual UIWidget* DraggedWidget() const { return nullptr; }
    // Makes the widget the dragged one; a new one remembers where it stood.
    virtual void SetDragged(UIWidget* /*widget*/) {}
    // Whether the text element has the keyboard text focus.
    virtual bool HasTextFocus(const UIText& /*text*/) const { return false; }
    // The widget's editable text takes the keyboard text focus (the widget
    // becomes the active one); any other widget clears the focus.
    virtual void SetTextFocus(UIWidget* /*widget*/) {}
    // The widget last clicked or dragged; a change drops the text focus.
    virtual void SetFocus(UIWidget* /*widget*/) {}
    // The keyboard-navigation focus.
    virtual void SetNavFocus(UIWidget* /*widget*/) {}
    // A left click completes on release (lmb_click at the press, lmb_release
    // at the release); otherwise both fire at the press.
    virtual bool ClickOnRelease() const { return true; }
    // The widgets pressed with a pointer (0 is the mouse) since its last press.
    virtual void AddPressed(int32_t /*pointer*/, UIWidget* /*widget*/) {}
    virtual bool IsPressedBy(int32_t /*pointer*/, const UIWidget* /*widget*/) const { return false; }
    // Every pointer event goes to this widget alone until it lets go (a
    // slider being dragged).
    virtual void SetCapture(UIWidget* /*widget*/) {}
    // Ends the mouse capture when this widget holds it.
    virtual void ReleaseCapture(UIWidget* /*widget*/) {}
    // The widget whose list is open over the screen (popup_list.h); null
    // unregisters. It takes the pointer first while it is registered.
    virtual void SetPopup(UIWidget* /*widget*/) {}
    virtual UIWidget* Popup() const { return nullptr; }
    // Moves a top-level panel to the front of the drawing order; nothing
    // for any other widget.
    virtual void BringToFront(UIWidget* /*widget*/) {}
    // A widget was drawn this frame.
    virtual void CountDrawnWidget() {}
    // A widget's mover queue lost a finished mover: hover is due again.
    virtual void OnMoversChanged() {}
    // A code callback of the widget handled the event.
    virtual void OnWidgetEvent(int32_t /*event*/, UIWidget* /*widget*/) {}
    // The widget is being destroyed; nothing may keep pointing at it.
    virtual void OnWidgetDestroyed(UIWidget* /*widget*/) {}
};

} // namespace ui
