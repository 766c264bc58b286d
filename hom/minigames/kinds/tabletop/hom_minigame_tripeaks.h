#pragma once
// Tripeaks solitaire on its card table: the game's record comes from the
// tripeaks table by the row's CustomData (round 1) and names the board
// file, the pictures and the shape of the deck and the pile. A stuck
// player gets new pile cards from the deck without a click; with the deck
// empty too, the game says there are no more moves and deals the board
// again. A hint plays a playable card. Main thread only.
#include <cstdint>

#include "hom/minigames/kinds/tabletop/hom_minigame_tabletop.h"

namespace hom {

class HOMTripeaksTable;
struct TripeaksInfo;

class HOMMinigameTripeaks : public HOMMinigameTabletop {
public:
    explicit HOMMinigameTripeaks(HOMRoom* room);
    ~HOMMinigameTripeaks() override;

    // --- Minigame base operations -------------------------------------------------------
    // A random playable card is played; 0 when there is none.
    int32_t ShowHint(int32_t value) override;
    // Names a game without a tripeaks record.
    void CheckData() override;
    // The table's editor through its wrapper; closing deals a new game.
    void OpenEditor(bool open) override;

    // --- The family's operations ------------------------------------------------------------
    tabletop::TableBase* CreateTable() override;
    // The record, the cell size from the card back, the board and the background.
    void SetupTable() override;
    void OnFreshOpen() override {}
    // Won, waiting, drawing for the player, or stuck and dealt again.
    bool CheckGameOver() override;
    bool OnTableClick() override;

    HOMTripeaksTable* GetTripeaksTable() const;

    const TripeaksInfo* record = nullptr;
};

} // namespace hom
