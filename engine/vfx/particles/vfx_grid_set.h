#pragma once
// A grid set: particle paths (vfx_part_grid.h) that draw shapes with
// sparks. Each path waits its delay, then its head travels the polyline
// and emits; a looping set starts every ended path over, a set that plays
// once reports when all have ended. In continuous mode each path emits at
// random points of its whole polyline instead of at the head.
//
// The set is an editable object with a Lua file of two global tables:
//
//   SFXGridData = { Looping = 1, SpawnContinuousC = -1 }
//   SFXGrid = { { ParticleSystem = "sparks.p2d", Delay = 0.0, Progress = 2.0,
//                 Lines = { { From = { 0.1, 0.1 }, To = { 0.2, 0.1 } } } } }
//
// Paths without lines are read but not written. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/editor/game_base.h"
#include "engine/math/vector.h"
#include "engine/vfx/particles/vfx_part_grid.h"

namespace vfx {

class VFXGridSet : public editor::GameBase {
public:
    VFXGridSet() = default;
    ~VFXGridSet() override;
    VFXGridSet(const VFXGridSet&) = delete;
    VFXGridSet& operator=(const VFXGridSet&) = delete;

    // Writes the file; false (logged) when it cannot be opened.
    bool Save(const std::string& path) override;
    // Empties the set, then reads the file; false (logged) when the script
    // does not load, the set staying empty.
    bool Load(const std::string& path) override;
    // Deletes every path; Looping and SpawnContinuousC stay.
    bool Clear() override;
    std::string GetTypeName() const override { return "gamebase"; }

    virtual void Render(const math::Vec2& view, float scale);
    virtual void RenderDebugInfo(const math::Vec2& view, float scale);
    virtual void Update(float dt);

    // Every path waits its delay and travels again.
    void RestartAll();
    // Every path's travel ends now (its delay is left alone).
    void StopAll();
    // Every path's travel has ended; true for an empty set.
    bool IsFinished() const;

    // The set's text as Save writes it.
    void Write(script::WriteLua& writer) const;
    // Takes ownership; the editor adds paths.
    VFXPartGrid* AddGrid(std::unique_ptr<VFXPartGrid> grid);
    // Takes the path out of the set; null outside the list.
    std::unique_ptr<VFXPartGrid> TakeGrid(size_t index);
    const std::vector<std::unique_ptr<VFXPartGrid>>& Grids() const { return grids_; }

    bool Looping = true;
    // 0 or less: emit at the head; N above: at N + 1 random points a frame.
    int32_t SpawnContinuousC = -1;

private:
    void UpdateGrid(VFXPartGrid& grid, float dt);

    std::vector<std::unique_ptr<VFXPartGrid>> grids_;
};

} // namespace vfx
