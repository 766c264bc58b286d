#pragma once
// A jigsaw whose pieces wait for others: a piece's entry names, with
// "BlockedBy[a:b]", the items that must be placed first. A blocked piece
// dropped home is a wrong move ("wrong_order") and stays loose; placing a
// blocker unblocks the pieces waiting for it. Ordered jigsaws are
// scattered at every opening. Main thread only.
#include <string>
#include <vector>

#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"

namespace hom {

struct OrderedJigsawPiece : JigsawPiece {
    // Names of the items to be placed before this piece counts.
    std::vector<std::string> blockedBy;
};

class HOMMinigameOrderedJigsaw : public HOMMinigameJigsaw {
public:
    explicit HOMMinigameOrderedJigsaw(HOMRoom* room);
    ~HOMMinigameOrderedJigsaw() override;

    void OnComplete() override;
    void OnItemCorrectDefault(HOMItem* item, bool playSound) override;
    int32_t OnItemWrong(HOMItem* item) override;
    bool CanHintPiece(JigsawPiece* piece) override;
    bool IsPieceCorrect(JigsawPiece* piece) override;
    void SetupPieces() override;
    JigsawPiece* NewPieceRecord() override { return new OrderedJigsawPiece; }
    bool ParseCustomData(JigsawPiece* piece, const std::string& head, const std::string& args) override;

    // The item's name leaves the lists of the pieces not yet correct.
    void UnblockBy(HOMItem* item);
    static bool IsBlocked(const JigsawPiece* piece);
};

} // namespace hom
