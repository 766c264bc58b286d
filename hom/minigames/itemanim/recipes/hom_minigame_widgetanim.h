#pragma once
// "widgetanim": sums of the values that the minigame's pieces add to while
// selected, correct or not yet correct ("infos/minigame_widgetitems.lua",
// the set named like the minigame), shown after the item events as the
// text of the equally named child of every "widget" item of the room
// (truncated toward zero) and as the equally named gauge of every
// "indicatorset" item.
#include <string>
#include <utility>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

struct MinigameWidgetItemSet;

class HOMMinigameWidgetAnim : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Start() override;
    void Stop() override;
    bool IsBusy() override { return false; }
    void Tick(float dt) override;
    bool OnStart(HOMItem* item, bool flag, int32_t value) override;
    bool OnEnd(HOMItem* item, bool flag, int32_t value) override;
    bool OnReveal(HOMItem* item, int32_t value) override;
    bool OnRemove(HOMItem* item, int32_t value) override;
    bool OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint) override;
    bool OnCorrect(HOMItem* item, int32_t value) override;
    bool OnWrong(HOMItem* item, int32_t value) override;
    bool OnSwapAtWaypoints(HOMItem* a, HOMItem* b, bool flagA, bool flagB, WaypointInfo* waypointA,
                           WaypointInfo* waypointB, math::Vec2 offsetA, math::Vec2 offsetB, int32_t valueA,
                           int32_t valueB) override;
    bool OnSwap(HOMItem* a, HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA, math::Vec2 targetB,
                int32_t valueA, int32_t valueB) override;
    bool OnChange(HOMItem* item, const std::string& image, int32_t valueA, int32_t valueB) override;
    bool OnToggle(HOMItem* item, const std::string& image, bool flag, int32_t valueA, int32_t valueB) override;
    bool OnRotate(HOMItem* item, float from, float to, int32_t valueA, int32_t valueB, int32_t valueC,
                  int32_t valueD) override;
    bool OnLink(HOMItem* a, HOMItem* b) override;
    bool OnUnlink(HOMItem* a, HOMItem* b) override;
    void ForgetItem(HOMItem* item, int32_t value) override;
    void OnDeselect(HOMItem* item, int32_t value) override;

    struct WidgetValues {
        std::string name;
        float sum = 0.0f;
    };

    // Sets every sum (to 0 with reset, else from the pieces) and shows them.
    void Update(bool reset);

    const MinigameWidgetItemSet* set = nullptr;
    bool dirty = false;
    // (item, whether it is an "indicatorset"), widget items first.
    std::vector<std::pair<HOMItem*, bool>> targets;
    // In order of first appearance; owned by the named set.
    std::vector<WidgetValues*> values;
    num::NamedSet<WidgetValues*> valuesByName{true, true, false};

private:
    bool Mark()
    {
        dirty = true;
        return false;
    }
    void Show(bool reset);
};

} // namespace hom
