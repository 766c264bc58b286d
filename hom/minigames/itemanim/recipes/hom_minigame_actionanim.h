#pragma once
// "actionanim": the minigame's item events run the action texts of a set of
// "infos/minigame_actionanim.lua" (named by the parameters, else by the
// minigame), from the piece's own entry or the set's default entry, as item
// actions on the piece or as room action lists without one. Entries may
// hold the piece (BlockItem) or the minigame (BlockGame) busy while their
// actions run, and report the event handled (BlockAnim).
#include <utility>
#include <vector>

#include "hom/minigames/itemanim/hom_itemanim_event_relay.h"

namespace hom {

struct MinigameActionAnimInfo;
struct MinigameActionAnimSet;

class HOMMinigameActionAnim : public HOMItemEventRelayAnim {
public:
    using HOMItemEventRelayAnim::HOMItemEventRelayAnim;

    void Start() override;
    void Stop() override;
    void Tick(float dt) override;
    bool IsBusy() override { return blockCount > 0; }
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void ForgetItem(HOMItem* item, int32_t value) override;

    const MinigameActionAnimSet* set = nullptr;
    std::vector<std::pair<HOMItem*, const MinigameActionAnimInfo*>> tracked;
    int32_t blockCount = 0;

protected:
    bool OnPieceEvent(PieceEvent event, HOMItem* item, HOMItem* other) override;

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
