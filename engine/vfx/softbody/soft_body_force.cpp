/*
 * Turns a force table into a running force: Type picks the class, and Read then takes the keys and
 * starts the cycle. The caller owns the result.
 */
#include "engine/vfx/softbody/soft_body_force.h"

#include "engine/script/lua_readers.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/softbody/soft_body_wave.h"
#include "engine/vfx/softbody/soft_body_wind.h"

namespace vfx {

SFXSoftbodyForce* CreateSoftbodyForce(const luaplus::Value& table, SoftbodyForceHost* softbody)
{
    // A missing Type reads as "invalid", which matches neither kind and so gives null.
    const std::string type = script::GetString(table, "Type", "invalid");
    SFXSoftbodyForce* force = nullptr;
    if (util::EqualsNoCase(type, "wind"))
        force = new SFXSoftbodyForceWind(softbody);
    else if (util::EqualsNoCase(type, "wave"))
        force = new SFXSoftbodyForceWave(softbody);
    if (force)
        force->Read(table);
    return force;
}

} // namespace vfx
