/*
 * Maps the keys of environment specs to functions that construct the matching force, spawner,
 * mover or behaviour. The constructor fills four registries once, and the Create methods look a
 * key up and call the function found. Each result is a new object that the caller takes over, with
 * its text parameters still to be read through ReadParams.
 */
#include "hom/environment/hom_env_fx_factory.h"

#include "hom/environment/hom_env_behaviors.h"
#include "hom/environment/hom_env_forces.h"
#include "hom/environment/hom_env_movers.h"
#include "hom/environment/hom_env_spawners.h"

namespace hom {

namespace {

// These templates turn constructors into plain functions, since a constructor's address cannot be
// stored in the registries.
template <typename Kind> HOMEnvForce* Force(HOMEnvironment* environment) { return new Kind(environment); }

template <typename Kind> HOMEnvSpawner* Spawner(HOMEnvironment* environment, const std::string& critter)
{
    return new Kind(environment, critter);
}

// One class serves both generator speeds; the flag fixed here is passed to its constructor.
template <bool PerMinute> HOMEnvSpawner* Generator(HOMEnvironment* environment, const std::string& critter)
{
    return new HOMEnvSpawnerGenerator(environment, critter, PerMinute);
}

template <typename Kind> HOMEnvCritterMover* Mover(HOMEnvCritter* critter) { return new Kind(critter); }

// The mode is the kind's second form: attract, repel or pull.
template <typename Kind, bool Mode> HOMEnvCritterBehavior* Behavior(HOMEnvCritter* critter)
{
    return new Kind(critter, Mode);
}

HOMEnvCritterBehavior* Impact(HOMEnvCritter* critter) { return new HOMEnvCritterBehaviorImpact(critter); }

// Tries the key, then "default". In a registry without a "default" entry the second search also
// fails, and the result is null.
template <typename Info> const Info* Lookup(const num::NamedSet<Info*>& set, const std::string& key)
{
    const Info* info = set.Find(key);
    return info ? info : set.Find("default");
}

} // namespace

HOMEnvFXFactory::HOMEnvFXFactory()
{
    forces_.Add("wind", new CreateForceInfo{&Force<HOMEnvForceWind>});
    forces_.Add("wind_random", new CreateForceInfo{&Force<HOMEnvForceRandomWind>});
    // Also serves spawner keys that are not registered.
    spawners_.Add("default", new CreateSpawnerInfo{&Generator<false>});
    spawners_.Add("generator", new CreateSpawnerInfo{&Generator<false>});
    spawners_.Add("generator_slow", new CreateSpawnerInfo{&Generator<true>});
    spawners_.Add("seed", new CreateSpawnerInfo{&Spawner<HOMEnvSpawnerSeed>});
    spawners_.Add("randomgen", new CreateSpawnerInfo{&Spawner<HOMEnvSpawnerRandomGen>});
    movers_.Add("linear", new CreateMoverInfo{&Mover<HOMEnvCritterMoverLinear>});
    movers_.Add("propel", new CreateMoverInfo{&Mover<HOMEnvCritterMoverPropel>});
    movers_.Add("freefall", new CreateMoverInfo{&Mover<HOMEnvCritterMoverFreefall>});
    behaviors_.Add("avoider", new CreateBehaviorInfo{&Behavior<HOMEnvCritterBehaviorAvoider, false>});
    // The same class as "avoider" with attract on, so it pulls toward neighbours.
    behaviors_.Add("attractor", new CreateBehaviorInfo{&Behavior<HOMEnvCritterBehaviorAvoider, true>});
    // "avoid_mouse" flees the mouse (repel on); "attract_mouse" comes to it.
    behaviors_.Add("avoid_mouse", new CreateBehaviorInfo{&Behavior<HOMEnvCritterBehaviorAvoidMouse, true>});
    // The flag means repel for this class, so the attracting form passes false, the reverse of
    // "attractor" above.
    behaviors_.Add("attract_mouse", new CreateBehaviorInfo{&Behavior<HOMEnvCritterBehaviorAvoidMouse, false>});
    behaviors_.Add("pusher", new CreateBehaviorInfo{&Behavior<HOMEnvCritterBehaviorPusher, false>});
    behaviors_.Add("puller", new CreateBehaviorInfo{&Behavior<HOMEnvCritterBehaviorPusher, true>});
    behaviors_.Add("impact", new CreateBehaviorInfo{&Impact});
}

// Built on the first call and shared from then on.
HOMEnvFXFactory& HOMEnvFXFactory::Get()
{
    static HOMEnvFXFactory factory;
    return factory;
}

HOMEnvForce* HOMEnvFXFactory::CreateForce(const std::string& key, HOMEnvironment* environment) const
{
    const CreateForceInfo* info = Lookup(forces_, key);
    return info ? info->create(environment) : nullptr;
}

HOMEnvSpawner* HOMEnvFXFactory::CreateSpawner(const std::string& key, const std::string& critter,
                                              HOMEnvironment* environment) const
{
    // Checked before the lookup, because the "default" entry would otherwise make a spawner with
    // no critter to name.
    if (critter.empty())
        return nullptr;
    const CreateSpawnerInfo* info = Lookup(spawners_, key);
    return info ? info->create(environment, critter) : nullptr;
}

// Null for an unregistered key, as movers have no default; HOMEnvCritter::Spawn then leaves the
// critter without a mover.
HOMEnvCritterMover* HOMEnvFXFactory::CreateMover(const std::string& key, HOMEnvCritter* critter) const
{
    const CreateMoverInfo* info = Lookup(movers_, key);
    return info ? info->create(critter) : nullptr;
}

// Null for an unregistered key, which HOMEnvCritter::Spawn skips.
HOMEnvCritterBehavior* HOMEnvFXFactory::CreateBehavior(const std::string& key, HOMEnvCritter* critter) const
{
    const CreateBehaviorInfo* info = Lookup(behaviors_, key);
    return info ? info->create(critter) : nullptr;
}

} // namespace hom
