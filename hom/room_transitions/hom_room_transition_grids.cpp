// The grid kinds: the room's picture on a vertex grid that twists
// (swirl, vortex) or grows (fade-scale) while it darkens.
#include "engine/vfx/grids/warp_grids.h"
#include "hom/room_transitions/hom_room_transition_kinds.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

constexpr uint32_t kWarpCells = 30;
constexpr float kSwirlDegrees = 540.0f;

} // namespace

// The grid and the picture are made on the first tick rather than in the constructor, so the room
// current by then is the one captured, and the factory has already set the incoming flag that the
// warping kinds pass to their grid.
void HOMGameTransitionGridBase::Tick(float dt)
{
    HOMRoomTransition::Tick(dt);
    if (!grid) {
        CreateGrid();
        InitCache();
    }
    if (!grid)
        return;
    grid->Update(dt);
    // Progress falls from 1 to 0 in the incoming half, so the same formula darkens the old room
    // and brightens the new one.
    const float light = 1.0f - GetProgress();
    grid->tint.x = grid->tint.y = grid->tint.z = light;
}

void HOMGameTransitionGridBase::InitCache()
{
    if (!CurrentRoom())
        return;
    if (!roomImage.Acquire(__func__, __LINE__)) {
        FinishNow();
        return;
    }
    roomImage.Capture(state);
}

void HOMGameTransitionGridBase::OnFromCompleted()
{
    PlayTransitionSound(*this);
    HOMRoomTransition::OnFromCompleted();
}

void HOMGameTransitionGridBase::Render()
{
    if (!roomImage.picture || !grid)
        return;
    grid->SetTexture(roomImage.picture, {0.0f, 0.0f}, roomImage.extent);
    grid->Render({0.0f, 0.0f}, 1.0f);
}

void HOMGameTransitionSwirl::CreateGrid()
{
    auto swirl = std::make_unique<vfx::VFXSwirlGrid>();
    swirl->Resize(kWarpCells, kWarpCells);
    swirl->amount = kSwirlDegrees;
    swirl->Start(phaseOne.duration, incoming, true);
    grid = std::move(swirl);
}

void HOMGameTransitionVortex::CreateGrid()
{
    auto vortex = std::make_unique<vfx::VFXVortexGrid>();
    vortex->Resize(kWarpCells, kWarpCells);
    vortex->Start(phaseOne.duration, incoming, true);
    grid = std::move(vortex);
}

// One cell is enough because the room is only scaled and never bent.
void HOMGameTransitionFadeScale::CreateGrid()
{
    grid = std::make_unique<vfx::VFXVertGrid>();
    grid->Resize(1, 1);
}

void HOMGameTransitionFadeScale::Setup() { scale = row->params.GetFloat("scale", kDefaultScale); }

void HOMGameTransitionFadeScale::Tick(float dt)
{
    HOMGameTransitionGridBase::Tick(dt);
    if (!grid)
        return;
    // With scale 1.15 and progress 0.5, s is 1.075 and the position is -0.0375 on both axes, which
    // spreads the growth evenly about the centre.
    const float s = 1.0f + (scale - 1.0f) * GetProgress();
    grid->scale = {s, s};
    grid->position = {(1.0f - s) * 0.5f, (1.0f - s) * 0.5f};
}

} // namespace hom
