#pragma once
// The hints the hidden-object game state gives for what plays over it (a
// minigame that leaves its hints to the game): the teleport hint or the
// checkpoint's active hint that sends the player elsewhere, and the global
// hints of a room. The game state being played installs itself on entering
// and takes itself out when it leaves or goes away; until then no hint is
// given. Main thread only.
#include <cstdint>

#include "engine/ui/service_slot.h"

namespace hom {

class HOMRoom;

class PlayHints : public ui::ServiceSlot<PlayHints> {
public:
    virtual ~PlayHints() = default;

    // The state is the game flow's current state: it hints only then.
    virtual bool GivesHints() { return false; }
    // True when the hint was shown (mode 0: the hint button).
    virtual bool ShowTeleportHint(int32_t /*mode*/) { return false; }
    virtual bool ShowCheckpointHint(int32_t /*mode*/) { return false; }
    virtual bool RunGlobalHint(int32_t /*mode*/, HOMRoom* /*room*/) { return false; }
};

} // namespace hom
