/*
 * Drives a room's water surface through one of two paths chosen at construction: the water effect,
 * or a tinted still picture when the effect is unsupported. Update advances the chosen path and
 * drops idle ripples on a timer, while Render draws it. If the row is missing or the effect cannot
 * be created, the object stays alive but inert, so the methods test their pointers first. Live
 * waters are kept in a shared list through which a room's water is found.
 */
#include "hom/items/kinds/hom_water.h"

#include <algorithm>
#include <vector>

#include "engine/math/colour.h"
#include "engine/math/random.h"
#include "engine/vfx/vfx_water.h"
#include "hom/items/hom_item.h"
#include "hom/tables/effects/water_data.h"

namespace hom {

namespace {

// A little larger than the screen, so that the bent edges stay covered.
const math::Vec2 kWaterSize(1.1f, 1.1f);
constexpr float kFallbackAlpha = 0.1f;

std::vector<HOMWater*>& LiveWaters()
{
    static std::vector<HOMWater*> waters;
    return waters;
}

} // namespace

HOMWater::HOMWater(HOMRoom* owner, const std::string& name) : room(owner)
{
    // Registered before the early returns, so a water without row or effect can be found by its
    // room too.
    LiveWaters().push_back(this);
    effects = vfx::VFXWater::IsSupported();
    info = HOMWaterData::Get().FindOrFallback(name);
    if (!info)
        return;
    if (!effects) {
        fallback.Create(info->surface, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
        return;
    }
    effect = new vfx::VFXWater(math::Vec2(0.0f, 0.0f), kWaterSize);
    if (!effect->Create(info->width, info->height, info->surface)) {
        // A null effect with effects still true means no drawing at all; the still picture is not
        // used in its place.
        delete effect;
        effect = nullptr;
        return;
    }
    effect->tint = math::Vector3D(info->colorR, info->colorG, info->colorB);
    if (info->randomWave)
        RestartRippleTimer();
}

HOMWater::~HOMWater()
{
    // An open capture is closed first because closing it uses the effect deleted next.
    EndCapture();
    delete effect;
    std::vector<HOMWater*>& waters = LiveWaters();
    waters.erase(std::remove(waters.begin(), waters.end(), this), waters.end());
}

HOMWater* HOMWater::FindForRoom(const HOMRoom* room)
{
    const std::vector<HOMWater*>& waters = LiveWaters();
    // Waters are appended as they are made, so searching from the back finds the newest one for
    // the room.
    const auto found = std::find_if(waters.rbegin(), waters.rend(), [room](HOMWater* w) { return w->room == room; });
    return found == waters.rend() ? nullptr : *found;
}

bool HOMWater::IsReady() const
{
    return effect && effect->Target() && effect->Columns() > 0 && !effect->Indices().empty() &&
           effect->HasBackground();
}

bool HOMWater::BeginCapture()
{
    if (!effects || !effect)
        return false;
    capturing = effect->BeginCapture(math::Vec2(0.0f, 0.0f), 1.0f);
    return capturing;
}

void HOMWater::EndCapture()
{
    if (!capturing)
        return;
    effect->EndCapture();
    capturing = false;
}

void HOMWater::Render(const math::Vec2& offset, float scale)
{
    if (effects) {
        if (effect)
            effect->Render(offset, scale);
        return;
    }
    if (!fallback.HasImage())
        return;
    // Row colours run from 0 to 255 and are divided down to 0 to 1 below; without a row the tint
    // is white.
    const math::Vector3D tint = info ? math::Vector3D(info->colorR, info->colorG, info->colorB)
                                     : math::Vector3D(255.0f, 255.0f, 255.0f);
    fallback.pos = -offset * scale;
    fallback.size = math::Vec2(scale, scale);
    fallback.colour = math::MakeARGB(tint.x / 255.0f, tint.y / 255.0f, tint.z / 255.0f, kFallbackAlpha);
    fallback.Render();
}

void HOMWater::Update(float dt)
{
    if (!effects) {
        fallback.Tick(dt);
        return;
    }
    if (!effect)
        return;
    effect->Update(dt, math::Vec2(0.0f, 0.0f));
    // info needs no null test here, since the constructor makes an effect only after finding a
    // row.
    if (!info->randomWave || !room)
        return;
    rippleTimer.Advance(dt);
    if (!rippleTimer.IsExpired())
        return;
    math::Vec2 min, max;
    ItemRoom::Of(room)->GetBounds(min, max);
    // A point covered by an item drops no ripple, and the timer restarts all the same, so the next
    // try waits a full interval.
    Ripple(false, math::Random::Instance().RangeVec2(min, max), true);
    RestartRippleTimer();
}

void HOMWater::RestartRippleTimer()
{
    rippleTimer.Start(math::Random::Instance().RangeFloat(info->intervalMin, info->intervalMax));
}

void HOMWater::Ripple(bool pressed, const math::Vec2& point, bool checkCover)
{
    if (!effects || !effect || !info)
        return;
    if (checkCover && IsCovered(point))
        return;
    effect->DisturbAt(point, pressed ? info->wavePowerPressed : info->wavePowerIdle);
}

bool HOMWater::IsCovered(const math::Vec2& point) const
{
    if (!room)
        return false;
    // Items hit-test pointer positions: the room point as the view shows it.
    float zoom = 1.0f;
    math::Vec2 scroll;
    GetRoomView(*ItemRoom::Of(room), zoom, scroll);
    // With scroll (0.1, 0) and zoom 2, room point (0.6, 0.5) becomes pointer position (1.0, 1.0).
    const math::Vec2 pointer = (point - scroll) * zoom;
    const std::vector<HOMItem*>& items = ItemRoom::Of(room)->RoomItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        HOMItem* item = *it;
        // The first visible item hit from the back of the list decides alone. With waterLayer 5,
        // an item on layer 4 covers the water and one on layer 5 does not, whatever lies beneath
        // it.
        if (item->IsVisible() && item->HitTestWithOptions(pointer, true))
            return item->layer < waterLayer;
    }
    return false;
}

} // namespace hom
