#pragma once
// The keys of the four families of an ambient environment: forces,
// spawners, movers and behaviours, each a registry of creation functions
// compared without regard to case. A key that is not registered falls back
// to "default", which only the spawners have.
#include <string>

#include "engine/num/named_set.h"

namespace hom {

class HOMEnvCritter;
class HOMEnvCritterBehavior;
class HOMEnvCritterMover;
class HOMEnvForce;
class HOMEnvSpawner;
class HOMEnvironment;

class HOMEnvFXFactory {
public:
    struct CreateForceInfo {
        HOMEnvForce* (*create)(HOMEnvironment* environment);
    };
    struct CreateSpawnerInfo {
        HOMEnvSpawner* (*create)(HOMEnvironment* environment, const std::string& critter);
    };
    struct CreateMoverInfo {
        HOMEnvCritterMover* (*create)(HOMEnvCritter* critter);
    };
    struct CreateBehaviorInfo {
        HOMEnvCritterBehavior* (*create)(HOMEnvCritter* critter);
    };

    static HOMEnvFXFactory& Get();

    // Null for an unregistered key.
    HOMEnvForce* CreateForce(const std::string& key, HOMEnvironment* environment) const;
    // Null for an empty critter name; an unregistered key gives the default.
    HOMEnvSpawner* CreateSpawner(const std::string& key, const std::string& critter,
                                 HOMEnvironment* environment) const;
    HOMEnvCritterMover* CreateMover(const std::string& key, HOMEnvCritter* critter) const;
    HOMEnvCritterBehavior* CreateBehavior(const std::string& key, HOMEnvCritter* critter) const;

private:
    HOMEnvFXFactory();

    num::NamedSet<CreateForceInfo*> forces_{true, true, false};
    num::NamedSet<CreateSpawnerInfo*> spawners_{true, true, false};
    num::NamedSet<CreateMoverInfo*> movers_{true, true, false};
    num::NamedSet<CreateBehaviorInfo*> behaviors_{true, true, false};
};

} // namespace hom
