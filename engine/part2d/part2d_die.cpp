/*
 * Makes one particle's death emit another. Create picks the behaviour by name, and both OnDeath
 * versions first ask Target, which draws the chance and looks up the group, so a null from it ends
 * the matter.
 */
#include "engine/part2d/part2d_die.h"

#include "engine/math/crt_rand.h"
#include "engine/part2d/part2d_group.h"
#include "engine/part2d/part2d_particle.h"
#include "engine/part2d/part2d_system.h"
#include "engine/util/string_utils.h"

namespace part2d {

namespace {

constexpr int32_t kAlways = 100;

} // namespace

std::unique_ptr<PartDie> PartDie::Create(const std::string& type, Part2DSystem* system, int32_t group,
                                         int32_t percentage)
{
    const std::string key = util::ToLower(type);
    if (key == "part_rebirth")
        return std::make_unique<PartDie>(system, group, percentage);
    if (key == "part_direction")
        return std::make_unique<PartDieDirection>(system, group, percentage);
    return nullptr;
}

Part2DGroup* PartDie::Target() const
{
    // At 30, remainders 0 to 29 pass and 30 to 99 refuse. At 100 or more no random number is
    // drawn.
    if (percentage < kAlways && math::CrtRand() % kAlways >= percentage)
        return nullptr;
    return system && group >= 0 ? system->GetGroup(static_cast<uint32_t>(group)) : nullptr;
}

void PartDie::OnDeath(const Part2DParticle& dead)
{
    if (Part2DGroup* target = Target())
        target->EmitParticle(dead.position);
}

void PartDieDirection::OnDeath(const Part2DParticle& dead)
{
    Part2DGroup* target = Target();
    if (!target)
        return;
    const math::Vec2 r = target->RandomInitialVelocity();
    const math::Vec2& d = dead.direction;
    // For a dead particle going (1, 0), across is (0, -1); a drawn r of (0, -1) then gives (1, 0),
    // straight on.
    const math::Vec2 across(d.y, -d.x);
    target->EmitWithVelocity(dead.position, (across * r.x - d * r.y) * dead.speed);
}

} // namespace part2d
