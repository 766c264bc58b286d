/*
 * Counts open dispatch scopes and parks destroyed widgets in one shared list, which the closing of
 * the outermost scope empties.
 */
#include "engine/ui/event_dispatch.h"

#include <algorithm>
#include <vector>

#include "engine/ui/ui_widget.h"

namespace ui {

namespace {

std::vector<UIWidget*>& Doomed()
{
    static std::vector<UIWidget*> doomed;
    return doomed;
}

} // namespace

int32_t EventDispatch::depth_ = 0;

EventDispatch::~EventDispatch()
{
    if (--depth_ == 0 && !Doomed().empty())
        DeleteDoomed();
}

void EventDispatch::Destroy(UIWidget* widget)
{
    if (!widget)
        return;
    if (depth_ == 0) {
        delete widget;
        return;
    }
    std::vector<UIWidget*>& doomed = Doomed();
    // A widget destroyed twice within one dispatch is listed once, or it would be deleted twice.
    if (std::find(doomed.begin(), doomed.end(), widget) == doomed.end())
        doomed.push_back(widget);
}

bool EventDispatch::IsCutOff(const UIWidget* widget)
{
    const std::vector<UIWidget*>& doomed = Doomed();
    if (doomed.empty())
        return false;
    // The list holds detached widgets, so a descendant is found by climbing to its root.
    const UIWidget* root = widget;
    while (root->GetParent())
        root = root->GetParent();
    return std::find(doomed.begin(), doomed.end(), root) != doomed.end();
}

void EventDispatch::DeleteDoomed()
{
    // Destructors run as a dispatch of their own: what they destroy in
    // turn waits for the next round.
    ++depth_;
    while (!Doomed().empty()) {
        std::vector<UIWidget*> going;
        // Destructors may add to the shared list, which would invalidate a loop running over it,
        // so the loop walks a swapped-out copy.
        going.swap(Doomed());
        for (UIWidget* widget : going)
            delete widget;
    }
    --depth_;
}

} // namespace ui
