/*
 * Subscribes to the manager's destroyed notice for the object's whole life and clears the watched
 * pointers from it.
 */
#include "engine/ui/widget_refs.h"

#include "engine/ui/ui_manager.h"

namespace ui {

WidgetRefs::WidgetRefs()
{
    UIManager::Get().widgetEvents[0].Subscribe(this, &OnDestroyed, nullptr);
}

WidgetRefs::~WidgetRefs()
{
    if (!UIManager::Destroyed())
        UIManager::Get().widgetEvents[0].Unsubscribe(this);
}

void WidgetRefs::Watch(UIWidget** slot)
{
    slots_.push_back(slot);
}

void WidgetRefs::OnDestroyed(UIWidget* widget, void* self, void* /*user*/)
{
    // The loop does not stop at a match, since several slots may point at one widget.
    for (UIWidget** slot : static_cast<WidgetRefs*>(self)->slots_)
        if (*slot == widget)
            *slot = nullptr;
}

} // namespace ui
