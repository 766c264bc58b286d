#pragma once
// The unique-cell swap ("uniqueswap"): a picture swap whose pieces stand on
// the cells of a grid and carry group values (colour[2],shape[1], from the
// entry's groups parameter). A piece is correct when neither its column
// nor its row holds two cells with the same value of any group; the home
// places matter only to the hint and the skip's solve. Static entries are
// fixed cells (col, row counted from 1) that hold groups and no piece.
// Dealt afresh at every opening; main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "hom/minigames/kinds/swap/hom_minigame_pictureswap.h"

namespace hom {

class HOMMinigameFactory;
class HOMMinigameSwapUniqueGrid;

struct UNIQUEPIECE_INFO : SWAPPIECE_INFO {
    // The grid's flag of the cell holding the piece, copied after every exchange.
    bool unique = false;
    // The image the piece shows while not unique.
    std::string baseImage;
};

class HOMMinigameSwapUnique : public HOMMinigamePictureSwap {
public:
    explicit HOMMinigameSwapUnique(HOMRoom* room);
    ~HOMMinigameSwapUnique() override;

    void ReadSettings() override;
    void Close() override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    int32_t ShowHint(int32_t value) override;
    void SolveStep() override;
    void SetupPieces() override;
    bool CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
    void SwapPair(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
    bool IsPieceOnPlace(SWAPPIECE_INFO* piece, int32_t place, int32_t rotation) override;
    bool IsPieceCorrect(SWAPPIECE_INFO* piece, int32_t place) override;
    SWAPPIECE_INFO* NewPieceRecord() override { return new UNIQUEPIECE_INFO; }
    void OnPieceAdded(SWAPPIECE_INFO* piece) override;
    bool HandleListEntry(const ItemListEntry& entry) override;

    // Every piece's unique flag from the grid, and with CorrectPostcat its image.
    void UpdateUniqueDisplay();

    std::unique_ptr<HOMMinigameSwapUniqueGrid> grid;
    std::string correctPostcat;
    bool noEmptySwap = false;
    int32_t customWidth = 0;
    int32_t customHeight = 0;

private:
    // The piece stands on its own home (its index in the vector).
    bool IsHome(const SWAPPIECE_INFO* piece) const;
    // The piece standing on the place, other than the one given; none when none.
    SWAPPIECE_INFO* PieceOnPlace(int32_t place, size_t from, const SWAPPIECE_INFO* other) const;
};

void RegisterSwapUnique(HOMMinigameFactory& factory);

} // namespace hom
