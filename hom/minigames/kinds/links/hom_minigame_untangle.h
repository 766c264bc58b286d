#pragma once
// Untangle: nodes on the layout's waypoints joined by its links; the player
// drags the nodes freely until no two links cross, which wins the round on
// that drop. Each further round has its own layout. The hint points at a
// node of a crossing link, or (UseLayoutHint) shows the solution for a
// moment: the nodes travel to the round's solution layout
// ("layouts/<layout>_solution.lua", the same UIDs at the solved places),
// stay there and travel back within four seconds; with it, a skip moves
// the nodes to the solution in a second. The current round is the saved
// state. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/math/counter.h"
#include "hom/minigames/kinds/links/hom_minigame_links_multiround.h"
#include "hom/minigames/save/minigame_save_sources.h"

namespace hom {

class HOMMinigameFactory;

class HOMMinigameUntangle : public HOMMinigameLinksMultiRound, public ValueSaveSource {
public:
    static constexpr float kHintSeconds = 4.0f;
    static constexpr float kSkipSeconds = 1.0f;

    explicit HOMMinigameUntangle(HOMRoom* room);
    ~HOMMinigameUntangle() override;

    // --- Operations of the minigame, links and multi-round bases -------------------------
    bool IsIdle() override;
    // Busy while the nodes travel to the solution: a skip's end effect waits for them.
    bool IsBusy() override { return SolutionRunning() || HOMMinigameLinksMultiRound::IsBusy(); }
    bool CanReset() override;
    bool SupportsReset() override { return true; }
    void ReadSettings() override;
    void Tick(float dt) override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    int32_t ShowHint(int32_t value) override;
    void OnRoundSolved(bool isLastRound, bool playSound) override;
    bool IsSolved() override;
    bool IsRoundSolved() override;

    // --- The one-number save record -------------------------------------------------------
    int32_t SavedValue() const override { return round; }
    // A round the row does not have is refused (logged): the puzzle starts afresh.
    bool RestoreValue(int32_t value) override;

    // How far a hint's nodes stand toward the solution at progress p: there
    // in the first quarter, kept there until three quarters, back in the last.
    static float HintWeight(float p);
    // The solution layout of the current round, loaded on first need; null
    // (logged) when it cannot be.
    HOMLayout* SolutionLayout();
    // The nodes set off toward the solution for the seconds.
    bool StartSolution(float seconds);
    bool SolutionRunning() const { return !solution.IsExpired(); }

    // --- State ----------------------------------------------------------------------------
    bool disableHint = false;
    bool useLayoutHint = false;
    // Stopped while its remaining time is below 0.
    math::Counter solution;
    HOMLayout* solutionLayout = nullptr;
    // The node items' positions when the solution animation started, in node order.
    std::vector<math::Vec2> startPositions;

private:
    void DeleteSolutionLayout();
};

void RegisterUntangle(HOMMinigameFactory& factory);

} // namespace hom
