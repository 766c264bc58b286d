/*
 * Keeps one track per piece and advances it each Tick: a track either wanders from waypoint to
 * waypoint or follows the short path that OnMove ordered. A waypoint picked for wandering leaves
 * freeWaypoints while its track holds it, so code that drops or replaces a held one must put it
 * back. Step moves a track until it reaches the front of its path and marks it waiting; Tick then
 * removes that point and decides what follows. Start has to fill the waypoint list before
 * wandering tracks can find a goal. The busy flag is rebuilt by each Tick and covers ordered
 * moves, not wandering.
 */
#include "hom/minigames/itemanim/hom_minigame_itemanim_move.h"

#include <algorithm>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_itemanim_draw.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/recipe_data.h"

namespace hom {

namespace {

// Forty times the default turnSpeed of 90, so an ordered piece faces its goal almost at once and
// flies nearly straight, where a wandering one curves.
constexpr float kOrderedTurnSpeed = 3600.0f;
constexpr float kMeetingPause = 0.5f;
// Squared: waypoints nearer than about 0.158 are never the next goal.
constexpr float kMinGoalDistanceSq = 0.025f;
constexpr int32_t kHiddenObjectFamily = 1;
constexpr int32_t kCollectionFamily = 4;

float DistanceSq(const math::Vec2& a, const math::Vec2& b)
{
    const math::Vec2 d = a - b;
    return math::Dot(d, d);
}

// Goals are top-left corners, so a waypoint is turned into the corner this item would have there;
// two items of different size may get different goals from one waypoint.
math::Vec2 PlacedAt(const WaypointInfo* waypoint, const HOMItem* item)
{
    return GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), item->size);
}

} // namespace

void HOMMinigameItemAnimMove::Start()
{
    if (!params.empty()) {
        settings = ItemAnimData::Get().Find(params);
        if (settings) {
            wanderSpeed = settings->RandomMoveSpeed;
            moveSpeed = settings->MoveToFoundSlotSpeed;
            turnSpeed = settings->RotationSpeed;
            facingDisabled = settings->DisableFacing;
        }
    }
    const HOMLayout* layout = owner ? owner->layout : nullptr;
    if (!layout && owner && owner->room)
        layout = owner->room->layout;
    if (!layout) {
        LOG_MSG(util::MSG_BADDATA, "hom_itemanim")
            << "Cannot animate movement, no valid layout for minigame " << (owner ? owner->GetName() : std::string());
        return;
    }
    layout->GetWaypoints(freeWaypoints, 0);
}

void HOMMinigameItemAnimMove::Stop()
{
    tracks.clear();
    freeWaypoints.clear();
}

HOMMinigameItemAnimMove::MoveTrack* HOMMinigameItemAnimMove::Find(const HOMItem* item)
{
    for (auto& track : tracks)
        if (track->item == item)
            return track.get();
    return nullptr;
}

// A new track is waiting with an empty path and expired counters, so a wanderer looks for its
// first waypoint as soon as Tick processes it.
HOMMinigameItemAnimMove::MoveTrack* HOMMinigameItemAnimMove::AddTrack(HOMItem* item)
{
    auto track = std::make_unique<MoveTrack>();
    track->item = item;
    track->position = item->GetPos(true);
    track->turner.Init(turnSpeed, 0.0f);
    track->speed = wanderSpeed;
    track->pause.remaining = -1.0f;
    track->hover.remaining = -1.0f;
    tracks.push_back(std::move(track));
    return tracks.back().get();
}

void HOMMinigameItemAnimMove::DropTrack(const HOMItem* item)
{
    for (size_t at = 0; at < tracks.size(); ++at) {
        if (tracks[at]->item != item)
            continue;
        if (tracks[at]->waypoint)
            freeWaypoints.push_back(tracks[at]->waypoint);
        tracks.erase(tracks.begin() + static_cast<std::ptrdiff_t>(at));
        return;
    }
}

bool HOMMinigameItemAnimMove::OnStart(HOMItem* item, bool, int32_t)
{
    if (item && !Find(item))
        AddTrack(item);
    return !(settings && !settings->ProcessOnStart);
}

bool HOMMinigameItemAnimMove::OnEnd(HOMItem* item, bool, int32_t)
{
    DropTrack(item);
    return true;
}

bool HOMMinigameItemAnimMove::OnRemove(HOMItem* item, int32_t)
{
    if (item && (!owner || owner->familyCode != kHiddenObjectFamily))
        item->RunAction("HIDE_ITEM");
    DropTrack(item);
    return true;
}

void HOMMinigameItemAnimMove::ForgetItem(HOMItem* item, int32_t) { DropTrack(item); }

void HOMMinigameItemAnimMove::RestoreItems(std::vector<HOMItem*>& items)
{
    for (HOMItem* item : items)
        OnStart(item, false, 0);
}

bool HOMMinigameItemAnimMove::OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint)
{
    if (!item)
        return false;
    if (settings && !settings->ProcessOnMove) {
        DropTrack(item);
        if (other)
            DropTrack(other);
        return false;
    }
    MoveTrack* track = Find(item);
    if (!track)
        return false;
    track->path.clear();
    // A track resting at a point counts its first path point as reached;
    // the ordered move starts from where it stands.
    track->waiting = false;
    if (other) {
        // The meeting point is halfway between the piece and the target. The pause counts from
        // this moment, not from arrival: at speed 0.6 a meeting point 0.12 away is reached in
        // about 0.2 s, leaving about 0.3 s of rest.
        const math::Vec2 meeting = (item->GetPos(true) + target) * 0.5f;
        track->path.push_back(meeting);
        track->pause.Start(kMeetingPause);
        // A partner without a track gets one that starts at the target, flies to the meeting point
        // and hides there. One that already has a track keeps its own course.
        if (!Find(other)) {
            MoveTrack* partner = AddTrack(other);
            partner->position = target;
            partner->path = {meeting};
            partner->wandering = false;
            partner->turner.speed = kOrderedTurnSpeed;
            partner->carried = true;
            partner->waiting = false;
            partner->hideAtEnd = true;
            partner->speed = moveSpeed;
            partner->pause.Start(kMeetingPause);
            track = Find(item);
        }
    }
    if (track->waypoint)
        freeWaypoints.push_back(track->waypoint);
    track->waypoint = nullptr;
    track->turner.speed = kOrderedTurnSpeed;
    track->wandering = false;
    if (waypoint)
        track->path.push_back(PlacedAt(waypoint, item));
    else
        track->hideAtEnd = true;
    item->TempInvisible = true;
    track->carried = true;
    track->speed = moveSpeed;
    track->playMatchEffect = kindOption && owner && owner->familyCode == kCollectionFamily;
    busy = true;
    return true;
}

void HOMMinigameItemAnimMove::ChooseWaypoint(MoveTrack& track)
{
    std::vector<size_t> candidates;
    // Goals too close are passed over: one 0.1 away gives 0.01, under 0.025. With no candidate the
    // track stays waiting and tries again on a later Tick.
    for (size_t at = 0; at < freeWaypoints.size(); ++at)
        if (DistanceSq(PlacedAt(freeWaypoints[at], track.item), track.position) > kMinGoalDistanceSq)
            candidates.push_back(at);
    if (candidates.empty())
        return;
    const size_t chosen = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
    WaypointInfo* waypoint = freeWaypoints[chosen];
    // The index fits the list only as it was searched, so the chosen entry leaves before the old
    // waypoint returns.
    freeWaypoints.erase(freeWaypoints.begin() + static_cast<std::ptrdiff_t>(chosen));
    if (track.waypoint)
        freeWaypoints.push_back(track.waypoint);
    track.waypoint = waypoint;
    track.path = {PlacedAt(waypoint, track.item)};
    track.waiting = false;
}

void HOMMinigameItemAnimMove::Step(MoveTrack& track, float dt)
{
    HOMItem* item = track.item;
    float step = dt * track.speed;
    if (settings && settings->HoverMouse && item->HitTest(input::Mouse::Instance().GetCursorPos(0)))
        step = 0.0f;
    const math::Vec2 goal = track.path.front();
    // Arrival is tested before moving, so a step can't overshoot: with dt 0.1 and speed 0.6 the
    // step is 0.06, and a goal 0.05 away is snapped to. A zero step under the mouse fails this
    // test, so the piece stands still and just turns.
    if (DistanceSq(track.position, goal) < step * step) {
        track.waiting = true;
        track.position = goal;
        if (settings && settings->HoverTime > 0.0f && track.wandering && track.path.size() == 1)
            track.hover.Start(settings->HoverTime);
        return;
    }
    if (!facingDisabled)
        item->SetRotation(track.turner.current, false);
    // Movement follows the current heading, not the line to the goal; the new target angle takes
    // effect when Tick advances the turner afterwards.
    track.position += math::AngleToDirection(track.turner.current) * step;
    item->SetPos(track.position, true);
    track.turner.SetTarget(math::AngleBetweenPoints(track.position, goal));
}

void HOMMinigameItemAnimMove::Tick(float dt)
{
    busy = false;
    // With ProcessOnStart off, no track advances while the minigame reports one of the tracked
    // pieces as busy.
    if (settings && !settings->ProcessOnStart && owner)
        for (auto& track : tracks)
            if (owner->IsItemBusy(track->item, 1))
                return;
    for (auto& held : tracks) {
        MoveTrack& track = *held;
        track.pause.Tick(dt);
        if (track.waiting && track.pause.IsExpired()) {
            if (track.playMatchEffect) {
                track.playMatchEffect = false;
                PlayItemEffect(owner, "_onmatch", track.item, track.position);
            }
            if (!track.path.empty()) {
                track.path.erase(track.path.begin());
                if (!track.path.empty())
                    track.waiting = false;
            }
            // This is reached again on later Ticks, so the Visible test keeps the state from being
            // recorded each time.
            if (track.path.empty() && !track.wandering && track.hideAtEnd) {
                track.carried = false;
                track.item->TempInvisible = true;
                if (track.item->Visible) {
                    track.item->Visible = false;
                    track.item->RecordState();
                }
            }
            if (track.path.empty() && track.wandering) {
                track.hover.Tick(dt);
                if (track.hover.IsExpired())
                    ChooseWaypoint(track);
            }
        }
        // A pause at the meeting point still counts as busy; once the path is empty it doesn't.
        if (track.waiting) {
            if (!track.path.empty() && !track.wandering)
                busy = true;
            continue;
        }
        if (track.path.empty())
            continue;
        Step(track, dt);
        track.turner.Tick(dt);
        if (!track.path.empty() && !track.wandering)
            busy = true;
    }
}

void HOMMinigameItemAnimMove::RenderMain(const math::Vec2& offset, float scale)
{
    for (auto& track : tracks) {
        if (!track->carried)
            continue;
        // OnMove hid the piece from its ordinary drawing. The flag is lifted for this one draw at
        // the track's position and set again at once.
        track->item->TempInvisible = false;
        track->item->RenderBody(track->position, offset, scale);
        track->item->TempInvisible = true;
    }
}

void RegisterMoveItemAnim(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("move", &MakeItemAnim<HOMMinigameItemAnimMove>);
}

} // namespace hom
