/*
 * Flies a matched piece by drawing one item along straight segments, without moving it for good
 * until the end. Start turns the slots into segments of phase 0 (to the midpoint) and phase 1 (to
 * the found slot). Tick runs the converge, pause and final timers one after another, and Render
 * picks the segments and their progress from those same timers. End puts the item on the found
 * slot and finishes the follow effects, and the destructor removes the item if deleteItem is set.
 */
#include "hom/minigames/kinds/collection/hom_collection_swap_anim.h"

#include "hom/effects/hom_effect.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/collection/hom_minigame_collection.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

HOMCollectionSwapAnim::HOMCollectionSwapAnim(HOMMinigameCollection* collection, HOMItem* item,
                                             WaypointInfo* destination, WaypointInfo* first, WaypointInfo* second)
    : owner(collection), movingItem(item), foundSlot(destination), slotA(first), slotB(second)
{
    finalTimer.Start(kFinalSeconds);
    convergeTimer.Start(kConvergeSeconds);
    pauseTimer.Start(kPauseSeconds);
}

HOMCollectionSwapAnim::~HOMCollectionSwapAnim()
{
    // The layout and the item animation are told to forget the item before it goes, so that they
    // keep no pointer to it. An item in a room leaves through that room, and one without a room is
    // deleted here.
    if (deleteItem && movingItem) {
        if (owner && owner->layout)
            owner->layout->ForgetItem(movingItem);
        if (owner && owner->itemAnim)
            owner->itemAnim->ForgetItem(movingItem, 0);
        if (movingItem->room)
            movingItem->room->RemoveItem(movingItem, true);
        else
            delete movingItem;
    }
}

math::Vec2 HOMCollectionSwapAnim::TopLeftOn(const WaypointInfo* waypoint) const
{
    return HOMItem::GetTopLeftAt(*waypoint, movingItem->size);
}

HOMEffect* HOMCollectionSwapAnim::Spawn(const char* suffix, const math::Vec2& topLeft)
{
    if (!owner || !owner->data || !movingItem)
        return nullptr;
    // The effect takes its place from the item it belongs to.
    const math::Vec2 kept = movingItem->pos;
    movingItem->SetPosUnsaved(topLeft, true);
    HOMEffect* effect = HOMEffectManager::Get().CreateByName(owner->data->Name + suffix, topLeft, movingItem->size,
                                                             true, movingItem->layer, movingItem, nullptr);
    movingItem->SetPosUnsaved(kept, true);
    return effect;
}

void HOMCollectionSwapAnim::Start()
{
    if (!movingItem || !slotA)
        return;
    const math::Vec2 fromA = TopLeftOn(slotA);
    if (foundSlot) {
        SWAP_SEGMENT flight;
        flight.start = fromA;
        flight.end = TopLeftOn(foundSlot);
        flight.startRot = slotA->Rot;
        flight.endRot = foundSlot->Rot;
        flight.phase = 1;
        if (effectsOn) {
            Spawn("_onbegin", fromA);
            flight.follow = Spawn("_onfollow", fromA);
        }
        segments.push_back(flight);
    }
    // With two slots the final flight starts at their midpoint instead of slot A. For slots at x
    // 100 and 300 and a found slot at 500, the copies fly 100 to 200 and 300 to 200, then one
    // flies 200 to 500.
    if (slotB) {
        const math::Vec2 fromB = TopLeftOn(slotB);
        const math::Vec2 middle = (fromA + fromB) * 0.5f;
        const float meanRot = (slotA->Rot + slotB->Rot) * 0.5f;
        for (SWAP_SEGMENT& segment : segments)
            segment.start = middle;
        SWAP_SEGMENT toMiddleA;
        toMiddleA.start = fromA;
        toMiddleA.end = middle;
        toMiddleA.startRot = slotA->Rot;
        toMiddleA.endRot = meanRot;
        toMiddleA.phase = 0;
        SWAP_SEGMENT toMiddleB = toMiddleA;
        toMiddleB.start = fromB;
        toMiddleB.startRot = slotB->Rot;
        if (effectsOn) {
            // With a found slot the final flight has already spawned this effect at slot A.
            if (!foundSlot)
                Spawn("_onbegin", fromA);
            Spawn("_onbegin", fromB);
            toMiddleA.follow = Spawn("_onfollow", fromA);
            toMiddleB.follow = Spawn("_onfollow", fromB);
        }
        segments.push_back(toMiddleA);
        segments.push_back(toMiddleB);
    } else {
        // A single slot has nothing to converge with, so both timers are expired by hand and the
        // first tick already belongs to the final flight.
        convergeTimer.remaining = -1.0f;
        pauseTimer.remaining = -1.0f;
    }
    // Drawn by the animation only while it flies.
    movingItem->TempInvisible = true;
}

void HOMCollectionSwapAnim::Tick(float dt)
{
    // One phase a tick: a frame's time runs the phase it falls in, and the
    // next phase starts on the following frame.
    if (!convergeTimer.IsExpired()) {
        convergeTimer.Tick(dt);
        // While this timer runs, the last segment is a converging one, so its end is the midpoint.
        if (convergeTimer.IsExpired() && effectsOn && !segments.empty())
            Spawn("_onmatch", segments.back().end);
        return;
    }
    if (!pauseTimer.IsExpired()) {
        pauseTimer.Tick(dt);
        // Without a found slot the flight ends with the pause.
        if (pauseTimer.IsExpired() && !foundSlot)
            finalTimer.remaining = -1.0f;
        return;
    }
    if (!foundSlot)
        finalTimer.remaining = -1.0f;
    else
        finalTimer.Tick(dt);
}

void HOMCollectionSwapAnim::Render(const math::Vec2& offset, float scale)
{
    if (!movingItem)
        return;
    const bool converging = !convergeTimer.IsExpired();
    const int32_t phase = converging ? 0 : 1;
    // The final timer does not advance before the pause is over, so during the pause the piece is
    // drawn resting at the start of its final flight.
    const float t = converging ? convergeTimer.GetProgress() : finalTimer.GetProgress();
    const math::Vec2 keptPos = movingItem->pos;
    const float keptRot = movingItem->rotation;
    HOMEffectManager& effects = HOMEffectManager::Get();
    // The same item is drawn once per segment of the phase, so two copies appear while converging.
    // Its own position and rotation are put back after the loop.
    for (SWAP_SEGMENT& segment : segments) {
        if (segment.phase != phase)
            continue;
        const math::Vec2 at = segment.start + (segment.end - segment.start) * t;
        // The extra spin is whole turns, so it vanishes at the end: from 0 to 90 degrees with one
        // turn, halfway gives 45 + 180 = 225, and the end gives 450, which looks like 90.
        const float rot = segment.startRot + (segment.endRot - segment.startRot) * t + t * turns * 360.0f;
        if (segment.follow) {
            // A follow effect can end before the flight does. The pointer is used only while the
            // manager still lists it, and is dropped otherwise.
            if (effects.IsListed(segment.follow))
                segment.follow->position = at;
            else
                segment.follow = nullptr;
        }
        movingItem->SetPosUnsaved(at, true);
        movingItem->SetRotationUnsaved(rot, false);
        movingItem->TempInvisible = false;
        movingItem->Render(offset, scale);
        movingItem->TempInvisible = true;
    }
    movingItem->SetPosUnsaved(keptPos, true);
    movingItem->SetRotationUnsaved(keptRot, false);
}

void HOMCollectionSwapAnim::End()
{
    if (!movingItem)
        return;
    movingItem->TempInvisible = false;
    if (foundSlot) {
        // The flight used the unsaved setters and restored the item after each draw, so this is
        // where it really changes place.
        movingItem->SetPos(TopLeftOn(foundSlot), true);
        movingItem->SetRotation(foundSlot->Rot, false);
        if (foundSlot->Layer != movingItem->layer && movingItem->room) {
            // A new layer changes the drawing order, so the room's items are sorted again.
            movingItem->SetLayer(foundSlot->Layer, true);
            movingItem->room->SortItems(true);
        }
        if (effectsOn)
            Spawn("_onend", movingItem->pos);
    }
    HOMEffectManager& effects = HOMEffectManager::Get();
    // The destructor does not finish the follow effects, so End has to run before the animation is
    // deleted.
    for (SWAP_SEGMENT& segment : segments)
        if (segment.follow && effects.IsListed(segment.follow))
            segment.follow->Finish();
}

} // namespace hom
