#pragma once
// The old chest's search as a player plays it, by clicks through the
// window: the listed items clicked one at a time, each once the flight of
// the one before it to the list is over, and the end of the search: its
// sparks and run of notes, then the reward popup handing over the locket,
// and the locket in the inventory bar.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_manager.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/enddelay/hom_minigame_end_kinds.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/overlays/story/hom_reward_popup.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/game/game_run.h"

namespace gametest {

// The named minigame once its holder has started and the screen is still;
// null before and after.
inline hom::HOMMinigameBase* Running(const char* name)
{
    hom::HOMMinigameBase* game = hom::HOMMinigameEventHub::Get().FindByName(name);
    return game && game->holder && game->holder->started && Settled() ? game : nullptr;
}

inline bool Gone(const char* name) { return !hom::HOMMinigameEventHub::Get().FindByName(name); }

// A close-up left by its back button, once the button shows, until the
// minigame is gone and the screen still.
inline void AddLeaveCloseUp(Player& player, const std::string& what, const char* name)
{
    player.Add(what, [&player] {
        if (!Shown("minigame_close"))
            return false;
        player.Click(Widget("minigame_close"));
        return true;
    });
    player.Add(std::string(name) + " gone", [name] { return Gone(name) && Settled(); });
}

// The chest's scene while it is open, started or not.
inline hom::HOMMinigameHO* ChestSearch()
{
    return dynamic_cast<hom::HOMMinigameHO*>(hom::HOMMinigameEventHub::Get().FindByName("chest_search"));
}

// The open scene's entry of the record; null when the scene lists none.
inline const hom::HOItemEntry* ChestSearchEntry(const char* name)
{
    hom::HOMMinigameHO* scene = ChestSearch();
    if (!scene)
        return nullptr;
    for (const hom::HOItemEntry& entry : scene->items)
        if (entry.info && entry.info->name == name)
            return &entry;
    return nullptr;
}

// The scene is in its last round and has ended it (or shows its end).
inline bool LastRoundOver(const hom::HOMMinigameHO& scene)
{
    const bool lastRound = scene.holder && scene.data && scene.holder->round + 1 >= scene.data->Rounds;
    return lastRound && (scene.done || scene.IsEndEffectActive(true));
}

// A step: the scene's listed items clicked until `over` holds for it (or
// the scene is gone); `rounds` notes the rounds seen, `found` the items
// clicked.
inline void AddFindListed(Player& player, std::string what, std::function<bool(const hom::HOMMinigameHO&)> over,
                          std::shared_ptr<int> rounds, std::shared_ptr<int> found)
{
    struct Waiting {
        const hom::HOMItem* item = nullptr;
        int frames = 0;
    };
    auto waiting = std::make_shared<Waiting>();
    player.Add(std::move(what), [&player, over, rounds, found, waiting] {
        hom::HOMMinigameHO* scene = ChestSearch();
        if (!scene || over(*scene))
            return true;
        if (!Running("chest_search") || hom::HOMItemTransitionManager::Get().IsBusy())
            return false;
        *rounds = std::max(*rounds, scene->holder->round + 1);
        for (const hom::HOItemEntry& entry : scene->items) {
            if (entry.found || !entry.item || !entry.item->IsVisible())
                continue;
            // A click while the scene still zooms in is not taken: the
            // item is clicked again after a while.
            if (entry.item == waiting->item && ++waiting->frames < 30)
                return false;
            if (entry.item != waiting->item)
                ++*found;
            *waiting = {entry.item, 0};
            player.Click(entry.item->pos.x + entry.item->size.x / 2, entry.item->pos.y + entry.item->size.y / 2);
            return false;
        }
        return false;
    });
}

// What the end of the chest's search showed.
struct ChestSearchEnd {
    bool sparks = false; // the end effect is the sparks
    bool heard = false;  // its run of notes plays
    std::string offered; // the reward popup's text
    Shot popupShot;
};

// A step: the search's end effect runs, its sparks and notes noted.
inline void AddChestSearchEffect(Player& player, ChestSearchEnd& end)
{
    player.Add("the sparks run", [&end] {
        hom::HOMMinigameBase* scene = hom::HOMMinigameEventHub::Get().FindByName("chest_search");
        if (!scene)
            return true;
        if (!scene->IsEndEffectActive(true))
            return false;
        end.sparks = dynamic_cast<hom::HOMMinigameEndGraphFX*>(scene->winEndEffect) != nullptr;
        end.heard = audio::AudioManager::Get().IsSoundPlaying("chest_treasure");
        return true;
    });
}

// Steps: the reward popup offering the locket, shot, confirmed, and the
// locket in the inventory bar.
inline void AddChestSearchReward(Player& player, ChestSearchEnd& end)
{
    player.Add("the reward popup offers the locket", [&player, &end] {
        hom::HOMRewardPopup& popup = hom::HOMRewardPopup::Get();
        if (!popup.IsShowing() || !Shown("PromptOK") || !Settled())
            return false;
        end.offered = Widget("PromptText")->GetDisplayText();
        player.RequestShot(&end.popupShot);
        return true;
    });
    player.Add("the reward confirmed", [&player] {
        player.Click(Widget("PromptOK"));
        return true;
    });
    player.Add("the locket in the inventory bar",
               [] { return !hom::HOMRewardPopup::Get().IsShowing() && SlotOf("old_locket") != nullptr; });
}

// Steps: the scene's listed items found round after round to its end,
// its sparks and notes, and the locket handed over into the bar; `rounds`,
// when given, notes the rounds seen.
inline void AddChestSearchPlayedOut(Player& player, ChestSearchEnd& end,
                                    std::shared_ptr<int> rounds = std::make_shared<int>(0))
{
    AddFindListed(player, "every listed item found", LastRoundOver, rounds, std::make_shared<int>(0));
    AddChestSearchEffect(player, end);
    AddChestSearchReward(player, end);
}

} // namespace gametest
