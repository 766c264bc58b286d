#pragma once
// A picture rippling like the surface of a pond. The owner captures the
// scene under the water into the effect's render target every frame
// (BeginCapture, its drawing, EndCapture); the effect draws that capture
// through a mesh whose texture coordinates a simulated height field bends,
// tinted by the field's slope. Drops disturb single cells; the ripples
// spread and die out.
//
// The field is a grid of integer heights over the water's rectangle
// (position and size in screen fractions). Only the cells in sight of the
// view are simulated and drawn, at most 30 steps a second, and the border
// ring of cells is never simulated: it holds the neighbours of the cells
// next to it, so a grid needs at least 3 x 3 cells. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/screen_vertex.h"
#include "engine/ui/sprites/ui_sprite.h"

class ImageCache;

namespace vfx {

class VFXWater {
public:
    VFXWater(const math::Vec2& waterPosition, const math::Vec2& waterSize);
    // Gives the render target back and releases the background.
    virtual ~VFXWater();
    VFXWater(const VFXWater&) = delete;
    VFXWater& operator=(const VFXWater&) = delete;

    // Whether the renderer can run the effect (it has render targets); the
    // owner shows a plain picture when it cannot.
    static bool IsSupported();

    // Makes the grid (flat, no ground), loads the background picture, takes
    // a render target of the screen's size rounded up to powers of two
    // from the pool and builds the mesh for the cells in sight at view
    // (0, 0). False (logged) for a grid below 3 x 3 cells or one whose mesh
    // is too large to draw, and when no render target can be had; the
    // owner then deletes the effect.
    bool Create(int32_t gridColumns, int32_t gridRows, const std::string& backgroundName);
    // The picture drawn first into each capture, repeated over the screen;
    // a warning when it cannot be loaded.
    void SetBackground(const std::string& name);

    // Ticks the background and, once a thirtieth of a second has gathered,
    // runs one step of the cells in sight of the view.
    virtual void Update(float dt, const math::Vec2& view);
    // Draws the last capture through the mesh at the view; nothing until a
    // capture has been completed. The zoom is not used.
    virtual void Render(const math::Vec2& view, float zoom);
    // One box per mesh cell, in red on ground.
    virtual void RenderDebug(const math::Vec2& view);
    // Called by Update with 1.0; a hook for kinds of water.
    virtual void OnUpdate(const math::Vec2& /*view*/, float /*amount*/) {}

    // Makes the render target the target of the following draws, cleared
    // and with the background in it. False without a target or when it
    // cannot be drawn into now.
    bool BeginCapture(const math::Vec2& offset, float unused = 1.0f);
    void EndCapture();
    // A drop at a point in the water's own coordinates (screen fractions at
    // view (0, 0)) into the nearest cell; the strength is truncated.
    void DisturbAt(const math::Vec2& point, float strength);
    // Sets the cell's height to the value clamped to [0, 75]; nothing
    // outside the grid, on its border ring or on ground.
    void Disturb(int32_t cellX, int32_t cellY, int32_t value);
    // No cell is ground any more.
    void ClearGround();

    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }
    int32_t MeshColumns() const { return meshColumns_; }
    int32_t MeshRows() const { return meshRows_; }
    // The current height of a cell; 0 outside the grid.
    int32_t Height(int32_t cellX, int32_t cellY) const;
    ImageCache* Target() const { return target_; }
    bool HasBackground() const { return background_.HasImage(); }
    const std::vector<uint16_t>& Indices() const { return indices_; }

    bool shading = true; // tint the mesh by the slope
    // Channel values (red, green, blue) around which the slope tint varies.
    math::Vector3D tint{200.0f, 200.0f, 200.0f};

private:
    // The cells in sight of a view: [x0, x1) by [y0, y1).
    struct Span {
        int32_t x0, x1, y0, y1;
    };
    Span VisibleCells(const math::Vec2& view) const;
    bool HasGrid() const { return !current_.empty(); }
    void BuildIndices();

    int32_t targetWidth_ = 0;
    int32_t targetHeight_ = 0;
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    std::vector<int32_t> current_;
    std::vector<int32_t> previous_;
    float stepTime_ = 0.0f;
    ui::UISprite background_;
    std::vector<uint8_t> ground_;
    math::Vec2 position_;
    math::Vec2 size_;
    float cellWidth_ = 0.0f;
    float cellHeight_ = 0.0f;
    std::vector<uint16_t> indices_;
    std::vector<ScreenVertex> vertices_;
    int32_t meshColumns_ = 0;
    int32_t meshRows_ = 0;
    ImageCache* target_ = nullptr;
};

} // namespace vfx
