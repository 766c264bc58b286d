#pragma once
// The picture slide: a picture cut into tiles on a grid with one empty
// cell; the player slides tiles into the hole until every tile is home. The
// hole is the layout's empty cell, or with RandomHole a tile taken out at
// random, which comes back when the picture is whole. The deal slides
// tiles at random from the solved picture, so it is always solvable; on a
// 4 x 4 board the hint puts the first misplaced tile home and keeps the
// board solvable without moving a tile that is home, so repeated hints
// finish the picture. Main thread only.
#include <cstdint>

#include "hom/minigames/kinds/slide/hom_minigame_sliderbase.h"

namespace hom {

class HOMMinigamePictureSlide : public HOMMinigameSliderBase {
public:
    // The deal's slides, and the further rounds of slides it grants while a
    // quarter of the tiles or more are still home.
    static constexpr int32_t kSlides = 25;
    static constexpr int32_t kExtensions = 10;
    static constexpr int32_t kExtensionSlides = 5;

    explicit HOMMinigamePictureSlide(HOMRoom* room);
    ~HOMMinigamePictureSlide() override;

    bool SetData(const MinigameInfo* row) override;
    void CreatePieces() override;
    void ShufflePieces() override;
    bool CheckSolved() override;
    bool IsPieceCorrect(SliderPiece* piece) override;
    void OnComplete() override;
    int32_t ShowHint(int32_t value) override;

    // A tile next to the hole, preferring tiles still home; none when no
    // tile borders it.
    virtual SliderPiece* PickNeighbourOfHole(int32_t holeColumn, int32_t holeRow);
    // The parity of the fifteen puzzle, for a board of even width.
    bool IsSolvable();
    // The two tiles exchange places and cells.
    void SwapTiles(SliderPiece* a, SliderPiece* b);

    bool randomHole = false;
    // The tile taken out as the hole, when RandomHole chose one.
    HOMItem* holeItem = nullptr;
    int32_t holeHomeRow = 0;
    // The slides the last deal made.
    int32_t slidesMade = 0;
};

void RegisterPictureSlide(HOMMinigameFactory& factory);

} // namespace hom
