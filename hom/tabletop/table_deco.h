#pragma once
// A free-standing picture on a card table, drawn below the tiles when its
// layer is under 5 and above them otherwise, turned in quarter steps.
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace tabletop {

class TableDeco {
public:
    // Decos of this layer and above are drawn over the tiles.
    static constexpr int32_t kDefaultLayer = 5;

    TableDeco() = default;
    virtual ~TableDeco() = default;
    TableDeco(const TableDeco&) = delete;
    TableDeco& operator=(const TableDeco&) = delete;

    // The picture at its natural size, unturned; an empty or unknown name
    // leaves a deco that draws nothing.
    virtual void SetImage(const std::string& imageName);
    virtual void Tick(float dt);
    virtual void Render(const math::Vec2& offset);
    virtual void RenderAt(const math::Vec2& p);

    // Quarter turns, 0 to 3.
    int32_t GetRotation() const { return sprite.quadMode; }
    void SetRotation(int32_t quarterTurns) { sprite.quadMode = quarterTurns & 3; }
    // The rectangle from the position over the sprite's size (width and
    // height exchanged by a quarter turn), bounds included.
    bool Contains(const math::Vec2& point) const;

    ui::UISprite sprite; // quadMode holds the quarter turns
    std::string image;
    int32_t layer = kDefaultLayer;
    math::Vec2 position{0.0f, 0.0f}; // top-left corner
};

} // namespace tabletop
