/*
 * Moves an index through a list and jumps to the opposite end when it leaves: of 3 entries, 2 plus
 * 1 gives 0.
 */
#include "engine/gameflow/navigation_step.h"

#include <cstddef>

namespace gameflow {

ui::UIWidget* StepNavigation(const std::vector<ui::UIWidget*>& list, int32_t& index, int32_t step)
{
    const auto count = static_cast<int32_t>(list.size());
    if (step != 0) {
        index += step;
        if (index < 0)
            index = count - 1;
        else if (index >= count)
            index = 0;
    }
    // An empty list wraps to -1 or 0 and ends here.
    if (index < 0 || index >= count)
        return nullptr;
    return list[static_cast<size_t>(index)];
}

} // namespace gameflow
