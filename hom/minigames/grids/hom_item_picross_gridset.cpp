/*
 * Compares the runs of filled cells in each row and column with the clue of that line. SetClues
 * stores the clues and judges all lines; after that OnItemChanged judges just the two lines
 * crossing at the item's cell. AllCorrect and the debug text read the stored verdicts, so cells
 * changed in another way need CheckAllLines.
 */
#include "hom/minigames/grids/hom_item_picross_gridset.h"

#include <cstdio>
#include <string>

namespace hom {

namespace {

std::string JoinRuns(const std::vector<int32_t>& runs)
{
    std::string text;
    for (size_t i = 0; i < runs.size(); ++i)
        text += (i ? ", " : "") + std::to_string(runs[i]);
    return text;
}

} // namespace

void HOMItemPicrossGridset::Clear()
{
    columnClues.clear();
    rowClues.clear();
    cluesSet = false;
}

void HOMItemPicrossGridset::SetClues(const std::vector<std::vector<int32_t>>& columns,
                                     const std::vector<std::vector<int32_t>>& rows)
{
    Clear();
    for (const auto& runs : columns)
        columnClues.push_back({runs, false});
    for (const auto& runs : rows)
        rowClues.push_back({runs, false});
    CheckAllLines();
    cluesSet = true;
}

std::vector<int32_t> HOMItemPicrossGridset::LineRuns(int32_t index, bool column) const
{
    std::vector<int32_t> runs;
    int32_t run = 0;
    const int32_t length = column ? Height : Width;
    for (int32_t i = 0; i < length; ++i) {
        const GridCell* cell = column ? CellAt(index, i) : CellAt(i, index);
        // Skipped without ending the run: filled, empty, filled, value 1, filled gives the runs 2
        // and 1.
        if (!cell || !cell->Occupied())
            continue;
        if (cell->item && cell->value != 1) {
            ++run;
            continue;
        }
        if (run > 0)
            runs.push_back(run);
        run = 0;
    }
    // A run that reaches the edge of the grid has no cell after it to close it.
    if (run > 0)
        runs.push_back(run);
    return runs;
}

void HOMItemPicrossGridset::JudgeLine(PicrossClueLine& line, int32_t index, bool column) const
{
    // Number, order and lengths must all agree. An empty line yields no runs at all, so it matches
    // an empty clue but not a clue of a single 0.
    line.correct = LineRuns(index, column) == line.runs;
}

void HOMItemPicrossGridset::CheckAllLines()
{
    for (size_t i = 0; i < columnClues.size(); ++i)
        JudgeLine(columnClues[i], static_cast<int32_t>(i), true);
    for (size_t i = 0; i < rowClues.size(); ++i)
        JudgeLine(rowClues[i], static_cast<int32_t>(i), false);
}

void HOMItemPicrossGridset::OnItemChanged(HOMItem* item)
{
    const GridCell* cell = FindCellOfItem(item);
    if (!cell)
        return;
    // There may be fewer clue lines than rows or columns; a line without one is not judged.
    if (cell->row < static_cast<int32_t>(rowClues.size()))
        JudgeLine(rowClues[cell->row], cell->row, false);
    if (cell->column < static_cast<int32_t>(columnClues.size()))
        JudgeLine(columnClues[cell->column], cell->column, true);
}

bool HOMItemPicrossGridset::AllCorrect() const
{
    for (const auto* lines : {&columnClues, &rowClues})
        for (const PicrossClueLine& line : *lines)
            if (!line.runs.empty() && !line.correct)
                return false;
    return true;
}

void HOMItemPicrossGridset::RenderDebug(const math::Vec2& /*offset*/, float /*scale*/)
{
    if (!cluesSet)
        return;
    // Fixed screen position, 0.02 per line: after five rows the columns start at y 0.7. Text
    // beyond the buffer is cut off.
    math::Vec2 at{0.01f, 0.6f};
    char text[256];
    const auto print = [&](const char* kind, const std::vector<PicrossClueLine>& lines) {
        for (size_t i = 0; i < lines.size(); ++i) {
            std::snprintf(text, sizeof text, "%s %i: %s : Correct: %s", kind, static_cast<int>(i),
                          JoinRuns(lines[i].runs).c_str(), lines[i].correct ? "yes" : "no");
            DrawDebugText(text, at);
            at.y += 0.02f;
        }
    };
    print("row", rowClues);
    print("col", columnClues);
}

} // namespace hom
