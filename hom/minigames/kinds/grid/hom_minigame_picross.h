#pragma once
// The picture-by-numbers puzzle on a grid of cells. The grid file holds the
// solution: which cells are filled, empty or fixed. On opening, the clue of
// every row and column (the lengths of its runs of filled cells) comes from
// that solution, and every cell that is not fixed is emptied. The player
// toggles cells between filled and empty, also by a click that hits no
// item; each toggle checks the cell's row and column, and the puzzle is won
// when every line that has a clue matches it. The clue numbers are part of
// the room's art. The grid file "layouts/<name>_<round>.lua" holds the
// global Grid.
#include <array>
#include <cstdint>
#include <string>

#include "hom/minigames/kinds/grid/hom_minigame_grid.h"

namespace hom {

class HOMItemPicrossGridset;

class HOMMinigamePicross : public HOMMinigameGrid {
public:
    static constexpr int32_t kFill = 0;
    static constexpr int32_t kFree = 1;
    static constexpr int32_t kBlock = 2;
    static constexpr int32_t kNoState = 4;

    struct PicrossCell : CellRecord {
        int32_t state = kFree;
        int32_t solution = kFree;
    };

    explicit HOMMinigamePicross(HOMRoom* room);
    ~HOMMinigamePicross() override;

    // "fill", "free", "block", else "invalid".
    static std::string StateName(int32_t state);
    // Without regard to case; kNoState for any other name.
    static int32_t StateFromName(const std::string& name);

    // --- The grid file ----------------------------------------------------------------------
    bool Save(const std::string& path) override;
    bool Load(const std::string& path) override;

    // --- Operations of the minigame base ------------------------------------------------
    void Open() override;
    bool IsRoundComplete() override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    // A click that hits no item toggles the cell under the pointer.
    void OnMisclick() override;
    int32_t ShowHint(int32_t value) override;
    // The editor over the round's layout as its file has it.
    HOMMinigameEditorBase* MakeEditor() override;
    bool HasEditor() override { return true; }
    void OnEditorClosed() override;

    // --- Operations of the grid base ----------------------------------------------------
    bool CycleCellAt(const math::Vec2& point) override;
    bool SetStateSprite(int32_t index, const std::string& image) override;
    std::string GetSpriteListFile() override { return "picross/sprites.lua"; }
    void LoadGridFile() override;
    std::string GetStateSprite(int32_t state) override;
    void WriteGrid(script::WriteLua& writer) const override;
    CellRecord* NewCellRecord() override { return new PicrossCell(); }
    void SetCellState(CellRecord* record, int32_t state, bool instant) override;

    // --- The kind's operations ----------------------------------------------------------
    // Fill and empty swap; a fixed cell stays. The cell's lines are checked.
    void ToggleCell(PicrossCell* cell);
    // The clues from the cells as they stand (the solution, before ResetCells).
    void BuildClues();
    // Every cell whose solution is not fixed becomes empty.
    void ResetCells();
    void CheckAllLines();
    // The cell's row, then its column, checked against their clues.
    void OnCellMoved(const PicrossCell* cell);
    HOMItemPicrossGridset* Clues() const;
    PicrossCell* CellOfItem(const HOMItem* item) const;

    // --- State ----------------------------------------------------------------------------
    std::array<std::string, 3> stateImages;
};

void RegisterPicross(HOMMinigameFactory& factory);

} // namespace hom
