#include "engine/guide/guide_widget_hooks.h"

namespace guide {

GuideWidgetHooks::~GuideWidgetHooks()
{
    for (const std::unique_ptr<Hooked>& hooked : hooked_)
        if (hooked->widget && hooked->widget->codeCallbacks[ui::kEventLmbRelease].object == hooked->object)
            hooked->widget->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
}

} // namespace guide
