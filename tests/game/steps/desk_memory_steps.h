#pragma once
// The memory game on the study's desk, as the game runs it: the open game,
// the widgets of its flex interface, its cards and the clicks that match
// every pair.
#include <string>
#include <vector>

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_itemanim.h"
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

// The cards of the pair with the key, in the order they were dealt.
inline std::vector<hom::HOMMinigameCollection::COL_PIECE*> Cards(int32_t key)
{
    std::vector<hom::HOMMinigameCollection::COL_PIECE*> cards;
    if (hom::HOMMinigameColMemory* memory = Memory())
        for (hom::HOMMinigameCollection::COL_PIECE* piece : memory->pieces)
            if (piece->key == key)
                cards.push_back(piece);
    return cards;
}

inline bool Animating()
{
    hom::HOMMinigameColMemory* memory = Memory();
    return memory && memory->itemAnim && memory->itemAnim->IsBusy();
}

inline bool FaceDown(const hom::HOMMinigameCollection::COL_PIECE* card)
{
    return card->item && card->item->image.ends_with("_back");
}

inline void ClickCard(Player& player, const hom::HOMMinigameCollection::COL_PIECE* card)
{
    const math::Vec2 centre = card->item->GetCenter(true);
    player.Click(centre.x, centre.y);
}

// Every pair in turn: its first card once the board is quiet, its twin
// once the first lies face up, then the pair counted.
inline void AddMatchEveryPair(Player& player)
{
    for (int32_t key = 1; key <= 3; ++key) {
        player.Add("the first card of pair " + std::to_string(key) + " turned", [&player, key] {
            hom::HOMMinigameColMemory* memory = Memory();
            if (!memory || memory->IsBusy() || Animating() || !memory->swapAnims.empty())
                return false;
            ClickCard(player, Cards(key).at(0));
            return true;
        });
        player.Add("its twin turned", [&player, key] {
            if (FaceDown(Cards(key).at(0)) || Animating())
                return false;
            ClickCard(player, Cards(key).at(1));
            return true;
        });
        player.Add("pair " + std::to_string(key) + " found", [key] { return Memory()->foundCount == key; });
    }
}

} // namespace gametest
