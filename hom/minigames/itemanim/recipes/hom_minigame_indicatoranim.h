#pragma once
// "indicatoranim": indicator items of the minigame's room, named by the
// entry of "infos/indicator_anim.lua" for the minigame, are hidden at start
// and faded in while a piece of their item set counts as in place (or any
// piece stands on one of their waypoints), out otherwise. Every event plans
// a refresh; each tick moves the indicators that are not fading toward
// their wanted state. BlockAll holds the minigame, BlockItems the pieces of
// an item set, while an indicator fades.
#include <string>
#include <vector>

#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

struct IndicatorAnimInfo;
struct IndicatorAnimRow;

class HOMMinigameIndicatorAnim : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Start() override;
    void Stop() override { instances.clear(); }
    void Tick(float dt) override;
    bool IsBusy() override;
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    bool OnStart(HOMItem* item, bool inPlace, int32_t value) override;
    bool OnEnd(HOMItem* item, bool inPlace, int32_t value) override;
    bool OnReveal(HOMItem* item, int32_t value) override;
    bool OnRemove(HOMItem* item, int32_t value) override;
    bool OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint) override;
    bool OnCorrect(HOMItem* item, int32_t value) override;
    bool OnWrong(HOMItem* item, int32_t value) override;
    bool OnSwap(HOMItem* a, HOMItem* b, bool inPlaceA, bool inPlaceB, math::Vec2 targetA, math::Vec2 targetB,
                int32_t valueA, int32_t valueB) override;
    void OnDeselect(HOMItem* item, int32_t value) override;
    void ForgetItem(HOMItem* item, int32_t value) override;
    void RestoreItems(std::vector<HOMItem*>& items) override;

    // The item action that fades an indicator in or out over the entry's
    // duration (1 second for none, zero or less): "show_item[%5.2f]".
    std::string FadeAction(bool show) const;

    struct Instance {
        HOMItem* indicator;
        const IndicatorAnimRow* row;
        bool wanted = false;
        std::vector<WaypointInfo*> waypoints;
        std::vector<HOMItem*> items;
        std::vector<std::string> pending;
    };
    std::vector<Instance> instances;
    std::vector<HOMItem*> activeItems;
    const IndicatorAnimInfo* entry = nullptr;
    bool dirty = false;
    bool wait = false;
    bool refreshing = false;

private:
    void SetUp();
    void Refresh();
    void Join(HOMItem* item, bool in);
    bool Fading() const;
    bool OnWaypoint(const WaypointInfo& waypoint, HOMItem& piece) const;
    bool Mark()
    {
        dirty = true;
        return false;
    }
};

} // namespace hom
