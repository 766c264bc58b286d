/*
 * Moves, turns and solves puzzle pieces frame by frame, and saves and loads the settings
 * particular to a kind. An Update checks whether its piece is held: a held piece follows the
 * pointer, a free one snaps, glides, slides back or spins down. The pointer arrives in screen
 * space, so drags and slides convert it with ToPuzzle, while turns compare it with the piece's
 * centre taken through ToScreen. Swap pieces reuse the pickup's Update, replace what happens at
 * rest, and share the volumes' occupant lists.
 */
#include "engine/puzzle/puzobj_kinds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/puzzle/puzzle.h"
#include "engine/puzzle/puzzle_path.h"
#include "engine/puzzle/puzzle_volume.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"

namespace puzzle {

namespace {

constexpr uint32_t kInitialColour = 0xFF00FF00u;
constexpr uint32_t kTargetColour = 0xFFFF0000u;
constexpr uint32_t kPathPointColour = 0xFFFF0000u;
// Screen pixels (heights) of the pivot's two direction strokes.
constexpr float kStrokePixels = 30.0f;

float Length(const math::Vec2& v) { return std::sqrt(math::Dot(v, v)); }

// The pointer's turn about the centre since the last pointer position.
float TurnAbout(const math::Vec2& centre, const math::Vec2& pointer, const math::Vec2& last)
{
    return math::AngleBetweenPoints(pointer, centre) - math::AngleBetweenPoints(last, centre);
}

} // namespace

// --- Pivot ----------------------------------------------------------------------------------------

void PuzObjPivot::Update(float dt)
{
    PuzObjBase::Update(dt);
    if (owner->editor)
        return;
    const math::Vec2 pointer = PointerPosition();
    if (IsHeld()) {
        // Until the pointer has travelled far enough from grabPoint the pivot stays still, so a
        // plain click turns nothing. The squared threshold of 0.001 is a travel of about 0.032.
        // lastPointer is kept current meanwhile, so the turn starts without a jump.
        if (!turning) {
            lastPointer = pointer;
            const math::Vec2 moved = pointer - grabPoint;
            turning = math::Dot(moved, moved) > kTurnThreshold;
            return;
        }
        rotation.target += TurnAbout(owner->ToScreen(pos), pointer, lastPointer);
        rotation.speed = kTurnSpeed;
        lastPointer = pointer;
        return;
    }
    // Runs on each frame the pivot is not held, so a target set by Solve is rounded too. With a
    // snap angle of 90, a target of 130 goes to 90, the tie at 135 goes up to 180, and -30 goes to
    // 0. Zero or a negative snap angle turns snapping off.
    if (snapAngle > 0.0f) {
        const float t = rotation.target;
        const float lo = std::floor(t / snapAngle) * snapAngle;
        const float hi = lo + snapAngle;
        rotation.target = std::fabs(t - hi) > std::fabs(t - lo) ? lo : hi;
        rotation.speed = kSnapSpeed;
    }
    turning = false;
    grabPoint = pointer;
}

// A lever turned a full circle is where it started.
bool PuzObjPivot::IsCorrect()
{
    float current = rotation.current;
    float target = targetRotation;
    // Judges the angle reached, not the one aimed for, so a solved pivot is correct only once it
    // has turned there. An angle of 359.5 against a target of 0 is half a degree off and passes.
    return std::fabs(math::AngleDifference(math::NormalizeAngle(current), math::NormalizeAngle(target))) < kTolerance;
}

// A pivot never turned (and without a snap angle) has no speed of its own.
bool PuzObjPivot::Solve()
{
    rotation.target = targetRotation;
    rotation.speed = kSnapSpeed;
    return true;
}

void PuzObjPivot::RenderDebug(const math::Vec2& view, float zoom)
{
    PuzObjBase::RenderDebug(view, zoom);
    const math::Vec2 from = owner->ToScreen(pivot);
    const float length = kStrokePixels * math::GetScreenMetrics().invHeight * zoom;
    math::Rotator direction;
    direction.Snap(initialRotation);
    dd::DdMan& dd = dd::DdMan::Instance();
    dd.AddLine2D(from, from + direction.GetDirection() * length, kInitialColour);
    direction.Snap(targetRotation);
    dd.AddLine2D(from, from + direction.GetDirection() * length, kTargetColour);
}

void PuzObjPivot::SaveExtra(script::WriteLua& writer)
{
    writer.WriteFloat("InitialRotation", initialRotation);
    writer.WriteFloat("TargetRotation", targetRotation);
    writer.WriteFloat("SnapAngle", snapAngle);
}

// The start is InitialRotation; the saved Rotation is not used.
void PuzObjPivot::LoadExtra(const luaplus::Value& table)
{
    initialRotation = script::ReadFloat(table, "InitialRotation", 0.0f);
    targetRotation = script::ReadFloat(table, "TargetRotation", 0.0f);
    // A file without SnapAngle switches snapping off, unlike the 90 a newly made pivot starts
    // with.
    snapAngle = script::ReadFloat(table, "SnapAngle", -1.0f);
    rotation.Snap(initialRotation);
}

// --- Pickup ---------------------------------------------------------------------------------------

// The held piece follows the pointer from where it was taken.
void PuzObjPickup::Update(float dt)
{
    if (owner->editor)
        return;
    if (IsHeld()) {
        const math::Vec2 q = owner->ToPuzzle(PointerPosition());
        // The first held frame only records the offset, so the piece does not jump to the pointer.
        // With the piece at x 0.5 and the pointer at 0.45 the offset is 0.05; moving the pointer
        // to 0.6 puts the piece at 0.65.
        if (dragging)
            SetPos(q + grabOffset);
        else
            grabOffset = pos - q;
        dragging = true;
    } else {
        // Rest must run before the flag is cleared, as an override can tell a release from a piece
        // already at rest only by it.
        Rest(dt);
        dragging = false;
    }
    PuzObjBase::Update(dt);
}

void PuzObjPickup::Rest(float dt)
{
    PuzzleVolume* nearest = NearestVolume(pos);
    if (nearest && snapDistance > 0.0f && Length(nearest->Centre() - pos) < snapDistance)
        GlideToward(nearest->Centre(), dt);
}

void PuzObjPickup::GlideToward(const math::Vec2& target, float dt)
{
    math::Vec2 d = target - pos;
    const float step = kGlideSpeed * dt;
    // A distance shorter than one step lands exactly on the target, so the piece cannot overshoot.
    // At dt 0.02 the step is 0.04.
    if (Length(d) < step)
        SetPos(target);
    else
        SetPos(pos + d.Normalize() * step);
}

bool PuzObjPickup::IsCorrect() { return InCorrectVolume(); }

bool PuzObjPickup::Solve()
{
    PuzzleVolume* target = CorrectVolume();
    if (!target)
        return false;
    SetPos(target->Centre());
    return true;
}

// --- Swap -------------------------------------------------------------------------------------------

// Still dragging in the frame it is let go.
void PuzObjSwap::Rest(float dt)
{
    PuzzleVolume* nearest = NearestVolume(pos);
    if (!nearest)
        return;
    // Let go over another volume: the pieces there take this one's old home.
    if (nearest != home && dragging && home) {
        // A copy, because AssignHome takes each piece out of nearest->occupants while the loop
        // runs.
        const std::vector<PuzObjSwap*> there = nearest->occupants;
        for (PuzObjSwap* other : there)
            other->AssignHome(home);
        AssignHome(nearest);
    }
    if (!home)
        AssignHome(nearest);
    GlideToward(home->Centre(), dt);
}

// Trades homes with the target's occupants and leaves the travel to Rest, so the piece is not in
// place yet on return. If the target is already home nothing changes. A piece without a home moves
// in and the occupants stay, as AssignHome ignores null.
bool PuzObjSwap::Solve()
{
    PuzzleVolume* target = CorrectVolume();
    if (!target)
        return false;
    const std::vector<PuzObjSwap*> there = target->occupants;
    for (PuzObjSwap* other : there)
        other->AssignHome(home);
    AssignHome(target);
    return true;
}

void PuzObjSwap::RemoveVolume(PuzzleVolume* volume)
{
    PuzObjBase::RemoveVolume(volume);
    // The volume is about to be deleted, so its occupant list is left alone; the next Rest picks a
    // new home.
    if (home == volume)
        home = nullptr;
}

// Keeps home and the occupant lists in step: the piece leaves the old volume's list before it
// joins the new one.
void PuzObjSwap::AssignHome(PuzzleVolume* volume)
{
    if (!volume || volume == home)
        return;
    if (home)
        home->RemoveOccupant(this);
    volume->AddOccupant(this);
    home = volume;
}

// --- Slider ---------------------------------------------------------------------------------------

void PuzObjSlider::Update(float dt)
{
    PuzObjBase::Update(dt);
    if (owner->editor)
        return;
    float step = followSpeed * dt;
    // Holding the button anywhere also holds off the snap back; only the held slider gets a new
    // target.
    if (LeftButtonDown()) {
        if (path && owner->held == this)
            targetT = NearestT(owner->ToPuzzle(PointerPosition()));
    } else if (snapBackToStart) {
        targetT = 0.0f;
        step = snapSpeed * dt;
    }
    // Moves by one step at most. With a step of 0.1 and a target of 0.5, t goes from 0.25 to 0.35,
    // 0.45 and then exactly 0.5.
    if (t < targetT - step)
        t += step;
    else if (t > targetT + step)
        t -= step;
    else
        t = targetT;
    // Straight to pos: an item visual's item does not follow a slider.
    if (path)
        pos = PointAt(t);
}

void PuzObjSlider::RenderDebug(const math::Vec2& view, float zoom)
{
    PuzObjBase::RenderDebug(view, zoom);
    dd::DdMan::Instance().AddLine2D(owner->ToScreen(pos), owner->ToScreen(PointAt(t)), kPathPointColour);
}

bool PuzObjSlider::IsCorrect() { return InCorrectVolume(); }

void PuzObjSlider::SetPath(PuzzlePath* newPath, const math::Vec2& point)
{
    path = newPath;
    if (!path)
        return;
    t = targetT = NearestT(point);
    pos = PointAt(t);
}

void PuzObjSlider::OnPathRemoved(PuzzlePath* removed)
{
    if (removed == path)
        SetPath(nullptr, {0.0f, 0.0f});
}

float PuzObjSlider::NearestT(const math::Vec2& point) const
{
    return path ? path->spline.FindNearestCachePosition(point, {kWeightX, kWeightY}) : 0.0f;
}

math::Vec2 PuzObjSlider::PointAt(float at) const
{
    if (!path)
        return pos;
    return path->spline.GetCachePointAt(static_cast<float>(path->spline.GetPointCount()) * at);
}

void PuzObjSlider::SaveExtra(script::WriteLua& writer)
{
    if (!path)
        return;
    writer.BeginTable("Path");
    writer.WriteInt("ID", path->id);
    writer.WriteInt("SnapBackToStart", snapBackToStart ? 1 : 0);
    writer.WriteFloat("SnapSpeed", snapSpeed);
    writer.EndTable(true);
}

// The slider starts at the beginning of its path: its first update puts it there.
void PuzObjSlider::LoadExtra(const luaplus::Value& table)
{
    const luaplus::Value entry = script::GetField(table, "Path");
    if (!entry.IsTable())
        return;
    // The owner's paths must be loaded by now. An id that is not found leaves path as it was, and
    // the snap settings are still read.
    if (PuzzlePath* found = owner->FindPath(script::ReadInt(entry, "ID", -1)))
        path = found;
    snapBackToStart = script::ReadBool(entry, "SnapBackToStart", false);
    snapSpeed = script::ReadFloat(entry, "SnapSpeed", 0.0f);
}

// --- Spin -----------------------------------------------------------------------------------------

void PuzObjSpin::Update(float dt)
{
    PuzObjBase::Update(dt);
    if (owner->editor)
        return;
    const math::Vec2 pointer = PointerPosition();
    const math::Vec2 centre = owner->ToScreen(pos);
    if (IsHeld()) {
        // The first held frame drops the samples of the last spin. Its own sample is 0, as
        // lastPointer has just been set to the pointer.
        if (!holding) {
            holding = true;
            sampleIndex = sampleCount = 0;
            std::fill(std::begin(samples), std::end(samples), 0.0f);
            lastPointer = pointer;
        } else {
            rotation.current = rotation.target = rotation.current + TurnAbout(centre, pointer, lastPointer);
        }
        released = true;
        samples[sampleIndex] = dt > 0.0f ? Length(pointer - lastPointer) / dt : 0.0f;
        ++sampleCount;
        if (++sampleIndex == kSamples)
            sampleIndex = 0;
        lastPointer = pointer;
        return;
    }
    // Runs once after letting go. The sign of the last turn gives the direction; no turn keeps the
    // earlier one.
    if (released) {
        const float d = TurnAbout(centre, pointer, lastPointer);
        if (d < 0.0f)
            direction = -1.0f;
        else if (d > 0.0f)
            direction = 1.0f;
        float sum = 0.0f;
        for (float sample : samples)
            sum += sample;
        // Averages only the slots filled so far: samples of 0, 0.2 and 0.4 give 0.6 / 3 * 1000 =
        // 200.
        rotation.speed = sum / static_cast<float>(std::clamp(sampleCount, 1, kSamples)) * 1000.0f;
        released = false;
    }
    // The loss is proportional: a speed of 200 with friction 0.5 and dt 0.1 falls to 190. The max
    // keeps a large friction * dt from making it negative, and the cut-off below 1 ends a spin
    // that would otherwise only fade.
    rotation.speed = std::max(0.0f, rotation.speed - rotation.speed * friction * dt);
    if (rotation.speed < 1.0f) {
        rotation.target = rotation.current;
        rotation.speed = 0.0f;
    } else {
        rotation.target = rotation.current + direction * kLead;
    }
    holding = false;
}

void PuzObjSpin::SaveExtra(script::WriteLua& writer) { writer.WriteFloat("Friction", friction); }

void PuzObjSpin::LoadExtra(const luaplus::Value& table) { friction = script::ReadFloat(table, "Friction", 0.0f); }

} // namespace puzzle
