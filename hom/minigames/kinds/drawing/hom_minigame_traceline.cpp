/*
 * Judges how well a drawn line follows the paths of a layout, one segment after another.
 * StartSegment loads a segment's layout and samples its paths or links into target points; drawn
 * points are marked on or off the path as they arrive, and IsDrawingComplete compares both sets.
 * Success starts a pause, and Tick opens the next segment when it runs out; failure wipes the
 * drawing and keeps the segment. The segment index ties this together: -1 stands for none, values
 * below the count for the current one, and the count itself for finished.
 */
#include "hom/minigames/kinds/drawing/hom_minigame_traceline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/math/crt_rand.h"
#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"
#include "engine/math/spline_cache.h"
#include "engine/part2d/part2d_system.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_traceline";

// Left squared so that callers compare with the squared radius and need no root for each pair of
// points.
float DistanceSquared(const math::Vec2& a, const math::Vec2& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

void RegisterTraceLine(HOMMinigameFactory& factory)
{
    factory.Register("traceline", &MakeMinigame<HOMMinigameTraceLine>, true);
}

// A negative remainder marks the pause as idle; CanBeginStroke and Tick both go by that sign.
HOMMinigameTraceLine::HOMMinigameTraceLine(HOMRoom* room) : HOMMinigameDrawBase(room)
{
    pause.duration = 1.0f;
    pause.remaining = -1.0f;
}

// A wrong ratio of 0 switches its test off, and a DrawCount below 1 sets no limit on strokes.
// DrawnWrongRatio limits the share of drawn points off the path, while WrongRatio limits that
// share and also the missed targets of each judged part.
void HOMMinigameTraceLine::ReadSettings()
{
    HOMMinigameDrawBase::ReadSettings();
    correctRatio = GetCustomValue("CorrectRatio", 0.9f);
    wrongRatio = GetCustomValue("WrongRatio", 0.0f);
    drawnWrongRatio = GetCustomValue("DrawnWrongRatio", 0.0f);
    drawCount = GetCustomInt("DrawCount", -1);
    useSpriteSize = GetCustomFlag("UseSpriteSize");
    mustClose = GetCustomFlag("MustClose");
    enableLoop = GetCustomFlag("EnableLoop");
    correctThreshold = GetCustomValue("CorrectThreshold", 15.0f);
    segmentC = GetCustomInt("SegmentC", 0);
}

// --- Values of the drawing base -------------------------------------------------------------------

float HOMMinigameTraceLine::GetPointSpacing()
{
    // The sprite's width in pixels becomes the spacing, so stamps follow one another end to end:
    // 0.02 on a screen 1000 wide gives 20 pixels.
    if (useSpriteSize && lineTexture.HasImage())
        return lineTexture.size.x * static_cast<float>(math::GetScreenMetrics().width);
    return 4.0f;
}

float HOMMinigameTraceLine::GetLineHalfWidth()
{
    if (useSpriteSize && lineTexture.HasImage())
        return lineTexture.size.y * static_cast<float>(math::GetScreenMetrics().height) * 0.5f;
    return 4.0f;
}

std::string HOMMinigameTraceLine::GetDrawSoundName() { return enableLoop ? GetName() + "_loop" : std::string(); }

bool HOMMinigameTraceLine::CanDrawAt(const math::Vec2& point)
{
    // 0 does not restrict here: only the start test keeps to any volume.
    if (layout && constrainVolumeType > 0)
        return layout->IsInVolume(point, constrainVolumeType - 1);
    return true;
}

// No stroke may start during the pause between segments. A remainder of exactly zero still counts
// as running, in agreement with Tick.
bool HOMMinigameTraceLine::CanBeginStroke()
{
    if (pause.remaining >= 0.0f)
        return false;
    return HOMMinigameDrawBase::CanBeginStroke();
}

// True outside the valid range only. While the final segment is being drawn this is still false;
// OnDrawingComplete moves the index to the count to make it true.
bool HOMMinigameTraceLine::IsLastRound() { return segment < 0 || segment >= SegmentCount(); }

// Pixels turned into room units: a half width of 4 and a threshold of 15 give 4 x 0.25 + 15 = 16
// pixels.
float HOMMinigameTraceLine::HitRadius() { return (GetLineHalfWidth() * 0.25f + GetCorrectThreshold()) * PixelX(); }

// --- Segments -------------------------------------------------------------------------------------

void HOMMinigameTraceLine::Setup()
{
    if (itemList && room) {
        for (const ItemListEntry& entry : itemList->entries) {
            // StartSegment loads the layout named in CustomData, so an entry without one cannot
            // become a segment.
            if (entry.customData.empty()) {
                LOG_MSG(util::MSG_BADDATA, kLog) << "Item " << entry.item
                                                 << " requires layout in itemlist CustomData for minigame "
                                                 << GetName() << " !!";
                continue;
            }
            HOMItem* item = room->FindItem(entry.item, false, nullptr);
            if (!item) {
                LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: Could not find item " << entry.item
                                                 << " in room for minigame " << GetName() << " !!";
                continue;
            }
            // A segment's index is its place among the accepted entries, so skipped ones leave no
            // gap.
            AddTrackedItem(item, &entry, nullptr);
        }
    }
    if (segment >= SegmentCount()) {
        // A stored segment the list no longer has: start afresh.
        LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame " << GetName() << ": saved segment " << segment
                                         << " is outside its " << SegmentCount() << " segments; starting at 0";
        segment = -1;
    }
    if (segment < 0)
        segment = SegmentCount() > 0 ? 0 : -1;
    // With no tracked items this passes -1, and the targets are then built from the layout the
    // minigame already has.
    StartSegment(segment);
}

// The index has to be set before Setup, which checks it against the list and starts that segment.
bool HOMMinigameTraceLine::RestoreValue(int32_t value)
{
    segment = value < 0 ? -1 : value;
    Setup();
    return true;
}

void HOMMinigameTraceLine::SetItemShown(HOMItem* item, bool shown)
{
    item->TempInvisible = !shown;
    item->RefreshVisibility(true);
}

void HOMMinigameTraceLine::AnnounceTarget(const char* command, const TracePoint& target)
{
    if (!itemAnim)
        return;
    const HOMMinigameItemAnim::Point point{target.x, target.y, target.type};
    itemAnim->OnItemCommand(command, 0, &point);
}

// Opens a segment in two steps: a valid index swaps the layout and the shown items, then the
// targets are rebuilt from whatever layout is present. The second step also runs for an index out
// of range.
void HOMMinigameTraceLine::StartSegment(int32_t index)
{
    const int32_t count = SegmentCount();
    if (index >= 0 && index < count) {
        // Done while the old targets still exist, because the override resets their hits and the
        // item animation before they are dropped.
        RemoveStroke(-1);
        targets.clear();
        LoadLayout(trackedItems[static_cast<size_t>(index)]->entry->customData);
        if (holder)
            holder->SetupRoundItems(index, false);
        for (int32_t i = 0; i < count; ++i) {
            HOMItem* item = trackedItems[static_cast<size_t>(i)]->item;
            // The first segment sets visibility outright, showing its own item and hiding the
            // others without asking the item animation.
            if (index == 0) {
                SetItemShown(item, i == 0);
            } else if (i == index) {
                // In later segments the item animation gets the first chance. Visibility is
                // switched directly only if there is no animation or it declines by returning
                // false.
                if (!item->IsVisible() && !(itemAnim && itemAnim->OnReveal(item, 0)))
                    SetItemShown(item, true);
            } else if (item->IsVisible() && !(itemAnim && itemAnim->OnRemove(item, 0))) {
                SetItemShown(item, false);
            }
        }
    }
    if (!layout) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Error!! No layout loaded for minigame " << GetName() << " !!";
        return;
    }
    if (itemAnim)
        itemAnim->OnItemCommand("reset_all", 0, nullptr);
    layout->RebuildPaths(nullptr);
    std::vector<PathInfo*> paths;
    layout->GetPathsWithWaypoint(nullptr, paths);
    // Targets lie two point spacings apart: the default spacing of 4 gives one every 8 pixels.
    const float step = 2.0f * GetPointSpacing() * PixelX();
    if (!paths.empty()) {
        for (PathInfo* path : paths) {
            if (!path->spline)
                continue;
            const float length = path->spline->GetLength();
            // Samples by distance and leaves out the end of the path: a length of 1.0 with steps
            // of 0.3 gives 0, 0.3, 0.6 and 0.9. The test on step prevents an endless loop.
            for (float t = 0.0f; t < length && step > 0.0f; t += step) {
                const math::Vec2 p = path->spline->GetPoint(t, math::Spline2D::kByDistance);
                const WaypointInfo* nearest = path->FindNearestPoint(p);
                targets.push_back({p.x, p.y, nearest ? nearest->Type : 0, 0});
            }
        }
    } else if (!layout->links.empty()) {
        for (const auto& link : layout->links) {
            if (!link->from || !link->to)
                continue;
            const math::Vec2 from = link->from->GetPos();
            const math::Vec2 to = link->to->GetPos();
            const float d = std::sqrt(DistanceSquared(from, to));
            // A link of length 0.1 with steps of 0.03 is cut into 3 equal pieces and gets 4
            // targets, both ends included. A shorter link still has n = 1, so the division below
            // is valid.
            const int32_t n = step > 0.0f && step < d ? static_cast<int32_t>(d / step) : 1;
            for (int32_t j = 0; j <= n; ++j) {
                const math::Vec2 p = from + (to - from) * (static_cast<float>(j) / static_cast<float>(n));
                targets.push_back({p.x, p.y, link->from->Type, 0});
            }
        }
    } else {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Error!! No spline paths found in layout "
                                         << (data ? data->Layout : std::string()) << " !!";
    }
    // Announced only after "reset_all" has been sent above, so the item animation starts from a
    // blank state.
    for (const TracePoint& target : targets)
        AnnounceTarget("add", target);
}

// --- Testing the drawing --------------------------------------------------------------------------

void HOMMinigameTraceLine::OnPointAdded(DrawPoint& point)
{
    const float r = HitRadius();
    point.onPath = 0;
    for (const TracePoint& target : targets)
        if (DistanceSquared(target.Pos(), point.Pos()) < r * r) {
            point.onPath = 1;
            break;
        }
}

// Returns the index of the first drawn point within the radius, or -1. A negative stroke accepts
// points of any stroke, and bounds out of range widen to the full list, so 0 and -1 search
// everything; with no points the loop does not run.
int32_t HOMMinigameTraceLine::FindDrawnPointNear(const math::Vec2& point, float radius, int32_t stroke, int32_t first,
                                                 int32_t last) const
{
    const int32_t lastIndex = static_cast<int32_t>(points.size()) - 1;
    if (first < 1 || first > lastIndex)
        first = 0;
    if (last < first || last > lastIndex)
        last = lastIndex;
    for (int32_t i = first; i <= last; ++i) {
        const DrawPoint& drawn = points[static_cast<size_t>(i)];
        if (stroke >= 0 && drawn.stroke != stroke)
            continue;
        if (DistanceSquared(drawn.Pos(), point) < radius * radius)
            return i;
    }
    return -1;
}

// Applies the tests in a fixed order: drawn points off the path, targets part by part, then the
// whole. A result of false means either that more may be drawn or that Fail has already wiped the
// attempt.
bool HOMMinigameTraceLine::IsDrawingComplete()
{
    const int32_t drawn = static_cast<int32_t>(points.size());
    int32_t offPath = 0;
    for (const DrawPoint& p : points)
        if (!p.onPath)
            ++offPath;
    const float offShare = drawn > 0 ? static_cast<float>(offPath) / static_cast<float>(drawn) : 0.0f;
    if (drawnWrongRatio > 0.0f && offShare > drawnWrongRatio) {
        Fail(false);
        return false;
    }
    const int32_t u = static_cast<int32_t>(targets.size());
    // Judging in parts keeps a well-drawn stretch from making up for a missing one. By default 500
    // targets give parts of 50, and 100 targets give parts of 40.
    int32_t part = segmentC >= 1 ? u / segmentC : std::max(40, u / 10);
    // At least 1, so a part can end, and no longer than the target list, so a short list still
    // forms one part.
    part = std::min(std::max(part, 1), std::max(u, 1));
    // currentStroke is compared from 0: with a DrawCount of 2, the value 1 already means the
    // strokes are used up.
    const bool strokesUsedUp = drawCount >= 1 && currentStroke >= drawCount - 1;
    const float r = HitRadius();
    int32_t hits = 0;
    int32_t partHits = 0;
    int32_t partCount = 0;
    bool partFailed = false;
    for (int32_t i = 0; i < u; ++i) {
        TracePoint& target = targets[static_cast<size_t>(i)];
        // A target stays hit until RemoveStroke clears it, so it is announced as correct only
        // once.
        if (!target.hit && FindDrawnPointNear(target.Pos(), r, -1, 0, -1) >= 0) {
            target.hit = 1;
            AnnounceTarget("correct", target);
        }
        ++partCount;
        if (target.hit) {
            ++hits;
            ++partHits;
        }
        // A remainder is judged only if it is at least half a part. With parts of 40, 100 targets
        // end in a part of 20 that is judged; 90 leave 10 that count only in the overall share.
        const bool partEnds = partCount == part || (i == u - 1 && partCount * 2 >= part);
        if (!partEnds)
            continue;
        const float partMissShare = static_cast<float>(partCount - partHits) / static_cast<float>(partCount);
        if (wrongRatio > 0.0f && partMissShare > wrongRatio) {
            Fail(false);
            return false;
        }
        if (!partFailed && static_cast<float>(partHits) / static_cast<float>(partCount) < correctRatio) {
            if (strokesUsedUp) {
                Fail(false);
                return false;
            }
            // The loop goes on after a weak part, so that hits further along are still marked and
            // announced.
            partFailed = true;
        }
        partHits = 0;
        partCount = 0;
    }
    if (wrongRatio > 0.0f && offShare > wrongRatio) {
        Fail(false);
        return false;
    }
    if (partFailed)
        return false;
    // Covers the remainder that formed no part. Without targets the share is 1.
    const float overall = u > 0 ? static_cast<float>(hits) / static_cast<float>(u) : 1.0f;
    if (overall >= correctRatio) {
        // A line that covers enough but does not close counts as a failure, even with strokes
        // left.
        if (mustClose && !IsClosed(correctRatio)) {
            Fail(false);
            return false;
        }
        return true;
    }
    if (strokesUsedUp)
        Fail(false);
    return false;
}

// Looks for a crossing between the first and the last b segments of the drawing, so the ends may
// overshoot. With 110 points and a ratio of 0.9, b is 1 + 5 = 6.
bool HOMMinigameTraceLine::IsClosed(float ratio)
{
    const int32_t n = static_cast<int32_t>(points.size());
    const int32_t b = 1 + static_cast<int32_t>((1.0f - ratio) * static_cast<float>(n) / 2.0f);
    // Keeps the two ends from sharing a segment, which would count as meeting itself; a drawing
    // too short for that is not closed.
    if (2 * b >= n || b <= 0)
        return false;
    math::Vec2 crossing;
    for (int32_t i = 0; i < b; ++i)
        for (int32_t j = 0; j < b; ++j)
            if (math::IntersectSegments(points[static_cast<size_t>(i)].Pos(), points[static_cast<size_t>(i + 1)].Pos(),
                                        points[static_cast<size_t>(n - 2 - j)].Pos(),
                                        points[static_cast<size_t>(n - 1 - j)].Pos(), crossing))
                return true;
    return false;
}

// Wipes the drawing before reporting the round as unsolved. The segment stays, so the same one is
// tried again, and callers return at once because the hits they were counting are gone.
void HOMMinigameTraceLine::Fail(bool /*flag*/)
{
    OnItemWrong(nullptr);
    RemoveStroke(-1);
    OnRoundSolved(false, false);
}

void HOMMinigameTraceLine::RemoveStroke(int32_t stroke)
{
    HOMMinigameDrawBase::RemoveStroke(stroke);
    // Hits are not stored per stroke, so they are all cleared even if one stroke goes. Strokes
    // that remain earn theirs again at the next IsDrawingComplete.
    for (TracePoint& target : targets)
        target.hit = 0;
    if (itemAnim)
        itemAnim->OnItemCommand("reset_all", 0, nullptr);
}

void HOMMinigameTraceLine::OnDrawingComplete()
{
    const int32_t count = SegmentCount();
    if (count == 0 || segment < 0)
        return;
    if (segment + 1 < count) {
        // More segments follow, so the finished mark is taken back and the game continues after
        // the pause.
        finished = false;
        pause.Start(GetSegmentPause());
        if (!IsLastRound())
            OnRoundSolved(false, true);
    } else if (segment == count - 1) {
        // One past the final index, which makes IsLastRound true.
        segment = count;
    }
}

void HOMMinigameTraceLine::Tick(float dt)
{
    HOMMinigameDrawBase::Tick(dt);
    if (done || pause.remaining < 0.0f)
        return;
    pause.Advance(dt);
    // The index moves on only when the pause has run out, so until then it still names the segment
    // just solved.
    if (pause.remaining < 0.0f) {
        ++segment;
        StartSegment(segment);
    }
}

// Ends a running end effect first and does nothing else in that call. It also leaves a stroke in
// progress alone; otherwise the open targets are filled in and the remaining segments skipped.
void HOMMinigameTraceLine::OnComplete()
{
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    if (IsDrawing())
        return;
    for (TracePoint& target : targets)
        if (!target.hit) {
            target.hit = 1;
            AnnounceTarget("correct", target);
        }
    finished = true;
    segment = SegmentCount();
}

void HOMMinigameTraceLine::Reset(const MinigameResetItem* record)
{
    // Goes through this class's override, so hits and item animation are reset before the base
    // resets the rest.
    RemoveStroke(-1);
    HOMMinigameDrawBase::Reset(record);
}

int32_t HOMMinigameTraceLine::ShowHint(int32_t /*value*/)
{
    if (!hintFX)
        return 0;
    const int32_t n = hintFX->GetMaxParticles(true);
    const int32_t linkCount = layout ? static_cast<int32_t>(layout->links.size()) : 0;
    // Particles are shared evenly along the links: 50 over 4 links gives 12 each. With as many
    // links as particles or more, single targets are hinted instead.
    if (linkCount > 0 && linkCount < n) {
        for (const auto& link : layout->links)
            if (link->from && link->to)
                for (int32_t k = 0; k < n / linkCount; ++k)
                    hintFX->EmitAlongLine(link->from->GetPos(), link->to->GetPos());
        return 2;
    }
    std::vector<const TracePoint*> open;
    for (const TracePoint& target : targets)
        if (!target.hit)
            open.push_back(&target);
    if (open.empty())
        return 0;
    // Never more picks than open targets, so the list is not empty when the modulo below uses its
    // size.
    const int32_t picks = std::min(n, static_cast<int32_t>(open.size()));
    for (int32_t k = 0; k < picks; ++k) {
        const size_t at = static_cast<size_t>(math::CrtRand()) % open.size();
        hintFX->EmitAt(open[at]->Pos());
        // Removing the pick keeps one target from being drawn twice.
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return 2;
}

} // namespace hom
