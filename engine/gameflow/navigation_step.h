#pragma once
// The keyboard and pad navigation over a list of widgets that screens and
// popups share: a vertical step moves the index, wrapping at both ends.
#include <cstdint>
#include <vector>

namespace ui { class UIWidget; }

namespace gameflow {

// Moves the index by the step (none for 0) and answers the entry there;
// null for an empty entry or an index the list has shrunk under.
ui::UIWidget* StepNavigation(const std::vector<ui::UIWidget*>& list, int32_t& index, int32_t step);

} // namespace gameflow
