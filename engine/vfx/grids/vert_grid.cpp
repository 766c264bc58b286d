/*
 * Builds, textures and draws a mesh of points through the renderer's shared vertex and index
 * arrays. Resize checks the mesh against the size of those arrays, and Render later fills them
 * without checking again. A texture is bound first by one of the setters, which also store the
 * range that Render maps the points' coordinates into. Derived grids join in through Prepare,
 * which runs before each binding and each draw.
 */
#include "engine/vfx/grids/vert_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/image_cache.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/log.h"

namespace vfx {

namespace {

constexpr const char* kLog = "vfx_vertgrid";
constexpr uint32_t kDebugGreen = 0xFF00FF00u;

uint32_t Channel(float value)
{
    // Clamping keeps a channel from spilling into its neighbours when Render packs the colour: 1.5
    // becomes 255 and -0.2 becomes 0. Fractions are dropped, so 0.5 gives 127.
    return static_cast<uint32_t>(std::clamp(static_cast<int>(255.0f * value), 0, 255));
}

// (q - p) x (r - q) in pixels.
float Turn(const ScreenVertex& p, const ScreenVertex& q, const ScreenVertex& r)
{
    return (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
}

} // namespace

VFXVertGrid::~VFXVertGrid() { ReleaseUserData(); }

// Data without a release function is merely forgotten. Both pointers are cleared, so a second call
// does nothing.
void VFXVertGrid::ReleaseUserData()
{
    if (release_ && user_)
        release_(user_);
    user_ = nullptr;
    release_ = nullptr;
}

void VFXVertGrid::SetVertexCallback(VertexCallback callback, void* user, UserRelease release)
{
    // The old data is freed before the new is stored, so the caller must not pass in again an
    // object that the grid already owns.
    ReleaseUserData();
    callback_ = callback;
    // With a null callback the user and release arguments are ignored, and that data stays the
    // caller's.
    if (callback) {
        user_ = user;
        release_ = release;
    }
}

// Columns and rows count points here, not cells. For 3 x 3 points the strip is 0, 0 3 1 4 2 5,
// then 5, 5 8 4 7 3 6: 14 indices.
uint32_t VFXVertGrid::BuildStrip(uint32_t columns, uint32_t rows, uint16_t* out)
{
    uint32_t n = 0;
    uint16_t previous = 0;
    for (uint32_t band = 0; band + 1 < rows; ++band) {
        // Repeating the last index joins the bands through triangles without area. It also makes
        // each band an odd number of indices long, which offsets the change of direction and keeps
        // the same winding in all bands.
        out[n++] = previous;
        for (uint32_t t = 0; t < columns; ++t) {
            const uint32_t column = band % 2 == 0 ? t : columns - 1 - t;
            out[n++] = static_cast<uint16_t>(band * columns + column);
            out[n++] = previous = static_cast<uint16_t>((band + 1) * columns + column);
        }
    }
    return n;
}

uint32_t VFXVertGrid::BuildList(uint32_t columns, uint32_t rows, uint16_t* out)
{
    uint32_t n = 0;
    for (uint32_t row = 0; row + 1 < rows; ++row) {
        for (uint32_t column = 0; column + 1 < columns; ++column) {
            const auto a = static_cast<uint16_t>(column + row * columns);
            const auto b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(column + (row + 1) * columns + 1);
            const auto d = static_cast<uint16_t>(column + (row + 1) * columns);
            // Top-left, top-right, bottom-right, then top-left, bottom-right, bottom-left: both
            // triangles share the diagonal and turn the same way.
            const uint16_t cell[6] = {a, b, c, a, c, d};
            std::copy(cell, cell + 6, out + n);
            n += 6;
        }
    }
    return n;
}

void VFXVertGrid::FixListWinding(const ScreenVertex* vertices, uint16_t* indices, uint32_t indexCount)
{
    // Needs the final pixel positions, so Render fills the vertices first. Corners (0,0), (10,0),
    // (10,10) give 100 and are swapped, after which the turn is -100.
    for (uint32_t i = 0; i + 2 < indexCount; i += 3)
        if (Turn(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]) >= 0.0f)
            std::swap(indices[i + 1], indices[i + 2]);
}

void VFXVertGrid::Resize(uint32_t columns, uint32_t rows)
{
    if (columns == 0 || rows == 0)
        return;
    // Counted in 64 bits: 65535 x 65535 cells need 65536 x 65536 points, which would wrap to 0 in
    // 32 bits.
    const uint64_t perRow = uint64_t{columns} + 1;
    const uint64_t pointCount = perRow * (uint64_t{rows} + 1);
    // Must make the same choice as Render, or the count checked here is not the count written
    // there. For 10 x 10 cells a list takes 600 indices and a strip 10 * (2 * 11 + 1) = 230.
    const bool listed = !UseStrip() || FixWinding();
    const uint64_t indexCount =
        listed ? uint64_t{6} * columns * rows : uint64_t{rows} * (2 * perRow + 1);
    if (pointCount > Graphics::kQuadVertexCapacity || indexCount > Graphics::kQuadIndexCapacity) {
        LOG_MSG(util::MSG_ERROR, kLog) << "A vertex grid of " << columns << " x " << rows << " cells needs "
                                       << pointCount << " vertices and " << indexCount
                                       << " indices, more than the shared buffers hold ("
                                       << Graphics::kQuadVertexCapacity << " and " << Graphics::kQuadIndexCapacity
                                       << "): the size is refused";
        return;
    }
    pointsPerRow = columns + 1;
    pointRows = rows + 1;
    points.assign(static_cast<size_t>(pointCount), GridPoint());
    ResetPoints();
}

void VFXVertGrid::ResetPoints()
{
    for (uint32_t i = 0; i < pointRows; ++i) {
        for (uint32_t j = 0; j < pointsPerRow; ++j) {
            GridPoint& point = At(j, i);
            // The divisors are at least 1, since Resize accepts no size below one cell. With 4
            // columns the points lie at 0, 0.25, 0.5, 0.75 and 1.
            point.pos = point.rest = point.tex =
                math::Vec2(static_cast<float>(j) / static_cast<float>(pointsPerRow - 1),
                           static_cast<float>(i) / static_cast<float>(pointRows - 1));
            point.colour = math::Vec4(1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
}

void VFXVertGrid::SetTexture(Image* image, const math::Vec2& from, const math::Vec2& to)
{
    // An image fills its texture, so its rectangle needs no mapping.
    uvFrom = from;
    uvTo = to;
    // The range is stored before this call, so an override already sees the new one. OnTextureSet
    // runs after the binding.
    Prepare();
    if (Graphics* graphics = Graphics::Get())
        graphics->SetTexture(0, image);
    OnTextureSet();
}

void VFXVertGrid::SetTexture(ImageCache* picture, const math::Vec2& from, const math::Vec2& to)
{
    uvFrom = from;
    uvTo = to;
    Prepare();
    if (picture) {
        picture->Bind(0);
    } else if (Graphics* graphics = Graphics::Get()) {
        graphics->SetTexture(0, nullptr);
    }
    OnTextureSet();
}

void VFXVertGrid::SetSprite(ui::UISprite& sprite, const math::Vec2& from, const math::Vec2& to)
{
    uvFrom = from;
    uvTo = to;
    Prepare();
    sprite.BindTexture();
    OnTextureSet();
}

void VFXVertGrid::Render(const math::Vec2& view, float zoom)
{
    Graphics* graphics = Graphics::Get();
    if (points.empty() || !graphics)
        return;
    // Has to come before the vertices are filled, because an override may still change the points.
    Prepare();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    const math::Vec2 uvSpan = uvTo - uvFrom;
    for (size_t i = 0; i < points.size(); ++i) {
        const GridPoint& point = points[i];
        ScreenVertex& v = vertices[i];
        // Adding 0.5 and taking the floor rounds to the nearest pixel, so points shared by
        // neighbouring cells stay together. The border offset is added afterwards and is not
        // zoomed.
        v.x = std::floor(zoom * (scale.x * point.pos.x + position.x - view.x) * w + 0.5f) +
              static_cast<float>(Graphics::BorderX);
        v.y = std::floor(zoom * (scale.y * point.pos.y + position.y - view.y) * h + 0.5f) +
              static_cast<float>(Graphics::BorderY);
        v.z = 0.0f;
        v.rhw = 1.0f;
        v.colour = Channel(point.colour.w * tint.w) << 24 | Channel(point.colour.x * tint.x) << 16 |
                   Channel(point.colour.y * tint.y) << 8 | Channel(point.colour.z * tint.z);
        v.u = uvFrom.x + uvSpan.x * point.tex.x;
        v.v = uvFrom.y + uvSpan.y * point.tex.y;
    }
    const auto count = static_cast<uint32_t>(points.size());
    uint16_t* indices = Graphics::GetQuadIndices();
    const bool strip = UseStrip() && !FixWinding();
    uint32_t indexCount = 0;
    if (strip) {
        indexCount = BuildStrip(pointsPerRow, pointRows, indices);
    } else {
        indexCount = BuildList(pointsPerRow, pointRows, indices);
        if (FixWinding())
            FixListWinding(vertices, indices, indexCount);
    }
    // Runs after the winding has been fixed, so triangles that the callback folds over are not
    // turned back.
    if (callback_)
        callback_(vertices, count, 0, user_);
    graphics->DrawIndexed(vertices, count, indices, indexCount, strip ? kPrimTriangleStrip : kPrimTriangleList);
}

void VFXVertGrid::RenderDebug(const math::Vec2& view, float zoom)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Added after the zoom, so the mark keeps its length at any zoom.
    const math::Vec2 arm(screen.invWidth, screen.invHeight);
    dd::DdMan& debug = dd::DdMan::Instance();
    for (const GridPoint& point : points) {
        const math::Vec2 at =
            (math::Vec2(scale.x * point.pos.x, scale.y * point.pos.y) + position - view) * zoom;
        debug.AddLine2D(at - arm, at + arm, kDebugGreen);
    }
}

bool VFXVertGrid::HitTest(const math::Vec2& point, float threshold)
{
    if (points.empty() || scale.x < math::kEpsilon || scale.y < math::kEpsilon)
        return false;
    // Undoes position and scale only. The cell is looked up on the regular lattice, so points
    // moved by a warp do not move the area tested.
    const math::Vec2 local((point.x - position.x) / scale.x, (point.y - position.y) / scale.y);
    if (local.x < 0.0f || local.y < 0.0f || local.x > 1.0f || local.y > 1.0f)
        return false;
    const float fx = local.x * static_cast<float>(pointsPerRow - 1);
    const float fy = local.y * static_cast<float>(pointRows - 1);
    // The far edge belongs to the last cell: with 5 points per row, local x = 1 gives fx = 4,
    // column 3 and tx = 1. Without the limit, column + 1 would lie past the row.
    const uint32_t column = std::min(static_cast<uint32_t>(fx), pointsPerRow - 2);
    const uint32_t row = std::min(static_cast<uint32_t>(fy), pointRows - 2);
    const float tx = fx - static_cast<float>(column);
    const float ty = fy - static_cast<float>(row);
    const float top = At(column, row).colour.w * (1.0f - tx) + At(column + 1, row).colour.w * tx;
    const float bottom = At(column, row + 1).colour.w * (1.0f - tx) + At(column + 1, row + 1).colour.w * tx;
    // Blends the point alphas alone; the tint and the texture's own alpha play no part.
    return threshold < top * (1.0f - ty) + bottom * ty;
}

} // namespace vfx
