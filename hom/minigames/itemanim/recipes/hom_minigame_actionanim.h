#pragma once
// "actionanim": the minigame's item events run the action texts of a set of
// "infos/minigame_actionanim.lua" (named by the parameters, else by the
// minigame), from the piece's own entry or the set's default entry, as item
// actions on the piece or as room action lists without one. Entries may
// hold the piece (BlockItem) or the minigame (BlockGame) busy while their
// actions run, and report the event handled (BlockAnim).
#include <utility>
#include <vector>

#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

struct MinigameActionAnimInfo;
struct MinigameActionAnimSet;

class HOMMinigameActionAnim : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Start() override;
    void Stop() override;
    void Tick(float dt) override;
    bool IsBusy() override { return blockCount > 0; }
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void ForgetItem(HOMItem* item, int32_t value) override;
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
    void OnDeselect(HOMItem* item, int32_t value) override;

    const MinigameActionAnimSet* set = nullptr;
    std::vector<std::pair<HOMItem*, const MinigameActionAnimInfo*>> tracked;
    int32_t blockCount = 0;

private:
    const MinigameActionAnimInfo* Resolve(const HOMItem* item) const;
    // Runs the entry's text of the event for the piece; whether it reports
    // the event handled.
    bool Run(HOMItem* item, const MinigameActionAnimInfo* entry, int32_t event);
    bool One(HOMItem* item, int32_t event) { return Run(item, Resolve(item), event); }
    bool Two(HOMItem* a, HOMItem* b, int32_t event);
    void Drop(size_t at);
};

} // namespace hom
