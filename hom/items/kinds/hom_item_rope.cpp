// The rope item: a soft body between two items of the room, turned and
// stretched so that its first point lies on the first item's centre and its
// last on the second's.
#include <cmath>

#include "engine/math/angles.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/profiler.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/hom_item_softbody.h"
#include "hom/tables/effects/softbody_data.h"

namespace hom {

namespace {

// Moves of an end item smaller than this are no moves.
constexpr float kStill = 0.00001f;
// A tilt this far from the rope's direction has the body rebuilt turned;
// closer, the rope is only stretched.
constexpr float kRetiltDegrees = 1.0f;
// An extent shorter than this (a straight rope across that axis) is not
// stretched along it.
constexpr float kFlat = 0.0001f;

bool Moved(const math::Vec2& a, const math::Vec2& b) { return std::fabs(a.x - b.x) > kStill || std::fabs(a.y - b.y) > kStill; }

float Stretch(float span, float extent) { return std::fabs(extent) < kFlat ? 1.0f : std::fabs(span / extent); }

} // namespace

HOMItemRope::HOMItemRope(HOMRoom* room) : HOMItemSoftbody(room)
{
    settle.duration = kSettleTime;
    settle.remaining = -1.0f;
}

void HOMItemRope::SetPos(const math::Vec2& newPos, bool absolute)
{
    HOMItem::SetPos(newPos, absolute);
    dirty = true;
}

void HOMItemRope::Link()
{
    linked = true;
    lastItem1 = GetPos(true);
    if (!row || !room)
        return;
    auto find = [this](const char* key) -> HOMItem* {
        const std::string name = row->Params.GetString(key, "");
        return name.empty() ? nullptr : Site()->FindItem(name, false, nullptr);
    };
    item1 = find("item1");
    item2 = find("item2");
    if (item1 && !item2) {
        item2 = item1;
        item1 = nullptr;
    }
    if (item1)
        item1->AddChild(this);
    else if (item2)
        anchor = GetPos(true);
}

math::Vec2 HOMItemRope::EndPoint(const HOMItem* item) const { return item ? item->GetCenter(true) : anchor; }

void HOMItemRope::Fit()
{
    if (!linked)
        Link();
    if (!item2)
        return;
    const math::Vec2 start = EndPoint(item1);
    const math::Vec2 end = EndPoint(item2);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float seen = std::atan2((start.x - end.x) * static_cast<float>(screen.width),
                                  (start.y - end.y) * static_cast<float>(screen.height)) *
                           math::kRadToDeg +
                       180.0f;
    float angle = 90.0f - seen;
    if (angle < 0.0f)
        angle += 360.0f;
    // Compared round the circle: 359.5 and 0.2 lie 0.7 apart.
    if (std::fabs(std::remainder(body.tilt - angle, 360.0f)) > kRetiltDegrees)
        body.SetTilt(angle, true);
    const math::Vec2 extent = body.GetExtent();
    body.scale = math::Vec2(Stretch(end.x - start.x, extent.x), Stretch(end.y - start.y, extent.y));
    // Placed once turned and stretched, so that the first point drawn lies
    // on the start.
    const math::Vec2 first = body.GetFirstPointScaled();
    if (item1)
        SetPosUnsaved(item1->size * 0.5f - first, false);
    else
        SetPosUnsaved(anchor - first, true);
}

void HOMItemRope::Tick(float dt)
{
    const util::ProfileSample sample("rope");
    // End items that have left the room are dropped.
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    if (item1 && !registry.Contains(item1))
        item1 = nullptr;
    if (item2 && !registry.Contains(item2))
        item2 = nullptr;
    if (row && row->AlwaysUpdate) {
        Fit();
    } else {
        const math::Vec2 p1 = item1 ? item1->GetPos(true) : math::Vec2(0.0f, 0.0f);
        const math::Vec2 p2 = item2 ? item2->GetPos(true) : math::Vec2(0.0f, 0.0f);
        if (Moved(p1, lastItem1) || Moved(p2, lastItem2)) {
            settle.Restart();
            dirty = true;
        }
        if (dirty) {
            settle.Advance(dt);
            if (settle.remaining < 0.0f) {
                Fit();
                dirty = false;
            }
        }
        lastItem1 = p1;
        lastItem2 = p2;
    }
    HOMItemSoftbody::Tick(dt);
}

} // namespace hom
