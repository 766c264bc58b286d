/*
 * Forwards requests for backgrounds, bipeds, vertex animations, characters and water to the
 * subsystem that makes each, and keeps no record of what it hands out. A background goes back
 * through ReleaseBackground to the same scene functions it was acquired from.
 */
#include "hom/services/engine_kind_maker.h"

#include "hom/items/engine_kinds/background_kinds.h"
#include "hom/items/engine_kinds/bones_kinds.h"
#include "hom/items/engine_kinds/character_kinds.h"
#include "hom/room_fx/hom_room_water.h"

namespace hom {

EngineKindMaker& EngineKindMaker::Get()
{
    static EngineKindMaker maker;
    return maker;
}

SceneBackground* EngineKindMaker::AcquireBackground(const std::string& file) { return AcquireBackgroundScene(file); }

void EngineKindMaker::ReleaseBackground(SceneBackground* scene) { ReleaseBackgroundScene(scene); }

SceneBiped* EngineKindMaker::CreateBiped() { return BonesKindMaker::Get().CreateBiped(); }

SceneVertexAnim* EngineKindMaker::CreateVertexAnim() { return BonesKindMaker::Get().CreateVertexAnim(); }

SceneCharacter* EngineKindMaker::CreateCharacter() { return CreateCutsceneCharacter(); }

SceneWaterLayer* EngineKindMaker::StartWater(HOMRoom* room, const std::string& text)
{
    // The cast gives null when Start answers null or an effect that is not room water.
    return dynamic_cast<HOMRoomWater*>(HOMRoomFXList::Get().Start(room, text));
}

} // namespace hom
