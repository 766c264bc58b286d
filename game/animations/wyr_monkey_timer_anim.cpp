/*
 * Plays the effects for right and wrong picks in a minigame and times when items appear and vanish
 * around them. While an effect runs, requests to show or hide items are queued, and Tick applies
 * them once it is over. A wrongly picked item is hidden temporarily and comes back after the
 * effect and a hold time. Only one item can be held at a time.
 */
#include "game/animations/wyr_monkey_timer_anim.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/hom_item_effect.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/rooms/hom_room.h"

namespace {

constexpr const char* kLog = "wyr_itemanim_monkeytimer";

// Records the new visibility in the item's state, unlike the temporary hiding in OnWrong, which
// records nothing.
void SetShown(hom::HOMItem* item, bool shown)
{
    item->SetVisible(shown);
    item->RecordState();
}

// Removes every occurrence, as an item may have been queued more than once; an absent item changes
// nothing.
void Drop(std::vector<hom::HOMItem*>& list, const hom::HOMItem* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

void WyrMonkeyTimerAnim::Register()
{
    hom::HOMMinigameItemAnimFactory::Instance().Register(kKey, &hom::MakeItemAnim<WyrMonkeyTimerAnim>, true);
}

WyrMonkeyTimerAnim::WyrMonkeyTimerAnim(hom::HOMMinigameBase* minigame) : HOMMinigameItemAnim(minigame)
{
    // Start supplies the duration, then the negative remainder marks the hold as not running.
    hold.Start(kHoldTime);
    hold.remaining = -1.0f;
}

hom::HOMItemEffect* WyrMonkeyTimerAnim::SpawnOn(hom::HOMItem* item, const char* suffix)
{
    if (!item->room)
        return nullptr;
    // The effect's name is the item's plus the suffix: "box" with "_wrong" gives "box_wrong". It
    // takes over the item's place, size and layer.
    return item->room->SpawnEffect(item->name + suffix, item->pos, item->size, item->layer, nullptr);
}

void WyrMonkeyTimerAnim::Start()
{
    toShow.clear();
    toHide.clear();
}

void WyrMonkeyTimerAnim::Release()
{
    if (held && held->TempInvisible) {
        held->TempInvisible = false;
        held->RefreshVisibility(true);
    }
    held = nullptr;
    hold.remaining = -1.0f;
}

void WyrMonkeyTimerAnim::Stop()
{
    if (held && held->Visible)
        Release();
    held = nullptr;
    // Queued changes are discarded here, not applied.
    toShow.clear();
    toHide.clear();
}

// The arguments are ignored: a running effect or a held item makes the answer true for whichever
// item is asked about.
bool WyrMonkeyTimerAnim::IsAnimatingItem(hom::HOMItem* /*item*/, int32_t /*value*/)
{
    return effect != nullptr || held != nullptr;
}

bool WyrMonkeyTimerAnim::OnCorrect(hom::HOMItem* item, int32_t /*value*/)
{
    if (!item)
        return false;
    effect = SpawnOn(item, "_correct");
    SetShown(item, false);
    return true;
}

bool WyrMonkeyTimerAnim::OnWrong(hom::HOMItem* item, int32_t /*value*/)
{
    // A second wrong pick before the first item is released is refused, since held has room for
    // one item and the first would stay hidden.
    if (held) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return false;
    }
    if (!item || item == effect)
        return true;
    if (!effect)
        effect = SpawnOn(item, "_wrong");
    held = item;
    item->TempInvisible = true;
    item->RefreshVisibility(true);
    // Tick advances the hold only when no effect is running, so the item stays away for the
    // effect's length plus kHoldTime.
    hold.Start(kHoldTime);
    return true;
}

void WyrMonkeyTimerAnim::ShowItem(hom::HOMItem* item)
{
    if (!item || item == effect)
        return;
    if (effect)
        toShow.push_back(item);
    else
        SetShown(item, true);
}

void WyrMonkeyTimerAnim::HideItem(hom::HOMItem* item)
{
    if (!item || item == effect)
        return;
    if (effect)
        toHide.push_back(item);
    else
        SetShown(item, false);
}

bool WyrMonkeyTimerAnim::OnReveal(hom::HOMItem* item, int32_t /*value*/)
{
    ShowItem(item);
    return true;
}

bool WyrMonkeyTimerAnim::OnRemove(hom::HOMItem* item, int32_t /*value*/)
{
    HideItem(item);
    return true;
}

void WyrMonkeyTimerAnim::Tick(float dt)
{
    // The registry is asked before the pointer is followed, because the item may already be gone.
    // Even the tick that clears effect returns here, so the hold and the queues wait for the next
    // one.
    if (effect) {
        // The room lets a finished effect item go; it then no longer counts.
        if (!hom::HOMItemRegistry::Get().Contains(effect) || !effect->effect)
            effect = nullptr;
        return;
    }
    if (held) {
        hold.Advance(dt);
        if (hold.IsExpired())
            Release();
    }
    // Shown first, hidden second: an item in both queues ends up hidden, whichever request came
    // first.
    for (hom::HOMItem* item : toShow)
        SetShown(item, true);
    toShow.clear();
    for (hom::HOMItem* item : toHide)
        SetShown(item, false);
    toHide.clear();
}

// Drops the raw pointers to the item without touching it, so later ticks cannot reach an item that
// has gone away.
void WyrMonkeyTimerAnim::ForgetItem(hom::HOMItem* item, int32_t /*value*/)
{
    if (held == item) {
        held = nullptr;
        hold.remaining = -1.0f;
    }
    Drop(toShow, item);
    Drop(toHide, item);
}
