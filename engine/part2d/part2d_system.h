#pragma once
// A particle system: the ordered groups of one particle file (.p2d), with
// the position its forces and emitter work from, a colour tint and the
// screen size the file was authored for. It only dispatches to its groups:
// an owner sets the position and tint, emits, updates once per frame and
// draws. Most owners take a ready copy from the particle system cache.
//
// A .p2d file is Lua text with two globals: `System` (optional: SrcWidth,
// SrcHeight) and `Part2D`, an array of group tables (part2d_group.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/part2d/part2d_group.h"

namespace luaplus {
class State;
}
namespace script {
class WriteLua;
}

namespace part2d {

class Part2DSystem {
public:
    // A file may not hold more groups than this (a handful is usual).
    static constexpr uint32_t kMaxGroups = 32;

    // Authored for the current screen.
    Part2DSystem();
    ~Part2DSystem();
    Part2DSystem(const Part2DSystem&) = delete;
    Part2DSystem& operator=(const Part2DSystem&) = delete;

    // Reads the file into the system; the name becomes the path. False,
    // logged and leaving the system as it was, when the file does not read
    // or holds no group.
    bool Load(const std::string& path);
    // Appends the groups of the state's `Part2D`, fitted to the screen when
    // `System` says the file was made for another shape. True when the
    // system then has a group.
    bool Read(luaplus::State& state);
    bool Save(const std::string& path);
    // `Part2D`, then `System` with the current screen size (which the
    // system takes as its own).
    bool Write(script::WriteLua& writer);
    // A deep copy of the name and the groups, into the target (whose groups
    // go) or a new system.
    std::unique_ptr<Part2DSystem> Clone() const;
    void CloneInto(Part2DSystem& target) const;

    // False without groups.
    bool Update(float dt);
    void Render(const math::Vec2& view, float scale);
    // Every group that is not secondary runs its generation accumulator over
    // the box from..from + extent; true when any particle was emitted.
    bool Generate(float dt, const math::Vec2& from, const math::Vec2& extent, bool all);
    // One particle of every group that is not secondary.
    void EmitAt(const math::Vec2& position);
    void EmitCount(int32_t count, const math::Vec2& position);
    // Every group (secondary ones with the flag) fills its capacity at
    // random points of the box between the corners.
    void EmitBurst(const math::Vec2& a, const math::Vec2& b, bool includeSecondary);
    // One particle per group that is not secondary at a random point of
    // the segment, drawn per group.
    void EmitAlongLine(const math::Vec2& a, const math::Vec2& b);
    // One per group that is not secondary on the circle; with aspect the
    // vertical offset is stretched by the screen's width over height.
    void EmitOnCircle(const math::Vec2& centre, float radius, bool aspect);
    void EmitWithVelocity(const math::Vec2& position, const math::Vec2& velocity);
    void EmitExact(const math::Vec2& position, const math::Vec2& velocity);
    // Kills every particle at once, without death behaviours or callbacks.
    void Reset();
    bool HasParticles() const;
    // The largest capacity, or with largest false the smallest positive
    // one; 0 without groups.
    int32_t GetMaxParticles(bool largest) const;
    Part2DGroup* GetGroup(uint32_t index) const;
    // Editing: a new group (100 slots, the file defaults) at the end; from
    // the sixth group on the log warns. Null once kMaxGroups are held.
    Part2DGroup* AddGroup();
    // Destroys the group, keeping the order of the rest; false when the
    // system does not hold it.
    bool RemoveGroup(const Part2DGroup* group);
    uint32_t GroupCount() const { return static_cast<uint32_t>(groups.size()); }
    // The tint, multiplied into every group's colour ramp.
    void SetColour(const math::Vec4& tint);
    const math::Vec4& GetColour() const { return colour; }
    void SetDeathCallback(Part2DCallback callback, void* userData);
    void SetBirthCallback(Part2DCallback callback, void* userData);
    void AddBlocker(const math::Vec2& centre, float radius);
    void ClearBlockers();
    // A live particle of any group covers the point; with kill it dies on
    // the next update.
    bool HitTest(const math::Vec2& point, bool kill);

    std::string name; // the file it was loaded from or saved to
    math::Vec2 position;
    int32_t SrcWidth;
    int32_t SrcHeight;

private:
    std::vector<std::unique_ptr<Part2DGroup>> groups;
    math::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace part2d
