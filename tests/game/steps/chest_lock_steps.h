#pragma once
// The lock of the study's old chest as a player works it, by clicks through
// the window: once the lock runs, its dial is turned number by number, the
// way a safe's dial is worked, until it is solved: on by a click on the dial
// and back by a middle click, or with the left button alone by the arrows
// beside it. Each turn waits until the lock has taken the one before it.
// The chest's search that follows can be left again.
#include <memory>

#include "engine/num/combination.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi.h"
#include "tests/game/game_run.h"

namespace gametest {

// The middle of the chest's dial (data/chest_lock/chest_lock.lua).
constexpr float kChestDialX = 683.0f / kWidth;
constexpr float kChestDialY = 214.0f / kHeight;
// The arrows left and right of the dial, which turn it back and on.
constexpr float kDialBackX = 539.0f / kWidth;
constexpr float kDialOnX = 827.0f / kWidth;

// The chest's lock once it runs and is still, null before and after.
inline hom::HOMMinigameCombi* ChestLock()
{
    auto* lock = dynamic_cast<hom::HOMMinigameCombi*>(hom::HOMMinigameEventHub::Get().FindByName("chest_lock"));
    return lock && lock->holder && lock->holder->started && Settled() && !lock->IsBusy() ? lock : nullptr;
}

// The lock's dial; null while the lock does not run.
inline num::Combination* ChestDial()
{
    hom::HOMMinigameCombi* lock = ChestLock();
    return lock && !lock->switches.empty() ? lock->FindDial(lock->switches.front().get()) : nullptr;
}

inline void MiddleButton(float x, float y, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_MIDDLE;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int32_t>(x * kWidth);
    e.button.y = static_cast<int32_t>(y * kHeight);
    Push(e);
}

enum class DialHand { ClickAndMiddle, ArrowsOnly };

// Steps: the lock runs; its dial is worked until its last number shows.
// `turns` counts the clicks given.
inline void AddWorkTheChestLock(Player& player, std::shared_ptr<int> turns = std::make_shared<int>(0),
                                DialHand how = DialHand::ClickAndMiddle)
{
    player.Add("the chest's lock runs", [] { return ChestDial() != nullptr; });
    struct Hand {
        bool releaseMiddle = false;
        int wait = 0;
    };
    auto hand = std::make_shared<Hand>();
    const char* what = how == DialHand::ArrowsOnly ? "the dial worked by its arrows alone" : "the dial worked through its numbers";
    player.Add(what, [&player, hand, turns, how] {
        if (hand->releaseMiddle) {
            MiddleButton(kChestDialX, kChestDialY, false);
            hand->releaseMiddle = false;
            return false;
        }
        // A few frames for the lock to take the turn.
        if (hand->wait > 0) {
            --hand->wait;
            return false;
        }
        // Solved, the lock plays its end and goes on to the chest's search.
        const auto* running =
            dynamic_cast<hom::HOMMinigameCombi*>(hom::HOMMinigameEventHub::Get().FindByName("chest_lock"));
        if (*turns > 0 && (!running || running->done))
            return true;
        const num::Combination* dial = ChestDial();
        if (!dial)
            return false;
        // Numbers at even places are dialled on, at odd places back; on a
        // number, the turn towards the next one enters it.
        int32_t place = dial->GetProgress();
        if (dial->GetPosition() == dial->GetTarget())
            ++place;
        if (how == DialHand::ArrowsOnly) {
            player.Click(place % 2 == 0 ? kDialOnX : kDialBackX, kChestDialY);
        } else if (place % 2 == 0) {
            player.Click(kChestDialX, kChestDialY);
        } else {
            MoveTo(kChestDialX, kChestDialY);
            MiddleButton(kChestDialX, kChestDialY, true);
            hand->releaseMiddle = true;
        }
        ++*turns;
        hand->wait = 3;
        return false;
    });
}

// Steps: the chest's search that the solved lock leads to is left by its
// button, and both minigames are gone from the study.
inline void AddLeaveTheChestSearch(Player& player)
{
    player.Add("the chest's search left for the study", [&player] {
        if (!Shown("ho_leave") || !Settled())
            return false;
        player.Click(Widget("ho_leave"));
        return true;
    });
    player.Add("no minigame left open", [] {
        const hom::HOMMinigameEventHub& hub = hom::HOMMinigameEventHub::Get();
        return !hub.FindByName("chest_search") && !hub.FindByName("chest_lock");
    });
}

} // namespace gametest
