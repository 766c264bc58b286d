/*
 * Answers the item actions from the room, its layout and the concrete kind of the item, which is
 * found by dynamic_cast, so an item of the wrong kind or a null one leads to a plain refusal. The
 * animation watch ties an action to a video, character or biped item; the character's end reaches
 * the action through FinishListener, while a biped holds the action directly in its endListener.
 */
#include "hom/services/hom_item_action_services.h"

#include "hom/actions/core/hom_action.h"
#include "hom/items/engine_kinds/engine_kinds.h"
#include "hom/items/kinds/hom_item_scroll.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace hom {

namespace {

ActionWaypoint ToAction(const WaypointInfo& waypoint)
{
    return {waypoint.GetPos(), waypoint.Alignment, waypoint.Layer};
}

// The pointer must have been handed over as a HOMAction, as WatchAnimationEnd does, because the
// cast from void cannot check it.
void FinishListener(void* listener) { static_cast<HOMAction*>(listener)->Finish(); }

SceneCharacter* CharacterOf(HOMItem* item)
{
    auto* character = dynamic_cast<HOMItemCharacter*>(item);
    return character ? character->character.get() : nullptr;
}

} // namespace

HOMItemActionServices& HOMItemActionServices::Get()
{
    static HOMItemActionServices services;
    return services;
}

bool HOMItemActionServices::GlintEnabled()
{
    // Without a policy object the glint counts as switched off.
    HOMSysOpt* policy = HOMSysOpt::Get();
    return policy && policy->startsSparkles;
}

void HOMItemActionServices::StartGlint(HOMRoom* room, HOMItem* item)
{
    if (room)
        room->GlintItem(item);
}

void HOMItemActionServices::StopItemEffect(HOMRoom* room, const std::string& effect, HOMItem* item)
{
    if (room)
        room->StopItemEffects(effect, item, false);
}

// Also guards the two waypoint methods below, which read room->layout only after it has answered
// true.
bool HOMItemActionServices::HasLayout(HOMRoom* room) { return room && room->layout; }

bool HOMItemActionServices::FindWaypoint(HOMRoom* room, const std::string& text, ActionWaypoint& out)
{
    const WaypointInfo* waypoint = HasLayout(room) ? room->layout->FindWaypoint(text, true) : nullptr;
    // On a miss, out keeps what the caller had in it.
    if (!waypoint)
        return false;
    out = ToAction(*waypoint);
    return true;
}

void HOMItemActionServices::GetWaypoints(HOMRoom* room, int32_t type, std::vector<ActionWaypoint>& out)
{
    if (!HasLayout(room))
        return;
    // Found waypoints are appended to out, which is not cleared first; without a layout nothing is
    // added.
    std::vector<WaypointInfo*> found;
    room->layout->GetWaypoints(found, type);
    for (const WaypointInfo* waypoint : found)
        out.push_back(ToAction(*waypoint));
}

bool HOMItemActionServices::WatchAnimationEnd(HOMItem* item, HOMAction* listener)
{
    if (WatchVideoEnd(item, listener))
        return true;
    // An item with a character player ends the search here, even when the player answers false.
    if (SceneCharacter* character = CharacterOf(item))
        return character->WatchFinished(listener, &FinishListener);
    auto* biped = dynamic_cast<HOMItemBiped*>(item);
    if (!biped || !biped->biped)
        return false;
    // A biped has room for one listener, so a second watch replaces the first.
    biped->endListener = listener;
    return true;
}

// Tries the video, character and biped in turn, since nothing records which of them took the
// watch.
void HOMItemActionServices::UnwatchAnimationEnd(HOMItem* item, HOMAction* listener)
{
    UnwatchVideoEnd(item, listener);
    if (SceneCharacter* character = CharacterOf(item))
        character->UnwatchFinished(listener);
    auto* biped = dynamic_cast<HOMItemBiped*>(item);
    // Only the action's own watch is removed. If action A watched first and B replaced it, a late
    // unwatch by A leaves B in place.
    if (biped && biped->endListener == listener)
        biped->endListener = nullptr;
}

bool HOMItemActionServices::ControlScroll(HOMItem* item, int32_t mode)
{
    auto* scrollItem = dynamic_cast<HOMItemScroll*>(item);
    ScrollLayer* layer = scrollItem ? scrollItem->scroll.get() : nullptr;
    if (!layer)
        return false;
    switch (mode) {
    case 0: layer->Start(); break;
    case 1: layer->End(); break;
    case 2: layer->Reset(); break;
    // Another mode, such as 3, leaves the layer alone and answers false.
    default: return false;
    }
    return true;
}

} // namespace hom
