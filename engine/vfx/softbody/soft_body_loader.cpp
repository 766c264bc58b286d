// Reading a soft-body file (global table Softbody) into a running body:
// validated, built, pinned by its clamping style, given its forces and
// click forces, and settled from the cache or by a warm-up.
#include <algorithm>
#include <cmath>

#include "engine/script/lua_readers.h"
#include "engine/script/state_cache.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/softbody/soft_body.h"
#include "engine/vfx/softbody/soft_body_cache.h"

namespace vfx {

namespace {

// A warm-up runs in fixed steps: its length is capped so that a file cannot
// stall the game (2500 steps).
constexpr float kMaxStartTime = 10.0f;

// Each stiffer type adds a spring family: cloth has 1 + 2 = 3, paper 3 + 4 = 7. Any other text,
// "rigid" included, falls through to all four, 15.
int32_t SpringKindsOf(const std::string& type)
{
    if (util::EqualsNoCase(type, "cloth"))
        return SFXSoftbody::kStructural | SFXSoftbody::kShear;
    if (util::EqualsNoCase(type, "paper"))
        return SFXSoftbody::kStructural | SFXSoftbody::kShear | SFXSoftbody::kBend;
    return SFXSoftbody::kStructural | SFXSoftbody::kShear | SFXSoftbody::kBend | SFXSoftbody::kFrame;
}

// The pin set of a clamping style; 0 for none.
int32_t PinsOf(const std::string& clamping)
{
    // Each number is a sum of Pin bits. "left" is 1 + 4 + 16 = 21, both left corners and the edge
    // between them, because an edge bit leaves its corners out; "flag_left" is 1 + 4 = 5, the
    // corners alone.
    static const std::pair<const char*, int32_t> kStyles[] = {
        {"flag_left", 5}, {"flag_right", 10}, {"flag_top", 3}, {"left", 21},
        {"right", 42},    {"top", 67},        {"bottom", 140}, {"banner", 15},
    };
    for (const auto& [name, pins] : kStyles)
        if (util::EqualsNoCase(clamping, name))
            return pins;
    return 0;
}

// The forces of a list of force tables, in order; kinds that are not known
// are skipped.
void AddForces(const luaplus::Value& list, SFXSoftbody& body, std::vector<std::unique_ptr<SFXSoftbodyForce>>& out)
{
    script::ForEachTable(list, [&](const luaplus::Value& table) {
        // A skipped table leaves no gap, so the body may have fewer forces than the file lists.
        // The cache compares its states with this shorter count.
        if (SFXSoftbodyForce* force = CreateSoftbodyForce(table, &body))
            out.emplace_back(force);
    });
}

bool Finite(const math::Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

} // namespace

// Reads and checks the values before it touches a member, so a refused file leaves the body as it
// was. True means that the file was accepted; a picture that does not load still leaves the body
// unbuilt, which IsBuilt tells.
bool SFXSoftbody::Load(const std::string& file, bool useCache)
{
    script::StateCache& scripts = script::StateCache::Instance();
    luaplus::State* state = scripts.Load(file, false);
    if (!state)
        return false;
    const luaplus::Value table = script::GetGlobal(state, "Softbody");
    const std::string image = script::GetString(table, "Image", "");
    const std::string type = script::GetString(table, "Type", "rigid");
    const int32_t width = script::GetInt(table, "Width", 0);
    const int32_t height = script::GetInt(table, "Height", 0);
    const float pointMass = script::GetFloat(table, "Mass", 1.0f);
    const float strength = script::GetFloat(table, "SpringStrength", 3.0f);
    const float decay = script::GetFloat(table, "Friction", 0.2f);
    const float degrees = script::GetFloat(table, "Tilt", 0.0f);
    const float fall = script::GetFloat(table, "Gravity", 1.0f);
    const math::Vec2 tension = script::GetVec2(table, "SpringTension", math::Vec2(0.0f, 0.0f));
    const math::Vec2 start = script::GetVec2(table, "StartTime", math::Vec2(0.0f, 0.0f));
    // Numbers that are not finite would spread through every point.
    const bool valid = table.IsTable() && !image.empty() && !type.empty() && width >= 1 && height >= 1 &&
                       pointMass > 0.0f && strength > 0.0f && decay > 0.0f && std::isfinite(pointMass) &&
                       std::isfinite(strength) && std::isfinite(degrees) && std::isfinite(fall) &&
                       Finite(tension) && Finite(start);
    if (!valid) {
        scripts.Release(state);
        return false;
    }
    // Tested ahead of Build so that a grid too large makes the load fail, where Build would only
    // leave the body unbuilt.
    if (!FitsDrawBuffers(width, height)) {
        LOG_MSG(util::MSG_BADDATA, "vfx_softbody") << "Softbody " << file << " of " << width << " x " << height
                                                   << " points is larger than the draw buffers hold";
        scripts.Release(state);
        return false;
    }
    // The clamps keep the low ratio at or below 1 and the high one at or above it, so the rest
    // length is within the limits. A file without SpringTension gets (0.0001, 1).
    springTension = math::Vec2(std::clamp(tension.x, 0.0001f, 1.0f), std::clamp(tension.y, 1.0f, 2.0f));
    hasFloor = script::GetBool(table, "HasFloor", false);
    friction = decay;
    gravity = fall;
    // The file states the opposite sense: a missing CanOverlap allows overlap and leaves this
    // false.
    noOverlap = !script::GetBool(table, "CanOverlap", true);
    // The tilt is set first and without a rebuild, since Build is about to lay the grid out.
    SetTilt(degrees, false);
    Build(image, width, height, SpringKindsOf(type), pointMass, strength);
    // Pins come after Build, as SetPins does nothing on an unbuilt body. An unknown or missing
    // style gives 0 and pins nothing.
    if (const int32_t clamped = PinsOf(script::GetString(table, "Clamping", "")))
        SetPins(clamped, false);

    const luaplus::Value many = script::GetField(table, "Forces");
    // A Forces table wins even when it is empty; the single Force is read only when there is no
    // such table.
    if (many.IsTable())
        AddForces(many, *this, forces);
    else if (const luaplus::Value one = script::GetField(table, "Force"); one.IsTable())
        if (SFXSoftbodyForce* force = CreateSoftbodyForce(one, this))
            forces.emplace_back(force);
    AddForces(script::GetField(table, "ClickForces"), *this, clickForces);

    if (std::max(start.x, start.y) > kMaxStartTime)
        LOG_MSG(util::MSG_BADDATA, "vfx_softbody") << "Softbody " << file
                                                   << ": a StartTime above ten seconds is cut to ten";
    // Each end is cut separately, so (12, 3) becomes (10, 3). It must be set before WarmUp, which
    // draws its time from this range.
    startTime = math::Vec2(std::min(start.x, kMaxStartTime), std::min(start.y, kMaxStartTime));

    // The order of the tests matters: a cache hit skips the warm-up, and a state is stored only
    // after a warm-up that really ran on a built body. Pins and forces have to be in place by now,
    // because Apply passes over pinned points and counts the forces.
    if (!(useCache && SFXSoftbodyCache::Get().Apply(file, *this)) && WarmUp() && useCache && built)
        SFXSoftbodyCache::Get().Store(file, *this);
    // Released last, since the force tables above are still read from this state.
    scripts.Release(state);
    return true;
}

} // namespace vfx
