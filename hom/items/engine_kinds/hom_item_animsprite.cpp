/*
 * Builds a flock from a Lua settings table and a waypoint layout, then hands ticking, drawing and
 * hit tests on to its members. SetImage drives the setup: it clears the old flock, reads the
 * settings, loads the layout and spawns members on its waypoints. The members are given pointers
 * to the item and its settings, so both must outlive them. PickRandomTarget draws destinations
 * from the same layout and, when AvoidVolumes is set, drops those CrossesVolume reports as cut
 * off.
 */
#include "hom/items/engine_kinds/hom_item_animsprite.h"

#include <algorithm>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/math/geometry.h"
#include "engine/script/lua_readers.h"
#include "engine/script/state_cache.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/engine_kinds/hom_animsprite_objects.h"
#include "hom/items/hom_item_links.h"
#include "hom/rooms/hom_layout.h"
#include "platform/luaplus/lua_state.h"

namespace hom {

// Every field is overwritten, so for a loaded table the defaults given here count, not the
// initialisers in AnimSpriteInfo; keep the two in step.
void ReadAnimSpriteInfo(const luaplus::Value& t, AnimSpriteInfo& out)
{
    out.layout = script::GetString(t, "Layout", "");
    out.idlePostcat = script::GetString(t, "IdlePostcat", "");
    out.movePostcat = script::GetString(t, "MovePostcat", "");
    out.type = script::GetString(t, "Type", "sprite");
    out.behaviour = script::GetString(t, "Behaviour", "");
    out.moveSpeed = script::GetFloat(t, "MoveSpeed", 5.0f);
    out.bobSpeed = script::GetFloat(t, "BobSpeed", 0.0f);
    out.bobAmplitude = script::GetFloat(t, "BobAmplitude", 0.0f);
    out.rotateSpeed = script::GetFloat(t, "RotateSpeed", 360.0f);
    out.idleTime = script::GetFloat(t, "IdleTime", 1.0f);
    out.trailTime = script::GetFloat(t, "TrailTime", 0.0f);
    out.trailDuration = script::GetFloat(t, "TrailDuration", 0.0f);
    out.trailTransparency = script::GetFloat(t, "TrailTransparency", 0.1f);
    out.trailCount = script::GetInt(t, "TrailCount", 0);
    out.objectCount = script::GetInt(t, "ObjectCount", 0);
    out.isAdditive = script::GetBool(t, "IsAdditive", false);
    out.reverseFlip = script::GetBool(t, "ReverseFlip", false);
    out.clickThru = script::GetBool(t, "ClickThru", false);
    out.canRotate = script::GetBool(t, "CanRotate", false);
    out.avoidVolumes = script::GetBool(t, "AvoidVolumes", false);
    out.disturbWater = script::GetBool(t, "DisturbWater", false);
    // Any of the four characters separates names, so "a,b|c" gives three images; a slash splits
    // too, so an image name here cannot contain a path.
    out.images = util::Tokenize(script::GetString(t, "Image", ""), ",;/|");
}

// In a destructor the virtual call resolves to this class's own Clear, so an override in a derived
// class does not run here.
HOMItemAnimSprite::~HOMItemAnimSprite() { Clear(); }

void HOMItemAnimSprite::Clear()
{
    for (HOMAnimSpriteObj* object : objects)
        delete object;
    // Emptying the list and nulling the layout lets Clear run again, as it does when SetImage is
    // followed by destruction.
    objects.clear();
    delete layout;
    layout = nullptr;
}

void HOMItemAnimSprite::SetImage(const std::string& fileName)
{
    HOMItem::SetImage(fileName);
    // The old members go before the settings they point to are reset. If the file or its table is
    // missing, the item is left with no members and default settings.
    Clear();
    settings = AnimSpriteInfo();
    script::StateCache& cache = script::StateCache::Instance();
    luaplus::State* state = cache.Load("anim/" + fileName + ".lua", false);
    if (!state)
        return;
    const luaplus::Value table = script::GetGlobal(state, fileName);
    if (table.IsTable()) {
        ReadAnimSpriteInfo(table, settings);
        if (!settings.layout.empty()) {
            layout = new HOMLayout(room, false);
            layout->Load("layouts/" + settings.layout + ".lua");
            // Needs both the settings and the loaded layout, since it takes the member count from
            // one and the starting points from the other.
            SpawnObjects();
        }
    }
    cache.Release(state);
}

void HOMItemAnimSprite::SpawnObjects()
{
    std::vector<WaypointInfo*> free;
    layout->GetWaypoints(free, -1);
    const bool bipeds = util::EqualsNoCase(settings.type, "biped");
    // Stops at whichever runs out first: an ObjectCount of 5 on 3 waypoints gives 3 members. The
    // test for an empty list also keeps the modulo below from dividing by zero.
    for (int32_t i = 0; i < settings.objectCount && !free.empty(); ++i) {
        HOMAnimSpriteObj* object =
            bipeds ? static_cast<HOMAnimSpriteObj*>(new HOMAnimBiped(this, &settings)) : new HOMAnimSprite(this, &settings);
        const size_t pick = static_cast<size_t>(math::CrtRand()) % free.size();
        object->Spawn(free[pick]->Pos);
        objects.push_back(object);
        // Only the local list shrinks, so no later member draws this waypoint while the layout
        // keeps it as a target.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

void HOMItemAnimSprite::Tick(float dt)
{
    HOMItem::Tick(dt);
    for (HOMAnimSpriteObj* object : objects)
        object->Tick(dt);
}

// The item's own top left is ignored because members carry room positions; those later in the list
// are drawn over earlier ones.
void HOMItemAnimSprite::RenderBody(const math::Vec2&, const math::Vec2& offset, float viewScale)
{
    for (HOMAnimSpriteObj* object : objects)
        object->Render(offset, viewScale);
}

void HOMItemAnimSprite::RenderDebugInfo(const math::Vec2& offset, float viewScale, bool detailed)
{
    HOMItem::RenderDebugInfo(offset, viewScale, detailed);
    for (HOMAnimSpriteObj* object : objects)
        object->RenderDebug(offset, viewScale);
}

bool HOMItemAnimSprite::HitTest(const math::Vec2& point)
{
    // ClickThru comes first and so wins even over hitTestForced, which only bypasses the active
    // and visible checks below.
    if (settings.clickThru)
        return false;
    if (!hitTestForced && ((!Active && !HitTestIncludesInactive) || !IsVisible()))
        return false;
    const math::Vec2 at = room ? ToRoomSpace(point) : point;
    return std::any_of(objects.begin(), objects.end(), [&at](HOMAnimSpriteObj* o) { return o->HitTest(at); });
}

math::Vec2 HOMItemAnimSprite::PointerPosition() const
{
    const math::Vec2 pointer = input::Mouse::Instance().GetCursorPos(0);
    return room ? ToRoomSpace(pointer) : pointer;
}

math::Vec2 HOMItemAnimSprite::PickRandomTarget(const HOMAnimSpriteObj* object) const
{
    // Returning the member's own position means there is nowhere to go; the same answer is given
    // when no waypoint qualifies.
    if (!layout)
        return object->position;
    std::vector<WaypointInfo*> waypoints;
    layout->GetWaypoints(waypoints, -1);
    std::vector<math::Vec2> candidates;
    for (const WaypointInfo* waypoint : waypoints) {
        const math::Vec2 candidate = GetAlignedTopLeft(waypoint->Alignment, waypoint->GetPos(), object->size);
        const math::Vec2 away = candidate - object->position;
        // Squared lengths are compared, which saves a root. For a 40 by 20 member the limit is
        // 400, so a candidate 20 pixels away is skipped and one 21 pixels away (441) is kept.
        if (math::Dot(away, away) <= object->NearSquared())
            continue;
        if (settings.avoidVolumes && CrossesVolume(object->position + object->size * 0.5f, waypoint->GetPos()))
            continue;
        candidates.push_back(candidate);
    }
    if (candidates.empty())
        return object->position;
    return candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
}

bool HOMItemAnimSprite::CrossesVolume(const math::Vec2& from, const math::Vec2& to) const
{
    if (!layout)
        return false;
    std::vector<VolumeInfo*> volumes;
    layout->GetVolumes(volumes, -1);
    return std::any_of(volumes.begin(), volumes.end(), [&](const VolumeInfo* volume) {
        math::Vec2 crossing;
        // A volume counts as the single line between its two corners, not as a filled box. Only
        // the yes or no is used; the crossing point is dropped.
        return math::IntersectSegments(from, to, volume->lower, volume->upper, crossing);
    });
}

} // namespace hom
