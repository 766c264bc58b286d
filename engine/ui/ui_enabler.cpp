#include "engine/ui/ui_enabler.h"

namespace ui {

UIEnabler& UIEnabler::Get()
{
    static UIEnabler enabler;
    return enabler;
}

void UIEnabler::SetLevel(int32_t level)
{
    if (level == -1 && level_ != -1)
        return;
    level_ = level;
}

} // namespace ui
