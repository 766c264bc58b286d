#pragma once
// The group pair collection: the pairs belong to named groups (the item-list
// entries' CustomData) and only the pairs of the current group can be
// matched; when the group is done the next one becomes current. Decoys
// (entries whose CustomData is "decoy") fill the board and match nothing.
// A pair of another group counts as a wrong pick.
#include <string>
#include <vector>

#include "hom/minigames/kinds/collection/hom_minigame_collection.h"

namespace hom {

class HOMMinigameColGroupPair : public HOMMinigameCollection {
public:
    struct PAIR_GROUP {
        int32_t name = 0;
        std::vector<int32_t> keys;
    };

    explicit HOMMinigameColGroupPair(HOMRoom* room) : HOMMinigameCollection(room) {}

    void ReadSettings() override;
    int32_t ShowHint(int32_t value) override;
    bool GetItemState(HOMItem* item, int32_t& flags) override;
    bool AlwaysCreatesEndEffect() override { return true; }
    int32_t GetPieceCount() override;
    void SetupRound(bool nextRound) override;
    bool IsMatch(COL_PIECE* a, COL_PIECE* b) override;
    void OnMismatch(COL_PIECE* a, COL_PIECE* b) override;
    void OnRoundEntry(const ItemListEntry* entry) override;
    void OnMatched(COL_PIECE* a, COL_PIECE* b) override;

    bool IsInCurrentGroup(const COL_PIECE* piece) const;
    void AddKeyToGroup(const std::string& name, int32_t key);
    int32_t NextGroup(int32_t current, bool random);

    int32_t minDecoys = 0;
    int32_t maxDecoys = 0;
    bool randomGroupOrder = false;
    bool showWrongPairTooltip = false;
    std::vector<std::string> groupNames;
    std::vector<PAIR_GROUP> groups;
    int32_t currentGroup = -1;
    int32_t decoyCount = 0;
    std::vector<const ItemListEntry*> decoyEntries;
};

} // namespace hom
