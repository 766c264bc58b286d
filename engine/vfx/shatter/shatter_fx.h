#pragma once
// A picture cut into a grid of pieces that burst away from a point, spin,
// fall under gravity and fade out, optionally trailing particles. The base
// holds the pieces, their physics and the drawing; the kinds decide how the
// picture is cut and how a piece becomes vertices. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/vfx/shatter/shatter_element.h"
#include "engine/vfx/shatter/shatter_piece.h"

struct ScreenVertex;

namespace math {
class Random;
}

namespace part2d {
class Part2DSystem;
}

namespace vfx {

class VFXShatterFXBase {
public:
    using InitCallback = void (*)(ShatterPiece& piece, uint32_t index, VFXShatterFXBase& effect, void* user);
    // When set, it alone moves a live piece.
    using UpdateCallback = void (*)(ShatterPiece& piece, float dt, VFXShatterFXBase& effect, void* user);

    explicit VFXShatterFXBase(bool fade);
    // Gives the particle system back to the cache.
    virtual ~VFXShatterFXBase();
    VFXShatterFXBase(const VFXShatterFXBase&) = delete;
    VFXShatterFXBase& operator=(const VFXShatterFXBase&) = delete;

    virtual uint32_t TrianglesPerPiece() const = 0;
    // Cuts the element into pieces; the grid size is set.
    virtual bool CreatePieces(std::vector<ShatterPiece>& out) = 0;
    // Life, then gravity, motion and spin of a live piece of a started
    // effect.
    virtual void UpdatePiece(ShatterPiece& piece, float dt);
    // Appends the piece's triangles in pixels to vertices[count...].
    virtual void EmitPieceVertices(ShatterPiece& piece, const math::Vec2& view, float scale, uint32_t colour,
                                   ScreenVertex* vertices, uint32_t& count) const = 0;

    // Takes the element (owned) and cuts it; the effect is then ready and
    // not started.
    void Setup(std::unique_ptr<VFXShatterElement> element, uint32_t columns, uint32_t rows);
    void SetupFromSprite(const ui::UISprite& sprite, uint32_t columns, uint32_t rows);
    // Trails of that .p2d file from the particle cache; an empty name drops
    // them.
    void SetParticles(const std::string& fileName);
    // Sends every piece away from the picture's centre plus the offset:
    // speed, life and spin each drawn from their (min, max) range. Once per
    // setup, and only with pieces.
    void Start(const math::Vec2& speedRange, const math::Vec2& lifeRange, const math::Vec2& spinRange,
               const math::Vec2& centreOffset);
    void Update(float dt);
    void Render(const math::Vec2& view, float scale);

    // The effects' own generator, seeded from the clock on first use.
    static math::Random& GetRandom();

    const std::vector<ShatterPiece>& Pieces() const { return pieces_; }
    VFXShatterElement* Element() const { return element_.get(); }
    part2d::Part2DSystem* Particles() const { return particles_; }
    int32_t AliveCount() const { return aliveCount_; }
    bool IsReady() const { return ready_; }
    bool IsStarted() const { return started_; }

    math::Vec2 position;          // screen position of the picture's top-left corner
    math::Vec2 gravity{0.0f, 1.0f}; // screen fractions per second squared
    ShatterColour colouring;
    bool particlesBehind = false;
    InitCallback initCallback = nullptr;
    void* initUser = nullptr;
    UpdateCallback updateCallback = nullptr;
    void* updateUser = nullptr;

protected:
    // The element's size; zero without one.
    math::Vec2 ElementSize() const;
    // Turns the piece's corners about its centre by its angle (when it has
    // one) and writes them as vertices at the effect's position.
    void EmitCorners(ShatterPiece& piece, const math::Vec2& view, uint32_t colour, const int* order,
                     uint32_t orderCount, ScreenVertex* vertices, uint32_t& count) const;

    uint32_t columns_ = 0;
    uint32_t rows_ = 0;

private:
    void ReleaseParticles();

    std::unique_ptr<VFXShatterElement> element_;
    std::vector<ShatterPiece> pieces_;
    part2d::Part2DSystem* particles_ = nullptr;
    int32_t aliveCount_ = 0;
    bool ready_ = false;
    bool started_ = false;
};

// Rectangular cells, two triangles each.
class VFXShatterRectFX : public VFXShatterFXBase {
public:
    explicit VFXShatterRectFX(bool fade) : VFXShatterFXBase(fade) {}
    uint32_t TrianglesPerPiece() const override { return 2; }
    bool CreatePieces(std::vector<ShatterPiece>& out) override;
    void EmitPieceVertices(ShatterPiece& piece, const math::Vec2& view, float scale, uint32_t colour,
                           ScreenVertex* vertices, uint32_t& count) const override;
};

// Every cell halved along its diagonal into two triangles.
class VFXShatterTriFX : public VFXShatterFXBase {
public:
    explicit VFXShatterTriFX(bool fade) : VFXShatterFXBase(fade) {}
    uint32_t TrianglesPerPiece() const override { return 1; }
    bool CreatePieces(std::vector<ShatterPiece>& out) override;
    void EmitPieceVertices(ShatterPiece& piece, const math::Vec2& view, float scale, uint32_t colour,
                           ScreenVertex* vertices, uint32_t& count) const override;
};

// "rect" chooses the rectangular kind, anything else the triangular one.
std::unique_ptr<VFXShatterFXBase> CreateShatterFX(const std::string& kind, bool fade);

} // namespace vfx
