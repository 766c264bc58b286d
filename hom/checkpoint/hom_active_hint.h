#pragma once
// A hint that leads the player over several rooms to an item: it traces the
// way from the current room to the target room, follows the player along it
// after each room change, traces again from a room off the way, and gives
// the ordinary item hint on one of the target items once the player stands
// in the target room; then it is done. The hidden-object game state makes
// it through the policy object, keeps at most one and ticks and draws it.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hom/checkpoint/hom_room_crawler.h"
#include "hom/sys_opt/game_state_services.h"

namespace hom {

class HOMGameState;
struct ItemInfo;
struct RoomInfo;

class HOMActiveHint : public StateActiveHint {
public:
    explicit HOMActiveHint(HOMGameState* gameState) : gameState(gameState) {}
    ~HOMActiveHint() override;
    HOMActiveHint(const HOMActiveHint&) = delete;
    HOMActiveHint& operator=(const HOMActiveHint&) = delete;

    // The items (",;|"-separated names) in the target room; false, after a
    // line for each name the tables lack, without a current room, the
    // target room or any item, or without a way there.
    bool Start(const std::string& targetRoomName, const std::string& items) override;
    // Follows the player once a room has changed (on a frame with time, or
    // whenever ForcesUpdate says so). True once done.
    bool Tick(float dt) override;
    // The base hint draws nothing; its debug lines go to the debug text.
    void Render(bool debug) override;

    virtual void Reset(bool full);
    virtual void RenderDebug();
    virtual bool Trace(const RoomInfo* from, const RoomInfo* to);
    virtual void Update();
    // Whether a step may name the item leading into its room.
    virtual bool AcceptsItem(const ItemInfo* /*item*/, const RoomInfo* /*from*/) { return true; }
    virtual bool ForcesUpdate() { return false; }

    // What the debug lines say now: the way on, or the wait at the end.
    std::vector<std::string> DebugLines() const;

    HOMGameState* gameState;
    std::unique_ptr<HOMRoomCrawler> crawler;
    const RoomInfo* targetRoom = nullptr;
    bool needsUpdate = false;
    std::vector<const ItemInfo*> targetItems;
    // The traced way, the first step being the room the trace started from.
    std::vector<RoomStep> steps;
    // The step the player is at; -1 off the way.
    int32_t stepIndex = -1;
    // The active room itself stands on the way.
    bool onPath = false;
    bool done = false;

private:
    static void OnRoomChanged(HOMRoom* room, void* self, void* user);
    void Unsubscribe();
};

} // namespace hom
