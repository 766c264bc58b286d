/*
 * Keeps the boxes of a drop zone and answers whether points and pieces lie inside them. Every edit
 * of the boxes, and Load, ends in RecomputeBounds, which refreshes the bounding box that Centre
 * uses or, with no box left, marks the volume dead and has the puzzle forget it. Occupants are
 * kept apart from the geometry and are not touched by these edits.
 */
#include "engine/puzzle/puzzle_volume.h"

#include <algorithm>

#include "engine/dd/dd_man.h"
#include "engine/puzzle/puzobj_base.h"
#include "engine/puzzle/puzobj_kinds.h"
#include "engine/puzzle/puzzle.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"

namespace puzzle {

namespace {

constexpr uint32_t kBoxColour = 0xFF323232u;

math::Vec2 Min(const math::Vec2& a, const math::Vec2& b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
math::Vec2 Max(const math::Vec2& a, const math::Vec2& b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

} // namespace

void PuzzleVolume::RenderDebug(const math::Vec2& view, float zoom)
{
    for (const Box& box : boxes) {
        const math::Vec2 a = (box.Min - view) * zoom;
        const math::Vec2 b = (box.Max - view) * zoom;
        dd::DdMan::Instance().AddBox2D(a, b, kBoxColour);
        FontManager::Get().PrintfCentered(a + (b - a) * 0.5f, "%i", id);
    }
}

void PuzzleVolume::Save(script::WriteLua& writer)
{
    if (boxes.empty())
        return;
    writer.BeginTable("");
    writer.WriteInt("ID", id);
    writer.BeginTable("Volumes");
    for (const Box& box : boxes) {
        writer.BeginTable("");
        writer.WriteVec2("Min", box.Min);
        writer.WriteVec2("Max", box.Max);
        writer.EndTable(true);
    }
    writer.EndTable(true);
    writer.EndTable(true);
}

void PuzzleVolume::Load(const luaplus::Value& table)
{
    id = script::ReadInt(table, "ID", -1);
    // The defaults make a box that lacks a corner fail the test.
    script::ForEachTable(script::GetField(table, "Volumes"), [this](const luaplus::Value& entry) {
        const math::Vec2 min = script::ReadVec2(entry, "Min", {0.0f, 1.0f});
        const math::Vec2 max = script::ReadVec2(entry, "Max", {0.0f, -1.0f});
        // Only y decides. An entry without either corner compares -1 with 1 and is dropped.
        if (max.y > min.y)
            boxes.push_back({min, max});
    });
    // A table that yields no box, read into an empty volume, makes the volume dead at once.
    RecomputeBounds();
}

// The result points into `boxes`, so it holds only until a box is added or removed.
const PuzzleVolume::Box* PuzzleVolume::BoxAt(const math::Vec2& point) const
{
    for (const Box& box : boxes)
        if (box.Min.x <= point.x && point.x <= box.Max.x && box.Min.y <= point.y && point.y <= box.Max.y)
            return &box;
    return nullptr;
}

bool PuzzleVolume::ContainsObject(const PuzObjBase& piece) const
{
    math::Vec2 corners[4];
    piece.GetCorners(corners);
    // The corners may lie in different boxes, so a piece that straddles two adjoining boxes counts
    // as inside. Only the corners are tested, not the area between them.
    return std::all_of(std::begin(corners), std::end(corners), [this](const math::Vec2& c) { return Contains(c); });
}

void PuzzleVolume::AddBox(const math::Vec2& a, const math::Vec2& b)
{
    // Sorting each axis lets the corners come in any order: (3, 1) and (1, 4) give Min (1, 1) and
    // Max (3, 4).
    boxes.push_back({Min(a, b), Max(a, b)});
    RecomputeBounds();
}

void PuzzleVolume::RemoveBox(const Box* box)
{
    // Matches by address, not by value, so `box` must be a pointer into the current list, as BoxAt
    // returns; equal boxes elsewhere in the list stay.
    std::erase_if(boxes, [box](const Box& b) { return &b == box; });
    RecomputeBounds();
}

void PuzzleVolume::Translate(const math::Vec2& delta)
{
    for (Box& box : boxes) {
        box.Min += delta;
        box.Max += delta;
    }
    RecomputeBounds();
}

void PuzzleVolume::Grow(const math::Vec2& delta)
{
    for (Box& box : boxes) {
        box.Max += delta * 0.5f;
        box.Min -= delta * 0.5f;
        // A negative delta larger than the box turns it inside out, and the swap restores Min <=
        // Max. On one axis, 10 to 14 with delta -6 gives Max 11 and Min 13, stored as 11 to 13.
        if (box.Max.x < box.Min.x)
            std::swap(box.Max.x, box.Min.x);
        if (box.Max.y < box.Min.y)
            std::swap(box.Max.y, box.Min.y);
    }
    RecomputeBounds();
}

void PuzzleVolume::RecomputeBounds()
{
    if (boxes.empty()) {
        dead = true;
        owner->ForgetVolume(this);
        return;
    }
    // Starting from the first box keeps the origin out of the bounds. Boxes (2, 2)-(3, 3) and (5,
    // 1)-(6, 4) give (2, 1)-(6, 4), whose centre (4, 2.5) lies in neither box.
    boundsMin = boxes.front().Min;
    boundsMax = boxes.front().Max;
    for (const Box& box : boxes) {
        boundsMin = Min(boundsMin, box.Min);
        boundsMax = Max(boundsMax, box.Max);
    }
}

void PuzzleVolume::AddOccupant(PuzObjSwap* piece)
{
    if (piece && std::find(occupants.begin(), occupants.end(), piece) == occupants.end())
        occupants.push_back(piece);
}

void PuzzleVolume::RemoveOccupant(const PuzObjBase* piece)
{
    // Compared as base pointers, so a piece of another kind matches nothing and is ignored.
    std::erase_if(occupants, [piece](const PuzObjSwap* o) { return o == piece; });
}

void PuzzleVolume::AssignFreeId()
{
    id = -1;
    id = FreeId(owner->volumes);
}

} // namespace puzzle
