#pragma once
// What a tangram's shapes are made of. An element base is one picture with
// its rotational symmetry (how many of the grid's rotation steps make a
// turn that looks the same), drawn in one of seventeen looks: twelve piece
// colours, the overlay of a doubly covered place, a highlighted and a
// normal place, and the picture itself. A look without a picture of its
// own is the picture tinted. Elements are bases at a position and a turn
// in steps; grid elements also carry the displacements that spread them
// over the editor's lattice, and grid nodes tie a generated instance to
// the grid element it came from. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace luaplus {
class Value;
}
namespace script {
class WriteLua;
}

namespace hom {

class TngElementBase;
class TngGrid;

// One element of a grid's instances, a layout or a piece.
struct TngElement {
    virtual ~TngElement() = default;
    TngElementBase* base = nullptr;
    math::Vec2 world{0.0f, 0.0f};
    math::Vec2 local{0.0f, 0.0f};
    int32_t rotation = 0;
    bool selected = false;
};

// A place of a layout and the piece elements that cover it now.
struct TngLayoutPlace : TngElement {
    std::vector<TngElement*> occupants;
};

// A seed of the editor's lattice.
struct TngGridElement {
    TngElementBase* base = nullptr;
    std::vector<math::Vec2> displacements;
    int32_t rotation = 0;
    math::Vec2 position{0.0f, 0.0f};
};

struct TngGridNode {
    TngElement* instance = nullptr;
    TngGridElement* source = nullptr;
    bool selected = false;
};

class TngElementBase {
public:
    static constexpr int32_t kSpriteCount = 17;
    static constexpr int32_t kPieceColours = 12;
    static constexpr int32_t kOverlay = 13;
    static constexpr int32_t kHighlighted = 14;
    static constexpr int32_t kNormal = 15;
    static constexpr int32_t kMainImage = 16;
    static constexpr int32_t kMaxSymmetry = 12;

    // A base needs its grid: one made without is logged.
    explicit TngElementBase(TngGrid* owner);
    TngElementBase(const TngElementBase&) = delete;
    TngElementBase& operator=(const TngElementBase&) = delete;

    // Taken only for 1 to 12 when it divides the grid's rotation count.
    bool SetSymmetry(int32_t n);
    // Whether the two turns (in steps) look the same.
    bool SameRotation(int32_t a, int32_t b) const;
    // The grid's rotation count, 1 without a grid.
    int32_t GetGridRotationCount() const;
    // The look of that index from the picture of that name; false for an
    // empty name, logged when the picture cannot be loaded.
    bool LoadImage(int32_t index, const std::string& name);
    void Read(const luaplus::Value& table);
    void Write(script::WriteLua& writer) const;
    // Centred on the position (screen fractions), turned by the element's
    // steps and the set's angle.
    void Render(const math::Vec2& position, int32_t colourIndex, int32_t steps, float angle);
    // The point relative to the element's centre, with the same turn as
    // Render, so that a piece is hit exactly where it is drawn.
    bool HitTest(const math::Vec2& point, int32_t steps, float angle);
    // The sprite angle (degrees) of an element turned by steps in a set
    // turned by angle, both the same way round: what the drawing and the
    // hit test share.
    float SpriteAngle(int32_t steps, float angle) const;
    void Release();

    ui::UISprite& MainImage() { return sprites[kMainImage]; }
    const ui::UISprite& MainImage() const { return sprites[kMainImage]; }
    // The tint of a look without a picture of its own.
    static uint32_t Tint(int32_t colourIndex);

    int32_t symmetry = 1;
    int32_t id = -1;
    ui::UISprite sprites[kSpriteCount];
    TngGrid* grid;
};

} // namespace hom
