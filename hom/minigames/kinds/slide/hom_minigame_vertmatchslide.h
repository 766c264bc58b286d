#pragma once
// The vertical match slide: tiles in rows, each row dealt in a cyclic
// shuffle and slid sideways as one; a column whose tiles all come from the
// same column of the picture disappears, and the tiles to its right close
// up. The puzzle is won when a row is empty. A released row settles on
// whole cells and is tested for a match at once. Main thread only.
#include <cstdint>
#include <vector>

#include "hom/minigames/kinds/slide/hom_minigame_sliderbase.h"

namespace hom {

class HOMMinigameVertMatchSlide : public HOMMinigameSliderBase {
public:
    struct RowRecord {
        // Sorted by column.
        std::vector<SliderPiece*> pieces;
        int32_t row = 0;
    };

    explicit HOMMinigameVertMatchSlide(HOMRoom* room);
    ~HOMMinigameVertMatchSlide() override;

    void Tick(float dt) override;
    void Close() override;
    void CreatePieces() override;
    void ShufflePieces() override;
    bool CheckSolved() override;
    bool IsPieceCorrect(SliderPiece* /*piece*/) override { return false; }
    bool SnapsToGrid() override { return false; }
    bool CanMoveVertically(SliderPiece* /*piece*/) override { return false; }
    void SnapPiece(SliderPiece* piece, bool cascade) override;
    bool MovePiece(SliderPiece* piece, const math::Vec2& delta, bool push, bool forced) override;
    void OnPieceReleased(SliderPiece* piece) override;

    // Without a piece, each tile of the first row is tried.
    bool FindColumnMatch(SliderPiece* piece);
    void RemoveColumn(int32_t column);
    RowRecord* RowOf(const SliderPiece* piece);

    std::vector<RowRecord> rowRecords;
    int32_t matchedColumn = -1;
    bool settingUp = true;

private:
    // The leading tile first, so that the others follow unless blocked.
    bool MoveRow(RowRecord& record, const math::Vec2& delta);
};

void RegisterVertMatchSlide(HOMMinigameFactory& factory);

} // namespace hom
