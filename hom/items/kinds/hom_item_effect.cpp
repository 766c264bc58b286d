/*
 * Drives one owned effect through its life: SetImage creates and starts it, Tick advances it and
 * keeps it on the followed item, and FinishEffect tears it down and marks the item done. Item
 * events only raise a flag, which the next Tick turns into an expiry, while a minigame or story
 * overlay shown after the flag is raised ends the effect at once. A null effect is a normal state
 * that ticking, drawing and finishing all check for.
 */
#include "hom/items/kinds/hom_item_effect.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/item_effect_links.h"
#include "hom/sys_opt/scene_policy.h"

namespace hom {

namespace {

// Subscribe walks this one list both to join and to leave, so the two stay matched.
constexpr HOMItemRegistry::Channel kInterruptions[] = {HOMItemRegistry::kPressed, HOMItemRegistry::kDragged,
                                                       HOMItemRegistry::kCombined};

} // namespace

HOMItemEffect::~HOMItemEffect()
{
    Subscribe(false);
    DeleteEffect();
}

void HOMItemEffect::DeleteEffect()
{
    delete effect;
    effect = nullptr;
}

void HOMItemEffect::SetImage(const std::string& effectName)
{
    DeleteEffect();
    // The old effect is already gone here, so a name that cannot be created leaves the item with
    // none.
    effect = ItemEffectLinks::Current().CreateEffect(effectName, GetPos(true), size, layer, target);
    if (!effect) {
        LOG_MSG(util::MSG_WARNING, "hom_item_effect") << "Unable to create item effect " << effectName << " !!!";
        return;
    }
    effect->layer = layer;
    effect->Start();
}

void HOMItemEffect::FinishEffect()
{
    if (!effect)
        return;
    Subscribe(false);
    // The callback runs before the effect is stopped and deleted, so it can still read it through
    // the item.
    if (finished)
        finished(this, finishedUser);
    effect->Stop();
    DeleteEffect();
    // Done the way an item whose done keyword holds is.
    if (HOMScenePolicy* policy = HOMScenePolicy::Get())
        policy->OnItemDone(this);
    else
        MarkItemDone(this);
    RecordState();
}

void HOMItemEffect::Tick(float dt)
{
    HOMItem::Tick(dt);
    if (effect) {
        effect->Tick(dt);
        if (effect->finished) {
            FinishEffect();
            return;
        }
    }
    if (!followed)
        return;
    if (KeepsFollowing()) {
        if (track) {
            if (effect)
                effect->followItem = false;
            followed->GetRect(pos, &size);
        }
        return;
    }
    // Happens once per followed item: with followed cleared, later ticks return at the null check
    // above while the effect plays on until it reports itself finished.
    Subscribe(false);
    if (effect)
        effect->Expire();
    followed = nullptr;
}

bool HOMItemEffect::KeepsFollowing()
{
    if (!room || interrupted)
        return false;
    const std::vector<HOMItem*>& items = Site()->RoomItems();
    // Compares addresses only and comes before any read of the item, because one that has left the
    // room may no longer exist.
    if (std::find(items.rbegin(), items.rend(), followed) == items.rend())
        return false;
    // A done item is out of play: killed, or no longer active.
    if (followed->Killed || !followed->Active)
        return false;
    return followed->IsVisible() || (followWhileHidden && followed->TempInvisible);
}

void HOMItemEffect::PreRender(const math::Vec2&, float)
{
    if (!effect)
        return;
    effect->position = GetPos(true);
    effect->size = size;
}

void HOMItemEffect::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    if (!effect)
        return;
    // The drawing position holds for this call only; afterwards the effect is back at the room
    // position set in PreRender.
    const math::Vec2 kept = effect->position;
    effect->position = topLeft;
    effect->Render(offset, scale);
    effect->position = kept;
}

void HOMItemEffect::SetFollowedItem(HOMItem* item)
{
    followed = item;
    // Remembers that the item was already temporarily hidden when following began; for an item
    // hidden later, KeepsFollowing ends the following instead.
    followWhileHidden = item && item->Visible && item->TempInvisible;
}

void HOMItemEffect::Subscribe(bool on)
{
    // A repeated call does nothing. Leaving needs neither a followed item nor a room, so the
    // destructor can call this in any state.
    if (on == subscribed || (on && (!followed || !room)))
        return;
    subscribed = on;
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    num::NotifyEvent<int32_t>* overlays = ItemEffectLinks::Current().OverlayShownEvent();
    for (HOMItemRegistry::Channel channel : kInterruptions) {
        if (on)
            registry.Event(channel).Subscribe(this, &OnItemEvent, nullptr);
        else
            registry.Event(channel).Unsubscribe(this);
    }
    if (overlays && on)
        overlays->Subscribe(this, &OnOverlayShown, nullptr);
    else if (overlays)
        overlays->Unsubscribe(this);
}

void HOMItemEffect::OnItemEvent(HOMItem* item, void* self, void*)
{
    auto* effectItem = static_cast<HOMItemEffect*>(self);
    if (item && item == effectItem->followed)
        effectItem->interrupted = true;
}

void HOMItemEffect::OnOverlayShown(int32_t* kind, void* self, void*)
{
    auto* effectItem = static_cast<HOMItemEffect*>(self);
    // The item event has to arrive first, and before a Tick has reacted to it, since that Tick
    // unsubscribes and clears the followed item.
    if (!effectItem->interrupted || !effectItem->effect || !kind)
        return;
    if (*kind != ItemEffectLinks::kMinigameOverlay && *kind != ItemEffectLinks::kStoryOverlay)
        return;
    // Ended here rather than left to fade out at the next tick.
    effectItem->effect->Finish();
    effectItem->Subscribe(false);
    effectItem->followed = nullptr;
}

} // namespace hom
