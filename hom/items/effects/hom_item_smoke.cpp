/*
 * Keeps a room item and the HOMSmoke it owns in step. Init ends in SetImage, which builds and
 * warms up the smoke when there is none, while later calls only ask it for another state. Tick
 * hands the item's position and Active to the smoke, advances it and may hide the item once the
 * smoke is no longer alive. SetImage leaves work for the following ticks in preTickPending and
 * vanishGuard.
 */
#include "hom/items/effects/hom_item_smoke.h"

#include <cmath>

#include "engine/num/param_set.h"
#include "engine/util/data_bounds.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item_spec.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/warm_up.h"

namespace hom {

namespace {

// The item's row's properties; empty without a row.
num::ParamSet Properties(const HOMItem& item)
{
    return num::ParamSet(item.info ? item.info->properties : std::string());
}

} // namespace

void HOMItemSmoke::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                        int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    if (RoomTestLoadsNoAssets)
        return;
    const num::ParamSet properties = Properties(*this);
    ClickThru = properties.GetFlag("ClickThru", false);
    Persistent = properties.GetFlag("Persistent", false);
    SetImage(SourceName(itemParam, itemImage, itemName));
}

void HOMItemSmoke::SetImage(const std::string& name)
{
    HOMItem::SetImage(name);
    if (smoke) {
        smoke->SetState(name);
        // An empty name matches no state, since STATE_INFO::IsValid refuses unnamed ones. It fades
        // the smoke out, so it must not bring a hidden item back.
        if (!Visible && !name.empty())
            SetVisible(true);
    } else if (initialising) {
        // The state the save keeps is set once the smoke exists.
        return;
    } else {
        smoke = std::make_unique<HOMSmoke>();
        smoke->Load("effects/" + name + ".lua");
        smoke->SetPosition(GetPos(true));
        smoke->SetSize(size);
        if (smoke->StartTime > 0.0f) {
            // Only whole steps are run: a StartTime of 0.25 gives floor(2.5) = 2 steps, and the
            // remaining 0.05 is dropped.
            const int32_t steps = static_cast<int32_t>(std::floor(smoke->StartTime / kWarmStep));
            for (int32_t i = 0; i < steps; ++i)
                smoke->Tick(kWarmStep);
        }
        if (!keptImage.empty())
            smoke->SetState(keptImage);
    }
    preTickPending = true;
    // Keeps Tick from hiding the item until the smoke has been alive in at least one tick after
    // this call.
    vanishGuard = true;
}

void HOMItemSmoke::Clear()
{
    smoke.reset();
    preTickPending = false;
    vanishGuard = false;
    ClickThru = false;
}

void HOMItemSmoke::Tick(float dt)
{
    HOMItem::Tick(dt);
    if (!smoke)
        return;
    smoke->SetPosition(GetPos(true));
    HOMSmokeGenerator* current = smoke->Current();
    if (current)
        current->enabled = Active;
    if (preTickPending && info && current && current->enabled && IsVisible()) {
        preTickPending = false;
        const float ahead = util::BoundDataFloat({ItemData::kFile, info->name}, "PreTick",
                                                 Properties(*this).GetFloat("PreTick", -1.0f), util::kNoLowerBound,
                                                 kMaxWarmUpSeconds, -1.0f);
        if (ahead > 0.0f) {
            float done = 0.0f;
            // Rounds up where StartTime rounds down: a PreTick of 0.25 runs three steps, 0.3 in
            // all.
            do {
                smoke->Tick(kWarmStep);
                done += kWarmStep;
            } while (done < ahead);
        }
    }
    smoke->Tick(dt);
    if (smoke->IsAlive()) {
        vanishGuard = false;
        return;
    }
    // Fetched again because smoke->Tick may have moved the incoming generator into place and
    // deleted the one fetched earlier.
    current = smoke->Current();
    if (!vanishGuard && Visible && (!Persistent || !current || !current->enabled))
        SetVisible(false);
}

void HOMItemSmoke::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    if (!smoke || !smoke->IsAlive() || !IsVisible())
        return;
    smoke->SetPosition(topLeft);
    // Current() cannot be null here, as IsAlive is false without a current generator.
    smoke->Current()->alpha = alpha;
    smoke->Render(offset, viewScale);
    smoke->SetPosition(GetPos(true));
}

bool HOMItemSmoke::HitTest(const math::Vec2& point)
{
    if (ClickThru || !smoke || !smoke->IsAlive())
        return false;
    return HOMItem::HitTest(point);
}

} // namespace hom
