/*
 * Moves the puzzle editor between the puzzles of a room. A key press goes through OnKey to Step,
 * which finds the item holding the edited puzzle, looks along the item list for another and hands
 * that one to the base editor. No position is stored, so the cached name the overlay prints must
 * be refreshed after a change of puzzle.
 */
#include "hom/rooms/hom_puzzle_editor.h"

#include <vector>

#include "engine/puzzle/puzzle.h"
#include "engine/render/fonts/font_manager.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

constexpr const char* kPuzzleKind = "puzzle";

puzzle::Puzzle* PuzzleOf(const HOMItem* item)
{
    // The kind name guards the cast: the kind data is read as a puzzle only for items of that
    // kind.
    return item->GetKindName() == kPuzzleKind ? static_cast<puzzle::Puzzle*>(const_cast<HOMItem*>(item)->GetKindData())
                                              : nullptr;
}

const std::vector<HOMItem*>* RoomItems(const HOMLayout* layout)
{
    return layout && layout->room ? &layout->room->items : nullptr;
}

} // namespace

HOMPuzzleEditor::HOMPuzzleEditor(HOMLayout* layout, editor::EditorMain* host, puzzle::Puzzle* puzzle)
    : PuzzleEditor(host, puzzle), layout_(layout)
{
    helpText += "\t\t\t\t\t\t\t\t\t\t\n(PgUp) : Prev Puzzle   \n(PgDn) : Next Puzzle   \n";
    RefreshItemName();
}

HOMPuzzleEditor::~HOMPuzzleEditor() = default;

void HOMPuzzleEditor::RefreshItemName()
{
    // Cleared first, so the name stays empty when no room item holds the puzzle.
    itemName_.clear();
    if (const std::vector<HOMItem*>* items = RoomItems(layout_))
        for (const HOMItem* item : *items)
            if (PuzzleOf(item) && PuzzleOf(item) == GetPuzzle()) {
                itemName_ = item->name;
                return;
            }
}

void HOMPuzzleEditor::RenderOverlay(const math::Vec2&, float)
{
    FontManager::Get().Printf(math::Vec2(0.5f, 0.01f), "Layer: %s", itemName_.c_str());
}

bool HOMPuzzleEditor::OnKey(int32_t key)
{
    if (key != kPreviousKey && key != kNextKey)
        return PuzzleEditor::OnKey(key);
    Step(key == kNextKey ? 1 : -1);
    return true;
}

void HOMPuzzleEditor::Step(int32_t direction)
{
    const std::vector<HOMItem*>* items = RoomItems(layout_);
    if (!items || items->size() < 2)
        return;
    const int32_t count = static_cast<int32_t>(items->size());
    int32_t from = -1;
    // The test for a current puzzle matters: without one, null would match the first item that is
    // no puzzle.
    for (int32_t i = 0; i < count && from < 0; ++i)
        if (PuzzleOf((*items)[static_cast<size_t>(i)]) == GetPuzzle() && GetPuzzle())
            from = i;
    if (from < 0)
        return;
    // Once round the room from the current item, wrapping at both ends.
    for (int32_t n = 1; n < count; ++n) {
        // Adding count keeps the remainder from going negative: with 5 items, from 0 and direction
        // -1, the first step gives -1, then 4.
        const int32_t at = ((from + direction * n) % count + count) % count;
        puzzle::Puzzle* next = PuzzleOf((*items)[static_cast<size_t>(at)]);
        if (!next)
            continue;
        if (next == GetPuzzle())
            return;
        SetBrush(nullptr);
        SetPuzzle(next);
        RefreshItemName();
        return;
    }
}

} // namespace hom
