#pragma once
// What the eyes' minigame behaviours ask of the minigame framework, built
// later: the open-minigame stack's news of a minigame started and stopped,
// a minigame's room, and the items it counts as clickable. The framework
// installs its side; until then no minigame starts, so these behaviours
// never attach and stay still.
#include <vector>

#include "engine/num/notify_event.h"
#include "engine/ui/service_slot.h"

namespace hom {

class HOMItem;
class HOMMinigameBase;
class HOMRoom;

class EyeMinigameLinks : public ui::ServiceSlot<EyeMinigameLinks> {
public:
    virtual ~EyeMinigameLinks() = default;

    // Fired with the minigame when its holder starts or stops it; null
    // without a minigame stack.
    virtual num::NotifyEvent<HOMMinigameBase>* MinigameStartedEvent() { return nullptr; }
    virtual num::NotifyEvent<HOMMinigameBase>* MinigameStoppedEvent() { return nullptr; }
    // The room the minigame plays in; null when it has none.
    virtual HOMRoom* MinigameRoom(HOMMinigameBase* /*minigame*/) { return nullptr; }
    // Appends the minigame's visible items that it counts as clickable.
    virtual void GetClickableItems(HOMMinigameBase* /*minigame*/, std::vector<HOMItem*>& /*out*/) {}
};

} // namespace hom
