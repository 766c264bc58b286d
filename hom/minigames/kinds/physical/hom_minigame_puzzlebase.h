#pragma once
// The physical-puzzle minigame ("puzzle"): the room's items of the kind
// "puzzle" each carry a physical puzzle whose pieces the player drags, turns
// and swaps; every interaction happens inside those puzzles. The minigame
// collects the items, is won once every puzzle is solved (never while a
// piece is held), solves them all on a skip, hints by solving one piece,
// and hosts the puzzle editor of the developer tools. Dealt afresh at
// every opening. Main thread only.
#include <cstdint>
#include <vector>

#include "hom/minigames/hom_minigame_base.h"

namespace puzzle {
class Puzzle;
class PuzzleEditorLink;
}

namespace hom {

class HOMMinigameFactory;

struct PUZZLE_ENTRY {
    HOMItem* item = nullptr; // a puzzle item of the room; not owned
    void* pointer = nullptr; // this kind leaves it null
    bool active = true;      // only active entries take part
};

class HOMMinigamePuzzleBase : public HOMMinigameBase {
public:
    static constexpr int32_t kFamily = 15;

    explicit HOMMinigamePuzzleBase(HOMRoom* room);
    ~HOMMinigamePuzzleBase() override;

    bool SetData(const MinigameInfo* row) override;
    void Open() override;
    bool IsRoundComplete() override;
    void UpdateProgress() override {}
    void OnComplete() override;
    int32_t ShowHint(int32_t value) override;
    void OpenEditor(bool open) override;
    bool HasEditor() override { return true; }
    void OnEditorClosed() override;

    // --- Own operations ------------------------------------------------------------------
    // Called after a failed and after a successful restore.
    virtual void OnRestoreFailed() {}
    virtual void OnRestored() {}
    // Whether the end effect may start.
    virtual bool MayStartEndEffect() { return true; }
    // Every room item of the kind "puzzle", exact case.
    virtual void SetupPuzzle();
    // Every active puzzle solved and none of them handled right now.
    virtual bool IsSolved();
    // A listed item only takes the pointer.
    virtual void AddPuzzleItem(HOMItem* item, void* pointer, bool active);

    // The puzzle an item carries; null for none.
    static puzzle::Puzzle* PuzzleOf(HOMItem* item);
    // The first active puzzle gets an editor of its own; none when a later
    // puzzle has one open already.
    puzzle::PuzzleEditorLink* FindEditablePuzzle();

    std::vector<PUZZLE_ENTRY*> entries; // owned

private:
    bool restored_ = false;
};

void RegisterPhysicalKinds(HOMMinigameFactory& factory);

} // namespace hom
