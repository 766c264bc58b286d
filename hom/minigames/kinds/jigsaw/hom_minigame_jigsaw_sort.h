#pragma once
// A jigsaw of sorting: each piece belongs in a layout volume (its entry's
// volume number n names the volumes of Type n - 1; 0 or none, any volume)
// rather than on an exact place. A piece counts when it lies wholly in a
// volume of its type, or with LooseVolume when its centre does, and stays
// where it was dropped. The pieces start where the room puts them and are
// never scattered. Main thread only.
#include <string>

#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"

namespace hom {

class HOMMinigameJigsawSort : public HOMMinigameJigsaw {
public:
    explicit HOMMinigameJigsawSort(HOMRoom* room);
    ~HOMMinigameJigsawSort() override;

    void ReadSettings() override;
    void ForwardToItemAnim(const math::Vec2& offset, float scale) override;
    bool IsPieceCorrect(JigsawPiece* piece) override;
    void ScatterPieces() override {}
    void ArrangePieces(bool notify) override;
    bool ParseCustomData(JigsawPiece* piece, const std::string& head, const std::string& args) override;
    bool SnapsCorrectPieces() override { return false; }

    // 0 for any volume.
    static int32_t VolumeNumber(const JigsawPiece* piece);

    bool looseVolume = false;
};

} // namespace hom
