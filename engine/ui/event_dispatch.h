#pragma once
// Dispatch that survives callbacks destroying widgets. A "close" button's
// callback may destroy its own panel while the button, its ancestors and
// the UI manager's walks over them are still at work. While a dispatch
// scope is open (the manager's input and frame entry points, every fired
// event, every walk over a widget's children), a destroyed widget leaves
// its tree at once but is deleted only when the outermost scope closes.
//
// Main thread only.
#include <cstdint>

namespace ui {

class UIWidget;

class EventDispatch {
public:
    EventDispatch() { ++depth_; }
    ~EventDispatch();
    EventDispatch(const EventDispatch&) = delete;
    EventDispatch& operator=(const EventDispatch&) = delete;

    // Deletes a widget that no longer belongs to a tree: at once outside
    // a dispatch, else when the outermost scope closes.
    static void Destroy(UIWidget* widget);
    // The widget's tree waits to be deleted: it takes no more events.
    static bool IsCutOff(const UIWidget* widget);

private:
    static void DeleteDoomed();

    static int32_t depth_;
};

} // namespace ui
