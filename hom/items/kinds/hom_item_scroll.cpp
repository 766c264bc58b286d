/*
 * Fills a rectangle with a repeating picture that drifts at a set speed, and runs named action
 * lists at set times and at the end. The item owns a ScrollLayer and passes ticks, drawing and hit
 * tests to it; without a layer it does nothing. The layer moves one offset, wraps it to within a
 * tile of the area's origin, and draws copies from there, clipped to the area. Setup has to
 * succeed before the layer is used, and the item drops a layer whose setup fails.
 */
#include "hom/items/kinds/hom_item_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

// The value moved by whole tiles until origin - tile <= value <= origin.
// A count of tiles rather than a tile at a time: a far-off value takes no
// longer than a near one.
float WrapIntoTile(float value, float origin, float tile)
{
    // With origin 0 and tile 100, 250 lies 2.5 tiles past and goes back 3, to -50; -250 lies 1.5
    // tiles short of -100 and goes forward 2, also to -50. The tile must be positive, which Tick
    // checks before calling.
    if (value > origin)
        value -= std::ceil((value - origin) / tile) * tile;
    else if (value + tile < origin)
        value += std::ceil((origin - tile - value) / tile) * tile;
    // A value that is infinite or not a number would otherwise stay so for good, so it falls back
    // to the origin.
    return std::isfinite(value) ? value : origin;
}

} // namespace

// --- The layer ---------------------------------------------------------------------------

math::Vec2 ScrollLayer::TileSize() const { return tile_.GetScaledSize(1.0f); }

bool ScrollLayer::Setup(const std::string& name)
{
    record_ = ScrollData::Get().Find(name);
    if (!record_) {
        LOG_MSG(util::MSG_BADDATA, "hom_item_scroll") << "Scroll layer " << name << " does not exist!!";
        return false;
    }
    Reset();
    tile_.Create(record_->image, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    if (!tile_.HasImage()) {
        LOG_MSG(util::MSG_BADDATA, "hom_item_scroll")
            << "Scroll layer " << name << " has no picture '" << record_->image << "'";
        return false;
    }
    tile_.Tick(0.0f);
    // The list is rebuilt from the record with nothing fired, so entries of an earlier setup
    // cannot run.
    events_.clear();
    for (const ScrollInfo::TimedAction& timed : record_->actions)
        events_.push_back({timed.time, timed.actions, false});
    return true;
}

void ScrollLayer::SetArea(const math::Vec2& origin, const math::Vec2& extent, float itemScale)
{
    // The offset shifts along with the origin, so the pattern keeps its phase: origin 0 to 50
    // takes an offset of -30 to 20. The old origin is needed here, so it is replaced afterwards.
    offset_ += origin - origin_;
    origin_ = origin;
    area_ = extent;
    itemScale_ = itemScale;
}

void ScrollLayer::Reset()
{
    // A duration of zero or less starts no timer; Tick then scrolls without end and fires no timed
    // actions.
    if (record_ && record_->duration > 0.0f)
        timer_.Start(record_->duration);
    for (TimedActions& event : events_)
        event.fired = false;
    offset_ = origin_;
}

void ScrollLayer::End()
{
    // Cleared first, so the layer already counts as stopped while its end actions run.
    running_ = false;
    if (record_)
        RunActions(record_->endActions);
}

void ScrollLayer::RunActions(const std::string& listName)
{
    if (room_ && !listName.empty())
        room_->RunNamedActions(listName, nullptr);
}

void ScrollLayer::Tick(float dt)
{
    if (!running_ || !record_)
        return;
    if (record_->duration > 0.0f) {
        // Expiry is checked before the timer advances, so the tick that uses up the time still
        // scrolls and fires due actions; the end comes one tick later.
        if (timer_.IsExpired()) {
            End();
            return;
        }
        timer_.Advance(dt);
        const float elapsed = timer_.GetElapsed();
        for (TimedActions& event : events_) {
            // An action waits until its time has strictly passed: one set at 1.0 does not fire at
            // an elapsed time of exactly 1.0 but on the next tick that goes beyond it.
            if (event.fired || !(event.time < elapsed))
                continue;
            // Marked before its list runs, so each entry fires once until Reset clears the mark.
            event.fired = true;
            RunActions(event.actions);
        }
    }
    offset_ += record_->speed * dt;
    const math::Vec2 tile = TileSize();
    if (tile.x > 0.0f)
        offset_.x = WrapIntoTile(offset_.x, origin_.x, tile.x);
    if (tile.y > 0.0f)
        offset_.y = WrapIntoTile(offset_.y, origin_.y, tile.y);
}

void ScrollLayer::Render(const math::Vec2&, const math::Vec2& offset, float scale)
{
    const math::Vec2 tile = TileSize();
    const math::Vec2 drawn = tile * (itemScale_ * scale);
    // Without a positive step the rows and columns would never end.
    if (!(tile.x > 0.0f && tile.y > 0.0f && drawn.x > 0.0f && drawn.y > 0.0f))
        return;
    // The area as it shows in the view.
    const math::Vec2 areaMin = (origin_ - offset) * scale;
    const math::Vec2 areaMax = (origin_ + area_ - offset) * scale;
    // Centres a scaled tile in its unscaled width: a tile 100 wide at item scale 0.5 is drawn 50
    // wide, 25 in from the left.
    const math::Vec2 centring = tile * ((1.0f - itemScale_) * 0.5f);
    // The one sprite serves for every copy; its position and size return to their old values on
    // leaving.
    const util::ScopedRestore<math::Vec2> keepPos(tile_.pos);
    const util::ScopedRestore<math::Vec2> keepSize(tile_.size, drawn);
    // Wrapping leaves the first column at or before the left edge, so no gap opens there: origin
    // 0, width 250, tile 100 and offset -50 give columns at -50, 50 and 150.
    for (float x = offset_.x; x < origin_.x + area_.x; x += tile.x) {
        for (float y = offset_.y; y < origin_.y + area_.y; y += drawn.y) {
            tile_.pos = (math::Vec2(x, y) - offset + centring) * scale;
            // The clip is the overlap of tile and area, so copies that stick out are cut at the
            // edge.
            const math::Vec2 clipMin(std::max(tile_.pos.x, areaMin.x), std::max(tile_.pos.y, areaMin.y));
            const math::Vec2 clipMax(std::min(tile_.pos.x + drawn.x, areaMax.x),
                                     std::min(tile_.pos.y + drawn.y, areaMax.y));
            tile_.RenderClipped(clipMin, clipMax);
        }
    }
}

// --- The item ----------------------------------------------------------------------------

void HOMItemScroll::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                         int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    // Only the parameter names a layer here; the image and the item name are not tried in its
    // place.
    if (RoomTestLoadsNoAssets || itemParam.empty())
        return;
    scroll = std::make_unique<ScrollLayer>(Site());
    if (!scroll->Setup(itemParam)) {
        scroll.reset();
        return;
    }
    // Setup leaves the area alone, so the layer gets the item's rectangle and scale here.
    scroll->SetArea(GetPos(true), size, scale);
}

void HOMItemScroll::SetImage(const std::string& name)
{
    if (!scroll)
        scroll = std::make_unique<ScrollLayer>(Site());
    // A failed setup also drops a layer that was scrolling before, since its record has already
    // been replaced.
    if (!scroll->Setup(name))
        scroll.reset();
}

void HOMItemScroll::Tick(float dt)
{
    if (scroll)
        scroll->Tick(dt);
}

void HOMItemScroll::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    if (scroll)
        scroll->Render(topLeft, offset, viewScale);
}

void HOMItemScroll::RenderHighlight(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    if (scroll)
        scroll->RenderHighlight(topLeft, offset, viewScale);
}

bool HOMItemScroll::HitTest(const math::Vec2& point) { return scroll && scroll->HitTest(point); }

} // namespace hom
