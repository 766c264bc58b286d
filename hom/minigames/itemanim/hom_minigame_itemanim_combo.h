#pragma once
// "combo": several item animations at once. The children come from the
// rows of ComboItemAnimData named by the parameters (else by the minigame's
// name), or from the parameters split at '+'. Every operation reaches the
// children, newest first for events; an item event reaches a child only
// when the child's row accepts the item (and the minigame's skipped flag),
// and the first child that takes an event takes it for the combo.
#include <memory>
#include <utility>
#include <vector>

#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

struct ComboItemAnimEntry;

class HOMMinigameComboItemAnim : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;
    ~HOMMinigameComboItemAnim() override;

    void Start() override;
    void Stop() override;
    bool IsBusy() override;
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void FinishAll() override;
    void Tick(float dt) override;
    void RenderBack(const math::Vec2& offset, float scale) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    int32_t RenderOverlay(const math::Vec2& offset, float scale) override;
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
    bool OnGroupsChanged(const std::string& kind, const std::string& nameA, const std::string& nameB, int32_t stateA,
                         int32_t stateB, int32_t valueA, int32_t valueB) override;
    bool OnGroupChanged(const std::string& kind, const std::string& name, int32_t state, int32_t value) override;
    bool OnPairEvent(int32_t code, HOMItem* a, HOMItem* b, int32_t valueA, int32_t valueB, int32_t valueC,
                     int32_t valueD) override;
    bool OnItemEvent(int32_t code, HOMItem* item, int32_t value) override;
    void ForgetItem(HOMItem* item, int32_t value) override;
    void OnDeselect(HOMItem* item, int32_t value) override;
    bool WantsAllItems() override;
    void RestoreItems(std::vector<HOMItem*>& items) override;
    bool MinigameHidesItems() override;
    void SetKindOption(bool on) override;
    void SetActive(bool on) override;
    void SetMinigameOption(bool on) override;
    num::NotifyEvent<HOMItem>* GetArrivalEvent(const std::string& key) override;

    // (child, its row or null), in creation order.
    std::vector<std::pair<HOMMinigameItemAnim*, const ComboItemAnimEntry*>> children;

private:
    void Add(const std::string& text, const ComboItemAnimEntry* row);
    void Renumber();
    bool Accepts(const ComboItemAnimEntry* row, const HOMItem* item) const;
    // Newest first, the children whose row accepts every given item, until
    // one answers true.
    template <typename Event> bool Offer(const HOMItem* a, const HOMItem* b, bool twoItems, Event event);
    template <typename Visit> void EachNewestFirst(Visit visit);
    template <typename Visit> void EachOldestFirst(Visit visit);
};

} // namespace hom
