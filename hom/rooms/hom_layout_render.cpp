// The layout's debug view: volumes, links, paths and waypoints drawn as
// outlines in the colours of their types, and the layout's own room.
#include <cmath>

#include "engine/dd/debug_draw_batch.h"
#include "engine/dd/debug_draw_primitives.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

constexpr float kPi = 3.14159265358979f;

uint32_t WithAlpha(uint32_t colour, uint32_t alpha) { return (colour & 0x00FFFFFFu) | (alpha << 24); }

void Outline(dd::DrawBatch2D& batch, const math::Vec2& a, const math::Vec2& b, uint32_t colour)
{
    dd::Box2D box;
    box.corner1 = a;
    box.corner2 = b;
    box.colour = colour;
    box.Render(batch);
}

void Line(dd::DrawBatch2D& batch, const math::Vec2& a, const math::Vec2& b, uint32_t colour)
{
    dd::Line2D line;
    line.from = a;
    line.to = b;
    line.colour = colour;
    line.Render(batch);
}

} // namespace

uint32_t GetWaypointTypeColour(int32_t type)
{
    static constexpr uint32_t kColours[] = {0xFF00FF00u, 0xFFFF0000u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu,
                                            0xFFFF00FFu, 0xFF80FF00u, 0xFF0080FFu, 0xFF8000FFu};
    return type >= 0 && type < 9 ? kColours[type] : 0xFFFFFFFFu;
}

void HOMLayout::RenderOwnedRoom(const math::Vec2& offset, float scale)
{
    if (!ownsRoom || !room)
        return;
    room->Render(offset, scale);
    room->RenderOverlay(offset, scale);
}

void HOMLayout::Render(const math::Vec2& offset, float scale)
{
    Graphics* graphics = Graphics::Get();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    if (!graphics || screen.width == 0 || screen.height == 0)
        return;
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    dd::DrawBatch2D batch;
    batch.Begin(*graphics, w, h);
    const auto place = [&offset, scale](const math::Vec2& p) { return (p - offset) * scale; };

    for (const auto& volume : volumes)
        Outline(batch, place(volume->lower), place(volume->upper), GetWaypointTypeColour(volume->Type));
    for (const auto& link : links)
        Line(batch, link->from->GetPos(), link->to->GetPos(), link->OneWay ? 0x807FFF00u : 0x80FFFF00u);
    for (const auto& path : paths) {
        if (!path->spline)
            continue;
        dd::Spline2 curve;
        curve.spline = path->spline.get();
        curve.colour = 0xFFFFFFFFu;
        curve.Render(batch);
    }
    if (waypoints.enabled) {
        waypoints.BeginWalk();
        for (uint32_t at = 0; at < waypoints.Count(); ++at) {
            const WaypointInfo* waypoint = waypoints[at];
            const uint32_t colour = GetWaypointTypeColour(waypoint->Type);
            const math::Vec2 p = place(waypoint->Pos);
            const math::Vec2 half{5.0f / w, 5.0f / h};
            Outline(batch, p - half, p + half, colour);
            const float angle = waypoint->Rot * kPi / 180.0f;
            Line(batch, p, p + math::Vec2(-std::sin(angle), -std::cos(angle)) * (25.0f / w), colour);
            const math::Vec2 shift = GetLinkOffset(waypoint);
            if (shift.x * shift.x + shift.y * shift.y > 0.00001f)
                Line(batch, p, p + shift, 0x40FF0000u);
            if (waypoint->Radius > 0.00001f) {
                dd::Circle2D circle;
                circle.centre = p;
                circle.radius = waypoint->Radius * w / h; // the radius is a fraction of the width
                circle.colour = WithAlpha(colour, 100);
                circle.Render(batch);
            }
        }
        waypoints.EndWalk();
    }
    batch.FlushLines();
}

} // namespace hom
