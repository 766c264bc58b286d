// The found kinds of the game's hidden-object scenes: the arcing flight to
// the list, the gem that shatters on its entry, and the outline traced by
// sparks once, in order.
#include "engine/part2d/part2d_system.h"
#include "game/transitions/wyr_item_transitions.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/transitions/item_transition_links.h"

namespace {

// Sparks for every outline point twice over the hold.
constexpr float kTraceSeconds = 0.9f;

// Whether an interface of the room's minigames shows a list of finds.
bool ShowsList(const hom::HOMRoom* room)
{
    for (hom::HOMMinigameUIBase* ui : hom::HOMMinigameUIStack::Get().All())
        if (ui && ui->HasItemList() && (!room || ui->room == room || (ui->minigame && ui->minigame->room == room)))
            return true;
    return false;
}

} // namespace

float WyrItemTransitionFoundToUI::GetArcHeight()
{
    if (!item)
        return -kArc;
    return item->GetPos(true).x + item->size.x * 0.5f > 0.5f ? kArc : -kArc;
}

void WyrItemTransitionFoundGem::OnComplete()
{
    WyrItemTransitionFoundToUI::OnComplete();
    if (sprite.HasImage())
        hom::TransitionEffects::Current().ShatterImage(sprite.GetImageName(), target - sprite.size * 0.5f,
                                                       sprite.size);
}

void WyrItemTransitionFoundEdgeFX::OnStart()
{
    HOMItemTransitionFoundEdgeFXUI::OnStart();
    rate = 2.0f * static_cast<float>(edgePoints.size()) / kTraceSeconds;
    accumulator = 0.0f;
    nextPoint = 0;
}

bool WyrItemTransitionFoundEdgeFX::GetUITarget(math::Vec2& target, float& flight)
{
    return ShowsList(room) && HOMItemTransitionFoundEdgeFXUI::GetUITarget(target, flight);
}

void WyrItemTransitionFoundEdgeFX::EmitEdgeParticles(float dt)
{
    if (!system || nextPoint >= edgePoints.size())
        return;
    accumulator += rate * dt;
    const math::Vec2 corner = start - sprite.size * 0.5f;
    while (accumulator >= 1.0f && nextPoint < edgePoints.size()) {
        system->EmitAt(corner + edgePoints[nextPoint]);
        ++nextPoint;
        accumulator -= 1.0f;
    }
}
