#pragma once
// The picross grid: every row and column has a clue, the lengths of its
// runs of filled cells in order. A cell is filled when it holds an item
// whose value is not 1; a cell with nothing in it does not break a run.
#include <cstdint>
#include <vector>

#include "hom/minigames/grids/hom_minigame_item_gridset.h"

namespace hom {

struct PicrossClueLine {
    std::vector<int32_t> runs;
    bool correct = false;
};

class HOMItemPicrossGridset : public HOMMinigameEditableGrid {
public:
    // Only the clues go; the cells stay.
    void Clear() override;
    // The clue lines of the item's row and column are judged again.
    void OnItemChanged(HOMItem* item) override;
    // Every line with a clue matches it.
    bool AllCorrect() const override;
    // One line per row clue and per column clue with its state.
    void RenderDebug(const math::Vec2& offset, float scale) override;

    // The clues by column and by row, each line judged at once.
    void SetClues(const std::vector<std::vector<int32_t>>& columns, const std::vector<std::vector<int32_t>>& rows);
    // The runs of filled cells down the column and along the row as they stand.
    std::vector<int32_t> ColumnRuns(int32_t column) const { return LineRuns(column, true); }
    std::vector<int32_t> RowRuns(int32_t row) const { return LineRuns(row, false); }
    // Every column, then every row, judged again.
    void CheckAllLines();

    std::vector<PicrossClueLine> columnClues;
    std::vector<PicrossClueLine> rowClues;
    bool cluesSet = false;

private:
    std::vector<int32_t> LineRuns(int32_t index, bool column) const;
    void JudgeLine(PicrossClueLine& line, int32_t index, bool column) const;
};

} // namespace hom
