// The physical-puzzle minigame's check of the minigame data fuzz target:
// the whole text is the puzzle file of two puzzle items of a room, beside
// an item that calls its kind "Puzzle". The minigame collects the two only;
// it counts as solved exactly when both puzzles are and no piece is held,
// never while one is; a hint is given only while a puzzle is unsolved; and
// the skip, the ticks after it and the close end without a fault.
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/puzzle/puzobj_base.h"
#include "engine/puzzle/puzzle.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/physical/hom_minigame_puzzlebase.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"
#include "tests/support/memory_script_source.h"

namespace {

constexpr int kTicks = 8;

class CapitalPuzzleItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    std::string GetKindName() const override { return "Puzzle"; }
    void* GetKindData() override { return &puzzle; }
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
    puzzle::Puzzle puzzle;
};

hom::HOMItemPuzzle* AddPuzzle(hom::HOMRoom& room, const std::string& name)
{
    auto* item = new hom::HOMItemPuzzle(&room);
    item->Init(name, "", 0, 0, 1366, 768, 10, "fuzz_physical");
    room.AddItem(item);
    return item;
}

bool BothSolved(hom::HOMItemPuzzle* a, hom::HOMItemPuzzle* b)
{
    return (!a->puzzle || a->puzzle->IsSolved()) && (!b->puzzle || b->puzzle->IsSolved());
}

void CheckPhysicalTexts(const std::string& text)
{
    testkit::MemoryScriptSource files;
    files.Put("puzzle/fuzz_physical.lua", text);
    hom::HOMRoom room;
    auto* capital = new CapitalPuzzleItem(&room);
    capital->name = "capital";
    room.AddItem(capital);
    hom::HOMItemPuzzle* first = AddPuzzle(room, "first");
    hom::HOMItemPuzzle* second = AddPuzzle(room, "second");
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Type = "puzzle";
    std::unique_ptr<hom::HOMMinigameBase> made(
        hom::HOMMinigameFactory::Instance().Create("puzzle", &row, &room, nullptr));
    auto* game = dynamic_cast<hom::HOMMinigamePuzzleBase*>(made.get());
    if (!game || game->entries.size() != 2 || game->entries[0]->item != first || game->entries[1]->item != second)
        std::abort();
    game->Open();
    if (game->IsSolved() != BothSolved(first, second))
        std::abort();

    // A piece in the hand keeps the minigame unsolved.
    if (first->puzzle && first->puzzle->objects.Count() > 0) {
        const math::Vec2 at = first->puzzle->objects[0]->pos;
        first->puzzle->OnMouseDown(0, at);
        if (first->puzzle->held && game->IsSolved())
            std::abort();
        first->puzzle->OnMouseUp(0, at);
        first->puzzle->held = nullptr;
    }

    for (int hint = 0; hint < 4; ++hint) {
        const bool solvedBefore = BothSolved(first, second);
        const int32_t given = game->ShowHint(0);
        if (given != 0 && given != 1)
            std::abort();
        if (given == 1 && solvedBefore)
            std::abort();
        if (game->IsSolved() != BothSolved(first, second))
            std::abort();
    }
    game->Complete();
    for (int tick = 0; tick < kTicks && !game->IsRoundComplete(); ++tick)
        game->Tick(0.016f);
    if (game->done && !game->solved)
        std::abort();
    game->Close();
}

[[maybe_unused]] const int registered = fuzzkit::AddFamilyCheck("physical", &CheckPhysicalTexts);

} // namespace
