// A collectible found: its picture flies to the middle of the screen,
// bursts, becomes the collectible icon and rises off the top of the screen.
#include <algorithm>

#include "engine/math/crt_rand.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_system.h"
#include "engine/ui/sprites/widget_outline.h"
#include "engine/util/log.h"
#include "engine/vfx/shatter/shatter_fx.h"
#include "game/transitions/wyr_item_transitions.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"

namespace {

constexpr const char* kLog = "wyr_transitions";
const math::Vec2 kMiddle{0.5f, 0.5f};
const math::Vec2 kTop{0.5f, 0.0f};
// Where the phases end, as parts of the whole.
constexpr float kBurstStart = 0.2f;
// Phase 1 thus takes the first 20 % of the time, phase 2 the next 60 % and phase 3 the last 20 %.
constexpr float kRiseStart = 0.8f;
constexpr uint32_t kShatterCells = 3;
constexpr float kEdgeStep = 4.0f;

} // namespace

WyrItemTransitionCollectible::WyrItemTransitionCollectible(hom::HOMItem* item, hom::HOMRoom* room)
    : HOMItemTransition(item, room)
{
}

WyrItemTransitionCollectible::~WyrItemTransitionCollectible() { part2d::Part2DCache::Get().Release(burst); }

// Turns overall progress into a phase and its own progress t from 0 to 1. Progress 0.5 gives phase
// 2 with t = (0.5 - 0.2) / 0.6 = 0.5; exactly 0.2 is already phase 2, with t = 0.
int32_t WyrItemTransitionCollectible::PhaseAt(float progress, float& t)
{
    if (progress < kBurstStart) {
        t = progress / kBurstStart;
        return 1;
    }
    if (progress < kRiseStart) {
        t = (progress - kBurstStart) / (kRiseStart - kBurstStart);
        return 2;
    }
    t = std::min((progress - kRiseStart) / (1.0f - kRiseStart), 1.0f);
    return 3;
}

// In phase 2 the icon grows from 0 to 1.25 while turning 720 degrees, then shrinks to 1 upright.
// Two whole turns end where they began, so dropping the angle to 0 at the halfway point does not
// show. Phase 3 turns twice more at full size.
void WyrItemTransitionCollectible::Pose(int32_t phase, float t, float& scale, float& angle)
{
    scale = 1.0f;
    angle = 0.0f;
    if (phase == 2) {
        if (t <= 0.5f) {
            scale = 2.5f * t;
            angle = 1440.0f * t;
        } else {
            scale = 1.25f - 0.5f * (t - 0.5f);
        }
    } else if (phase == 3) {
        angle = 720.0f * t;
    }
}

void WyrItemTransitionCollectible::OnStart()
{
    if (!item) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Collectible transition has no valid item!!";
        // Leaves the timer no time to run. As phase is still 0, Tick enters no phase and Render
        // draws nothing.
        timer.remaining = -1.0f;
        return;
    }
    if (!hom::PutItemImageOnSprite(sprite, item)) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Collectible transition failed to create image " << item->name;
        timer.remaining = -1.0f;
        return;
    }
    burst = part2d::Part2DCache::Get().Acquire(kBurstFile);
    from = item->GetCenter(true);
    to = kMiddle;
    phase = 1;
    timer.Start(kSeconds);
    HideItem();
}

void WyrItemTransitionCollectible::Tick(float dt)
{
    HOMItemTransition::Tick(dt);
    // The particles and fragments are advanced before the early return, so they keep moving
    // whatever the phase.
    if (burst)
        burst->Update(dt);
    if (shatter)
        shatter->Update(dt);
    if (done || phase == 0)
        return;
    float t = 0.0f;
    const int32_t now = PhaseAt(timer.GetProgress(), t);
    // Steps through the phases one by one. A long tick may jump from phase 1 to 3, and phase 2
    // must still be entered because it swaps the picture for the icon.
    while (phase < now)
        EnterPhase(phase + 1);
}

void WyrItemTransitionCollectible::EnterPhase(int32_t next)
{
    phase = next;
    if (next == 3) {
        from = kMiddle;
        to = kTop;
        return;
    }
    if (next != 2)
        return;
    // Equal ends hold the icon in the middle throughout phase 2.
    from = to = kMiddle;
    // The fragments must be made from the found picture before sprite.Create below replaces it
    // with the icon.
    if (sprite.HasImage()) {
        shatter = std::make_unique<vfx::VFXShatterRectFX>(true);
        shatter->SetupFromSprite(sprite, kShatterCells, kShatterCells);
        shatter->position = kMiddle - sprite.size * 0.5f;
        shatter->SetParticles(kShatterFile);
        shatter->Start({0.4f, 0.6f}, {1.5f, 2.0f}, {45.0f, 90.0f}, {0.0f, 0.0f});
    }
    sprite.Create(kIcon, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    sprite.size = sprite.GetScaledSize(1.0f);
    if (!burst || !sprite.HasImage())
        return;
    ui::UIObjectEdge edge;
    edge.BuildFromSprite(sprite, kEdgeStep, 0.0f, true, math::ObjectEdge::kEdgeTrace);
    const std::vector<math::Vec2>& points = edge.Points();
    if (points.empty())
        return;
    // The outline points are relative to the icon's corner, so the corner is added to each.
    const math::Vec2 corner = kMiddle - sprite.size * 0.5f;
    // Emits as many particles as the system allows, each at a random outline point. The empty
    // check above keeps the remainder from dividing by zero.
    for (int32_t i = burst->GetMaxParticles(true); i > 0; --i)
        burst->EmitAt(corner + points[static_cast<size_t>(math::CrtRand()) % points.size()]);
}

void WyrItemTransitionCollectible::Render(const math::Vec2& offset, float scale)
{
    if (phase == 0 || done)
        return;
    float t = 0.0f;
    const int32_t shown = PhaseAt(timer.GetProgress(), t);
    float size = 1.0f;
    float angle = 0.0f;
    Pose(shown, t, size, angle);
    if (sprite.HasImage()) {
        // The size is changed just for drawing and put back afterwards; otherwise the scale would
        // build up from frame to frame.
        const math::Vec2 natural = sprite.size;
        const math::Vec2 at = from + (to - from) * t;
        sprite.pos = (at - offset) * scale;
        sprite.size = natural * (size * scale);
        sprite.rotation = angle;
        sprite.RenderRotated();
        sprite.size = natural;
    }
    if (shatter)
        shatter->Render(offset, scale);
    if (burst)
        burst->Render(offset, 1.0f);
}

void WyrItemTransitionCollectible::OnComplete()
{
    if (params.empty()) {
        LOG_MSG(util::MSG_WARNING, kLog)
            << "Warning!! Collectible item transition ended without executing any achievement action!!";
        return;
    }
    // The item may have gone during the flight, so the registry is asked before the pointer is
    // used. Without the item the room runs the action.
    if (item && hom::HOMItemRegistry::Get().Contains(item))
        item->RunAction(params);
    else if (room)
        room->RunNamedActions(params, nullptr);
    else
        LOG_MSG(util::MSG_FATAL, kLog) << "Unable to add action '" << params << "' to either item or room!!";
}
