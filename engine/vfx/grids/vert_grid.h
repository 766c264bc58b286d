#pragma once
// A picture drawn through a regular mesh of points whose positions,
// texture coordinates and colours can be changed, so that it can be warped
// or faded cell by cell. The plain grid draws its points as they are; its
// kinds (warp_grids.h, alpha_grid.h) move them or fade them.
//
// Every point lies in the grid's unit square: `position` places its top-left
// corner on screen and `scale` is the screen size that square covers. The
// mesh goes into the renderer's shared scratch arrays and is drawn with one
// indexed call, so a grid never holds more points or indices than those
// arrays do: a bigger size is refused.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/vfx/sfx_set.h"

class Image;
class ImageCache;
struct ScreenVertex;

namespace ui {
class UISprite;
}

namespace vfx {

struct GridPoint {
    math::Vec2 pos;
    math::Vec2 rest;
    math::Vec2 tex;
    math::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
};

class VFXVertGrid : public SFXSet {
public:
    // Sees the vertices of a draw before they are drawn and may change them.
    using VertexCallback = void (*)(ScreenVertex* vertices, uint32_t count, uint32_t reserved, void* user);
    // Frees the callback's user data when the grid owns it.
    using UserRelease = void (*)(void* user);

    VFXVertGrid() = default;
    ~VFXVertGrid() override;
    VFXVertGrid(const VFXVertGrid&) = delete;
    VFXVertGrid& operator=(const VFXVertGrid&) = delete;

    // Draws the bound texture through the mesh (after Prepare): a point p
    // lands at ((scale p + position) - view) x zoom, on whole pixels.
    void Render(const math::Vec2& view, float zoom) override;
    void Update(float /*dt*/) override {}

    // (columns + 1) x (rows + 1) points, reset. Nothing with a 0; a size
    // whose points or indices exceed the shared arrays is refused with a
    // log line and the grid keeps what it had.
    virtual void Resize(uint32_t columns, uint32_t rows);
    // A short green cross on every point, through the debug drawing.
    virtual void RenderDebug(const math::Vec2& view, float zoom);
    // True when the alpha interpolated from the cell's corners under the
    // point is above the threshold.
    virtual bool HitTest(const math::Vec2& point, float threshold);
    // Every point back on the regular lattice, opaque white.
    virtual void ResetPoints();
    // Called before a texture is bound and before a draw.
    virtual void Prepare() {}
    virtual void OnTextureSet() {}
    // Whether triangles that the warp folded over are turned back.
    virtual bool FixWinding() const { return false; }
    // Whether the mesh is drawn as one strip rather than a triangle list.
    virtual bool UseStrip() const { return true; }

    // The image's rectangle from uvFrom to uvTo, bound to stage 0 (nothing
    // bound without an image).
    void SetTexture(Image* image, const math::Vec2& from, const math::Vec2& to);
    // A render target's rectangle, given in its texture coordinates (as
    // ImageCache::GetUVScale gives them).
    void SetTexture(ImageCache* picture, const math::Vec2& from, const math::Vec2& to);
    // The sprite's current image (its frame when animated) with the
    // rectangle as it is given.
    void SetSprite(ui::UISprite& sprite, const math::Vec2& from, const math::Vec2& to);
    // A release function makes the grid the owner of the user data: it is
    // freed when replaced and with the grid. A null callback keeps the old
    // user data.
    void SetVertexCallback(VertexCallback callback, void* user, UserRelease release);

    uint32_t Columns() const { return pointsPerRow > 0 ? pointsPerRow - 1 : 0; }
    uint32_t Rows() const { return pointRows > 0 ? pointRows - 1 : 0; }
    GridPoint& At(uint32_t column, uint32_t row) { return points[row * pointsPerRow + column]; }

    // The indices of the mesh of `columns` x `rows` points into `out`, and
    // their count: one strip through the rows in alternating directions,
    // or two triangles per cell.
    static uint32_t BuildStrip(uint32_t columns, uint32_t rows, uint16_t* out);
    static uint32_t BuildList(uint32_t columns, uint32_t rows, uint16_t* out);
    // Swaps the last two indices of every triangle of the list that does
    // not turn the negative way in the vertices' pixel coordinates.
    static void FixListWinding(const ScreenVertex* vertices, uint16_t* indices, uint32_t indexCount);

    math::Vec2 position{0.0f, 0.0f};
    math::Vec2 scale{1.0f, 1.0f};
    math::Vec2 uvFrom{0.0f, 0.0f};
    math::Vec2 uvTo{1.0f, 1.0f};
    math::Vec4 tint{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<GridPoint> points;
    uint32_t pointsPerRow = 0;
    uint32_t pointRows = 0;

private:
    void ReleaseUserData();

    VertexCallback callback_ = nullptr;
    void* user_ = nullptr;
    UserRelease release_ = nullptr;
};

} // namespace vfx
