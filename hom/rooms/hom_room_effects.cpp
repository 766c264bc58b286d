// Effects the room shows over its items (hint sparkles, glints, the
// flourishes of finds and combinations, effects the actions create): each
// is an effect item of its own, layered with the items.
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/util/string_utils.h"
#include "hom/items/kinds/hom_item_effect.h"
#include "hom/items/kinds/item_effect_links.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

// A spawned effect is the room's only while it shows.
void LeaveWhenFinished(HOMItemEffect* item, void*) { item->Kill(); }

} // namespace

HOMItemEffect* HOMRoom::SpawnEffect(const std::string& effectName, const math::Vec2& position,
                                    const math::Vec2& size, int32_t layer, HOMItem* target)
{
    auto* effectItem = new HOMItemEffect(this);
    // The effect is made for its target. A passing effect is no part of
    // the player's progress: the item save data neither keeps nor restores it.
    effectItem->target = target;
    effectItem->RecordChanges = false;
    effectItem->RestoreFromSave = false;
    effectItem->InitInRect(effectName, effectName, position, size, layer, std::string());
    if (!effectItem->effect) {
        delete effectItem;
        return nullptr;
    }
    effectItem->finished = &LeaveWhenFinished;
    AddItem(effectItem);
    return effectItem;
}

HOMItemEffect* HOMRoom::SpawnEffectOnItem(const std::string& effectName, HOMItem* item, HOMItem* target,
                                          int32_t layerOffset)
{
    if (!item)
        return nullptr;
    math::Vec2 position, size;
    item->GetRect(position, &size);
    HOMItemEffect* effectItem = SpawnEffect(effectName, position, size, item->layer - layerOffset, target);
    if (effectItem && target == item) {
        effectItem->SetFollowedItem(item);
        effectItem->track = true;
        effectItem->Subscribe(true);
    }
    return effectItem;
}

void HOMRoom::StopItemEffect(HOMItemEffect* effectItem, bool immediately)
{
    if (!effectItem)
        return;
    if (ItemEffect* effect = effectItem->effect) {
        if (immediately)
            effect->Stop();
        else if (!effect->IsStopping())
            effect->Expire();
    }
    effectItem->Subscribe(false);
    effectItem->followed = nullptr;
    effectItem->target = nullptr;
}

void HOMRoom::StopItemEffects(const std::string& effectName, const HOMItem* owner, bool immediately)
{
    for (HOMItem* item : std::vector<HOMItem*>(items)) {
        auto* effectItem = dynamic_cast<HOMItemEffect*>(item);
        if (!effectItem)
            continue;
        const bool named = !effectName.empty() && effectItem->effect &&
                           util::EqualsNoCase(effectItem->effect->name, effectName);
        if ((owner && effectItem->target == owner) || (!owner && named))
            StopItemEffect(effectItem, immediately);
    }
}

} // namespace hom
