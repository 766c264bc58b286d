/*
 * Ties each force kind to its file key, in both directions: Create searches the table by key,
 * while TypeName indexes it by kind number. Write puts that key in front of the parameters of the
 * derived class.
 */
#include "engine/part2d/part2d_force.h"

#include "engine/part2d/part2d_force_kinds.h"
#include "engine/script/write_lua.h"
#include "engine/util/string_utils.h"

namespace part2d {

namespace {

template <typename Force> std::unique_ptr<P2DForce> Make() { return std::make_unique<Force>(); }

// The rows must stay in the order of the Kind enum, or TypeName would give the key of another
// kind. Keys are lower case because Create compares them with lowered text.
struct KindEntry {
    const char* key;
    std::unique_ptr<P2DForce> (*make)();
};

// By kind number.
constexpr KindEntry kKinds[P2DForce::kKindCount] = {
    {"linear", &Make<P2DForceLinear>},     {"attractor", &Make<P2DForceAttractor>},
    {"path", &Make<P2DForcePath>},         {"killplane", &Make<P2DForceKillPlane>},
    {"sphereex", &Make<P2DForceSphereEx>}, {"steer", &Make<P2DForceSteer>},
    {"barrier", &Make<P2DForceBarrier>},   {"unienv", &Make<P2DForceUniEnv>},
};

} // namespace

std::unique_ptr<P2DForce> P2DForce::Create(const std::string& type)
{
    const std::string key = util::ToLower(type);
    for (const KindEntry& kind : kKinds)
        if (key == kind.key)
            return kind.make();
    return nullptr;
}

const char* P2DForce::TypeName() const { return kKinds[kind].key; }

bool P2DForce::Write(script::WriteLua& writer) const
{
    writer.BeginTable("");
    writer.WriteString("Type", TypeName());
    WriteParameters(writer);
    return writer.EndTable(true);
}

} // namespace part2d
