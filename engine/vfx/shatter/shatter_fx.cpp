/*
 * Runs a shattered picture from cutting to the last piece's end. Setup takes the element and has
 * the kind cut it, Start gives the pieces velocity, spin and life, Update moves them and feeds the
 * particle trail, and Render gathers the live ones into batches for the element to draw. The count
 * of live pieces ties these together: Start raises it, a piece's end lowers it, and the trail
 * picks its source by it. Update and Render do nothing until a Setup has succeeded.
 */
#include "engine/vfx/shatter/shatter_fx.h"

#include <cmath>
#include <ctime>

#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/render/graphics.h"
#include "engine/render/screen_vertex.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/vfx_batch.h"

namespace vfx {

namespace {

constexpr float kDegreesToRadians = 0.01745f;
constexpr float kNoAngle = 0.000001f;

} // namespace

VFXShatterFXBase::VFXShatterFXBase(bool fade) { colouring.Fade = fade; }

VFXShatterFXBase::~VFXShatterFXBase() { ReleaseParticles(); }

math::Random& VFXShatterFXBase::GetRandom()
{
    // The generator is never deleted, so the reference stays valid even while other static objects
    // are being destroyed.
    static math::Random* random = [] {
        auto* generator = new math::Random;
        generator->Seed(static_cast<uint32_t>(std::time(nullptr)));
        return generator;
    }();
    return *random;
}

math::Vec2 VFXShatterFXBase::ElementSize() const
{
    math::Vec2 size(0.0f, 0.0f);
    if (element_)
        element_->GetSize(size);
    return size;
}

// CreatePieces reads the element's size and the grid, so both are stored before it runs. Clearing
// started_ lets Start work again; particles, callbacks, gravity and colouring carry over from the
// previous picture.
void VFXShatterFXBase::Setup(std::unique_ptr<VFXShatterElement> element, uint32_t columns, uint32_t rows)
{
    pieces_.clear();
    element_ = std::move(element);
    columns_ = columns;
    rows_ = rows;
    aliveCount_ = 0;
    ready_ = false;
    started_ = false;
    ready_ = CreatePieces(pieces_);
}

void VFXShatterFXBase::SetupFromSprite(const ui::UISprite& sprite, uint32_t columns, uint32_t rows)
{
    Setup(std::make_unique<VFXShatterSprite>(sprite), columns, rows);
}

void VFXShatterFXBase::ReleaseParticles()
{
    if (particles_)
        part2d::Part2DCache::Get().Release(particles_);
    // Cleared so that the destructor, or a second SetParticles, does not give the same system back
    // twice.
    particles_ = nullptr;
}

void VFXShatterFXBase::SetParticles(const std::string& fileName)
{
    ReleaseParticles();
    if (!fileName.empty())
        particles_ = part2d::Part2DCache::Get().Acquire(fileName, 0, false);
}

void VFXShatterFXBase::Start(const math::Vec2& speedRange, const math::Vec2& lifeRange, const math::Vec2& spinRange,
                             const math::Vec2& centreOffset)
{
    // A second Start would count every piece again and leave aliveCount_ above the number of live
    // pieces.
    if (started_ || pieces_.empty())
        return;
    math::Random& random = GetRandom();
    const math::Vec2 origin = centreOffset + ElementSize() * 0.5f;
    for (ShatterPiece& piece : pieces_) {
        math::Vec2 direction = piece.centre - origin;
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        // A piece lying exactly on the origin has no direction and would divide by zero, so it
        // goes straight up. The single piece of a 1 x 1 rectangular cut with no offset is such a
        // case.
        direction = length > 0.0f ? direction * (1.0f / length) : math::Vec2(0.0f, -1.0f);
        piece.velocity = direction * random.RangeFloat(speedRange.x, speedRange.y);
        piece.spin = random.RangeFloat(spinRange.x, spinRange.y);
        // Turns about half the spins round, so a range of 90 to 180 gives pieces turning either
        // way.
        if (math::CrtRand() & 1)
            piece.spin = -piece.spin;
        piece.life.Start(random.RangeFloat(lifeRange.x, lifeRange.y));
        piece.alive = true;
        ++aliveCount_;
    }
    // The callbacks run after every piece has its values, so they can replace them or look at the
    // other pieces. IsStarted() still answers false meanwhile.
    if (initCallback)
        for (uint32_t i = 0; i < pieces_.size(); ++i)
            initCallback(pieces_[i], i, *this, initUser);
    started_ = true;
}

void VFXShatterFXBase::UpdatePiece(ShatterPiece& piece, float dt)
{
    if (!started_ || !piece.alive)
        return;
    piece.life.Advance(dt);
    // Dead pieces return at the top, so each one lowers the count only once. A piece with exactly
    // 0 remaining still moves in this update.
    if (piece.life.remaining < 0.0f) {
        piece.alive = false;
        --aliveCount_;
        return;
    }
    if (updateCallback) {
        updateCallback(piece, dt, *this, updateUser);
        return;
    }
    // Velocity changes first and the new value moves the piece: from rest with gravity 1 and dt
    // 0.1, the speed becomes 0.1 and the centre shifts by 0.01.
    piece.velocity += gravity * dt;
    piece.centre += piece.velocity * dt;
    piece.angle = std::fmod(piece.angle + piece.spin * dt, 360.0f);
}

void VFXShatterFXBase::Update(float dt)
{
    if (!ready_)
        return;
    if (element_)
        element_->Update(dt);
    if (!pieces_.empty() && aliveCount_ >= 1) {
        for (ShatterPiece& piece : pieces_)
            UpdatePiece(piece, dt);
        // Tested again because the loop above may have ended the last piece, which would make the
        // pick's range 0 to -1.
        if (particles_ && aliveCount_ >= 1) {
            // The trail leaves from one live piece, chosen at random.
            int32_t pick = GetRandom().RangeInt(0, aliveCount_ - 1);
            for (const ShatterPiece& piece : pieces_) {
                // Dead pieces are passed over before pick is lowered, so it counts live ones only.
                // For dead, live, live and a pick of 1, the third piece is chosen.
                if (!piece.alive || pick-- > 0)
                    continue;
                particles_->Generate(dt, piece.centre + position, math::Vec2(0.0f, 0.0f), true);
                break;
            }
        }
    }
    // Outside the live-piece test, so particles already released play on after the last piece has
    // gone.
    if (particles_)
        particles_->Update(dt);
}

void VFXShatterFXBase::Render(const math::Vec2& view, float scale)
{
    if (!ready_)
        return;
    if (particles_ && particlesBehind)
        particles_->Render(view, scale);
    if (element_ && !pieces_.empty()) {
        ScreenVertex* vertices = GetBatchVertices();
        const uint32_t perPiece = 3 * TrianglesPerPiece();
        uint32_t count = 0;
        for (ShatterPiece& piece : pieces_) {
            if (!piece.alive)
                continue;
            // Flushing before the piece is written keeps its triangles in one batch and inside the
            // buffer. With a capacity of 100 and 6 vertices a piece, a count of 96 is drawn first,
            // since 102 exceeds 99.
            if (count + perPiece > kBatchVertexCapacity - 1) {
                element_->Render(vertices, count);
                count = 0;
            }
            EmitPieceVertices(piece, view, scale, colouring.PieceColour(piece), vertices, count);
        }
        if (count > 0)
            element_->Render(vertices, count);
    }
    if (particles_ && !particlesBehind)
        particles_->Render(view, scale);
}

// The turn is written back into the piece's corners, so the caller must lay them out afresh before
// each call or the turns would add up. The order array holds indices into those corners and may
// repeat them.
void VFXShatterFXBase::EmitCorners(ShatterPiece& piece, const math::Vec2& view, uint32_t colour, const int* order,
                                   uint32_t orderCount, ScreenVertex* vertices, uint32_t& count) const
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    if (std::fabs(piece.angle) > kNoAngle) {
        const float a = std::fmod(piece.angle - 90.0f, 360.0f) * kDegreesToRadians;
        const float c = std::cos(a);
        const float s = std::sin(a);
        for (int32_t i = 0; i < piece.cornerCount; ++i) {
            const math::Vec2 d = piece.corners[i] - piece.centre;
            piece.corners[i].x = piece.centre.x + d.x * c - d.y * s;
            piece.corners[i].y = piece.centre.y + screen.widthOverHeight * (d.x * s + d.y * c);
        }
    }
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    for (uint32_t i = 0; i < orderCount; ++i) {
        const int corner = order[i];
        ScreenVertex& v = vertices[count++];
        // Screen fractions become pixels: at a width of 800, corner 0.25 and position 0.1 with
        // view 0 give 0.35 x 800 - 0.5 = 279.5, plus the border.
        v.x = (piece.corners[corner].x + position.x - view.x) * width - 0.5f + static_cast<float>(Graphics::BorderX);
        v.y = (piece.corners[corner].y + position.y - view.y) * height - 0.5f + static_cast<float>(Graphics::BorderY);
        v.z = 0.0f;
        v.rhw = 1.0f;
        v.colour = colour;
        v.u = piece.uv[corner].x;
        v.v = piece.uv[corner].y;
    }
}

std::unique_ptr<VFXShatterFXBase> CreateShatterFX(const std::string& kind, bool fade)
{
    if (util::EqualsNoCase(kind, "rect"))
        return std::make_unique<VFXShatterRectFX>(fade);
    return std::make_unique<VFXShatterTriFX>(fade);
}

} // namespace vfx
