#pragma once
// The game's path swap ("wy_pathswap"): pieces travel along the layout's
// paths, but only along the paths of the switch in force. A switch is a
// list entry whose CustomData reads switch[expression]: pairs of layout
// waypoint UIDs, the two of a pair split by "," and pairs by "|", each
// naming the one path that joins them. Its AppData names the room items
// the switch shows (split at ",;|"); choosing another switch hides the
// old switch's items, except those both show, and shows the new one's.
// The first switch is in force when the game opens. No save record.
#include <string>
#include <vector>

#include "hom/minigames/kinds/swap/hom_minigame_pathswap.h"

class WyrMinigamePathSwap : public hom::HOMMinigamePathSwap {
public:
    static constexpr const char* kKey = "wy_pathswap";

    struct SWITCH_INFO {
        // Owned by the room.
        hom::HOMItem* item = nullptr;
        std::string expression;
        std::vector<hom::HOMItem*> visibleItems;
        // Owned by the path swap.
        std::vector<hom::SWAPPATH_INFO*> paths;
    };

    explicit WyrMinigamePathSwap(hom::HOMRoom* room);
    ~WyrMinigamePathSwap() override;

    static void Register();

    void Open() override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    int32_t OnItemClick(hom::HOMGameItem* clicked) override;
    void SetupPieces() override;
    bool HandleListEntry(const hom::ItemListEntry& entry) override;
    bool CanUsePath(hom::SWAPPATH_INFO* record) override;

    // The debug view: the switch in force and the ends of its paths.
    void ForwardToItemAnim(const math::Vec2& offset, float scale);
    // Makes the switch the one in force; unless immediately, the item
    // animation may hide and show the items.
    void SelectSwitch(SWITCH_INFO* chosen, bool immediately);
    SWITCH_INFO* SwitchOf(const hom::HOMItem* item) const;

    std::vector<SWITCH_INFO*> switches;
    SWITCH_INFO* current = nullptr;

private:
    void DeleteSwitches();
    // The paths of one switch from its expression, each problem logged.
    void ReadExpression(SWITCH_INFO& record);
    hom::SWAPPIECE_INFO* PieceAt(const hom::WaypointInfo* point) const;
};
