#pragma once
// One tile of a card table: anchored at a half-cell (column, row) of one
// layer, it covers the two-by-two half-cells from there, i.e. one cell of
// the table. It draws a face and, where no neighbour hides them, a left and
// a bottom edge face. Concrete tables derive their kinds of tiles from it.
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace tabletop {

class TableLayer;

class TableTile {
public:
    static constexpr int32_t kStateNormal = 0;
    static constexpr int32_t kStateSelected = 2;

    TableTile() = default;
    virtual ~TableTile() = default;
    TableTile(const TableTile&) = delete;
    TableTile& operator=(const TableTile&) = delete;

    virtual void Tick(float dt);
    // Only the face, at p and one cell large (shuffles draw tiles so).
    virtual void RenderAt(const math::Vec2& p);
    // The edge faces no neighbour hides, then the face unless a tile of the
    // layer above sits on exactly this anchor.
    virtual void Render();
    virtual void Refresh() {}
    virtual void Select() { state = kStateSelected; }
    virtual void Deselect() { state = kStateNormal; }
    // False: a plain tile does not consume clicks.
    virtual bool OnClick() { return false; }
    virtual void RenderFace();
    virtual void RenderLeftFace();
    virtual void RenderBottomFace();

    // The anchor's board point plus the layer's offset; the anchor's point
    // alone while the tile is in no layer.
    math::Vec2 GetScreenPosition() const;

    TableLayer* layer = nullptr; // not owned
    int32_t column = 0;
    int32_t row = 0;
    std::string name; // the kind asked of the table's CreateTile
    int32_t value = 0;
    ui::UISprite face;
    ui::UISprite leftFace;
    ui::UISprite bottomFace;
    uint32_t colour = 0xFFFFFFFFu; // tints every sprite the tile draws
    int32_t state = kStateNormal;
    bool saved = true; // false: left out of the board file
};

} // namespace tabletop
