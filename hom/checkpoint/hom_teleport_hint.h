#pragma once
// The teleport hint: offers to take the player to the room where the
// current checkpoint can be advanced, chosen from the checkpoint's HintData
// ("room[item, item], room ..."). The popup itself belongs to the popups;
// this decides whether and where to offer it.
#include <string>

#include "engine/num/notify_event.h"

namespace hom {

class HOMGameState;
struct RoomInfo;

struct TeleportHintInfo {
    const RoomInfo* room = nullptr;
    // The game state the hint is for; null: the active one.
    HOMGameState* gameState = nullptr;
    // The item names of the hint.
    std::string items;
};

// Fired when the popup is shown, and when the player accepts it.
class TeleportHintNotifier {
public:
    static TeleportHintNotifier& Get();

    num::NotifyEvent<TeleportHintInfo> shown;
    num::NotifyEvent<TeleportHintInfo> accepted;
};

class HOMTeleportHint {
public:
    // The first room term that is not a minigame and, when several are
    // named, whose items include a usable one; false when none, or when the
    // hint cannot be shown.
    static bool ShowFromHintData(const std::string& text, HOMGameState* gameState);
    // Shows the popup unless the player is in the target room already (or
    // in a minigame of it), the state is busy, or a minigame will not close.
    static bool ShowTeleportHint(const TeleportHintInfo& info);
};

} // namespace hom
