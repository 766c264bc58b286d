#pragma once
// The particle effect of one cursor row: up to seven particle systems from
// the particle cache ("effects/<name>.p2d"), generated at the pointer while
// it rests, moves or drags, and burst on press, release, start and stop.
#include <array>
#include <cstdint>

#include "hom/cursor/hom_cursor_fx_manager.h"

namespace part2d {
class Part2DSystem;
}

namespace hom {

class HOMCursorPart2D : public HOMCursorFXObj {
public:
    // The systems in the table's column order.
    enum Slot { kIdle, kMove, kDrag, kMouseDown, kMouseUp, kBegin, kEnd, kSlotCount };

    HOMCursorPart2D(HOMCursorFXManager& owner, const CursorFXInfo& row);
    ~HOMCursorPart2D() override;

    void Update(float dt, bool generate) override;
    void Render() override;
    bool IsFinished() const override;
    void OnStart() override;
    void OnPress(float dt, const math::Vec2& at) override;
    void OnRelease(float dt, const math::Vec2& at) override;
    void OnMove(float dt, const math::Vec2& from, const math::Vec2& to, bool pressed) override;
    void OnStop() override;

    part2d::Part2DSystem* System(Slot slot) const { return systems[slot]; }

    std::array<part2d::Part2DSystem*, kSlotCount> systems{};
    // The row's burst counts, each at most its system's largest pool; 0 or
    // less fills every group.
    std::array<int32_t, kSlotCount> counts{};
    bool emitted = false;
    bool pressed = false;

private:
    // The slot's count of particles per group at the point.
    void Burst(Slot slot, const math::Vec2& at);
    void GenerateAt(part2d::Part2DSystem* system, float dt, const math::Vec2& at);
};

} // namespace hom
