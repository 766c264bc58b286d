#pragma once
// Close-ups and notes. A close-up ("closeup") is a zoomed view of part of
// a room, opened over the room in a minigame overlay: the player clicks,
// picks up and uses items as in a room, with no puzzle and no win of its
// own; it ends on a click outside (unless DisableClickClose) or when
// something completes it. A note ("note") is a close-up that shows a page:
// its text items get the row's numbered text keys ("<name>_note1" ...
// from the highest layer down), its item list sets item images, and it
// can close itself when another minigame opens (AutoClose), when the
// minigame beneath it ends (ClickThru, AutoClose), or when the inventory
// item whose interactive entry opened it ("<name>[<tag>]") is used up.
#include <string>

#include "hom/minigames/hom_minigame_base.h"

namespace hom {

class HOMInventory;
struct ItemListEntry;

class HOMMinigameCU : public HOMMinigameBase {
public:
    static constexpr int32_t kFamily = 2;

    explicit HOMMinigameCU(HOMRoom* room);

    bool IsIdle() override { return false; }
    void ReadSettings() override;
    void Close() override;
    bool IsRoundComplete() override { return false; }
    void UpdateProgress() override;
    void OnComplete() override { closing = true; }
    // The game's heads-up display with the inventory bar stays available.
    bool IsCloseUpView() override { return true; }
    bool HintsThroughRoom() override { return true; }
    bool TracksStats() override { return false; }
};

class HOMMinigameNote : public HOMMinigameCU {
public:
    using HOMMinigameCU::HOMMinigameCU;
    ~HOMMinigameNote() override;

    bool IsUnbounded() override { return irregularSize; }
    bool PassesOutsideClicks() override { return clickThru; }
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Open() override;
    bool HintsThroughRoom() override { return !clickThru; }
    bool HintsThroughGame() override { return !clickThru && HintsThroughRoom(); }

    virtual void SetupNoteTexts();
    virtual void SetNoteText(HOMItem* item, int32_t index, int32_t count);
    virtual void ApplyItemImage(HOMItem* item, const ItemListEntry& entry);
    virtual bool AcceptsTextItem(HOMItem* /*item*/) { return true; }

    bool irregularSize = false;
    bool textDisabled = false;
    bool clickThru = false;
    bool autoClose = false;

private:
    static void CloseOnOpen(HOMMinigameBase* opened, void* self, void* user);
    static void CloseBeneath(HOMMinigameBase* ended, void* self, void* user);
    static void CloseOnUse(HOMInventory* inventory, ItemInfo* used, void* self, void* user);
};

} // namespace hom
