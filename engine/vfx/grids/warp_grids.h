#pragma once
// The grids that warp their picture over a timed run: the swirl twists it
// about its centre, the vortex sucks it into its centre. Both keep their
// border still, draw as triangle lists whose folded triangles are turned
// back, and leave a grid with fewer than four points a side undisturbed.
#include "engine/math/counter.h"
#include "engine/vfx/grids/vert_grid.h"

namespace vfx {

// What the two warps share: the run's timer, its strength and direction.
class VFXWarpGrid : public VFXVertGrid {
public:
    // Advances the timer and moves the points for its progress.
    void Update(float dt) override;
    bool FixWinding() const override { return true; }
    bool UseStrip() const override { return false; }

    // With a duration above 0, the timer runs for it: afresh with restart,
    // else with no more than it has left. With restart the points move at
    // once.
    void Start(float duration, bool backwards, bool restart);

    math::Counter timer;
    float amount;
    bool reverse = false;

protected:
    explicit VFXWarpGrid(float defaultAmount);
    // Moves the points off the border for the timer's progress.
    virtual void Warp(float progress) = 0;
};

class VFXSwirlGrid : public VFXWarpGrid {
public:
    // amount: the largest turn, in degrees.
    VFXSwirlGrid() : VFXWarpGrid(180.0f) {}

protected:
    // Points within the radius turn by amount x progress, the more the
    // nearer the centre; the corners' midpoint is the centre.
    void Warp(float progress) override;
};

class VFXVortexGrid : public VFXWarpGrid {
public:
    // amount: the radius of the still centre.
    VFXVortexGrid() : VFXWarpGrid(0.05f) {}

protected:
    // Points head for just outside the still centre, the far ones later,
    // swinging sideways by up to a quarter cell on the way.
    void Warp(float progress) override;
};

} // namespace vfx
