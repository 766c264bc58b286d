#pragma once
// What widgets and their text elements need of the UI manager: where the
// pointer is, the screen rectangle panels fit into, the dragged widget and
// the keyboard text focus, the mouse capture, and the notices the manager
// keeps count of or passes on to its observers. The UI manager implements
// it and installs itself; until then the default answers from the input
// service and the whole screen and ignores the notices.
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

    // Pointer 0 in screen fractions.
    virtual math::Vec2 PointerPos() const;
    // The screen rectangle that floating widgets fit into.
    virtual void GetScreenRect(math::Vec2& min, math::Vec2& max) const;
    // The font of widgets that name none.
    virtual const std::string& DefaultFont() const;
    // The widget being dragged, which panels leave out of their drawing.
    virtual UIWidget* DraggedWidget() const { return nullptr; }
    // Whether the text element has the keyboard text focus.
    virtual bool HasTextFocus(const UIText& /*text*/) const { return false; }
    // Ends the mouse capture when this widget holds it.
    virtual void ReleaseCapture(UIWidget* /*widget*/) {}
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
