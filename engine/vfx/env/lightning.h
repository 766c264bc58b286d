#pragma once
// Jagged bolts of light between two points of a scene. A bolt is shaped by
// recursive midpoint displacement, sprouts side branches at random, is drawn
// as a textured band and flashes a few times, taking a new shape at every
// flash, before it is removed. A strike is two bolts between the same
// points, the second a little later; the first reports the end of each of
// its flashes to the strike's callback. The lightning item owns the effect,
// copies its settings into the fields and starts the strikes.
#include <cstdint>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/sfx_set.h"

namespace vfx {

struct LightningSegment {
    math::Vec2 start;
    math::Vec2 end;
    math::Vec2 normal; // unit
    float alpha = 1.0f;
};

struct LightningBranch {
    math::Vec2 start;
    math::Vec2 end;
    float amplitude = 0.0f;
    float alpha = 1.0f;
    int32_t depth = 0;
};

// Called at the end of each flash of a strike's first bolt with the bolt's
// points, the number of the flash just ended (from 1) and the user data.
using LightningCallback = void (*)(const math::Vec2* from, const math::Vec2* to, int32_t flash, void* user);

struct LightningBolt {
    std::vector<LightningBranch> pendingBranches; // only while the bolt is shaped
    std::vector<LightningSegment> segments;       // main path first, then branches
    math::Counter delay;
    math::Counter flash;
    int32_t flashLimit = 0;
    int32_t flashNumber = 0;
    bool notify = true;
    math::Vec2 from;
    math::Vec2 to;
    LightningCallback callback = nullptr;
    void* user = nullptr;
};

class Lightning : public SFXSet {
public:
    // Takes its band texture from "effects/lightning.png".
    Lightning();
    ~Lightning() override;
    Lightning(const Lightning&) = delete;
    Lightning& operator=(const Lightning&) = delete;

    // Draws every bolt past its delay as one batch of bands, fading over
    // each flash. The owner's blend state applies.
    void Render(const math::Vec2& view, float scale) override;
    // Counts the flashes, calls back, reshapes and removes the bolts.
    void Update(float dt) override;

    // Two bolts from one point to the other: the first shows at once and
    // calls back, the second waits half a flash. Returns the second.
    LightningBolt* AddStrike(const math::Vec2& from, const math::Vec2& to, LightningCallback callback, void* user);
    // A bolt with the current settings and a new shape, appended.
    LightningBolt* CreateBolt(const math::Vec2& from, const math::Vec2& to);
    // Depth 0 appends one segment; otherwise splits at a displaced middle
    // and may queue a branch from it.
    void Subdivide(LightningBolt& bolt, const math::Vec2& a, const math::Vec2& b, float amplitude, int32_t depth,
                   float alpha);

    const std::vector<LightningBolt*>& Bolts() const { return bolts_; }

    ui::UISprite picture;      // "Image"
    float jitter = 0.14f;      // "Jitter": first displacement, relative to the segment
    float jitterReduction = 0.3f; // "JitterReduction": per level
    int32_t recursions = 5;    // "Recursions": kept; the depth follows from the length
    int32_t branchProbability = 30; // "BranchProb", percent per subdivided segment
    float branchDeviation = 0.2f;   // "BranchDeviation"
    float branchAlpha = 0.3f;       // "BranchAlpha"
    float branchLength = 0.55f;     // "BranchLength"
    float duration = 0.1f;          // "Duration" of one flash, seconds
    int32_t repeatCount = 3;        // "RepeatC": flashes of each bolt
    float rayWidth = 1.0f;          // "RayWidth": half the band, in pixels
    math::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f}; // "Color"

private:
    // Main path, then the queued branches breadth-first.
    void Shape(LightningBolt& bolt);

    std::vector<LightningBolt*> bolts_; // owned, oldest first
};

} // namespace vfx
