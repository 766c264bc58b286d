#pragma once
// An ordered jigsaw played in rounds: each piece belongs to a round
// ("Round[2]", default 1) and counts only in its round; background items
// ("Bg", with their round) show in their round and hide in the others.
// Parts of an entry's CustomData are separated by "|". Main thread only.
#include <string>
#include <vector>

#include "hom/minigames/kinds/jigsaw/hom_minigame_ordered_jigsaw.h"

namespace hom {

struct MultiroundJigsawPiece : OrderedJigsawPiece {
    int32_t round = 1;
};

class HOMMinigameMultiroundJigsaw : public HOMMinigameOrderedJigsaw {
public:
    struct Background {
        HOMItem* item = nullptr;
        int32_t round = 1;
    };

    explicit HOMMinigameMultiroundJigsaw(HOMRoom* room);
    ~HOMMinigameMultiroundJigsaw() override;

    void OnComplete() override;
    void OnItemCorrectDefault(HOMItem* item, bool playSound) override;
    bool CanHintPiece(JigsawPiece* piece) override;
    bool IsPieceCorrect(JigsawPiece* piece) override;
    JigsawPiece* NewPieceRecord() override { return new MultiroundJigsawPiece; }
    bool ParseCustomData(JigsawPiece* piece, const std::string& head, const std::string& args) override;
    bool ClaimListEntry(HOMItem* item, const ItemListEntry* entry) override;
    virtual void NextRound();

    int32_t currentRound = 1;
    std::vector<Background> backgrounds;

private:
    static int32_t RoundOf(const JigsawPiece* piece);
    // Whether an entry's text names a round part, and which round it names.
    int32_t ReadRound(const std::string& value, const ItemListEntry* entry) const;
};

} // namespace hom
