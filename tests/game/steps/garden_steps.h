#pragma once
// The garden's gate and scarecrow as a player meets them, by clicks
// through the window: the lamps' lock over the garden, whose levers each
// flip two lamps, and the scarecrow's talk with its options.
#include <memory>
#include <string>

#include "hom/dialogs/hom_interaction_ui.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_switch.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/items/interactive_data.h"
#include "tests/game/game_run.h"

namespace gametest {

// The levers' centres in the lock's close-up (data/garden/gate_lock.lua).
constexpr float kLeftLeverX = 548.0f / kWidth;
constexpr float kRightLeverX = 818.0f / kWidth;
constexpr float kLeverY = 496.0f / kHeight;

// A game run that walks the garden's puzzles.
class GardenPuzzleRun : public GameRunTest {
protected:
    // The lamps' lock once it runs and is still; null before and after.
    static hom::HOMMinigameCombiSwitch* Lock()
    {
        auto* lock =
            dynamic_cast<hom::HOMMinigameCombiSwitch*>(hom::HOMMinigameEventHub::Get().FindByName("garden_lamps"));
        return lock && lock->holder && lock->holder->started && Settled() && !lock->IsBusy() ? lock : nullptr;
    }

    // Which lamps are lit, left to right, as "101"; empty while the lock
    // does not run.
    static std::string LitLamps()
    {
        const hom::HOMMinigameCombiSwitch* lock = Lock();
        if (!lock)
            return std::string();
        std::string lit;
        for (const auto& lamp : lock->switches)
            lit += lamp->current == 0 ? '1' : '0';
        return lit;
    }

    // A garden item, where the player sees it.
    static hom::HOMItem* GardenItem(const char* name)
    {
        hom::HOMRoom* room = RoomName() == "garden" ? RoomInPlay() : nullptr;
        return room ? room->FindItem(name, false, nullptr) : nullptr;
    }

    // A click on the middle of a garden item, in the view as it stands.
    static void ClickItem(Player& player, const hom::HOMItem& item)
    {
        const math::Vec2 origin = item.ToRoomSpace(math::Vec2(0.0f, 0.0f));
        const math::Vec2 unit = item.ToRoomSpace(math::Vec2(1.0f, 1.0f)) - origin;
        player.Click((item.pos.x + item.size.x * 0.5f - origin.x) / unit.x,
                     (item.pos.y + item.size.y * 0.5f - origin.y) / unit.y);
    }

    // The open talk, once its panel shows and is still; null elsewhere.
    static hom::HOMInteractionUI* Talk()
    {
        auto* talk = static_cast<hom::HOMInteractionUI*>(
            HOMPopupManager::Get().FindOverlay("", hom::HOMOverlay::kInteraction, nullptr));
        return talk && talk->scene && talk->panel && talk->panel->IsVisibleInTree() && !talk->IsBusy() && Settled()
                   ? talk
                   : nullptr;
    }

    // The scarecrow clicked, and its talk open at its first scene; the
    // options' texts noted.
    static void AddTalkOpened(Player& player, std::shared_ptr<std::string> options)
    {
        player.Add("the scarecrow clicked", [&player] {
            const hom::HOMItem* scarecrow = GardenItem("garden_scarecrow");
            if (!scarecrow || Talk())
                return false;
            ClickItem(player, *scarecrow);
            return true;
        });
        player.Add("the scarecrow's talk open", [options] {
            const hom::HOMInteractionUI* talk = Talk();
            if (!talk || talk->scene->name != "garden_scarecrow")
                return false;
            options->clear();
            for (const auto& slot : talk->slots)
                *options += (slot.option ? slot.option->option : std::string("-")) + ";";
            return true;
        });
    }

    // The talk's option in the slot (0 for the first) clicked.
    static void AddOptionClicked(Player& player, size_t slot)
    {
        player.Add("option " + std::to_string(slot + 1) + " clicked", [&player, slot] {
            const hom::HOMInteractionUI* talk = Talk();
            if (!talk || talk->slots.size() <= slot)
                return false;
            player.Click(talk->slots[slot].widget);
            return true;
        });
    }

    static bool TalkGone()
    {
        const auto* talk = static_cast<hom::HOMInteractionUI*>(
            HOMPopupManager::Get().FindOverlay("", hom::HOMOverlay::kInteraction, nullptr));
        return (!talk || !talk->scene) && RoomName() == "garden" && Settled();
    }

    static bool Asked()
    {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->GetKeywordLevel("garden_scarecrow_asked") > 0;
    }

    // A lever pulled once the lock is still, and the lamps as they then stand.
    static void AddPull(Player& player, const std::string& what, float x, std::shared_ptr<std::string> lit)
    {
        player.Add(what + " pulled", [&player, x] {
            if (!Lock())
                return false;
            player.Click(x, kLeverY);
            return true;
        });
        player.Add(what + "'s lamps flipped", [lit] {
            const hom::HOMMinigameCombiSwitch* running =
                dynamic_cast<hom::HOMMinigameCombiSwitch*>(hom::HOMMinigameEventHub::Get().FindByName("garden_lamps"));
            if (running && running->done) {
                *lit = "111";
                return true;
            }
            const std::string now = LitLamps();
            if (now.empty() || now == *lit)
                return false;
            *lit = now;
            return true;
        });
    }
};

} // namespace gametest
