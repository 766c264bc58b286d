#pragma once
// The path swap ("pathswap"): the pieces lie at the ends of the paths of
// the minigame's layout, and a press is a whole exchange: a press on a
// piece exchanges it along one of its paths (a random one when it has
// several) with the piece at the other end; a press on a trigger item
// exchanges the two pieces at the ends of its path. A trigger is a list
// entry whose CustomData reads trigger[waypoints] (tags or UIDs split at
// ",;|", all on one path); its Item names the room item. With TriggerOnly
// presses on pieces do nothing. Rotation, locking, toggling and dragging
// are off whatever the data says. No save record.
#include <vector>

#include "hom/minigames/kinds/swap/hom_minigame_pictureswap.h"

namespace hom {

struct PathInfo;

struct SWAPPATH_INFO {
    // Owned by the room; none for a path without a trigger.
    HOMItem* trigger = nullptr;
    // Owned by the layout.
    PathInfo* path = nullptr;
};

class HOMMinigamePathSwap : public HOMMinigamePictureSwap {
public:
    explicit HOMMinigamePathSwap(HOMRoom* room);
    ~HOMMinigamePathSwap() override;

    void ReadSettings() override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t OnItemClickButton(int32_t button, HOMGameItem* clicked) override;
    void SetupPieces() override;
    bool CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
    bool CanSwapForHint(SWAPPIECE_INFO*, SWAPPIECE_INFO*) override { return true; }
    bool UsesClickAutomation() override { return false; }
    bool HandleListEntry(const ItemListEntry& entry) override;

    // Appended unless the path has a record already.
    virtual void AddPath(PathInfo* path, HOMItem* trigger);
    // Exchanges the two pieces at the path's ends.
    virtual bool SwapAlongPath(SWAPPATH_INFO* record);
    virtual bool CanUsePath(SWAPPATH_INFO* /*record*/) { return true; }
    // The path records with an end inside the piece's item.
    virtual int32_t GetPathsOfPiece(SWAPPIECE_INFO* piece, std::vector<SWAPPATH_INFO*>& out);

    // Whether the path's two ends lie in the two pieces' items.
    bool Joins(const SWAPPATH_INFO& record, SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) const;

    std::vector<SWAPPATH_INFO*> paths;
    bool triggerOnly = false;

private:
    void DeletePaths();
};

void RegisterPathSwap(HOMMinigameFactory& factory);

} // namespace hom
