#pragma once
// The widgets a guide screen keeps and the click callbacks it sets on them.
// A kept pointer is cleared when its widget is destroyed (the panels belong
// to the UI manager, which may destroy them before the screen goes), and
// the callbacks are taken off the widgets still alive when the screen goes,
// so that no widget calls into a deleted screen. Main thread only.
#include <memory>
#include <vector>

#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widget_refs.h"

namespace guide {

class GuideWidgetHooks {
public:
    GuideWidgetHooks() = default;
    ~GuideWidgetHooks();
    GuideWidgetHooks(const GuideWidgetHooks&) = delete;
    GuideWidgetHooks& operator=(const GuideWidgetHooks&) = delete;

    // The pointer (a member of the screen) is cleared when its widget goes.
    void Watch(ui::UIWidget*& slot) { refs_.Watch(&slot); }
    // Calls the object's method on the widget's left-button release; nothing
    // for a null widget.
    template <auto Method, typename T> void Hook(ui::UIWidget* widget, T* object)
    {
        if (!widget)
            return;
        widget->SetEventCallback<Method>(ui::kEventLmbRelease, object);
        hooked_.push_back(std::make_unique<Hooked>(Hooked{widget, object}));
        refs_.Watch(&hooked_.back()->widget);
    }

private:
    struct Hooked {
        ui::UIWidget* widget;
        void* object; // the callback is taken off only while it is still this object's
    };

    ui::WidgetRefs refs_;
    std::vector<std::unique_ptr<Hooked>> hooked_;
};

} // namespace guide
