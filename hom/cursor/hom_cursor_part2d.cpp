/*
 * Turns the manager's calls into particle emission through up to seven cached systems, one per
 * slot. Press, release, start and stop emit bursts; moves and Update generate continuously. The
 * emitted flag links the two paths: an input call sets it, and the next Update then leaves the
 * idle part out and clears it. Systems are acquired in the constructor and released in the
 * destructor, so the manager's cache must outlive the effect.
 */
#include "hom/cursor/hom_cursor_part2d.h"

#include <algorithm>
#include <limits>

#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_system.h"
#include "engine/util/data_bounds.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

// The order must match Slot, as must the two arrays in the constructor, since all of them are
// indexed by slot number.
const char* const kFields[HOMCursorPart2D::kSlotCount] = {"IdlePart",    "MovePart",  "DragPart", "MouseDownPart",
                                                          "MouseUpPart", "BeginPart", "EndPart"};

} // namespace

HOMCursorPart2D::HOMCursorPart2D(HOMCursorFXManager& owner, const CursorFXInfo& row) : HOMCursorFXObj(owner, row)
{
    const std::string* names[kSlotCount] = {&row.IdlePart,       &row.MovePart,  &row.DragPart, &row.MouseDownPart,
                                            &row.MouseUpPart,    &row.BeginPart, &row.EndPart};
    for (int32_t i = 0; i < kSlotCount; ++i)
        if (!names[i]->empty())
            systems[size_t(i)] = manager.Cache().Acquire("effects/" + *names[i] + ".p2d", 0);
    const int32_t rowCounts[kSlotCount] = {0, 0, 0, row.mouseDownCount, row.mouseUpCount, row.beginCount, row.endCount};
    for (int32_t i = 0; i < kSlotCount; ++i) {
        // More particles than the system's largest pool holds are never
        // emitted at once; the count bounds the emission loop.
        const part2d::Part2DSystem* system = systems[size_t(i)];
        // With a largest pool of 200, a count of 500 is held to 200. The open lower bound lets 0
        // and negative counts through, which Burst reads as a request for a full burst.
        counts[size_t(i)] = system ? util::BoundDataInt(util::DataRow{CursorFXData::kFile, row.Name}, kFields[i],
                                                        rowCounts[i], std::numeric_limits<int32_t>::min(),
                                                        std::max(1, system->GetMaxParticles(true)))
                                   : 0;
    }
}

HOMCursorPart2D::~HOMCursorPart2D()
{
    for (part2d::Part2DSystem*& system : systems) {
        manager.Cache().Release(system);
        system = nullptr;
    }
}

void HOMCursorPart2D::GenerateAt(part2d::Part2DSystem* system, float dt, const math::Vec2& at)
{
    system->Generate(dt, at, math::Vec2(0.0f, 0.0f), true);
}

void HOMCursorPart2D::Update(float dt, bool generate)
{
    if (generate) {
        part2d::Part2DSystem* idle = systems[kIdle];
        part2d::Part2DSystem* drag = systems[kDrag];
        // While the button is held, the drag part takes the place of the idle one; a row without a
        // drag part keeps idling under a held button.
        if (idle && !emitted && (!pressed || !drag))
            GenerateAt(idle, dt, manager.position);
        if (drag && pressed)
            GenerateAt(drag, dt, manager.position);
    }
    // Systems advance even when generate is false, so the particles of a retired effect can age
    // and die.
    for (part2d::Part2DSystem* system : systems)
        if (system)
            system->Update(dt);
    // Cleared last, so the flag covers just the input calls made since the previous Update.
    emitted = false;
}

void HOMCursorPart2D::Render()
{
    for (part2d::Part2DSystem* system : systems)
        if (system)
            system->Render(math::Vec2(0.0f, 0.0f), 1.0f);
}

// The manager drops a retired effect once this is true; an effect without any systems is finished
// at once.
bool HOMCursorPart2D::IsFinished() const
{
    for (part2d::Part2DSystem* system : systems)
        if (system && system->HasParticles())
            return false;
    return true;
}

void HOMCursorPart2D::Burst(Slot slot, const math::Vec2& at)
{
    part2d::Part2DSystem* system = systems[slot];
    if (!system)
        return;
    const int32_t count = counts[slot];
    if (count > 0)
        system->EmitCount(count, at);
    else
        system->EmitBurst(at, at, false);
}

void HOMCursorPart2D::OnStart()
{
    Burst(kBegin, manager.position);
    // Set even without a begin part, so idling starts one Update later.
    emitted = true;
}

void HOMCursorPart2D::OnPress(float, const math::Vec2& at)
{
    // Recorded before the early return, because Update needs it for the drag part even when the
    // row has no press part.
    pressed = true;
    if (!systems[kMouseDown])
        return;
    Burst(kMouseDown, at);
    emitted = true;
}

void HOMCursorPart2D::OnRelease(float, const math::Vec2& at)
{
    pressed = false;
    if (!systems[kMouseUp])
        return;
    Burst(kMouseUp, at);
    emitted = true;
}

void HOMCursorPart2D::OnMove(float dt, const math::Vec2&, const math::Vec2& to, bool down)
{
    // A pressed move falls back to the move part when the row has no drag part.
    part2d::Part2DSystem* system = down && systems[kDrag] ? systems[kDrag] : systems[kMove];
    if (!system)
        return;
    GenerateAt(system, dt, to);
    emitted = true;
}

// Runs while the effect is still current, so the end burst appears at the pointer's present place.
void HOMCursorPart2D::OnStop()
{
    Burst(kEnd, manager.position);
    emitted = true;
}

} // namespace hom
