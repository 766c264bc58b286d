#include "engine/pet/pet_widget.h"

#include "engine/pet/pet.h"

namespace pet {

PetWidget::PetWidget(ui::UIWidget* parent, const std::string& name) : UIWidget(parent, name) {}

bool PetWidget::Render(bool force)
{
    const bool drawn = UIWidget::Render(force);
    if (!drawn || !pet)
        return drawn;
    // The creature stands at the middle of the rectangle that holds it.
    const ui::UIWidget* holder = GetParent() ? GetParent() : this;
    const math::Vec2 centre = holder->GetPos() + holder->GetSize() * 0.5f;
    pet->position = centre;
    pet->body.position = centre;
    pet->Render({0.0f, 0.0f}, drawScale);
    return true;
}

} // namespace pet
