#pragma once
// A soft body: a picture cut into a grid of point masses joined by springs,
// so that cloth, flags, banners and ropes sag, sway in gusts and swing when
// clicked. The simulation runs in fixed steps of 0.004 s whatever the frame
// rate; velocities decay exponentially, springs are shaped by stretch
// limits, points can be pinned, held above a floor and kept from folding
// over their neighbours. A grid drawn as a textured mesh follows its
// points; a body one point wide or high draws as a ribbon.
//
// Bodies are read from soft-body files by Load (soft_body_loader.cpp),
// which also creates their forces and settles them, by warm-up or from the
// per-resolution cache (soft_body_cache.h). Drawing is in
// soft_body_render.cpp. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/softbody/soft_body_force.h"
#include "engine/vfx/softbody/soft_body_spacing.h"

namespace vfx {

struct SoftbodySpring {
    uint32_t a = 0; // indices into the points
    uint32_t b = 0;
    float rest = 0.0f;
    float strength = 0.0f;
};

class SFXSoftbody : public SoftbodyForceHost {
public:
    static constexpr float kStep = 0.004f;
    static constexpr float kClickDuration = 1.0f;

    // Spring families.
    enum SpringKind : int32_t { kStructural = 1, kShear = 2, kBend = 4, kFrame = 8 };
    // Pin set bits; the edges are without their corners.
    enum Pin : int32_t {
        kPinTopLeft = 1,
        kPinTopRight = 2,
        kPinBottomLeft = 4,
        kPinBottomRight = 8,
        kPinLeftEdge = 16,
        kPinRightEdge = 32,
        kPinTopEdge = 64,
        kPinBottomEdge = 128,
    };

    // With local coordinates the points lie relative to the position (the
    // body's top-left), and the tilt turns the layout; without, they are
    // absolute, laid out once around the position at Build, untilted.
    explicit SFXSoftbody(bool localCoordinates);
    ~SFXSoftbody() override;
    SFXSoftbody(const SFXSoftbody&) = delete;
    SFXSoftbody& operator=(const SFXSoftbody&) = delete;

    // Clears, then lays the grid out over the picture. A picture that does
    // not load, or a grid too large for the renderer's shared buffers
    // (logged), leaves the body unbuilt.
    void Build(const std::string& imageName, int32_t columns, int32_t rows, int32_t kinds, float mass,
               float strength);
    // Runs whole fixed steps and keeps the remainder for the next update.
    void Update(float dt);
    // Lays the free points out at rest lengths from the pinned ones and lets
    // gravity, springs and wind grow back from a hundredth of their strength.
    void Relax();
    // A point p is drawn at (p * draw zoom * scale + position - view) * zoom.
    void Render(const math::Vec2& view, float zoom);
    void RenderDebug(const math::Vec2& view, float zoom);
    // Runs the click forces for one second; a second click restarts it.
    void StartClickForces();

    // Reads a soft-body file, builds, pins and settles the body; false for a
    // file that is missing or invalid (no message) or too large (logged).
    // With the cache, a settled state is taken from it, and a state settled
    // by warm-up is stored in it.
    bool Load(const std::string& file, bool useCache);

    // Deletes points, springs and forces; the body is unbuilt.
    void Clear();
    // Nothing before Build, nor when the set is unchanged and not forced.
    void SetPins(int32_t pins, bool force);
    // With rebuild: built again from the same picture and grid, pins back,
    // warmed up by the start time; its forces carry over. Without: the rest
    // layout only.
    void SetTilt(float degrees, bool rebuild);
    SoftbodyPoint* GetPoint(int32_t column, int32_t row);
    // Inside the world bounds and the quadrilateral of the corner points;
    // never for a ribbon.
    bool HitTest(const math::Vec2& point) const;
    // The first point times draw zoom and scale; (0, 0) without points.
    math::Vec2 GetFirstPointScaled() const;
    // The last point minus the first.
    math::Vec2 GetExtent() const;
    void GetWorldBounds(math::Vec2& min, math::Vec2& max) const;
    bool IsBuilt() const { return built; }
    bool HasLocalCoordinates() const { return localCoordinates; }

    // Whether the mesh (or ribbon) of such a grid fits the renderer's shared
    // vertex and index buffers.
    static bool FitsDrawBuffers(int32_t columns, int32_t rows);

    // SoftbodyForceHost.
    float StartupFactor() const override { return ramp; }
    bool RestPosition(int32_t column, int32_t row, math::Vec2& out) const override;

    std::vector<SoftbodyPoint> points; // row by row
    std::vector<SoftbodySpring> springs;
    std::vector<std::unique_ptr<SFXSoftbodyForce>> forces;
    std::vector<std::unique_ptr<SFXSoftbodyForce>> clickForces;
    SoftbodyGrid grid;                  // cells point into `points`
    std::vector<math::Vec2> restLayout; // per point, before the position is added
    ui::UISprite sprite;
    std::string imageName;
    float springStrength = 3.0f;
    float mass = 1.0f;
    float gravity = 1.0f;
    float friction = 0.2f;
    int32_t columns = 1;
    int32_t rows = 1;
    float tilt = 0.0f;
    int32_t springKinds = kStructural | kShear | kBend | kFrame;
    int32_t pins = 0;
    float drawZoom = 1.0f;
    math::Vec2 size{0.0f, 0.0f};
    math::Vec2 position{0.0f, 0.0f};
    math::Vec2 scale{1.0f, 1.0f};
    math::Vec2 boundsMin{0.0f, 0.0f};
    math::Vec2 boundsMax{0.0f, 0.0f};
    math::Vec2 springTension{0.0f, 0.0f}; // (low, high) stretch ratio
    math::Vec2 startTime{0.0f, 0.0f};     // warm-up range, seconds
    uint32_t colour = 0xFFFFFFFFu;
    bool additive = false;
    bool flipped = false;
    bool hasFloor = true;
    bool noOverlap = false;
    bool forcesEnabled = true;
    math::Counter clickTimer;
    // Factor on springs, gravity and wind; Relax drops it, steps grow it.
    float ramp = 1.0f;
    float tiltSin = 0.0f;
    float tiltCos = 0.0f;
    float accumulator = 0.0f;

private:
    void Step(float t);
    void ApplySprings();
    void MovePoints(float t);
    void TickClickForces(float t);
    // Where (column, row) lies in the layout, before the position.
    math::Vec2 LayoutPosition(int32_t column, int32_t row) const;
    // A spring from a to b when both exist and differ; a negative strength
    // takes the body's.
    void AddSpring(int32_t columnA, int32_t rowA, int32_t columnB, int32_t rowB, float strength);
    void PlaceFromPins();
    // Runs a random time drawn from the start-time range, shorter for a body
    // so large that it would hold up its loading; false when that time is
    // too short to count.
    bool WarmUp();

    bool built = false;
    bool localCoordinates;
};

} // namespace vfx
