#pragma once
// The colour dropper ("colordrop"): the values are colour names or image
// suffixes. The player picks up a colour from a source item and drops it
// on targets; a target shows the colour as a tint of its item or as an
// image of its own, and is correct when the colour is its goal. The held
// colour follows the pointer as a window cursor or as the source's icon.
// Also the base of the group dropper and of the drop combination.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/minigames/kinds/drop/hom_minigame_dropbase.h"

namespace hom {

class HOMMinigameColorDropper : public HOMMinigameDropBase {
public:
    explicit HOMMinigameColorDropper(HOMRoom* room) : HOMMinigameDropBase(room) {}
    ~HOMMinigameColorDropper() override = default;

    void ReadSettings() override;
    void OnItemCorrect(HOMItem* item, int32_t value, bool playSound) override;
    int32_t OnItemWrong(HOMItem* item) override;
    bool ResolveItem(DROP_ITEMSET* record) override;
    void ApplyValue(DROP_ITEMSET* target, const std::string& value) override;
    void RenderSelected(DROP_ITEMSET* source, const math::Vec2& offset, float scale) override;

    // The tint of a colour name (red, green, blue, alpha 1), case ignored;
    // white for a name the table lacks.
    static math::Vec4 ColourOf(const std::string& name);

    bool colorOnly = false;
    bool useCursor = false;
    bool colorCorrectOnly = false;
    bool propertyAsImage = false;
    // The held source's icon, and the source and item it was last made
    // for (the item too: a rebuilt record may take a deleted one's place).
    ui::UISprite cursorSprite;
    const DROP_ITEMSET* cursorSource = nullptr;
    const HOMItem* cursorItem = nullptr;
};

void RegisterColorDropper(HOMMinigameFactory& factory);

} // namespace hom
