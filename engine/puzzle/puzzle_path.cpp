/*
 * Loads, saves, picks and copies the spline that puzzle pieces slide along. Save and Load share
 * one table layout, an ID beside a Spline list of Pos entries, and both turn away lists of fewer
 * than two nodes. The owning puzzle supplies the ids in use and is told when a path dies.
 */
#include "engine/puzzle/puzzle_path.h"

#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/puzzle/puzzle.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"

namespace puzzle {

namespace {

constexpr uint32_t kSplineColour = 0xFFFFFF00u;
constexpr float kSplineWidth = 1.0f;

} // namespace

void PuzzlePath::RenderDebug(const math::Vec2&, float)
{
    dd::DdMan::Instance().AddSpline2(&spline, kSplineWidth, kSplineColour, true, {0.0f, 0.0f}, 1.0f);
}

void PuzzlePath::Save(script::WriteLua& writer)
{
    const int count = spline.GetNodeCount();
    if (count < 2)
        return;
    writer.BeginTable("");
    writer.WriteInt("ID", id);
    writer.BeginTable("Spline");
    for (int i = 0; i < count; ++i) {
        math::Vec2 node;
        spline.GetNodePosition(i, node);
        writer.BeginTable("");
        writer.WriteVec2("Pos", node);
        writer.EndTable(true);
    }
    writer.EndTable(true);
    writer.EndTable(true);
}

void PuzzlePath::Load(const luaplus::Value& table)
{
    id = script::ReadInt(table, "ID", -1);
    const luaplus::Value nodes = script::GetField(table, "Spline");
    // Tested before Clear, so a table with fewer than two entries changes the id but leaves the
    // nodes already held.
    if (nodes.Count() <= 1)
        return;
    spline.Clear();
    script::ForEachTable(nodes, [this](const luaplus::Value& entry) {
        spline.AddNode(script::ReadVec2(entry, "Pos", {0.0f, 0.0f}));
    });
}

bool PuzzlePath::HitTest(const math::Vec2& point) const
{
    // The reach is converted from pixels to screen heights: on a screen 600 high, 15 pixels become
    // 0.025.
    return spline.FindSegmentNear(point, nullptr, nullptr, kPickPixels * math::GetScreenMetrics().invHeight);
}

void PuzzlePath::SetDead(bool flag)
{
    dead = flag;
    if (dead)
        owner->ForgetPath(this);
}

void PuzzlePath::CopySpline(const math::Spline2D& other)
{
    // The nodes go before any are copied, so `other` must not be this path's own spline.
    spline.Clear();
    math::Vec2 node;
    for (int i = 0; other.GetNodePosition(i, node); ++i)
        spline.AddNode(node);
    spline.closed = other.closed;
}

void PuzzlePath::AssignFreeId()
{
    // Dropping the old id first keeps this path, if it is already listed, from making that id look
    // taken.
    id = -1;
    id = FreeId(owner->paths);
}

} // namespace puzzle
