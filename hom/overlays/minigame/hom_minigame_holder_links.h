#pragma once
// How the rest of the game reaches running minigames: the minigame base's
// links (end effects and the holder's round and status), the minigame
// actions (start, close, signal), the room's interactive items that toggle
// a minigame, the checkpoint that closes the one open over a room, and the
// look-ups of the minigame overlay that belongs to a room. The policy
// object installs the links with the action kinds.
#include <string>

#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/minigames/minigame_links.h"

namespace hom {

class HOMMinigameHolder;
class HOMMinigameOverlay;
class HOMRoom;

class HOMMinigameHolderLinks : public MinigameLinks {
public:
    static HOMMinigameHolderLinks& Get();

    bool HolderStarted(const HOMMinigameHolder* holder) override;
    int32_t HolderRound(const HOMMinigameHolder* holder) override;
    void SetHolderRound(HOMMinigameHolder* holder, int32_t round) override;
    void RefreshHolderStatus(HOMMinigameHolder* holder) override;
    void ShowRoundItems(HOMMinigameHolder* holder, int32_t round) override;
    HOMMinigameEndDelay* CreateEndEffect(const std::string& text, HOMMinigameBase& minigame) override;
    HOMMinigameItemAnim* CreateItemAnim(const std::string& text, HOMMinigameBase& minigame) override;
    // A render helper over the room's bounds that draws the minigame's
    // animation while it is the minigame's layer item.
    HOMItem* CreateItemAnimLayer(HOMMinigameBase& minigame, int32_t layer) override;
    void ReleaseItemAnimLayer(HOMItem* layer) override;
    bool OpenMinigameOver(HOMRoom* room, const std::string& name) override;
    void OpenChained(HOMMinigameHolder& from, const std::string& name, const std::string& args) override;
    bool BackdropCovers(const HOMMinigameHolder* holder) override;
    void RequestReward(const std::string& item, int32_t count, HOMRoom* room) override;
};

class HOMMinigameActionLinks : public MinigameActionLinks {
public:
    static HOMMinigameActionLinks& Get();

    bool StartMinigame(HOMRoom* room, const std::string& name, const std::string& startAnim,
                       const std::string& closeAnim) override;
    bool CloseMinigame(HOMRoom* itemRoom, HOMRoom* actionRoom, const std::string& overlayName, bool force) override;
    bool SignalMinigame(HOMRoom* room, const std::string& minigameName, const std::string& signal,
                        const std::string& argument, HOMItem* item) override;
};

// The open minigame overlay whose holder's parent room is the room (null:
// the top minigame overlay); null when none is.
HOMMinigameOverlay* FindMinigameOverlay(HOMRoom* room);
// The overlay of that name ("minigame" name), not closing; null for none.
HOMMinigameOverlay* FindMinigameOverlay(const std::string& name);
// Opens the minigame over the room and pushes its overlay, blocking; false
// when it does not open.
bool OpenMinigameOverlay(HOMRoom* room, const std::string& name, const std::string& startAnim);
// Asks the minigame to close (its overlay then closes); with force it
// closes even when it would refuse. False when it refuses.
bool CloseMinigameOverlay(HOMMinigameOverlay* overlay, bool force);
// An interactive item's "name[tag]": closes that minigame when it is open,
// else closes the open minigames with the tag (nothing opens when one of
// them refuses) and opens it with the tag.
void ToggleMinigame(HOMRoom* room, const std::string& text);
// The checkpoint's close of the minigame over the room; true when none is
// open or it closed.
bool CloseMinigameOver(HOMRoom* room, bool force);

} // namespace hom
