/*
 * Ties the factory's string keys to functions that make the matching items. Only function
 * addresses are handed over, so registering builds no item.
 */
#include "hom/items/engine_kinds/scene_core_kinds.h"

#include "hom/items/engine_kinds/engine_kinds.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/items/kinds/hom_item_softbody.h"
#include "hom/items/kinds/item_markers.h"

namespace hom {

namespace {

// The hitpos and hitarea keys share one class and differ only in the flag passed to its
// constructor, so each key has its own small function.
HOMItem* MakeHitPos(HOMRoom* room) { return new HOMItemHitPos(room, false); }
HOMItem* MakeHitArea(HOMRoom* room) { return new HOMItemHitPos(room, true); }

} // namespace

void RegisterSceneCoreKinds(HOMItemFactory& factory)
{
    factory.AddKind("bgscene", &MakeItemKind<HOMItemBGScene>);
    factory.AddKind("biped", &MakeItemKind<HOMItemBiped>);
    factory.AddKind("vanim", &MakeItemKind<HOMItemVAnim>);
    factory.AddKind("character", &MakeItemKind<HOMItemCharacter>);
    factory.AddKind("waterfx", &MakeItemKind<HOMItemWaterFX>);
    factory.AddKind("axis", &MakeItemKind<HOMItemAxis>);
    factory.AddKind("hitpos", &MakeHitPos);
    factory.AddKind("hitarea", &MakeHitArea);
    factory.AddKind("waypointlayer", &MakeItemKind<HOMItemWaypointLayer>);
    factory.AddKind("frame", &MakeItemKind<HOMRoomFrameMarker>);
    factory.AddKind("hotspot", &MakeItemKind<HOMItemHotspotMask>);
    // The puzzle kinds add themselves to the same factory, so a key added here must not clash with
    // theirs.
    RegisterPuzzleKinds(factory);
    factory.AddKind("softbody", &MakeItemKind<HOMItemSoftbody>);
    factory.AddKind("rope", &MakeItemKind<HOMItemRope>);
}

} // namespace hom
