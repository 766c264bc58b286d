#pragma once
// The family of games played on a card table: the minigame puts its table
// into the room as one full-screen room item, hands clicks on that item to
// the kind and completes once the kind says the game is over. A kind makes
// the table, sets it up, says what a fresh opening does, when the game is
// over and what a click on the table does. Main thread only.
#include <cstdint>

#include "hom/minigames/hom_minigame_base.h"

namespace tabletop {
class TableBase;
}

namespace hom {

class HOMItemTabletop;
class HOMMinigameFactory;

class HOMMinigameTabletop : public HOMMinigameBase {
public:
    static constexpr int32_t kFamily = 9;

    explicit HOMMinigameTabletop(HOMRoom* room);
    // The table item leaves the room, and with it the table.
    ~HOMMinigameTabletop() override;

    // --- Minigame base operations -------------------------------------------------------
    // The item list, the rules, the table item, the end effect, then the
    // saved state or a fresh set-up.
    bool SetData(const MinigameInfo* row) override;
    void Open() override;
    bool IsRoundComplete() override;
    void UpdateProgress() override {}
    void OnComplete() override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    bool HasEditor() override;

    // --- The family's operations, in slot order ---------------------------------------------
    virtual tabletop::TableBase* CreateTable() = 0;
    virtual void SetupTable() = 0;
    virtual void OnFreshOpen() = 0;
    virtual bool CheckGameOver() = 0;
    // True when the click changed the game (the progress is refreshed).
    virtual bool OnTableClick() = 0;

    // The table of the table item, or null.
    tabletop::TableBase* GetTable() const;

    HOMItemTabletop* tableItem = nullptr;
};

void RegisterTabletopKinds(HOMMinigameFactory& factory);

} // namespace hom
