/*
 * Computes how critters react to their neighbours, to the mouse and to items they touch. The
 * steering kinds get their strength from ReadParams and their force from Pull; Compute returns 0
 * when it has nothing to put in out. The pusher instead adds to its neighbours' pushes, and the
 * impact kind marks its critter dead. ReadParams of the impact kind needs the critter's
 * environment and owner to be in place, since it finds its targets through them.
 */
#include "hom/environment/hom_env_behaviors.h"

#include <cmath>

#include "engine/input/mouse.h"
#include "engine/math/random.h"
#include "hom/environment/hom_env_critter.h"
#include "hom/environment/hom_environment.h"
#include "hom/environment/critters/hom_env_critter_item.h"
#include "hom/items/glow/hom_item_glow_kinds.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/critters/environment_tables.h"
#include "hom/tables/table_fields.h"

namespace hom {

namespace {

float Length(const math::Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The neighbours within twice the critter's radius; false (none) for a
// critter without radius or environment.
bool FindNeighbours(HOMEnvCritter& critter, std::vector<HOMEnvCritter*>& out)
{
    if (critter.radius <= 0.0f || !critter.environment)
        return false;
    return critter.environment->FindNeighbours(critter.position, 2.0f * critter.radius, &out, &critter);
}

// visit(other, u, length) for each neighbour apart from the critter: u the
// unit direction from the critter to it.
template <typename Visit>
void ForEachNeighbour(const HOMEnvCritter& critter, const std::vector<HOMEnvCritter*>& neighbours, const Visit& visit)
{
    for (HOMEnvCritter* other : neighbours) {
        // A neighbour at exactly the same place has no direction and is skipped, which also avoids
        // a division by zero.
        const math::Vec2 d = other->position - critter.position;
        const float length = Length(d);
        if (length > 0.0f)
            visit(other, d / length, length);
    }
}

} // namespace

math::Vec2 HOMEnvStrengthBehavior::Pull(const math::Vec2& u, float length, float range) const
{
    // With mode set the force grows as length shrinks; without it, it grows with length and points
    // the other way. For strength 1, range 20 and length 5 the factors are 4 and -0.25. Callers
    // must pass a length above zero.
    return mode ? u * (strength * range / length) : u * (-strength * length / range);
}

void HOMEnvStrengthBehavior::ReadParams(const std::string& text)
{
    // An empty text keeps the strength already set.
    if (!text.empty())
        strength = LeadingNumber(text);
}

int32_t HOMEnvCritterBehaviorAvoider::Compute(float /*dt*/, math::Vec2& out)
{
    std::vector<HOMEnvCritter*> neighbours;
    if (!FindNeighbours(*critter, neighbours))
        return 0;
    const float range = 2.0f * critter->radius;
    out = {0.0f, 0.0f};
    // The pulls are summed, not averaged, so equal neighbours on opposite sides cancel out while a
    // crowd on one side adds up.
    ForEachNeighbour(*critter, neighbours,
                     [&](HOMEnvCritter*, const math::Vec2& u, float length) { out += Pull(u, length, range); });
    return 3;
}

int32_t HOMEnvCritterBehaviorAvoidMouse::Compute(float /*dt*/, math::Vec2& out)
{
    const float range = 2.0f * critter->radius;
    if (critter->radius <= 0.0f)
        return 0;
    const math::Vec2 d = critter->position - input::Mouse::Instance().GetCursorPos(0);
    const float length = Length(d);
    // With a radius of 10 the cursor counts only when closer than 20. A cursor exactly on the
    // critter gives no direction and is ignored.
    if (!(length > 0.0f) || length >= range)
        return 0;
    out = Pull(d / length, length, range);
    return 3;
}

int32_t HOMEnvCritterBehaviorPusher::Compute(float /*dt*/, math::Vec2& /*out*/)
{
    std::vector<HOMEnvCritter*> neighbours;
    if (!FindNeighbours(*critter, neighbours))
        return 0;
    const float range = 2.0f * critter->radius;
    // Each neighbour feels the opposite of what an avoider would feel.
    ForEachNeighbour(*critter, neighbours, [&](HOMEnvCritter* other, const math::Vec2& u, float length) {
        // The range is that of the pushing critter, whatever the neighbour's own radius.
        other->pushes.Add(Pull(u, length, range) * -1.0f, mode ? 1 : 3);
    });
    return 0;
}

void HOMEnvCritterBehaviorImpact::ReadParams(const std::string& text)
{
    const num::ParamSet params(text);
    const std::string items = params.GetString("items", "");
    effect = params.GetString("effect", "");
    hitChance = params.GetFloat("hitchance", 1.0f);
    // Leaving here keeps targets empty, which turns Compute into a no-op.
    if (items.empty() || !critter->environment || !critter->environment->owner)
        return;
    room = critter->environment->owner->room;
    if (!room)
        return;
    // Names are resolved once; those not found are dropped, and items that appear later are not
    // picked up.
    for (const std::string& name : SplitNameList(items))
        if (HOMItem* item = FindItemByName(room->items, name))
            targets.push_back(item);
}

int32_t HOMEnvCritterBehaviorImpact::Compute(float dt, math::Vec2& /*out*/)
{
    if (targets.empty())
        return 0;
    elapsed += dt;
    // Limits the hit tests to about 60 a second: with dt 0.01 the first call waits and the second,
    // at 0.02, tests and starts again from zero.
    if (elapsed < 0.016666668f)
        return 0;
    elapsed = 0.0f;
    const math::Vec2 p = critter->position;
    // Item hit tests take a point on the screen; the critter's is in the room.
    float zoom = 1.0f;
    math::Vec2 scroll;
    if (room)
        GetRoomView(*room, zoom, scroll);
    const math::Vec2 onScreen = (p - scroll) * zoom;
    // Runs backwards so that erasing an entry does not skip another. The registry is asked before
    // the pointer is used, because a target may have been destroyed since ReadParams.
    for (size_t i = targets.size(); i-- > 0;) {
        HOMItem* target = targets[i];
        if (!HOMItemRegistry::Get().Contains(target)) {
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!target->IsVisible() || !target->HitTestWithOptions(onScreen, true))
            continue;
        // A failed roll ends this check without trying the other targets; a critter still touching
        // an item rolls again at the next check.
        if (hitChance < 1.0f && math::Random::Instance().RangeFloat(0.0f, 1.0f) >= hitChance)
            return 0;
        critter->dead = 1;
        if (!effect.empty() && room) {
            // The effect's box has sides of r and is centred on the critter: radius 10 at x 100
            // covers 95 to 105. It goes one layer number below the target.
            const float r = critter->radius;
            room->SpawnEffect(effect, p - math::Vec2(r, r) * 0.5f, {r, r}, target->layer - 1, nullptr);
        }
        return 0;
    }
    return 0;
}

} // namespace hom
