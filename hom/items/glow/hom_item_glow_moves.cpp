/*
 * Redraws the item's body shifted, scaled, blackened or turned. Tick advances a level, phase or
 * countdown, and the render calls turn it into temporary item fields or an offset that scoped
 * restores undo after the draw. The jiggle differs: its rotation is set on the item itself, lasts
 * across frames and is put back when the shake ends. For the kinds with IsAtRest, the same level
 * or phase also decides when another highlight may take over, so timing changes affect handover.
 */
#include "hom/items/glow/hom_item_glow_moves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/colour.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/util/data_bounds.h"
#include "engine/util/scoped_restore.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/glow/hom_item_glow_kinds.h"
#include "hom/items/hom_item.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

using util::ScopedRestore;

const math::Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const math::Vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// The item's colour while drawn: white opaque when marked selected.
math::Vec4 MarkedColour(const HOMItem& item) { return HOMItem::IsHighlighted(&item) ? kWhite : item.colour; }

} // namespace

// --- Float --------------------------------------------------------------------------

void HOMItemFloat::TurnOn()
{
    level = 0.0f;
    on = true;
    target = true;
}

void HOMItemFloat::Tick(float dt)
{
    // Sinks twice as fast as it rises: at speed 4, up takes 0.25 s and down 0.125 s.
    level = std::clamp(target ? level + speed * dt : level - speed * 2.0f * dt, 0.0f, 1.0f);
    on = target || level > 0.0f;
}

bool HOMItemFloat::RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    // The shadow is the body in black at the unlifted place, drawn before RenderOver puts the
    // lifted copy on top. Both use the same scale, 1.025 times the item's at level 0.5, so their
    // outlines match.
    const ScopedRestore<math::Vec4> keepColour(item->colour, kBlack);
    const ScopedRestore<float> keepAlpha(item->alpha, shadowAlpha * level);
    const ScopedRestore<float> keepScale(item->scale, item->scale + (liftScale - 1.0f) * level);
    item->RenderBody(topLeft, offset, scale);
    return true;
}

bool HOMItemFloat::RenderOver(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    const ScopedRestore<math::Vec4> keepColour(item->colour, MarkedColour(*item));
    const ScopedRestore<float> keepScale(item->scale, item->scale + (liftScale - 1.0f) * level);
    // Must start at zero, because GetLiftOffset leaves it untouched when the highlight is off.
    math::Vec2 lift(0.0f, 0.0f);
    GetLiftOffset(lift);
    item->RenderHighlight(topLeft + lift, offset, scale);
    return true;
}

bool HOMItemFloat::GetLiftOffset(math::Vec2& out) const
{
    if (!on)
        return false;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Pixels become screen fractions: -5 pixels at level 0.5 is -2.5 pixels, or -0.0025 on a
    // screen 1000 pixels wide.
    out = math::Vec2(liftPixels.x * level * screen.invWidth, liftPixels.y * level * screen.invHeight);
    return true;
}

// --- Throb --------------------------------------------------------------------------

void HOMItemThrob::TurnOn()
{
    on = true;
    level = 0.0f;
}

void HOMItemThrob::Tick(float dt)
{
    // Bounces between 0 and 1, one full swing taking about 0.67 s. TurnOn resets the level but not
    // the direction; if that still points down, the first tick stops at 0 and turns it up.
    if (direction <= 0) {
        level -= speed * dt;
        if (level <= 0.0f) {
            level = 0.0f;
            direction = 1;
        }
    } else {
        level += speed * dt;
        if (level >= 1.0f) {
            level = 1.0f;
            direction = -1;
        }
    }
}

bool HOMItemThrob::RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    // Pixel snapping is on only at the resting size, since rounding to whole pixels would make a
    // smoothly changing size jerk.
    const ScopedRestore<bool> keepSnap(Graphics::PixelSnap, std::fabs(level) <= 0.00001f);
    const ScopedRestore<math::Vec4> keepColour(item->colour, MarkedColour(*item));
    const ScopedRestore<float> keepScale(item->scale, item->scale + (topScale - 1.0f) * level);
    item->RenderBody(topLeft, offset, scale);
    return true;
}

uint32_t HOMItemThrob::GetColour() const
{
    return math::MakeARGB(item->colour.x, item->colour.y, item->colour.z, item->colour.w);
}

// --- Bobbing ------------------------------------------------------------------------

void HOMItemBobbing::Init()
{
    if (parameter.empty())
        return;
    // "12,2" means 12 pixels at 2 cycles per second; "12" alone keeps the default speed.
    const std::vector<std::string> parts = util::Tokenize(parameter, ",");
    if (parts.size() > 1)
        speed = util::BoundDataFloat({ItemData::kFile, item && item->info ? item->info->name : std::string()},
                                     key + "[" + parameter + "] speed", LeadingNumber(parts[1]), 0.0f, kMaxSpeed, 1.0f);
    if (!parts.empty())
        amplitude = LeadingNumber(parts[0]);
}

void HOMItemBobbing::TurnOn()
{
    phase = 0.0f;
    on = true;
    // Counts as at rest from the start, so a handover is possible before the first tick.
    wrapped = true;
}

void HOMItemBobbing::Tick(float dt)
{
    wrapped = false;
    phase += speed * dt;
    // Dropping the whole part copes with a long frame: phase 2.3 becomes 0.3. The wrapped flag
    // reports rest for that tick even if the step jumped over the narrow windows tested in
    // IsAtRest.
    if (phase > 1.0f) {
        phase -= std::floor(phase);
        wrapped = true;
    }
}

float HOMItemBobbing::GetBobOffset() const
{
    return std::sin(phase * 6.28318f) * amplitude * math::GetScreenMetrics().invHeight;
}

bool HOMItemBobbing::IsAtRest() const
{
    // Rest is where the sine is close to zero, near phase 0, 0.5 and 1. At phase 0.01 the default
    // amplitude gives an offset of about 0.5 pixel.
    return wrapped || phase < 0.01f || phase > 0.99f || (phase >= 0.499f && phase <= 0.501f);
}

bool HOMItemBobbing::RenderUnder(const math::Vec2&, const math::Vec2& offset, float scale)
{
    const ScopedRestore<math::Vec4> keepColour(item->colour, MarkedColour(*item));
    item->RenderBody(item->pos + math::Vec2(0.0f, GetBobOffset()), offset, scale);
    return true;
}

// --- Outline ------------------------------------------------------------------------

void HOMItemOutline::TurnOn()
{
    on = true;
    if (!needsMeasure)
        return;
    // Cleared before the size test, so an item without a size keeps scale 1 and is not measured
    // again.
    needsMeasure = false;
    const float w = item->size.x, h = item->size.y;
    if (w <= 0.0f || h <= 0.0f)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float border = 2.0f * kBorderPixels;
    // The larger ratio keeps the border at least 4 pixels on both axes. For 100 by 50 pixels the
    // ratios are 1.08 and 1.16; 1.16 gives 4 pixels above and below and 8 at the sides.
    outlineScale = std::max((w + border * screen.invWidth) / w, (h + border * screen.invHeight) / h);
}

bool HOMItemOutline::RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    const ScopedRestore<math::Vec4> keepColour(item->colour, kBlack);
    const ScopedRestore<float> keepScale(item->scale, outlineScale * item->scale);
    item->RenderBody(topLeft, offset, scale);
    return true;
}

bool HOMItemOutline::RenderOver(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    item->RenderBody(topLeft, offset, scale);
    return true;
}

// --- Jiggle -------------------------------------------------------------------------

void HOMItemJiggle::Init() { angleScale = parameter.empty() ? 1.0f : LeadingNumber(parameter); }

void HOMItemJiggle::TurnOn()
{
    on = true;
    if (util::ToLower(item->GetKindName()) != "sprite")
        return;
    remaining = kDuration;
    lastStep = kDuration;
    savedRotation = item->rotation;
    stepIndex = 0;
    jiggling = true;
}

void HOMItemJiggle::OnClick()
{
    // Restarting in mid-shake would save a shaken angle as the rotation to return to.
    if (!jiggling)
        TurnOn();
}

void HOMItemJiggle::Tick(float dt)
{
    remaining -= dt;
    if (!jiggling)
        return;
    const float r = std::max(remaining, 0.0f);
    constexpr int32_t count = static_cast<int32_t>(sizeof kAngles / sizeof kAngles[0]);
    // Takes the next angle once at least kStep has passed since the last one; with short frames
    // that is near 0.55, 0.4, 0.25 and 0.1 s remaining.
    if (lastStep >= r + kStep && stepIndex < count) {
        item->SetRotation(kAngles[stepIndex] * angleScale, false);
        ++stepIndex;
        lastStep = r;
    }
    if (remaining < 0.0f) {
        jiggling = false;
        on = false;
        item->SetRotation(savedRotation, false);
    }
}

bool HOMItemJiggle::RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    // False leaves the body to the item's normal drawing.
    if (!jiggling)
        return false;
    item->RenderBody(topLeft, offset, scale);
    return true;
}

} // namespace hom
