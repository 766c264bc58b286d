#pragma once
// The memory game: pairs of cards lie face down on the layout's slots; the
// player turns two over; when their faces match the pair is won, otherwise
// both turn back after a moment. A card's face is the pair's item name, its
// back that name + "_back"; with NonMatchingPair the second card of a pair
// shows the "_pair" images. The swap variant also exchanges the places of
// two cards that did not match.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/counter.h"
#include "hom/minigames/kinds/collection/hom_minigame_collection.h"

namespace hom {

class HOMMinigameColMemory : public HOMMinigameCollection {
public:
    struct MEMORY_PAIR {
        int32_t key = 0;
        std::string face;
        std::string back;
        // The first card of the pair met when the round was laid out.
        COL_PIECE* first = nullptr;
    };
    struct DELETE_PAIR {
        COL_PIECE* first = nullptr;
        COL_PIECE* second = nullptr;
        math::Counter timer;
    };

    explicit HOMMinigameColMemory(HOMRoom* room);

    void ReadSettings() override;
    void Close() override;
    void Tick(float dt) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    bool LocksInteraction() override { return false; }
    bool MovesToFoundSlot() override { return enableAnimation; }
    bool RemovesMatchedPieces() override { return enableAnimation; }
    int32_t GetPieceCount() override;
    void SetupRound(bool nextRound) override;
    bool IsMatch(COL_PIECE* a, COL_PIECE* b) override;
    bool CanFinishRound() override;
    bool PlacePieces(const std::string& image, const std::string& name, int32_t key, int32_t count,
                     std::vector<WaypointInfo*>& slots, const std::vector<int32_t>& preferredTypes) override;
    void OnMatched(COL_PIECE* a, COL_PIECE* b) override;

    bool HasMatchTime() const { return matchTimeSet; }
    void FinishMatch();
    bool IsOpen(const COL_PIECE* piece) const;

    std::map<int32_t, std::unique_ptr<MEMORY_PAIR>> pairs;
    std::vector<std::pair<MEMORY_PAIR*, COL_PIECE*>> openCards;
    std::vector<std::unique_ptr<DELETE_PAIR>> pendingDeletes;
    bool nonMatchingPair = false;
    bool matchingBacks = false;
    bool matchTimeSet = false;
    bool deletePairs = false;
    float deleteDelay = 1.0f;
    math::Counter closeTimer;
    math::Counter matchTimer;

protected:
    void ToggleCard(COL_PIECE* piece);
    void CloseOpenCards();

private:
    // The card's back: plain, or "_pair" for a second card with its own back.
    std::string BackImage(const MEMORY_PAIR& pair, const COL_PIECE* piece) const;
    // Through the item animation when it takes the change.
    void ShowImage(COL_PIECE* piece, const std::string& image, bool toBack);
    void QueueDelete(COL_PIECE* first, COL_PIECE* second);
    void ClearPairs();
};

class HOMMinigameColMemorySwap : public HOMMinigameColMemory {
public:
    using HOMMinigameColMemory::HOMMinigameColMemory;

    void OnMismatch(COL_PIECE* a, COL_PIECE* b) override;
};

} // namespace hom
