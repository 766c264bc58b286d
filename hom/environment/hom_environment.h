#pragma once
// One ambient critter simulation: the forces and spawners of an environment
// row and the critters they bring. The first environment item of a room
// that names the row owns it and ticks it; later items of the same room
// share it and draw the critters given to them. Apart from the room's
// weather, which it only reads, unless its row overrides that weather with
// its own wind and gravity while it lives.
//
// Positions are screen fractions of the room. A critter counts as on
// screen within the owner item's rectangle (the whole screen for an item
// without size), so an environment can span a room wider than the screen.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace hom {

class HOMEnvCritter;
class HOMEnvCritterItem;
class HOMEnvForce;
class HOMEnvSpawner;
class HOMRoom;
struct EnvCritterInfo;
struct EnvironmentInfo;

class HOMEnvironment {
public:
    struct CritterRecord {
        std::unique_ptr<HOMEnvCritter> critter;
        math::Vec2 spawnPos;
        uint8_t enteredScreen = 0;
        uint8_t onScreen = 0;
    };

    explicit HOMEnvironment(HOMEnvCritterItem* owner);
    ~HOMEnvironment();
    HOMEnvironment(const HOMEnvironment&) = delete;
    HOMEnvironment& operator=(const HOMEnvironment&) = delete;

    // Builds the forces and spawners of the row; bad entries are logged and
    // skipped.
    void Load(const EnvironmentInfo* row);
    void Tick(float dt);

    // The first live environment of the room (and row, when given).
    static HOMEnvironment* FindShared(const HOMRoom* room, const EnvironmentInfo* row);
    static std::vector<HOMEnvironment*>& LiveList();

    // One of the items that may take a critter of the kind, those whose
    // layer lists it first; any item, or only active ones.
    HOMEnvCritterItem* PickItem(const std::string& kind, bool anyItem) const;
    HOMEnvCritter* SpawnCritter(const EnvCritterInfo* kind, const math::Vec2& at, HOMEnvCritterItem* item);
    HOMEnvCritter* SpawnAt(HOMEnvSpawner* spawner, const math::Vec2& at);
    HOMEnvCritter* SpawnFromSpawner(HOMEnvSpawner* spawner, HOMEnvCritterItem* item);
    // The critters near the point that may meet the given one.
    bool FindNeighbours(const math::Vec2& point, float range, std::vector<HOMEnvCritter*>* out,
                        const HOMEnvCritter* critter) const;
    void RemoveCritter(HOMEnvCritter* critter, bool destroy);
    // The owner leaving takes every critter and leaves the sharers without
    // environment; a sharer is only struck off the list.
    void RemoveItem(HOMEnvCritterItem* item);
    void AddItem(HOMEnvCritterItem* item) { items.push_back(item); }
    // Where critters count as on screen.
    void GetArea(math::Vec2& min, math::Vec2& max) const;

    HOMEnvCritterItem* owner;
    const EnvironmentInfo* info = nullptr;
    std::vector<CritterRecord> critters;
    std::vector<HOMEnvCritterItem*> items;
    std::vector<std::unique_ptr<HOMEnvForce>> forces;
    std::vector<std::unique_ptr<HOMEnvSpawner>> spawners;

private:
    bool HasLeftScreen(CritterRecord& record) const;
};

// Whether `other` reacts to `critter` (to anything, without one).
bool Interacts(const HOMEnvCritter* other, const HOMEnvCritter* critter);

} // namespace hom
