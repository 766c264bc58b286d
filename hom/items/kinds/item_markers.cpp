/*
 * Implements items that exist to change something else in the room: a target's pivot, hit points
 * or hotspot, the layer of waypoints, or the room's frame. Most note their target in Init and
 * apply themselves from the first tick through OnRoomReady, so that targets created after the
 * marker can still be found, and then kill themselves. The waypoint layer marker does its work in
 * Init already, and the frame marker waits in its tick until the room is no longer busy. Bad
 * target names are logged and otherwise ignored.
 */
#include "hom/items/kinds/item_markers.h"

#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "hom/items/hom_item_spec.h"

namespace hom {

void HOMItemMarker::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                         int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    RecordChanges = false;
    RestoreFromSave = false;
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
}

void HOMItemMarker::Tick(float dt)
{
    // The overrides in this file end in Kill, and this test keeps a killed marker from applying
    // itself again.
    if (!Killed)
        OnRoomReady();
    HOMItem::Tick(dt);
}

// The parameter wins over the image, and the image over the name.
std::string HOMItemMarker::FirstNonEmpty() const
{
    if (!param.empty())
        return param;
    return image.empty() ? name : image;
}

HOMItem* HOMItemMarker::FindTarget(const std::string& targetName, const char* what) const
{
    HOMItem* found = Site()->FindItem(targetName, false, nullptr);
    if (!found)
        LOG_MSG(util::MSG_BADDATA, "hom_item")
            << "Could not apply " << what << " to nonexistant item '" << targetName << "' !!";
    return found;
}

void HOMItemAxis::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                       int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    targets = SourceName(itemParam, itemImage, itemName);
    HOMItemMarker::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
}

void HOMItemAxis::OnRoomReady()
{
    if (room && !targets.empty()) {
        // The marker's centre is meant for the target at its home place, so the target's shift
        // from home is added. A marker at (0.2, 0.2) of size (0.1, 0.1) has centre (0.25, 0.25); a
        // target moved by (0.3, 0) gets pivot (0.55, 0.25).
        const math::Vec2 centre = homePos + homeSize * 0.5f;
        for (const std::string& targetName : util::Tokenize(targets, "+")) {
            HOMItem* target = FindTarget(targetName, "axis");
            // One unknown name among several joined by "+" does not stop the others.
            if (!target)
                continue;
            target->hasPivot = true;
            target->pivot = centre + (target->pos - target->homePos);
        }
    }
    Kill();
}

void HOMItemHitPos::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                         int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    target = SourceName(itemParam, itemImage, itemName);
    HOMItemMarker::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
}

void HOMItemHitPos::OnRoomReady()
{
    HOMItem* found = room && !target.empty() ? FindTarget(target, "hitpos") : nullptr;
    if (found) {
        // Hit points are placed relative to where the target is now, by the distance it has moved
        // from home.
        const math::Vec2 delta = found->pos - found->homePos;
        if (areaMode && homeSize.x > 0.0f && homeSize.y > 0.0f) {
            const math::ScreenMetrics& screen = math::GetScreenMetrics();
            // Each step is a tenth of the side or ten screen units, whichever is larger, so a side
            // gets at most 11 points and the area at most 121. With invWidth 0.001, a width of 0.3
            // steps by 0.03 and a width of 0.05 by 0.01. The size test above keeps the steps
            // positive, without which the loops would not end.
            const math::Vec2 step(std::max(10.0f * screen.invWidth, homeSize.x / 10.0f),
                                  std::max(10.0f * screen.invHeight, homeSize.y / 10.0f));
            for (float y = 0.0f; y <= homeSize.y; y += step.y)
                for (float x = 0.0f; x <= homeSize.x; x += step.x)
                    found->AddHitPoint(homePos + delta + math::Vec2(x, y), false, true);
        } else {
            // Outside area mode, or when the marker has no area, its top left corner gives a
            // single point.
            found->AddHitPoint(homePos + delta, false, false);
        }
    }
    Kill();
}

void HOMItemHotspotMask::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y,
                              int32_t w, int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    // Unlike the other markers, the target comes from the parameter alone, as image and name serve
    // to name the sprite.
    target = itemParam;
    sprite = itemImage.empty() ? itemName : itemImage;
    HOMItemMarker::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
}

void HOMItemHotspotMask::OnRoomReady()
{
    if (room) {
        // The checks run from target name to target item to sprite, so one message names the first
        // thing missing and the target's hotspot stays unchanged. A sprite called leaf sets the
        // hotspot "mask[leaf]".
        HOMItem* found = target.empty() ? nullptr : Site()->FindItem(target, false, nullptr);
        if (target.empty())
            LOG_MSG(util::MSG_BADDATA, "hom_item") << name << ": hotspot layer did not specify target item name!!";
        else if (!found)
            LOG_MSG(util::MSG_BADDATA, "hom_item")
                << name << ": hotspot layer could not find target item '" << target << "' !!";
        else if (!ui::SpriteSet::Get().FindInstance(sprite))
            LOG_MSG(util::MSG_BADDATA, "hom_item") << name << ": hotspot mask's sprite does not exist: " << sprite;
        else
            found->SetHotspot("mask[" + sprite + "]");
    }
    Kill();
}

// The base Init is not called, so the save flags and the name are set here by hand before the
// marker kills itself.
void HOMItemWaypointLayer::Init(const std::string& itemName, const std::string& itemImage, int32_t, int32_t, int32_t,
                                int32_t, int32_t itemLayer, const std::string& itemParam)
{
    RecordChanges = false;
    RestoreFromSave = false;
    name = itemName;
    const std::string text = SourceName(itemParam, itemImage, itemName);
    if (room && !text.empty()) {
        // Waypoints are numbered from 1 in the text and from 0 in the room: "3" sets index 2, and
        // "all" passes -1. A number below 1 sets nothing.
        if (util::EqualsNoCase(text, "all"))
            Site()->SetLayerOverride(-1, itemLayer);
        else if (const int32_t number = util::ReadDecimalInt(text); number >= 1)
            Site()->SetLayerOverride(number - 1, itemLayer);
    }
    Kill();
}

// This marker stays alive after its work, with done stopping a second run. It is set even if the
// room already had a frame or no image is named, so a frame removed later is not made again.
void HOMRoomFrameMarker::Tick(float dt)
{
    HOMItem::Tick(dt);
    if (done || !room || Site()->IsBusy(true))
        return;
    if (!Site()->HasFrame() && !image.empty())
        Site()->CreateFrame(image);
    done = true;
}

} // namespace hom
