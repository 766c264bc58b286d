/*
 * Decides whether a point hits an item by a circle, a mask picture or the room's item area instead
 * of the item's rectangle. The factory maps a kind name to a creator function, builds the shape
 * and runs its Setup, and hands it over when that succeeds. HitTest then reads the owner's current
 * position and size at each call, so a shape needs no update when the item moves.
 */
#include "hom/items/hom_hotspot.h"

#include <algorithm>
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_spec.h"

namespace hom {

namespace {

// A Creator takes just the owner, so the variant is baked in as a template argument.
template <int Mode> HOMHotspot* MakeCircle(HOMItem* owner) { return new HOMHotspotCircle(owner, Mode); }
template <bool Scaled> HOMHotspot* MakeMask(HOMItem* owner) { return new HOMHotspotMask(owner, Scaled); }
HOMHotspot* MakeRoom(HOMItem* owner) { return new HOMHotspotRoom(owner); }

} // namespace

bool HOMHotspotCircle::HitTest(const math::Vec2& point, float tolerance)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float W = static_cast<float>(screen.width);
    const float H = static_cast<float>(screen.height);
    const math::Vec2 centre = item->GetCenter(true);
    // Positions are fractions of the screen, so distances are taken in pixels; otherwise the
    // circle would be an ellipse on a screen that is not square.
    const float dx = (point.x - centre.x) * W;
    const float dy = (point.y - centre.y) * H;
    const float w = item->size.x * W;
    const float h = item->size.y * H;
    float diameter = 0.0f;
    switch (mode) {
    case kDiagonal: diameter = std::sqrt(w * w + h * h); break;
    case kLarger: diameter = std::max(w, h); break;
    case kSmaller: diameter = std::min(w, h); break;
    case kWidth: diameter = w; break;
    case kHeight: diameter = h; break;
    default: return false;
    }
    // Tolerance widens the radius in proportion: a diameter of 100 pixels with tolerance 0.2 gives
    // 1.2 * 100 * 0.5 = 60. An item of zero size is never hit, as the comparison is strict.
    const float r = (tolerance + 1.0f) * diameter * 0.5f;
    return dx * dx + dy * dy < r * r;
}

HOMHotspotMask::HOMHotspotMask(HOMItem* owner, bool scaleWithItem)
    : HOMHotspot(owner), mask(std::make_unique<ui::UISprite>()), scaleWithItem(scaleWithItem)
{
}

HOMHotspotMask::~HOMHotspotMask() = default;

bool HOMHotspotMask::Setup(const std::string& param)
{
    mask->Create(param, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (mask->Texture() && mask->CreateMask())
        return true;
    LOG_MSG(util::MSG_BADDATA, "hom_hotspot") << "Failed to create hotspot mask image '" << param << "' !!";
    return false;
}

bool HOMHotspotMask::IsEnabled() const { return mask->mask != nullptr; }

bool HOMHotspotMask::HitTest(const math::Vec2& point, float tolerance)
{
    if (!mask->mask)
        return false;
    math::Vec2 topLeft = item->pos;
    math::Vec2 extent = item->size;
    if (!scaleWithItem) {
        extent = mask->GetScaledSize(1.0f);
        topLeft = item->GetCenter(true) - extent * 0.5f;
    }
    // The mask is placed where the owner was last drawn, and the point is
    // taken into the same view, so the two agree while the room scrolls or
    // zooms.
    mask->pos = (topLeft - offset) * scale;
    mask->size = extent * scale;
    // The mask stays upright whatever the item's rotation.
    mask->rotation = 0.0f;
    return mask->HitTest((point - offset) * scale, false, tolerance);
}

bool HOMHotspotRoom::HitTest(const math::Vec2& point, float)
{
    if (!item->room)
        return false;
    math::Vec2 min, max;
    item->Site()->GetBounds(min, max);
    // Points on the edges count as inside, and the tolerance is not used.
    return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
}

HOMHotspotFactory::HOMHotspotFactory()
{
    kinds_.Add("circle", new HotspotInfo{&MakeCircle<HOMHotspotCircle::kDiagonal>});
    kinds_.Add("circle_l", new HotspotInfo{&MakeCircle<HOMHotspotCircle::kLarger>});
    kinds_.Add("circle_s", new HotspotInfo{&MakeCircle<HOMHotspotCircle::kSmaller>});
    kinds_.Add("circle_h", new HotspotInfo{&MakeCircle<HOMHotspotCircle::kWidth>});
    kinds_.Add("circle_v", new HotspotInfo{&MakeCircle<HOMHotspotCircle::kHeight>});
    kinds_.Add("mask", new HotspotInfo{&MakeMask<false>});
    kinds_.Add("mask_scale", new HotspotInfo{&MakeMask<true>});
    kinds_.Add("room", new HotspotInfo{&MakeRoom});
}

HOMHotspotFactory& HOMHotspotFactory::Get()
{
    static HOMHotspotFactory factory;
    return factory;
}

// The caller owns the result. A spec such as mask[door.png] gives the kind "mask" and the
// parameter "door.png", which Setup takes as the image name.
HOMHotspot* HOMHotspotFactory::CreateHotspot(const std::string& spec, HOMItem* owner) const
{
    if (spec.empty() || !owner)
        return nullptr;
    std::string kind, param;
    SplitBracketed(spec, kind, param);
    const HotspotInfo* entry = kinds_.Find(kind);
    if (!entry)
        return nullptr;
    HOMHotspot* hotspot = entry->create(owner);
    if (!hotspot->Setup(param)) {
        delete hotspot;
        return nullptr;
    }
    return hotspot;
}

} // namespace hom
