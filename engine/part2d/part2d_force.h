#pragma once
// The forces of a particle group, applied to its whole slot array once per
// update in list order. Each kind reads and writes its own keys of a force
// table of a particle file, made by the table's Type (the factory key, case
// ignored; "Linear" when absent). A force table written here carries its
// Type, so that it reads back as the same kind.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace luaplus {
class Value;
}
namespace script {
class WriteLua;
}

namespace part2d {

struct Part2DParticle;
struct Part2DRescale;

class P2DForce {
public:
    enum Kind : int32_t { kLinear, kAttractor, kPath, kKillPlane, kSphereEx, kSteer, kBarrier, kUniEnv, kKindCount };

    explicit P2DForce(Kind kind) : kind(kind) {}
    virtual ~P2DForce() = default;

    // A force of the kind the key names (case ignored); null for none.
    static std::unique_ptr<P2DForce> Create(const std::string& type);
    // The factory key of the force's kind.
    const char* TypeName() const;

    // Every parameter from the table, defaults for those it lacks; false
    // rejects the force.
    virtual bool Read(const luaplus::Value& table) = 0;
    // One unnamed table: Type, then the parameters.
    bool Write(script::WriteLua& writer) const;
    // Queues the force's debug shape at the group's screen origin.
    virtual void RenderDebug(const math::Vec2& /*origin*/) const {}
    // Changes the live particles; origin is the system's position.
    virtual void Apply(const math::Vec2& origin, std::vector<Part2DParticle>& slots, float dt) = 0;
    virtual std::unique_ptr<P2DForce> Clone() const = 0;
    // Hands the force's horizontal coordinates to a file's rescaling.
    virtual void Rescale(const Part2DRescale& /*rescale*/) {}

    const Kind kind;

protected:
    virtual void WriteParameters(script::WriteLua& writer) const = 0;
};

// Clone for a kind that copies as a value.
template <typename Self> class P2DForceOf : public P2DForce {
public:
    using P2DForce::P2DForce;
    std::unique_ptr<P2DForce> Clone() const override
    {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

} // namespace part2d
