/*
 * Turns each queued shape into lines and triangles for the batch. Filled shapes draw their fill
 * first, between two flushes, and then add their outline to the pending lines, so the outline lies
 * over the fill. Circles, sectors and splines are approximated by short straight pieces computed
 * at draw time.
 */
#include "engine/dd/debug_draw_primitives.h"

#include <cmath>

#include "engine/dd/debug_draw_batch.h"
#include "engine/math/screen_metrics.h"
#include "engine/math/spline.h"

namespace dd {

namespace {

constexpr int kCircleSteps = 16;
// Sixteen steps add up to 6.28318, so the last point meets the first without a visible gap.
constexpr float kCircleStep = 0.3926988f; // pi / 8
constexpr int kFanSteps = 20;
// Adding this inside a sine yields the cosine.
constexpr float kRightAngle = 1.57079f;
// Node squares are 10 pixels wide on a reference screen of 800 by 600.
constexpr float kNodeHalfSide = 5.0f;
constexpr float kReferenceWidth = 800.0f;
constexpr float kReferenceHeight = 600.0f;

// Radii are measured in screen heights: x shrinks by the aspect.
float HeightOverWidth() { return math::GetScreenMetrics().heightOverWidth; }

} // namespace

void Line2D::Render(DrawBatch2D& batch) const
{
    batch.AddLine(from, to, colour);
    if (arrow) {
        batch.AddLine(wing1, to, colour);
        batch.AddLine(wing2, to, colour);
    }
}

void Box2D::Render(DrawBatch2D& batch) const
{
    const float w = corner2.x - corner1.x;
    const float h = corner2.y - corner1.y;
    if (filled) {
        // Pending line vertices must leave first, or they would be drawn as part of the triangle
        // list.
        batch.FlushLines();
        // The corners may come in any order. With corner1 (0.6, 0.2) and corner2 (0.4, 0.5), w is
        // -0.2 and x becomes 0.4, so the two triangles are wound the same way as for ordered
        // corners.
        const float x = w < 0.0f ? corner2.x : corner1.x;
        const float y = h < 0.0f ? corner2.y : corner1.y;
        const float fw = std::fabs(w);
        const float fh = std::fabs(h);
        const math::Vec2 topLeft(x, y);
        const math::Vec2 topRight(x + fw, y);
        const math::Vec2 bottomRight(x + fw, y + fh);
        const math::Vec2 bottomLeft(x, y + fh);
        for (const math::Vec2& p : {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft})
            batch.AddVertex(p, kFillColour);
        batch.FlushTriangles();
    }
    // Two sides start at each corner; the signed w and h make them meet whichever way the corners
    // lie.
    batch.AddLine(corner1, math::Vec2(corner1.x + w, corner1.y), colour);
    batch.AddLine(corner1, math::Vec2(corner1.x, corner1.y + h), colour);
    batch.AddLine(corner2, math::Vec2(corner2.x - w, corner2.y), colour);
    batch.AddLine(corner2, math::Vec2(corner2.x, corner2.y - h), colour);
}

void Circle2D::Render(DrawBatch2D& batch) const
{
    // At 800 by 600 the factor is 0.75: radius 0.2 gives ry 0.2 and rx 0.15, both 120 pixels, so
    // the circle looks round.
    const float rx = radius * HeightOverWidth() * scale.x;
    const float ry = radius * scale.y;
    auto point = [&](int i) {
        const float angle = static_cast<float>(i) * kCircleStep;
        return math::Vec2(centre.x + std::cos(angle) * rx, centre.y + std::sin(angle) * ry);
    };
    if (filled) {
        batch.FlushLines();
        // The fill takes 48 vertices, far below the batch's limit, so AddVertex doesn't flush
        // halfway and send triangles out as lines.
        for (int i = 0; i < kCircleSteps; ++i) {
            batch.AddVertex(centre, kFillColour);
            batch.AddVertex(point(i), kFillColour);
            batch.AddVertex(point(i + 1), kFillColour);
        }
        batch.FlushTriangles();
    }
    for (int i = 0; i < kCircleSteps; ++i)
        batch.AddLine(point(i + 1), point(i), colour);
}

void Fan2D::Render(DrawBatch2D& batch) const
{
    const float step = (maxAngle - minAngle) / static_cast<float>(kFanSteps);
    const float rx = radius * HeightOverWidth();
    auto point = [&](float degrees) {
        const float r = degrees * math::kDegToRad;
        // Equals centre minus (sin, cos) of the angle: 0 degrees lies straight above the centre,
        // 90 degrees to its left.
        return math::Vec2(centre.x - std::sin(r) * rx, centre.y - std::sin(r + kRightAngle) * radius);
    };
    // Each angle is computed from minAngle, so rounding doesn't build up. From 30 to 90 the step
    // is 3, and at(20) is 90.
    auto at = [&](int i) { return point(minAngle + static_cast<float>(i) * step); };
    if (filled) {
        batch.FlushLines();
        for (int i = 0; i < kFanSteps; ++i) {
            batch.AddVertex(centre, fillColour);
            batch.AddVertex(at(i), fillColour);
            batch.AddVertex(at(i + 1), fillColour);
        }
        batch.FlushTriangles();
    }
    for (int i = 0; i < kFanSteps; ++i)
        batch.AddLine(at(i + 1), at(i), colour);
    // The two radii close the arc into a sector.
    batch.AddLine(point(minAngle), centre, colour);
    batch.AddLine(point(maxAngle), centre, colour);
}

void Spline2::Render(DrawBatch2D& batch) const
{
    // A single node gives no segment, and its square isn't drawn either.
    if (!spline || spline->GetNodeCount() < 2)
        return;
    auto place = [&](const math::Vec2& p) { return math::Vec2((p.x - offset.x) * scale, (p.y - offset.y) * scale); };

    const int nodes = spline->GetNodeCount();
    if (spline->drawSteps > 0) {
        // Five nodes make four segments, or five when the last joins back to the first.
        const int segments = spline->closed ? nodes : nodes - 1;
        const float step = 1.0f / static_cast<float>(spline->drawSteps);
        for (int i = 0; i < segments; ++i) {
            math::Vec2 control[4];
            spline->GetControlPoints(i, spline->closed, control);
            // Each segment starts at its second control point, so evaluation begins at k = 1. With
            // drawSteps 4 the parameters are 0.25, 0.5, 0.75 and 1.
            math::Vec2 prev = control[1];
            for (int k = 1; k <= spline->drawSteps; ++k) {
                const math::Vec2 p = math::Spline2D::Evaluate(control, spline->kind, static_cast<float>(k) * step);
                batch.AddLine(place(p), place(prev), colour);
                prev = p;
            }
        }
    }
    if (!showNodes)
        return;
    // The squares grow with scale and with the real screen: at scale 1, hx is 0.00625, which makes
    // 20 pixels across on a screen 1600 wide.
    const float hx = kNodeHalfSide * scale / kReferenceWidth;
    const float hy = kNodeHalfSide * scale / kReferenceHeight;
    for (int i = 0; i < nodes; ++i) {
        const math::Vec2 c = place(spline->GetNode(i)->position);
        batch.AddLine(math::Vec2(c.x + hx, c.y - hy), math::Vec2(c.x - hx, c.y - hy), colour);
        batch.AddLine(math::Vec2(c.x + hx, c.y + hy), math::Vec2(c.x + hx, c.y - hy), colour);
        batch.AddLine(math::Vec2(c.x - hx, c.y + hy), math::Vec2(c.x + hx, c.y + hy), colour);
        batch.AddLine(math::Vec2(c.x - hx, c.y - hy), math::Vec2(c.x - hx, c.y + hy), colour);
    }
}

} // namespace dd
