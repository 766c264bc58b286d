#pragma once
// Pointers to widgets that belong to others (a list's scroll bars, its
// sample, its step buttons): each is cleared when its widget is destroyed,
// through the UI manager's widget-destroyed notice, so that nothing keeps
// pointing at a widget that is gone.
#include <vector>

namespace ui {

class UIWidget;

class WidgetRefs {
public:
    WidgetRefs();
    ~WidgetRefs();
    WidgetRefs(const WidgetRefs&) = delete;
    WidgetRefs& operator=(const WidgetRefs&) = delete;

    // The pointer (which must live as long as this object) is set to null
    // when the widget it points at is destroyed.
    void Watch(UIWidget** slot);

private:
    static void OnDestroyed(UIWidget* widget, void* self, void* user);

    std::vector<UIWidget**> slots_;
};

} // namespace ui
