#include "hom/items/engine_kinds/scene_core_kinds.h"

#include "hom/items/engine_kinds/engine_kinds.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/items/kinds/hom_item_softbody.h"
#include "hom/items/kinds/item_markers.h"

namespace hom {

namespace {

template <typename Kind> HOMItem* Make(HOMRoom* room) { return new Kind(room); }
HOMItem* MakeHitPos(HOMRoom* room) { return new HOMItemHitPos(room, false); }
HOMItem* MakeHitArea(HOMRoom* room) { return new HOMItemHitPos(room, true); }

} // namespace

void RegisterSceneCoreKinds(HOMItemFactory& factory)
{
    factory.AddKind("bgscene", &Make<HOMItemBGScene>);
    factory.AddKind("biped", &Make<HOMItemBiped>);
    factory.AddKind("vanim", &Make<HOMItemVAnim>);
    factory.AddKind("character", &Make<HOMItemCharacter>);
    factory.AddKind("waterfx", &Make<HOMItemWaterFX>);
    factory.AddKind("axis", &Make<HOMItemAxis>);
    factory.AddKind("hitpos", &MakeHitPos);
    factory.AddKind("hitarea", &MakeHitArea);
    factory.AddKind("waypointlayer", &Make<HOMItemWaypointLayer>);
    factory.AddKind("frame", &Make<HOMRoomFrameMarker>);
    factory.AddKind("hotspot", &Make<HOMItemHotspotMask>);
    RegisterPuzzleKinds(factory);
    factory.AddKind("softbody", &Make<HOMItemSoftbody>);
    factory.AddKind("rope", &Make<HOMItemRope>);
}

} // namespace hom
