#pragma once
// The small code-built panels of the cutscene editors' brushes: the
// framework's code panel with cells of 140 by 20 pixels, whatever the
// screen size. A brush owns its panel and builds it under its own name.
#include "engine/math/vector.h"
#include "engine/ui/widgets/ui_code_panel.h"

namespace cutscene {

class BrushPanel : public ui::UICodePanel {
public:
    math::Vec2 GetItemSize() const override;
};

} // namespace cutscene
