/*
 * Replaces a moved piece by sprites that fly in its place. OnMove hides the pieces and queues one
 * flight for a single move, or two to a shared midpoint plus a waiting third when a matched pair
 * has a slot to go to. Tick then takes each active flight through its fade, its travel and its
 * arrival, and wakes the linked flight at the end. The busy flag is rebuilt on each Tick, and
 * RenderMain draws whatever is active, landed icons included.
 */
#include "hom/minigames/itemanim/hom_minigame_itemanim_iconmove.h"

#include <cmath>

#include "engine/dd/dd_man.h"
#include "engine/math/colour.h"
#include "hom/effects/hom_effect.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/itemanim/hom_itemanim_draw.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/rooms/hom_layout.h"
#include "hom/sys_opt/icon_policy.h"

namespace hom {

namespace {

// Distance covered per unit of flight time: a path of 0.35 takes 0.5.
constexpr float kFlightSpeed = 0.7f;
constexpr float kFadeSeconds = 0.3f;

// The waypoint must not be null; callers test it first.
math::Vec2 PlacedAt(const WaypointInfo* waypoint, const HOMItem* item)
{
    return GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), item->size);
}

} // namespace

// Takes top-left corners and stores centres, so a piece of width 0.1 at x 0.2 starts at 0.25. The
// returned pointer stays good when the list grows, since each flight has its own allocation, but
// ends with the flight's removal.
HOMMinigameItemAnimIconMove::IconFlight* HOMMinigameItemAnimIconMove::AddFlight(HOMItem* item, const math::Vec2& from,
                                                                                const math::Vec2& to,
                                                                                bool withPicture)
{
    auto flight = std::make_unique<IconFlight>();
    flight->start = from + item->size * 0.5f;
    flight->end = to + item->size * 0.5f;
    const math::Vec2 d = flight->end - flight->start;
    flight->flight.Start(std::sqrt(math::Dot(d, d)) / kFlightSpeed);
    flight->fade.Start(kFadeSeconds);
    flight->baseAngle = item->rotation;
    HOMIconPolicy* policy = HOMIconPolicy::Get();
    // Without a policy the name is built directly: "key" gives "icon_key_sm".
    const std::string iconName = policy ? policy->GetSmallIconName(item->name) : "icon_" + item->name + "_sm";
    flight->icon.Create(iconName, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    flight->icon.SetTransform(flight->start, flight->icon.GetSize(), flight->baseAngle, 0xFFFFFFFFu);
    if (withPicture && ShowItemPicture(flight->piece, item))
        flight->piece.SetTransform(flight->start, item->size, flight->baseAngle, 0xFFFFFFFFu);
    flights.push_back(std::move(flight));
    return flights.back().get();
}

bool HOMMinigameItemAnimIconMove::OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint)
{
    // While inactive the pieces jump straight to their places, and the move still counts as
    // handled.
    if (!active) {
        if (item)
            item->SetPos(target, true);
        if (other)
            other->SetPos(waypoint ? PlacedAt(waypoint, other) : target, true);
        return true;
    }
    // False lets a combo offer the move to an older child.
    if (!item)
        return false;
    const math::Vec2 from = item->GetPos(true);
    if (other) {
        // The second piece sits at the target, so both fly to the middle: from x 0.2 and 0.8 they
        // meet at 0.5.
        const math::Vec2 meeting = (from + target) * 0.5f;
        IconFlight* a = AddFlight(item, from, meeting, true);
        a->playMatchEffect = true;
        AddFlight(other, target, meeting, true);
        PlayMinigameEffect(owner, "_onbegin", from, item->size);
        PlayMinigameEffect(owner, "_onbegin", other->GetPos(true), other->size);
        other->TempInvisible = true;
        if (waypoint) {
            // Flights move in the list; find A again after the third is added.
            const size_t first = flights.size() - 2;
            // The last leg waits inactive, neither ticked nor drawn, until the first piece's
            // flight ends and activates it through next.
            IconFlight* onward = AddFlight(item, meeting, PlacedAt(waypoint, item), false);
            onward->active = false;
            onward->removeAtEnd = false;
            flights[first]->next = onward;
        }
    } else {
        IconFlight* flight = AddFlight(item, from, waypoint ? PlacedAt(waypoint, item) : target, false);
        flight->removeAtEnd = false;
    }
    item->TempInvisible = true;
    // Set here as well so that IsBusy is already true before the next Tick.
    busy = true;
    return true;
}

void HOMMinigameItemAnimIconMove::Tick(float dt)
{
    busy = false;
    // Backwards, so that erasing a flight does not disturb those still to be visited.
    for (size_t at = flights.size(); at-- > 0;) {
        IconFlight& flight = *flights[at];
        if (!flight.active)
            continue;
        if (flight.flight.IsExpired()) {
            if (flight.trail) {
                HOMEffectManager::Get().Remove(flight.trail, true);
                flight.trail = nullptr;
            }
            if (flight.playMatchEffect) {
                flight.playMatchEffect = false;
                PlayMinigameEffect(owner, "_onmatch", flight.end, {0.0f, 0.0f});
            }
            if (flight.next) {
                // The onward flight was added later and so was already passed in this loop; it
                // first moves on the next Tick. Setting busy here bridges that gap.
                busy = true;
                flight.next->active = true;
            } else {
                // Progress is read before the timer advances, so the last step falls short of the
                // end; this puts the icon exactly there.
                flight.icon.pos = flight.end;
            }
            if (flight.removeAtEnd) {
                // The reference to the flight is dead after the erase, hence nothing below may
                // touch it.
                flights.erase(flights.begin() + static_cast<std::ptrdiff_t>(at));
            } else {
                // Ended for good: it stays shown where it arrived.
                flight.next = nullptr;
            }
            continue;
        }
        busy = true;
        // The flight timer stands still during the cross-fade, so the icon waits at the start
        // until the piece has faded out.
        if (flight.HasPicture() && !flight.fade.IsExpired()) {
            const float c = flight.fade.GetProgress();
            flight.icon.colour = math::MakeARGB(1.0f, 1.0f, 1.0f, c);
            flight.piece.colour = math::MakeARGB(1.0f, 1.0f, 1.0f, 1.0f - c);
            flight.fade.Tick(dt);
            if (flight.fade.IsExpired()) {
                const math::Vec2 iconSize = flight.icon.size;
                flight.trail = PlayMinigameEffect(owner, "_onfollow", flight.start - iconSize * 0.5f, iconSize);
            }
            continue;
        }
        const float t = flight.flight.GetProgress();
        const float turn = static_cast<float>(flight.turns) * 360.0f;
        // Turns from the piece's own angle to a whole number of turns, so the icon arrives
        // upright: from 90 with one turn it is at 225 halfway and at 360, taken as 0, at the end.
        flight.icon.rotation = std::fmod((turn - flight.baseAngle) * t + flight.baseAngle, 360.0f);
        flight.icon.pos = flight.start + (flight.end - flight.start) * t;
        if (flight.trail) {
            // The manager may have dropped the effect by itself, so the pointer is looked up
            // before it is used.
            if (HOMEffectManager::Get().IsListed(flight.trail))
                flight.trail->position = flight.icon.pos - flight.icon.size * 0.5f;
            else
                flight.trail = nullptr;
        }
        flight.flight.Tick(dt);
    }
}

void HOMMinigameItemAnimIconMove::RenderMain(const math::Vec2&, float)
{
    for (size_t at = flights.size(); at-- > 0;) {
        IconFlight& flight = *flights[at];
        if (!flight.active)
            continue;
        // The piece is drawn first, which puts the icon over it during the cross-fade.
        if (flight.piece.HasImage())
            flight.piece.RenderRotated();
        if (flight.icon.HasImage())
            flight.icon.RenderRotated();
    }
}

int32_t HOMMinigameItemAnimIconMove::RenderOverlay(const math::Vec2&, float)
{
    for (auto& flight : flights)
        if (flight->active)
            dd::DdMan::Instance().AddLine2D(flight->start, flight->end, 0xFFFF0033u);
    return 0;
}

void RegisterIconMoveItemAnim(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("icon_move", &MakeItemAnim<HOMMinigameItemAnimIconMove>);
}

} // namespace hom
