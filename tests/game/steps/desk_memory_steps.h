#pragma once
// The memory game on the study's desk, as the game runs it: the open game
// and the widgets of its flex interface.
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/collection/hom_minigame_col_memory.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/game/game_run.h"

namespace gametest {

// The box of cards on the desk's right end (data/study/study.lua).
constexpr float kBoxX = 835.0f / kWidth;
constexpr float kBoxY = 613.0f / kHeight;

// The open memory game; null when none is open.
inline hom::HOMMinigameColMemory* Memory()
{
    hom::HOMMinigameBase* open =
        hom::HOMMinigameEventHub::Get().FindByFamily(hom::HOMMinigameCollection::kFamily, -1, nullptr);
    return open && open->data && open->data->Name == "desk_memory" ? static_cast<hom::HOMMinigameColMemory*>(open)
                                                                   : nullptr;
}

// A widget of the game's panel, the host of its flex interface.
inline ui::UIWidget* DeskPanelChild(const char* name)
{
    ui::UIWidget* panel = ui::UIManager::Get().FindPanel("desk_cards");
    return panel ? panel->FindChild(name) : nullptr;
}

} // namespace gametest
