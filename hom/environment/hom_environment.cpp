/*
 * Runs the critters of one environment row. Load builds forces and spawners from the row's texts,
 * and Tick then works in a fixed order: it sums the forces into a wind, lets the spawners add
 * critters, and moves or removes the critters under that wind and gravity. The environment owns
 * the critters, while the items it hands them to get plain pointers. A shared list of live
 * environments lets a later item of the same room find this one.
 */
#include "hom/environment/hom_environment.h"

#include <algorithm>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/vfx/env/unified_environment.h"
#include "hom/environment/hom_env_critter.h"
#include "hom/environment/hom_env_fx_factory.h"
#include "hom/environment/hom_env_interfaces.h"
#include "hom/environment/critters/hom_env_critter_item.h"
#include "hom/tables/critters/environment_tables.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_environment";

float LengthSq(const math::Vec2& v) { return v.x * v.x + v.y * v.y; }

// Whether a and b lie on different sides of the line at c.
bool Crossed(float a, float b, float c) { return (a < c && b > c) || (a > c && b < c); }

} // namespace

// Entering the live list is what makes FindShared see this environment, and the destructor takes
// it out again.
HOMEnvironment::HOMEnvironment(HOMEnvCritterItem* ownerItem) : owner(ownerItem) { LiveList().push_back(this); }

HOMEnvironment::~HOMEnvironment()
{
    if (info && info->OverrideEnv)
        vfx::VFXUnifiedEnvironment::Get().SetOverride(false, nullptr, nullptr);
    // Forces and spawners were created with a pointer to this environment, so they go while it is
    // still whole.
    forces.clear();
    spawners.clear();
    std::vector<HOMEnvironment*>& live = LiveList();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

std::vector<HOMEnvironment*>& HOMEnvironment::LiveList()
{
    static std::vector<HOMEnvironment*> live;
    return live;
}

HOMEnvironment* HOMEnvironment::FindShared(const HOMRoom* room, const EnvironmentInfo* row)
{
    if (!room)
        return nullptr;
    // An environment without an owner is passed over, and a null row matches whatever row the
    // environment runs.
    for (HOMEnvironment* environment : LiveList())
        if (environment->owner && environment->owner->room == room && (!row || environment->info == row))
            return environment;
    return nullptr;
}

void HOMEnvironment::Load(const EnvironmentInfo* row)
{
    // Just the pointer is kept and Tick reads it every frame, so the row must outlive this
    // environment.
    info = row;
    if (!row)
        return;
    const HOMEnvFXFactory& factory = HOMEnvFXFactory::Get();
    std::string key, params;
    for (const std::string& spec : row->Forces) {
        SplitSpec(spec, key, params);
        std::unique_ptr<HOMEnvForce> force(factory.CreateForce(key, this));
        if (!force) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Unrecognized environment force type '" << key << "' !!";
            continue;
        }
        force->ReadParams(params);
        forces.push_back(std::move(force));
    }
    for (const std::string& spec : row->Spawners) {
        SplitSpec(spec, key, params);
        if (params.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "No valid critter defined for environment spawner '" << spec << "' !!";
            continue;
        }
        // The part before the first colon names the critter and the rest belongs to the spawner:
        // "moth:4" gives "moth" and "4". Without a colon the whole text is the name and the
        // spawner reads an empty text.
        const size_t colon = params.find(':');
        const std::string critter = params.substr(0, colon);
        const std::string own = colon == std::string::npos ? std::string() : params.substr(colon + 1);
        std::unique_ptr<HOMEnvSpawner> spawner(factory.CreateSpawner(key, critter, this));
        if (!spawner) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Unrecognized environment spawner type '" << key << "' !!";
            continue;
        }
        spawner->ReadParams(own);
        const EnvCritterInfo* kind = EnvCritterData::Get().Find(critter);
        if (!kind) {
            LOG_MSG(util::MSG_BADDATA, kLog)
                << "Environmental spawner '" << key << "' does not spawn a recognizable critter: " << critter;
            continue;
        }
        spawner->activeLayerOnly = kind->ActiveLayerOnly ? 1 : 0;
        spawners.push_back(std::move(spawner));
    }
    if (row->OverrideEnv) {
        // The override starts without wind. The first Tick replaces it with the summed forces.
        const math::Vec2 wind{0.0f, 0.0f};
        const math::Vec2 gravity{0.0f, row->Gravity};
        vfx::VFXUnifiedEnvironment::Get().SetOverride(true, &wind, &gravity);
    }
}

void HOMEnvironment::Tick(float dt)
{
    HOMEnvForceSum wind;
    for (const auto& force : forces) {
        math::Vec2 out;
        force->Tick(dt);
        const int32_t mode = force->GetForce(out);
        wind.Add(out, mode);
    }
    // Walked from the back, so erasing a finished spawner does not shift those still to be
    // visited.
    for (size_t i = spawners.size(); i-- > 0;) {
        HOMEnvSpawner* spawner = spawners[i].get();
        spawner->Tick(dt);
        while (spawner->TakePending()) {
            // An item is picked anew for each critter, so a burst can spread over several items.
            // When none can take one, the waiting critters are dropped instead of being saved up.
            if (HOMEnvCritterItem* item = PickItem(spawner->critterName, !spawner->activeLayerOnly))
                SpawnFromSpawner(spawner, item);
            else
                spawner->ClearPending();
        }
        if (spawner->finished)
            spawners.erase(spawners.begin() + static_cast<std::ptrdiff_t>(i));
    }
    vfx::VFXUnifiedEnvironment& weather = vfx::VFXUnifiedEnvironment::Get();
    // Refreshed before the early return below, so the room's weather follows the forces even while
    // no critter lives.
    if (info && info->OverrideEnv) {
        const math::Vec2 force = wind.Get();
        const math::Vec2 gravity{0.0f, info->Gravity};
        weather.SetOverride(true, &force, &gravity);
    }
    if (critters.empty())
        return;
    math::Vec2 totalWind = wind.Get();
    float gravity = info ? info->Gravity : 1.0f;
    const float friction = info ? info->Friction : 0.0f;
    // Weather wind adds to the row's forces, but weather gravity replaces the row's. A row that
    // overrides the weather uses its own values alone.
    if (info && !info->OverrideEnv) {
        math::Vec2 weatherWind, weatherGravity;
        if (weather.GetForces(&weatherWind, &weatherGravity)) {
            totalWind += weatherWind;
            gravity = weatherGravity.y;
        }
    }
    for (size_t i = critters.size(); i-- > 0;) {
        // A critter's behaviours may reach others, never remove records.
        CritterRecord& record = critters[i];
        HOMEnvCritter* critter = record.critter.get();
        critter->TickAnimation(dt);
        if (!critter->dead) {
            critter->Tick(dt, totalWind, gravity, friction);
            record.onScreen = critter->IsOnScreen() ? 1 : 0;
        }
        // The critter may have died in the Tick just above, so the flag is read again. A step of
        // zero time does not remove a critter for being off screen.
        if (critter->dead || (dt > 0.0f && HasLeftScreen(record))) {
            critter->Remove();
            critters.erase(critters.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool HOMEnvironment::HasLeftScreen(CritterRecord& record) const
{
    // A critter that has been seen goes as soon as it is off screen. One that started outside gets
    // time to arrive, until it passes the centre unseen.
    if (record.enteredScreen)
        return !record.onScreen;
    if (record.onScreen) {
        record.enteredScreen = 1;
        return false;
    }
    math::Vec2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
    GetArea(min, max);
    const math::Vec2 centre = (min + max) * 0.5f;
    const math::Vec2 now = record.critter->position;
    // With the area from 0 to 1 the centre is 0.5: a critter spawned at x -0.1 that reaches 0.6
    // without being seen has missed the screen. Crossing on one axis is enough, and a start
    // exactly on the centre line does not count for that axis.
    return Crossed(record.spawnPos.x, now.x, centre.x) || Crossed(record.spawnPos.y, now.y, centre.y);
}

void HOMEnvironment::GetArea(math::Vec2& min, math::Vec2& max) const
{
    min = {0.0f, 0.0f};
    max = {1.0f, 1.0f};
    if (owner && owner->size.x > 0.0f && owner->size.y > 0.0f) {
        min = owner->pos;
        max = owner->pos + owner->size;
    }
}

HOMEnvCritterItem* HOMEnvironment::PickItem(const std::string& kind, bool anyItem) const
{
    std::vector<HOMEnvCritterItem*> candidates;
    if (owner && (anyItem || owner->Active))
        candidates.push_back(owner);
    for (HOMEnvCritterItem* item : items)
        if (anyItem || item->Active)
            candidates.push_back(item);
    if (candidates.empty())
        return nullptr;
    // Listing the kind is a preference, not a condition: if no candidate lists it, they all stay
    // in the draw.
    if (!kind.empty()) {
        std::vector<HOMEnvCritterItem*> preferred;
        for (HOMEnvCritterItem* item : candidates)
            if (item->AllowsCritter(kind))
                preferred.push_back(item);
        if (!preferred.empty())
            candidates.swap(preferred);
    }
    // The list is known not to be empty here, which the modulo needs.
    return candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
}

HOMEnvCritter* HOMEnvironment::SpawnCritter(const EnvCritterInfo* kind, const math::Vec2& at, HOMEnvCritterItem* item)
{
    if (!kind || !item)
        return nullptr;
    std::unique_ptr<HOMEnvCritter> critter(HOMEnvCritterFactory::Get().Make(kind->Type, this, item));
    if (!critter) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Unrecognized environment critter type '" << kind->Type << "' !!";
        return nullptr;
    }
    // Spawn comes before the item and the screen test, which then see a critter that has its data
    // and position.
    critter->Spawn(kind, at);
    item->AddCritter(critter.get());
    const uint8_t on = critter->IsOnScreen() ? 1 : 0;
    // The same flag fills both fields, so a critter born on screen counts as having entered and is
    // removed once it leaves.
    critters.push_back(CritterRecord{std::move(critter), at, on, on});
    // Read back from the critter, since Spawn may have settled on another place than the one asked
    // for. HasLeftScreen measures from this point.
    critters.back().spawnPos = critters.back().critter->position;
    return critters.back().critter.get();
}

HOMEnvCritter* HOMEnvironment::SpawnAt(HOMEnvSpawner* spawner, const math::Vec2& at)
{
    // Null means no item could take the critter or its data is unknown; the seed stops placing at
    // the first null.
    HOMEnvCritterItem* item = PickItem(spawner->critterName, !spawner->activeLayerOnly);
    if (!item)
        return nullptr;
    const EnvCritterInfo* kind = EnvCritterData::Get().Find(spawner->critterName);
    if (!kind) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Unrecognized environment critter data '" << spawner->critterName << "' !!";
        return nullptr;
    }
    return SpawnCritter(kind, at, item);
}

HOMEnvCritter* HOMEnvironment::SpawnFromSpawner(HOMEnvSpawner* spawner, HOMEnvCritterItem* item)
{
    const EnvCritterInfo* kind = EnvCritterData::Get().Find(spawner->critterName);
    if (!kind) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Unrecognized environment critter data '" << spawner->critterName << "' !!";
        return nullptr;
    }
    // Unlike SpawnAt, the caller has picked the item and the spawner chooses the place.
    return SpawnCritter(kind, spawner->GetSpawnPos(kind), item);
}

bool Interacts(const HOMEnvCritter* other, const HOMEnvCritter* critter)
{
    const EnvCritterInfo* p = other ? other->info : nullptr;
    if (!p)
        return false;
    if (!critter)
        return p->CollideOther;
    if (other == critter)
        return false;
    const EnvCritterInfo* q = critter->info;
    // First case: same row or same group, where only the flag of other counts. Two rows of group 3
    // meet here if other has CollideSelf.
    if (p->CollideSelf && (p == q || (q && p->GroupID >= 0 && p->GroupID == q->GroupID)))
        return true;
    // Second case: different rows that both have CollideOther. Two rows of group 3 do not meet
    // this way, while a negative group means ungrouped and excludes nothing.
    return q && p->CollideOther && q->CollideOther && p != q &&
           (p->GroupID < 0 || q->GroupID < 0 || p->GroupID != q->GroupID);
}

bool HOMEnvironment::FindNeighbours(const math::Vec2& point, float range, std::vector<HOMEnvCritter*>* out,
                                    const HOMEnvCritter* critter) const
{
    bool found = false;
    for (const CritterRecord& record : critters) {
        HOMEnvCritter* other = record.critter.get();
        if (other == critter || !Interacts(other, critter))
            continue;
        // Squares are compared to spare the root. A radius of 0.02 and a range of 0.03 reach 0.05,
        // and a critter exactly that far away does not count.
        const float reach = other->radius + range;
        if (LengthSq(other->position - point) < reach * reach) {
            // Without a list this is a yes or no question, answered at the first hit. With one,
            // hits are appended and earlier entries stay.
            if (!out)
                return true;
            out->push_back(other);
            found = true;
        }
    }
    return found;
}

void HOMEnvironment::RemoveCritter(HOMEnvCritter* critter, bool destroy)
{
    for (auto it = critters.begin(); it != critters.end(); ++it) {
        if (it->critter.get() != critter)
            continue;
        // Without destroy the record lets go of the critter undeleted, and whoever called must own
        // it from then on.
        if (!destroy)
            it->critter.release();
        critters.erase(it);
        return;
    }
}

void HOMEnvironment::RemoveItem(HOMEnvCritterItem* item)
{
    if (item == owner) {
        // The sharers let go first, because they may hold plain pointers to the critters destroyed
        // below.
        for (HOMEnvCritterItem* sharer : items)
            sharer->DropEnvironment();
        items.clear();
        critters.clear();
        return;
    }
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

} // namespace hom
