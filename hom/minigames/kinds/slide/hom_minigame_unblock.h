#pragma once
// Unblock: blocks of one or more cells lie on a grid; long blocks slide
// only along their length, and the round is won when every exit block
// covers its exit cell. An exit just outside the grid, to the right or
// below, widens the grid, and invisible walls fill the rest of the added
// strip so that only the exit cell lets a block in. The blocks start where
// the room layout puts them (no scramble); the puzzle resets, plays rounds
// with blocks and exits of their own, and hints either by taking a random
// blocker away for the round or by an effect pointing at layout waypoints.
// Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "hom/minigames/kinds/slide/hom_minigame_sliderbase.h"

namespace hom {

class HOMMinigameUnblock : public HOMMinigameSliderBase {
public:
    struct ExitRecord {
        SliderPiece* piece = nullptr;
        // (column, row) cells, counted from 0.
        std::vector<std::pair<int32_t, int32_t>> cells;
    };

    explicit HOMMinigameUnblock(HOMRoom* room);
    ~HOMMinigameUnblock() override;

    // --- Operations of the minigame and sliding bases ---------------------------------
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void Reset(const MinigameResetItem* record) override;
    bool SupportsReset() override { return true; }
    void OnComplete() override;
    int32_t ShowHint(int32_t value) override;
    void OnRoundSolved(bool isLastRound, bool playSound) override;
    void ForwardToItemAnim(const math::Vec2& offset, float scale) override;
    void CreatePieces() override;
    void ShufflePieces() override {}
    bool CheckSolved() override;
    bool IsPieceCorrect(SliderPiece* /*piece*/) override { return false; }
    bool CanMoveHorizontally(SliderPiece* piece) override;
    bool CanMoveVertically(SliderPiece* piece) override;
    void SetupGrid() override;

    // --- Helpers -----------------------------------------------------------------------
    // 0 for a divisor of about 0; a quotient within 0.00001 above a whole
    // number is that number, any other is rounded up.
    static int32_t CeilDiv(float a, float b);
    // The entry's exit cell (X - 1, Y - 1); false when it gives none.
    bool ExitCellOf(const SliderPiece* piece, int32_t& column, int32_t& row) const;
    bool IsExitBlock(const SliderPiece* piece) const;
    // Shows the current round's blocks at their layout places and rebuilds
    // its exits; from the second round on, the grid and walls too.
    void PrepareRound();
    // The point list of the hint effect: every hint waypoint the layout knows.
    std::string HintEffectParams() const;

    // --- State ---------------------------------------------------------------------------
    bool settingUp = false;
    bool freeMove = false;
    bool exitItemFreeMove = false;
    int32_t gridSizeX = -1;
    int32_t gridSizeY = -1;
    math::Vec2 gridExtent{0.0f, 0.0f};
    std::vector<int32_t> hintWaypoints;
    bool hintRemove = false;
    std::vector<SliderPiece*> exitPieces;
    std::vector<ExitRecord> exitRecords;
    // Blocks the hint took away; they come back with the next round or at Close.
    std::vector<HOMItem*> hintHidden;

private:
    bool InRound(const SliderPiece* piece);
    void AddWall(int32_t column, int32_t row, int32_t width, int32_t height);
    void RemoveWalls();
    void BringBackHintHidden();
};

void RegisterUnblock(HOMMinigameFactory& factory);

} // namespace hom
