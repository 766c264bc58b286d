#pragma once
// What the minigame base asks of the parts of the framework and the scene
// built after it: the holder that runs a minigame, the end effects, the
// item animations with the room item that draws one at a layer, the save
// records, the room's skippable actions, touch scrolling and the tutorial;
// and, of the videos, the hint video overlay. Each installs its side when it exists. Until
// then a request logs one warning naming what is missing and gets nothing,
// and the queries answer what holds while the thing cannot exist: no
// holder runs a minigame past its first round and no tutorial blocks. The
// save records come from the minigame save registry.
#include <cstdint>
#include <string>

#include "engine/ui/service_slot.h"

namespace hom {

class AbstractMinigameSave;
class HOMItem;
class HOMMinigameBase;
class HOMMinigameEndDelay;
class HOMMinigameHolder;
class HOMMinigameItemAnim;
class HOMRoom;
class HOMVideoOverlay;
struct MinigameInfo;

class MinigameLinks : public ui::ServiceSlot<MinigameLinks> {
public:
    virtual ~MinigameLinks() = default;

    // --- The holder ------------------------------------------------------------------------------
    // The holder has started its minigame and not stopped it.
    virtual bool HolderStarted(const HOMMinigameHolder* /*holder*/) { return false; }
    // The round the holder plays, counted from 0.
    virtual int32_t HolderRound(const HOMMinigameHolder* /*holder*/) { return 0; }
    // The holder goes on at that round (from 0), as a restored save left it.
    virtual void SetHolderRound(HOMMinigameHolder* /*holder*/, int32_t /*round*/) {}
    // The holder refreshes its status text at its next tick.
    virtual void RefreshHolderStatus(HOMMinigameHolder* /*holder*/) {}
    // The holder shows the items of that round (from 0) and hides the
    // other rounds' items at once.
    virtual void ShowRoundItems(HOMMinigameHolder* /*holder*/, int32_t /*round*/) {}

    // --- The minigame overlay --------------------------------------------------------------------
    // Opens the row over the room in a blocking minigame overlay of its own
    // on the overlay stack; false when it does not open.
    virtual bool OpenMinigameOver(HOMRoom* room, const std::string& name);
    // The holder's chain goes on at the row of that name: a new overlay
    // over the holder's parent room opens it, with the animations of the
    // minigame transition table or else those the arguments name ("open"
    // or "open,close"), and the hub hears that it opened.
    virtual void OpenChained(HOMMinigameHolder& from, const std::string& name, const std::string& args);
    // The holder's overlay has a backdrop that covers the screen and hides
    // the scene below, so that it takes the clicks outside the minigame.
    virtual bool BackdropCovers(const HOMMinigameHolder* /*holder*/) { return false; }
    // The reward popup announces count of the item, given over the room.
    virtual void RequestReward(const std::string& item, int32_t count, HOMRoom* room);

    // --- End effects and item animations -------------------------------------------------
    // A new effect or animation of the text ("key" or "key[params]") for the
    // minigame, owned by the caller; null when none can be made.
    virtual HOMMinigameEndDelay* CreateEndEffect(const std::string& text, HOMMinigameBase& minigame);
    virtual HOMMinigameItemAnim* CreateItemAnim(const std::string& text, HOMMinigameBase& minigame);
    // A room item at the layer, added to the minigame's room, that draws the
    // minigame's item animation while it is the minigame's layer item.
    virtual HOMItem* CreateItemAnimLayer(HOMMinigameBase& minigame, int32_t layer);
    // The layer item stops drawing, is marked for its room to delete and
    // recorded in the item save data.
    virtual void ReleaseItemAnimLayer(HOMItem* layer);

    // --- Save records ------------------------------------------------------------------------
    // A record kind exists for the row's Type (the minigame save registry).
    virtual bool HasSaveRecordKind(const MinigameInfo& row);
    // The current profile's record of the row, made when the kind exists.
    virtual AbstractMinigameSave* GetSaveRecord(const MinigameInfo& row);

    // --- Touch scrolling and the tutorial ------------------------------------------------------
    // The room ends the actions it runs that may be skipped.
    virtual void SkipRoomActions(HOMRoom* room);
    // Touch scrolling is switched off for the minigame; whether it was on.
    virtual bool DisableTouchScroll(HOMMinigameBase& minigame);
    virtual void EnableTouchScroll() {}
    // A running tutorial, or the interaction panel, keeps minigames open.
    virtual bool IsBlockedByTutorial() { return false; }
};

// The hint video of a minigame, played by the videos when they exist.
class MinigameHintVideos : public ui::ServiceSlot<MinigameHintVideos> {
public:
    virtual ~MinigameHintVideos() = default;

    // A blocking video overlay over the minigame's room playing the video
    // in the panel; it calls the minigame's HintVideoEnded when it ends.
    virtual HOMVideoOverlay* Start(HOMMinigameBase& minigame, const std::string& video, const std::string& panel);
    // Closes a hint video overlay (an empty close animation).
    virtual void Close(HOMVideoOverlay* /*overlay*/) {}
};

} // namespace hom
