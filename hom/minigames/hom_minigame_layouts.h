#pragma once
// The minigame framework's answer to the item states that stand in an open
// minigame's layout: the layout of the topmost open minigame of the room.
#include "hom/items/minigame_layout_links.h"

namespace hom {

class HOMMinigameLayouts : public MinigameLayoutLinks {
public:
    static HOMMinigameLayouts& Get();

    HOMLayout* FindLayoutByOwner(const HOMRoom* room) override;
};

} // namespace hom
