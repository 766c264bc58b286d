// The timeline editor's geometry: tracks as rows of key boxes, one cell per
// frame, the picking and dragging of keys and the search for the nearest
// key frame.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/cutscene/cutscene_timeline.h"
#include "engine/dd/dd_man.h"
#include "engine/input/modifier_keys.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"

namespace cutscene {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
// The drag outline stands this many pixels out of the key box.
constexpr float kOutlinePixels = 2.0f;

int32_t LastVisibleFrame(const TimelineView& view)
{
    const int64_t last = int64_t{view.firstVisibleFrame} + view.visibleFrameSpan;
    return static_cast<int32_t>(std::clamp<int64_t>(last, 0, std::numeric_limits<int32_t>::max()));
}

// The key frames of the track inside the visible frames, latest first.
void VisibleKeyFrames(TimelineAbstractBase& track, const TimelineView& view, std::vector<int32_t>& frames)
{
    frames.clear();
    // A negative bound means none to GetKeyFrames: the range starts at 0.
    const int32_t first = std::max(view.firstVisibleFrame, 0);
    const int32_t last = LastVisibleFrame(view);
    if (last >= first)
        track.GetKeyFrames(first, last, frames);
}

bool Contains(const math::Vec2& min, const math::Vec2& max, const math::Vec2& point)
{
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool PassesFilter(const TimelineAbstractBase& track, const std::vector<util::HashedName>& filter)
{
    return filter.empty() || util::ContainsHashedName(filter, track.GetNameHash());
}

// How far a drop with Control moves the track's keys (all its key frames,
// latest first, are given). Keys before frame 0 would be lost to the next
// save: the block stops with its earliest key on frame 0.
int32_t DropDelta(const TimelineKeyDrag& drag, const std::vector<int32_t>& frames)
{
    const int32_t delta = drag.currentFrame - drag.startFrame;
    return frames.empty() ? delta : std::max(delta, -frames.back());
}

void Outline(const math::Vec2& min, const math::Vec2& max)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 grow(kOutlinePixels * screen.invWidth, kOutlinePixels * screen.invHeight);
    dd::DdMan::Instance().AddBox2D(min - grow, max + grow, kWhite, false);
}

} // namespace

std::vector<TimelineAbstractBase*> CutsceneTimeline::Rows(const TimelineView& view) const
{
    std::vector<TimelineAbstractBase*> rows;
    for (const auto item : tracks_)
        if (!(hideEmpty && item.value->IsEmpty()) && PassesFilter(*item.value, view.filter))
            rows.push_back(item.value);
    return rows;
}

math::Vec2 CutsceneTimeline::CellSize(const TimelineView& view) const
{
    // A view without frames or tracks still gets cells of a finite size.
    const float frames = static_cast<float>(std::max(view.visibleFrameSpan, 1));
    const float tracks = static_cast<float>(std::max<uint32_t>(tracks_.Count(), 1));
    return math::Vec2(view.width / frames, view.collapsed ? view.height : view.height / tracks);
}

void CutsceneTimeline::GetKeyRect(int32_t frame, int32_t row, const TimelineView& view, math::Vec2& min,
                                  math::Vec2& max) const
{
    const math::Vec2 cell = CellSize(view);
    min.x = view.origin.x + static_cast<float>(frame - view.firstVisibleFrame) * cell.x - cell.x / 2.0f;
    min.y = view.origin.y + (view.collapsed ? 0.0f : static_cast<float>(row) * cell.y);
    max = min + cell;
}

bool CutsceneTimeline::GetTimelineKeyRect(int32_t frame, const TimelineAbstractBase* track, const TimelineView& view,
                                          math::Vec2& min, math::Vec2& max) const
{
    const std::vector<TimelineAbstractBase*> rows = Rows(view);
    const auto found = std::find(rows.begin(), rows.end(), track);
    if (found == rows.end())
        return false;
    GetKeyRect(frame, static_cast<int32_t>(found - rows.begin()) + 1, view, min, max);
    return true;
}

void CutsceneTimeline::Render(TimelineView& view)
{
    Font* font = FontManager::Get().GetDefaultFont();
    if (!font)
        return;
    const math::Vec2 cell = CellSize(view);
    const float big = std::numeric_limits<float>::max();
    view.bounds = math::Vec4(big, big, -big, -big);
    bool drawn = false;
    std::vector<int32_t> frames;
    int32_t row = 0;
    for (TimelineAbstractBase* track : Rows(view)) {
        ++row;
        VisibleKeyFrames(*track, view, frames);
        for (const int32_t frame : frames) {
            math::Vec2 min, max;
            GetKeyRect(frame, row, view, min, max);
            dd::DdMan::Instance().AddBox2D(min, max, track->colour, true);
            view.bounds.x = std::min(view.bounds.x, min.x);
            view.bounds.y = std::min(view.bounds.y, min.y);
            view.bounds.z = std::max(view.bounds.z, max.x);
            view.bounds.w = std::max(view.bounds.w, max.y);
            drawn = true;
        }
        if (!view.collapsed)
            font->DrawText(track->GetName(),
                           view.labelOrigin + math::Vec2(0.0f, static_cast<float>(row) * cell.y - cell.y / 2.0f),
                           math::Vec2(1.0f, 1.0f), Font::kMeasureFlags, kWhite);
    }
    // Bounds that enclose nothing would keep the editor from finding the
    // view: an empty one takes its width and its empty height.
    if (!drawn)
        view.bounds = math::Vec4(view.origin.x, view.origin.y, view.origin.x + view.width,
                                 view.origin.y + view.emptyHeight);
}

TimelineKeyHit CutsceneTimeline::HitTestKey(const math::Vec2& point, const TimelineView& view) const
{
    std::vector<int32_t> frames;
    int32_t row = 0;
    for (TimelineAbstractBase* track : Rows(view)) {
        ++row;
        VisibleKeyFrames(*track, view, frames);
        for (const int32_t frame : frames) {
            math::Vec2 min, max;
            GetKeyRect(frame, row, view, min, max);
            if (Contains(min, max, point))
                return {track, frame};
        }
    }
    return {};
}

bool CutsceneTimeline::PickKey(const math::Vec2& point, const TimelineView& view, TimelineKeyDrag& drag) const
{
    const TimelineKeyHit hit = HitTestKey(point, view);
    if (!hit.track) {
        drag = TimelineKeyDrag();
        return false;
    }
    drag.startFrame = drag.currentFrame = hit.frame;
    drag.active = true;
    drag.track = hit.track;
    return true;
}

bool CutsceneTimeline::DragKey(const math::Vec2& point, const TimelineView& view, TimelineKeyDrag& drag)
{
    if (!drag.active || !drag.track)
        return false;
    const int32_t first = view.firstVisibleFrame;
    const int32_t last = LastVisibleFrame(view);
    const float along = static_cast<float>(view.visibleFrameSpan) * (point.x - view.origin.x) / view.width;
    // Cut toward zero, then kept to the visible frames (NaN to the first).
    const float frame = std::trunc(static_cast<float>(first) + along);
    drag.currentFrame = frame >= static_cast<float>(last) ? last
                        : frame > static_cast<float>(first) ? static_cast<int32_t>(frame)
                                                            : first;
    math::Vec2 min, max;
    if (GetTimelineKeyRect(drag.currentFrame, drag.track, view, min, max))
        Outline(min, max);
    if (input::IsCtrlDown()) {
        std::vector<int32_t> frames;
        drag.track->GetKeyFrames(-1, -1, frames);
        const int32_t delta = DropDelta(drag, frames);
        for (const int32_t key : frames)
            if (GetTimelineKeyRect(key + delta, drag.track, view, min, max))
                Outline(min, max);
    } else if (drag.track->MoveKey(drag.startFrame, drag.currentFrame)) {
        drag.startFrame = drag.currentFrame;
    }
    return true;
}

bool CutsceneTimeline::DropKey(const math::Vec2& point, const TimelineView& view, TimelineKeyDrag& drag)
{
    if (!DragKey(point, view, drag))
        return false;
    if (input::IsCtrlDown()) {
        std::vector<int32_t> frames;
        drag.track->GetKeyFrames(-1, -1, frames);
        const int32_t delta = DropDelta(drag, frames);
        // Earliest first when moving back, latest first when moving on, so
        // that no key lands on one not yet moved.
        if (delta <= 0)
            std::reverse(frames.begin(), frames.end());
        for (const int32_t key : frames)
            drag.track->MoveKey(key, key + delta);
    } else {
        drag.track->MoveKey(drag.startFrame, drag.currentFrame);
    }
    drag = TimelineKeyDrag();
    return true;
}

int32_t CutsceneTimeline::FindNearestKeyFrame(int32_t frame, int32_t direction,
                                              const std::vector<util::HashedName>& filter) const
{
    const int64_t low = direction > 0 ? std::max<int64_t>(int64_t{frame} + 1, 0) : 0;
    const int64_t high = direction > 0 ? kFrameLimit : int64_t{frame} - 1;
    // An empty range, which GetKeyFrames would read as no bound at all.
    if (high < low)
        return -1;
    const auto from = static_cast<int32_t>(low);
    const auto to = static_cast<int32_t>(high);
    int32_t nearest = -1;
    int64_t best = std::numeric_limits<int64_t>::max();
    std::vector<int32_t> frames;
    for (const auto item : tracks_) {
        if (!PassesFilter(*item.value, filter))
            continue;
        frames.clear();
        item.value->GetKeyFrames(from, to, frames);
        for (const int32_t key : frames) {
            const int64_t distance = std::llabs(int64_t{key} - frame);
            if (distance < best) {
                best = distance;
                nearest = key;
            }
        }
    }
    return nearest;
}

} // namespace cutscene
