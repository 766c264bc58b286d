/*
 * Gives the base room the game's own hints, glints and message keys. A hint for one item runs its
 * glow, adds the common hint effect where the item names none of its own, and then lets the base
 * do the rest. Pairs and areas get a moving trail instead. Effects live either in the room,
 * attached to an item, or in the effect manager, which is why leaving the room has to clear the
 * manager too.
 */
#include "game/rooms/wyr_room.h"

#include "engine/math/crt_rand.h"
#include "game/data/wyr_game_rms.h"
#include "game/data/wyr_tunables.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/effects/hom_effect_particles.h"
#include "hom/items/hom_item.h"
#include "hom/items/kinds/hom_item_effect.h"
#include "hom/room_fx/hom_room_fx.h"
#include "hom/rooms/links/hom_room_hints_services.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/presentation/presentation_data.h"

namespace {

constexpr int32_t kHintLayerOffset = 9999;
constexpr int32_t kGlintLayerOffset = 1;

bool HasOwnHintFX(const hom::HOMItem* item) { return item->info && !item->info->hintFX.empty(); }

// The key with a suffix from 1 to 5, drawn afresh each time.
std::string DrawVariant(const char* key)
{
    static_assert(WyrRoom::kTextVariants == 5);
    // The remainder is 0 to 4 and the added 1 makes it 1 to 5: a draw of 13 leaves 3 and gives the
    // suffix "_4".
    return std::string(key) + "_" + std::to_string(math::CrtRand() % WyrRoom::kTextVariants + 1);
}

} // namespace

void WyrRoom::Leave()
{
    // The hint made for a lit scene is held by the manager, not by the room, and would otherwise
    // stay on screen after the room has gone.
    hom::HOMEffectManager::Get().RemoveByName(kHintEffect);
    HOMRoom::Leave();
}

void WyrRoom::OnEntered()
{
    HOMRoom::OnEntered();
    const float interval = WyrTunables::GetGlintTimer();
    // The timer is started at each difficulty; the flag below decides whether it counts, and is
    // off from kNoGlintDifficulty upwards. Both are set after the base's entry, so that these
    // values stand.
    idleTimer.Start(interval);
    idleTimerOn = WyrGameRMS::CurrentDifficulty() < kNoGlintDifficulty;
}

bool WyrRoom::RunsLightScene() const
{
    const auto* effects = hom::HOMRoomFXList::Get().Of(this);
    if (!effects)
        return false;
    // The list can still hold empty entries and effects that have run out; neither counts as a lit
    // scene.
    for (const auto& effect : *effects)
        if (effect && !effect->finished && effect->key == kLightScene)
            return true;
    return false;
}

void WyrRoom::HintItem(hom::HOMItem* item, int32_t mode)
{
    if (item) {
        item->RunAction(kGlowAction);
        // An item with a hint effect of its own gets it from the base call at the end, so the
        // common one is left out to avoid showing two.
        if (!HasOwnHintFX(item)) {
            if (RunsLightScene()) {
                // A lit scene draws over the room's items: the effect goes to
                // the manager, above a close-up's parent or under the panels.
                const int32_t placement = parentRoom ? 1 : -1;
                hom::HOMEffectManager::Get().CreateByName(kHintEffect, item->GetPos(true), item->size, true,
                                                          placement, nullptr, nullptr);
            } else if (hom::HOMItemEffect* effect = SpawnEffectOnItem(kHintEffect, item, item, kHintLayerOffset)) {
                // Gone as soon as the item is touched.
                effect->Subscribe(true);
            }
        }
    }
    // The base is called for a null item as well and has to deal with it, since only the game's
    // additions are guarded here.
    HOMRoom::HintItem(item, mode);
}

void WyrRoom::HintItems(const std::vector<hom::HOMItem*>& list)
{
    // A copy is walked, because the actions run on the items could change the caller's list during
    // the loop.
    const std::vector<hom::HOMItem*> walk = list;
    for (hom::HOMItem* item : walk) {
        if (!item)
            continue;
        item->RunAction(kGlowAction);
        // No second item is passed and the effect is not subscribed to, unlike the hint of a
        // single item, which goes at a touch.
        if (!HasOwnHintFX(item))
            SpawnEffectOnItem(kIndirectHintEffect, item, nullptr, kHintLayerOffset);
    }
    // The base's sound, hint action and own effect of each, without the
    // glow and the hint effect of a single item.
    for (hom::HOMItem* item : walk)
        if (item)
            HOMRoom::HintItem(item, 0);
}

void WyrRoom::HintPair(hom::HOMItem* first, hom::HOMItem* second)
{
    if (!first)
        return;
    HOMRoom::HintPair(first, second);
    // The trail flies from the second item to the first, the reverse of the parameters' order.
    // With only one item the base's hint stands alone.
    if (second)
        StartHintTrail(second->GetCenter(true), first->GetCenter(true));
}

void WyrRoom::HintItemAndArea(hom::HOMItem* item, const math::Vec2& position, const math::Vec2& size)
{
    if (item)
        StartHintTrail(position - size * 0.5f, item->GetCenter(true));
}

void WyrRoom::StartHintTrail(const math::Vec2& from, const math::Vec2& to)
{
    const hom::EffectInfo* record = hom::EffectData::Get().Find(kHintEffect);
    // Without a record for the hint effect there is no trail, and the hint goes on without it.
    if (!record)
        return;
    hom::HOMEffectManager::Get().Add(new hom::HOMEffectMove(record, from, to, kHintTrailSpeed), true);
}

void WyrRoom::GlintItem(hom::HOMItem* item)
{
    // Only an item with a record that names no sparkle gets the game's glint. One with its own
    // sparkle, one without a record and a null item all go to the base.
    if (item && item->info && item->info->sparkleFX.empty()) {
        hom::RoomHintServices::Current().SpawnEffectOnItem(this, kGlintEffect, item, kGlintLayerOffset);
        return;
    }
    HOMRoom::GlintItem(item);
}

// The number is drawn at each call, so a caller that needs the same text twice must keep the
// returned key.
std::string WyrRoom::GetCombineFailedKey() { return DrawVariant("DEFAULT_COMBINE_FAILED"); }

std::string WyrRoom::GetNeedCompleteSetKey() { return DrawVariant("NEED_COMPLETE_SET"); }
