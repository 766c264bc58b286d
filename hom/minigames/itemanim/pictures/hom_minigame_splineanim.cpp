/*
 * Moves pieces along splines in two modes. A started piece wanders from waypoint to waypoint on a
 * path that is extended ahead of it and trimmed behind it, until OnMove replaces the path with a
 * short one to a target, a waypoint or the middle between two matching pieces. Tick drives both
 * modes: Advance uses up distance and says whether the piece still travels, then Place sets
 * position and rotation. The distance counter ties them together, with its duration as the path
 * length and its remaining part as the way to go. The found flag separates the modes and decides
 * busy state and drawing pass.
 */
#include "hom/minigames/itemanim/pictures/hom_minigame_splineanim.h"

#include <algorithm>
#include <cmath>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_itemanim_draw.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/minigames/splineanim_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_splineanim";
constexpr const char* kAssert = "--- PROGRAMMER ASSERT!!! ---";
constexpr float kSplineSpacing = 0.001f;
constexpr int kSplineNodes = 50;

// Stands in for the speeds and waypoint rules when no data row is set.
const SplineAnimInfo kDefaults;

// Distance covered so far, held at the path's end once the counter runs below zero. With a length
// of 0.8, a remaining 0.3 gives 0.5 and a remaining -0.1 gives 0.8.
float Travelled(const math::Counter& distance)
{
    return distance.remaining < 0.0f ? distance.duration : distance.duration - distance.remaining;
}

math::Vec2 Midpoint(HOMItem* a, HOMItem* b) { return (a->GetPos(true) + b->GetPos(true)) * 0.5f; }

math::Vec2 TopLeftAt(const WaypointInfo* waypoint, const HOMItem* item)
{
    return GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), item->size);
}

} // namespace

HOMMinigameSplineAnim::SplineRecord::SplineRecord() : spline(kSplineSpacing, kSplineNodes) {}

void HOMMinigameSplineAnim::Start()
{
    if (!params.empty())
        data = SplineAnimData::Get().Find(params);
}

bool HOMMinigameSplineAnim::RenderOverFX() const { return data && data->RenderOverFX; }

// Wandering pieces do not count. A waiting second leg does, as it is marked found before it moves,
// so there is no gap between the two legs of a match.
bool HOMMinigameSplineAnim::IsBusy()
{
    return std::any_of(records.begin(), records.end(), [](const auto& r) { return r->found; });
}

bool HOMMinigameSplineAnim::OnStart(HOMItem* item, bool, int32_t)
{
    HOMLayout* layout = owner ? owner->layout : nullptr;
    // A piece that already has a record is refused, so it cannot be started twice.
    if (!item || !layout ||
        std::any_of(records.begin(), records.end(), [item](const auto& r) { return r->item == item; }))
        return false;
    auto record = std::make_unique<SplineRecord>();
    record->item = item;
    // The nearest waypoint counts as the current one, so the first step leads away from it and,
    // with links in use, follows one of its links.
    if (WaypointInfo* nearest = layout->FindNearestWaypoint(item->GetPos(true), -1))
        record->visited.push_back(nearest);
    record->spline.AddNode(item->GetPos(true));
    // A placeholder length that makes the distance travelled 0. AddNextWaypoint puts in the real
    // length once the path has one.
    record->distance.Start(1.0f);
    record->speed = (data ? *data : kDefaults).Speed;
    record->heading.speed = 180.0f;
    record->heading.active = 0;
    record->heading.current = record->heading.target = item->rotation;
    records.push_back(std::move(record));
    return true;
}

// Extends the path by one random waypoint of the row's type. The waypoint the piece last headed
// for is ruled out, and so are those not linked to it when links are in use. False means the path
// could not be extended properly.
bool HOMMinigameSplineAnim::AddNextWaypoint(SplineRecord& record)
{
    const SplineAnimInfo& row = data ? *data : kDefaults;
    HOMLayout* layout = owner ? owner->layout : nullptr;
    if (!layout)
        return false;
    std::vector<WaypointInfo*> candidates;
    layout->GetWaypoints(candidates, row.WaypointType);
    WaypointInfo* current = record.visited.empty() ? nullptr : record.visited.back();
    for (size_t at = candidates.size(); at-- > 0;) {
        if (candidates[at] == current || (row.UseLinks && current && !layout->FindLink(candidates[at], current)))
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Places seen lately are avoided while there is another choice.
    for (size_t at = candidates.size(); at-- > 0 && candidates.size() > 1;) {
        if (std::find(record.visited.begin(), record.visited.end(), candidates[at]) != record.visited.end())
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (candidates.empty()) {
        if (row.UseLinks && current)
            LOG_MSG(util::MSG_BADDATA, kLog) << "No path from" << current->UID << ". Add more links.";
        else
            LOG_MSG(util::MSG_BADDATA, kLog) << "Not enough waypoints for movement. Add more waypoints.";
        return false;
    }
    WaypointInfo* next = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
    record.visited.push_back(next);
    record.spline.AddNode(TopLeftAt(next, record.item));
    record.spline.DropCache();
    // The distance travelled is read before the counter is rewritten, so the piece stays where it
    // is while the path grows. With 0.3 travelled and a new length of 0.9, the remaining part
    // becomes 0.6.
    const float travelled = Travelled(record.distance);
    const float length = record.spline.GetLength();
    if (length > 0.0f) {
        record.distance.duration = length;
        record.distance.remaining = length - travelled;
    }
    if (length <= 0.0f || (travelled >= 0.0f && travelled <= length))
        return true;
    LOG_MSG(util::MSG_FATAL, kLog) << kAssert;
    return false;
}

// Trims the path behind the piece. The end does not move, so the remaining distance is kept and
// the travelled part shrinks by itself: at length 0.9 with 0.3 remaining, dropping a stretch of
// 0.2 leaves length 0.7 and 0.4 travelled. The oldest visited waypoint is forgotten along with the
// node, which makes it a free choice again.
void HOMMinigameSplineAnim::DropFirstNode(SplineRecord& record)
{
    const float kept = record.distance.remaining;
    record.spline.RemoveNode(0);
    record.spline.DropCache();
    if (!record.visited.empty())
        record.visited.erase(record.visited.begin());
    record.distance.duration = record.spline.GetLength();
    record.distance.remaining = kept;
    if (kept > record.distance.duration)
        LOG_MSG(util::MSG_FATAL, kLog) << kAssert;
}

// Uses up distance and returns false when the piece has nowhere left to go. Wandering paths are
// extended here as needed; found paths are fixed and simply run out.
bool HOMMinigameSplineAnim::Advance(SplineRecord& record, float distance)
{
    // The test comes before the subtraction, so the tick that overshoots still places the piece
    // exactly at the end, and the following one reports the stop.
    if (record.found && record.distance.remaining < 0.0f)
        return false;
    if (!record.found) {
        // Four nodes give three segments, enough for the trimming below to keep one ahead. The
        // loop also stops when no waypoint can be added.
        while (record.spline.GetNodeCount() < 4 && AddNextWaypoint(record)) {
        }
    }
    // A single node has no segment to travel along.
    if (record.spline.GetNodeCount() < 2)
        return false;
    if (!record.found) {
        // Keep the piece in the first or second segment with one more ahead.
        while (record.spline.FindSegment(Travelled(record.distance), math::Spline2D::kByDistance) >= 2) {
            DropFirstNode(record);
            if (!AddNextWaypoint(record))
                return false;
        }
    }
    record.distance.remaining -= distance;
    return true;
}

void HOMMinigameSplineAnim::Place(SplineRecord& record, float dt)
{
    HOMItem* item = record.item;
    const float travelled = Travelled(record.distance);
    const math::Vec2 position = record.spline.GetPoint(travelled, math::Spline2D::kByDistance);
    item->SetPos(position, true);
    if (record.found) {
        const int32_t turns = data ? data->FoundRotationCount : 0;
        if (turns == 0)
            return;
        // The start rotation is added to a count of turns before the
        // fraction is taken: only its fractional part shows.
        const float r = record.distance.GetProgress() * static_cast<float>(turns) + record.foundStartRotation;
        float rotation = 360.0f * (r - std::trunc(r));
        // Truncation goes toward zero, so a negative turn count gives negative angles: -90 is
        // shown as 270.
        if (rotation < 0.0f)
            rotation += 360.0f;
        item->SetRotation(rotation, false);
        return;
    }
    if (!data || !data->Rotate)
        return;
    // The heading turns toward the target set in an earlier tick; the direction worked out below
    // takes effect from the next one.
    record.heading.Tick(dt);
    const math::Vec2 ahead = record.spline.GetPoint(travelled + dt * record.speed, math::Spline2D::kByDistance);
    const math::Vec2 d = ahead - position;
    // A step too short to have a direction keeps the last target. Otherwise, movement toward
    // larger y gives 180 degrees and movement toward larger x gives 270.
    if (std::fabs(d.x) > 0.00001f || std::fabs(d.y) > 0.00001f)
        record.heading.target = std::atan2(d.x, d.y) * 180.0f / 3.14159265f + 180.0f;
    item->SetRotation(record.heading.current, false);
}

void HOMMinigameSplineAnim::Tick(float dt)
{
    // The index advances by hand because a record may be removed during the walk.
    for (size_t at = 0; at < records.size();) {
        SplineRecord& record = *records[at];
        if (!record.item) {
            LOG_MSG(util::MSG_FATAL, kLog) << kAssert;
            ++at;
            continue;
        }
        if (record.found)
            record.item->Tick(dt);
        if (!record.moving) {
            ++at;
            continue;
        }
        if (Advance(record, dt * record.speed)) {
            Place(record, dt);
            ++at;
            continue;
        }
        if (record.found) {
            // The first leg of a match is over, so the waiting second leg sets off with the
            // rotation the piece has now.
            if (record.companion) {
                record.companion->moving = true;
                record.companion->foundStartRotation = record.item->rotation;
            }
            // Only the partner's record carries playMatch, so the effect plays once for a pair and
            // not once for each piece.
            if (kindOption && record.playMatch)
                PlayItemEffect(owner, "_onmatch", record.item, record.item->GetPos(true));
        }
        record.moving = false;
        if (record.removeWhenDone) {
            // The index stays put, as the next record is expected to move into this place.
            Remove(at);
            continue;
        }
        // At rest at its waypoint: the minigame need not wait for it.
        record.found = false;
        ++at;
    }
}

// Sends a piece off its wandering path at the found speed. With a partner, both go to the point
// midway between them, and with a waypoint as well, the piece then travels on from there in a
// second record. Without a partner it goes to the waypoint, or else to the target. Returns false
// when neither piece has a record.
bool HOMMinigameSplineAnim::OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint)
{
    const float foundSpeed = (data ? *data : kDefaults).FoundSpeed;
    // Held outside the list until the loop is done, since adding to the list during the walk would
    // invalidate it.
    std::unique_ptr<SplineRecord> companion;
    bool took = false;
    for (auto& owned : records) {
        SplineRecord& record = *owned;
        if (item && record.item == item) {
            if (kindOption)
                PlayItemEffect(owner, "_onbegin", item, item->GetPos(true));
            record.spline.Clear();
            record.spline.AddNode(item->GetPos(true));
            if (other) {
                const math::Vec2 middle = Midpoint(item, other);
                record.spline.AddNode(middle);
                if (waypoint) {
                    companion = std::make_unique<SplineRecord>();
                    companion->item = item;
                    companion->speed = foundSpeed;
                    companion->spline.AddNode(middle);
                    companion->spline.AddNode(TopLeftAt(waypoint, item));
                    companion->distance.Start(companion->spline.GetLength());
                    companion->removeWhenDone = false;
                    // Waits until Tick finds the first leg finished.
                    companion->moving = false;
                    companion->found = true;
                    // A plain pointer is enough: the list owns the second leg, and moving its
                    // owner into the list does not change its address.
                    record.companion = companion.get();
                }
            } else if (waypoint) {
                record.spline.AddNode(TopLeftAt(waypoint, item));
                // The record outlives the trip. When the piece arrives, Tick clears the found flag
                // and the piece no longer keeps the minigame busy.
                record.removeWhenDone = false;
            } else {
                record.spline.AddNode(target);
            }
            record.distance.Start(record.spline.GetLength());
            item->SetVisible(true);
            record.speed = foundSpeed;
            record.found = true;
            record.foundStartRotation = item->rotation;
            took = true;
        } else if (other && item && record.item == other) {
            PlayItemEffect(owner, "_onbegin", other, other->GetPos(true));
            record.spline.Clear();
            record.spline.AddNode(other->GetPos(true));
            // Neither piece has been moved yet, so both records get the same meeting point
            // whichever comes first in the list.
            record.spline.AddNode(Midpoint(item, other));
            record.distance.Start(record.spline.GetLength());
            other->SetVisible(true);
            record.speed = foundSpeed;
            record.playMatch = true;
            record.found = true;
            record.foundStartRotation = other->rotation;
            took = true;
        }
    }
    if (companion)
        records.push_back(std::move(companion));
    return took;
}

// Wandering pieces are drawn here, behind the rest, unless the row asks for them over the effects;
// RenderMain then takes them. The two conditions are complementary, so a moving record is drawn in
// one pass and not in both. Records at rest are drawn in neither.
void HOMMinigameSplineAnim::RenderBack(const math::Vec2& offset, float scale)
{
    if (RenderOverFX())
        return;
    for (auto& record : records)
        if (record->moving && !record->found && record->item)
            record->item->Render(offset, scale);
}

void HOMMinigameSplineAnim::RenderMain(const math::Vec2& offset, float scale)
{
    for (auto& record : records)
        if (record->moving && record->item && (record->found || RenderOverFX()))
            record->item->Render(offset, scale);
}

int32_t HOMMinigameSplineAnim::RenderOverlay(const math::Vec2&, float)
{
    for (auto& record : records)
        record->spline.TraceWhite();
    return 0;
}

void RegisterSplineMatchItemAnims(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("spline_move", &MakeItemAnim<HOMMinigameSplineAnim>);
    factory.Register("match_move", &MakeItemAnim<HOMMinigameItemAnimMatch>);
}

} // namespace hom
