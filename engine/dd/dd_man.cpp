/*
 * Queues debug shapes in fixed pools and draws them in one pass. Each Add method tests the
 * position where it can, claims a record through Take and fills it in. Render2D then starts the
 * vertex batch, sets the render states, lets the queued records draw themselves and resets the
 * counters. The counters alone say which records are live, so the pools keep their storage and old
 * contents from frame to frame.
 */
#include "engine/dd/dd_man.h"

#include <algorithm>

#include "engine/math/matrix.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"

namespace dd {

namespace {

constexpr const char* kSource = "dd_man";

// A full pool is reported under the line number each kind has always been
// logged with, so that log readers can tell the kinds apart.
constexpr int kPoolFullLine[DdMan::kKindCount] = {269, 279, 289, 247, 298};

// Both points lie beyond the same edge of the screen (strictly).
bool BeyondOneEdge(const math::Vec2& a, const math::Vec2& b)
{
    // Shapes that straddle edges are kept even when they miss the screen. From (-0.6, 0.4) to
    // (0.4, -0.6) no single edge has both points beyond it, so the line is queued.
    return (a.x < 0.0f && b.x < 0.0f) || (a.x > 1.0f && b.x > 1.0f) || (a.y < 0.0f && b.y < 0.0f) ||
           (a.y > 1.0f && b.y > 1.0f);
}

// A box of half-extents (rx, ry) about centre lies wholly off screen.
bool OffScreen(const math::Vec2& centre, float rx, float ry)
{
    // Centre x -0.1 with rx 0.05 reaches only -0.05 and is off screen; with rx 0.2 it reaches 0.1
    // and is kept.
    return centre.x + rx < 0.0f || centre.y + ry < 0.0f || centre.x - rx > 1.0f || centre.y - ry > 1.0f;
}

} // namespace

DdMan& DdMan::Instance()
{
    static DdMan manager;
    return manager;
}

// The pools are filled with default records here, so size() is the capacity and counts_ holds the
// number in use.
DdMan::DdMan()
    : lines_(kLineCapacity), boxes_(kBoxCapacity), circles_(kCircleCapacity), splines_(kSplineCapacity),
      fans_(kFanCapacity)
{
}

template <typename Record> Record* DdMan::Take(std::vector<Record>& pool, Kind kind)
{
    int32_t& count = counts_[kind];
    if (count >= static_cast<int32_t>(pool.size())) {
        util::LogEntry(util::MSG_FATAL, kSource, kPoolFullLine[kind]) << "--- PROGRAMMER ASSERT!!! ---";
        return nullptr;
    }
    // The record still holds what an earlier frame wrote, so the caller must set every field its
    // Render reads. The pool is never resized, which keeps the pointer good.
    return &pool[count++];
}

void DdMan::AddLine2D(const math::Vec2& from, const math::Vec2& to, uint32_t colour, bool arrow)
{
    if (BeyondOneEdge(from, to))
        return;
    Line2D* line = Take(lines_, kLine);
    if (!line)
        return;
    line->colour = colour;
    line->from = from;
    line->to = to;
    line->arrow = arrow;
    // Without an arrow the wings keep stale values, which Line2D::Render doesn't read. From (0.2,
    // 0.5) to (0.7, 0.5), d is (0.5, 0), base (0.6, 0.5) and side (0, -0.05), giving wings at
    // (0.6, 0.45) and (0.6, 0.55).
    if (arrow) {
        const math::Vec2 d = to - from;
        const math::Vec2 base = to - 0.2f * d;
        const math::Vec2 side = 0.1f * math::Vec2(d.y, -d.x);
        line->wing1 = base + side;
        line->wing2 = base - side;
    }
}

void DdMan::AddBox2D(const math::Vec2& corner1, const math::Vec2& corner2, uint32_t colour, bool filled)
{
    if (BeyondOneEdge(corner1, corner2))
        return;
    Box2D* box = Take(boxes_, kBox);
    if (!box)
        return;
    box->colour = colour;
    box->corner1 = corner1;
    box->corner2 = corner2;
    box->filled = filled;
}

void DdMan::AddCircle2D(const math::Vec2& centre, float radius, uint32_t colour, bool filled,
                        const math::Vec2& scale)
{
    // The x extent is tested without the aspect factor that Render applies, so on a screen wider
    // than high a circle just past the side edge may still be queued.
    if (OffScreen(centre, scale.x * radius, scale.y * radius))
        return;
    Circle2D* circle = Take(circles_, kCircle);
    if (!circle)
        return;
    circle->colour = colour;
    circle->centre = centre;
    circle->radius = radius;
    circle->scale = scale;
    circle->filled = filled;
}

void DdMan::AddFan2D(const math::Vec2& centre, float radius, float angleA, float angleB, uint32_t colour,
                     bool filled, uint32_t fillColour)
{
    if (OffScreen(centre, radius, radius))
        return;
    Fan2D* fan = Take(fans_, kFan);
    if (!fan)
        return;
    fan->colour = colour;
    fan->centre = centre;
    fan->radius = radius;
    // Sorting the angles means the sector never wraps through 0: 270 and 30 give the sweep from 30
    // to 270. A sector across the top needs a negative angle, such as -30 to 30.
    fan->minAngle = std::min(angleA, angleB);
    fan->maxAngle = std::max(angleA, angleB);
    fan->filled = filled;
    fan->fillColour = fillColour;
}

void DdMan::AddSpline2(const math::Spline2D* spline, float width, uint32_t colour, bool showNodes,
                       const math::Vec2& offset, float scale)
{
    // A null spline also takes a record; Spline2::Render skips it.
    Spline2* record = Take(splines_, kSpline);
    if (!record)
        return;
    record->colour = colour;
    record->offset = offset;
    record->spline = spline;
    record->width = width;
    record->scale = scale;
    record->showNodes = showNodes;
}

void DdMan::Render2D()
{
    Graphics* renderer = Graphics::Get();
    if (!renderer) {
        // Nothing can be drawn; the frame's shapes go rather than pile up.
        util::ProgrammerAssert(kSource, __LINE__, "no renderer to draw the debug shapes with");
        Clear();
        return;
    }
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    batch_.Begin(*renderer, static_cast<float>(screen.width), static_cast<float>(screen.height));
    // Must precede the loops, because a full batch or a filled shape already issues draw calls
    // inside them.
    SetStates(*renderer);

    for (int32_t i = 0; i < counts_[kLine]; ++i)
        lines_[i].Render(batch_);
    for (int32_t i = 0; i < counts_[kSpline]; ++i)
        splines_[i].Render(batch_);
    for (int32_t i = 0; i < counts_[kBox]; ++i)
        boxes_[i].Render(batch_);
    for (int32_t i = 0; i < counts_[kCircle]; ++i)
        circles_[i].Render(batch_);
    for (int32_t i = 0; i < counts_[kFan]; ++i)
        fans_[i].Render(batch_);
    // Sends the outlines still pending. 25000 plain lines make 50000 vertices: 16 full batches of
    // 2998 go out while adding, and 2032 vertices remain.
    batch_.FlushLines();
    Clear();
}

// Untextured, unlit, no depth, alpha-blended; colour and alpha straight
// from the vertices.
void DdMan::SetStates(Graphics& renderer)
{
    renderer.SetTransform(kTransformWorld, math::Matrix4());
    renderer.SetTexture(0, nullptr);
    // With no depth test, later shapes cover earlier ones, so the draw order decides what is on
    // top.
    renderer.SetRenderState(kRsZEnable, 0);
    renderer.SetRenderState(kRsZWrite, 0);
    renderer.SetRenderState(kRsLighting, 0);
    renderer.SetRenderState(kRsAlphaBlend, 1);
    renderer.SetRenderState(kRsSrcBlend, kBlendSrcAlpha);
    renderer.SetRenderState(kRsDestBlend, kBlendInvSrcAlpha);
    // This operation passes its first argument through, so the diffuse colour arrives unchanged
    // and the second argument has no effect.
    renderer.SetStageState(0, kStageColourOp, kStageOpSelectArg1);
    renderer.SetStageState(0, kStageColourArg1, kStageArgDiffuse);
    renderer.SetStageState(0, kStageColourArg2, kStageArgTexture);
    renderer.SetStageState(0, kStageAlphaOp, kStageOpSelectArg1);
    renderer.SetStageState(0, kStageAlphaArg1, kStageArgDiffuse);
    renderer.SetStageState(0, kStageAlphaArg2, kStageArgTexture);
    renderer.SetStageState(1, kStageColourOp, kStageOpDisable);
}

void DdMan::Clear()
{
    for (int32_t& count : counts_)
        count = 0;
}

} // namespace dd
