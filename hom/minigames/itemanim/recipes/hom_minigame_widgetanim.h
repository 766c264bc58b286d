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
#include "hom/minigames/itemanim/hom_itemanim_event_relay.h"

namespace hom {

struct MinigameWidgetItemSet;

class HOMMinigameWidgetAnim : public HOMItemEventRelayAnim {
public:
    using HOMItemEventRelayAnim::HOMItemEventRelayAnim;

    void Start() override;
    void Stop() override;
    void Tick(float dt) override;
    void ForgetItem(HOMItem* item, int32_t value) override;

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

protected:
    // Every piece event marks the sums for the next tick.
    bool OnPieceEvent(PieceEvent, HOMItem*, HOMItem*) override { return Mark(); }

private:
    bool Mark()
    {
        dirty = true;
        return false;
    }
    void Show(bool reset);
};

} // namespace hom
