#pragma once
// What a minigame asks of its item animation, the object that moves, fades
// or changes its pieces over time: the minigame forwards its life cycle
// (start, tick, draw, stop, save) and its kinds report what happens to their
// pieces. An event answer of true means the animation performs the change
// itself, over time; false leaves it to the caller, which applies it at
// once. The kinds, their factory and the room item that draws an animation
// at a layer live in minigames/itemanim/ and are reached through
// MinigameLinks::CreateItemAnim. The base operations live in
// itemanim/hom_minigame_itemanim.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/notify_event.h"

namespace hom {

class HOMItem;
class HOMMinigameBase;
struct WaypointInfo;

class HOMMinigameItemAnim {
public:
    // Copies the policy object's item-animation switch into enabled.
    explicit HOMMinigameItemAnim(HOMMinigameBase* minigame);
    virtual ~HOMMinigameItemAnim() = default;
    HOMMinigameItemAnim(const HOMMinigameItemAnim&) = delete;
    HOMMinigameItemAnim& operator=(const HOMMinigameItemAnim&) = delete;

    // Nothing to start or stop, and nothing running the minigame waits on,
    // unless the kind says otherwise.
    virtual void Start() {}
    virtual void Stop() {}
    virtual bool IsBusy() { return false; }
    virtual bool IsAnimatingItem(HOMItem* /*item*/, int32_t /*value*/) { return false; }
    virtual void FinishAll() {}
    virtual void Tick(float /*dt*/) {}
    virtual void RenderBack(const math::Vec2& /*offset*/, float /*scale*/) {}
    virtual void RenderMain(const math::Vec2& /*offset*/, float /*scale*/) {}
    virtual int32_t RenderOverlay(const math::Vec2& /*offset*/, float /*scale*/) { return 0; }
    virtual bool OnStart(HOMItem* /*item*/, bool /*flag*/, int32_t /*value*/) { return false; }
    virtual bool OnEnd(HOMItem* /*item*/, bool /*flag*/, int32_t /*value*/) { return false; }
    virtual bool OnReveal(HOMItem* /*item*/, int32_t /*value*/) { return false; }
    virtual bool OnRemove(HOMItem* /*item*/, int32_t /*value*/) { return false; }
    // Other item and waypoint may be null.
    virtual bool OnMove(HOMItem* /*item*/, math::Vec2 /*target*/, HOMItem* /*other*/, WaypointInfo* /*waypoint*/)
    {
        return false;
    }
    virtual bool OnCorrect(HOMItem* /*item*/, int32_t /*value*/) { return false; }
    virtual bool OnWrong(HOMItem* /*item*/, int32_t /*value*/) { return false; }
    // The targets are the corners the items take at the waypoints plus the
    // offsets; then OnSwap. False without both items and both waypoints.
    virtual bool OnSwapAtWaypoints(HOMItem* a, HOMItem* b, bool flagA, bool flagB, WaypointInfo* waypointA,
                                   WaypointInfo* waypointB, math::Vec2 offsetA, math::Vec2 offsetB, int32_t valueA,
                                   int32_t valueB);
    // While enabled: the items go to their targets at once (true).
    virtual bool OnSwap(HOMItem* a, HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA, math::Vec2 targetB,
                        int32_t valueA, int32_t valueB);
    // While enabled: the item shows the image at once (true).
    virtual bool OnChange(HOMItem* item, const std::string& image, int32_t valueA, int32_t valueB);
    virtual bool OnToggle(HOMItem* item, const std::string& image, bool flag, int32_t valueA, int32_t valueB);
    virtual bool OnRotate(HOMItem* /*item*/, float /*from*/, float /*to*/, int32_t /*valueA*/, int32_t /*valueB*/,
                          int32_t /*valueC*/, int32_t /*valueD*/)
    {
        return false;
    }
    virtual bool OnLink(HOMItem* /*a*/, HOMItem* /*b*/) { return false; }
    virtual bool OnUnlink(HOMItem* /*a*/, HOMItem* /*b*/) { return false; }
    virtual bool OnGroupsChanged(const std::string& /*kind*/, const std::string& /*nameA*/,
                                 const std::string& /*nameB*/, int32_t /*stateA*/, int32_t /*stateB*/,
                                 int32_t /*valueA*/, int32_t /*valueB*/)
    {
        return false;
    }
    virtual bool OnGroupChanged(const std::string& /*kind*/, const std::string& /*name*/, int32_t /*state*/,
                                int32_t /*value*/)
    {
        return false;
    }
    virtual bool OnPairEvent(int32_t /*code*/, HOMItem* /*a*/, HOMItem* /*b*/, int32_t /*valueA*/,
                             int32_t /*valueB*/, int32_t /*valueC*/, int32_t /*valueD*/)
    {
        return false;
    }
    virtual bool OnItemEvent(int32_t /*code*/, HOMItem* /*item*/, int32_t /*value*/) { return false; }
    // A named command of the minigame about one of its points (a position
    // and a kind); the point may be null.
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
        int32_t kind = 0;
    };
    virtual bool OnItemCommand(const std::string& /*command*/, int32_t /*value*/, const Point* /*point*/)
    {
        return false;
    }
    // The item leaves the minigame: every record of it goes, unfinished.
    virtual void ForgetItem(HOMItem* /*item*/, int32_t /*value*/) {}
    virtual void OnDeselect(HOMItem* /*item*/, int32_t /*value*/) {}
    virtual bool WantsAllItems() { return false; }
    // Kinds may take items out of the list.
    virtual void RestoreItems(std::vector<HOMItem*>& /*items*/) {}
    // False: the animation carries matched items away itself.
    virtual bool MinigameHidesItems() { return true; }
    virtual void SetKindOption(bool on) { kindOption = on; }
    virtual void SetActive(bool on) { active = on; }
    virtual void SetMinigameOption(bool on) { minigameOption = on; }
    virtual num::NotifyEvent<HOMItem>* GetArrivalEvent(const std::string& /*key*/) { return nullptr; }

    HOMMinigameBase* owner;
    // The text between the brackets of the animation's key.
    std::string params;
    // Nothing more to do: the owner removes the animation after its tick.
    bool finished = false;
    bool kindOption = false;
    // The owning minigame has opened.
    bool active = false;
    bool minigameOption = true;
    // Position inside a combination animation, -1 outside one.
    int32_t comboIndex = -1;
    bool enabled = false;
};

} // namespace hom
