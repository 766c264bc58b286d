#pragma once
// The widget that draws a companion creature inside its radial menu,
// standing at the middle of the widget's parent.
#include <string>

#include "engine/ui/ui_widget.h"

namespace pet {

class Pet;

class PetWidget : public ui::UIWidget {
public:
    explicit PetWidget(ui::UIWidget* parent = nullptr, const std::string& name = "");

    // The widget as any widget, then the creature.
    bool Render(bool force) override;

    Pet* pet = nullptr;     // not owned
    float drawScale = 1.0f; // the creature's draw scale
};

} // namespace pet
