#pragma once
// The common base of the collection minigames: pieces (small sprites of
// items) laid out on the waypoints of the minigame's layout, picked in pairs,
// singled out or turned over like cards. The base reads the shared settings,
// keeps the pool of slots (waypoints of type 0 plus the types the settings
// name) and the found slots (type 1), places pieces (at random, by waypoint
// type, or a pair as far apart as possible), runs the click state machine
// (select, match, mismatch, wrong), moves matched pieces to free found slots
// with an optional swap animation, and keeps the round bookkeeping. The
// kinds supply the piece count, the round setup and the match test.
//
// Sources: hom_minigame_collection.cpp (settings, slots, life cycle, clicks,
// rounds), hom_minigame_collection_place.cpp (placing pieces and matching).
#include <cstdint>
#include <string>
#include <vector>

#include "hom/minigames/hom_minigame_base.h"

namespace hom {

class HOMCollectionSwapAnim;
class HOMMinigameFactory;
struct ItemListEntry;
struct WaypointInfo;

class HOMMinigameCollection : public HOMMinigameBase {
public:
    // Keys of pieces that belong to no pair.
    static constexpr int32_t kSingleKey = -1;
    static constexpr int32_t kDecoyKey = -9999;
    // The minigame base's family code of the collections.
    static constexpr int32_t kFamily = 4;

    struct COL_PIECE {
        int32_t key = 0;
        HOMItem* item = nullptr;
        WaypointInfo* slot = nullptr;
        bool found = false;
    };

    // The 0-based waypoint types preferred for the first and the second
    // piece of a pair in one round (1-based).
    struct ROUND_WP {
        std::vector<int32_t> first;
        std::vector<int32_t> second;
        int32_t round = 0;
    };

    explicit HOMMinigameCollection(HOMRoom* room);
    ~HOMMinigameCollection() override;

    // --- The minigame base's operations ----------------------------------------------------
    bool IsIdle() override { return !IsBusy(); }
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void UpdateProgress() override;
    void OnComplete() override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    bool IsLastRound() override { return foundCount >= targetCount; }
    int32_t OnItemClick(HOMGameItem* clicked) override;
    void OnRoundSolved(bool isLastRound, bool playSound) override;
    bool IsBusy() override;
    bool GetItemState(HOMItem* item, int32_t& flags) override;
    // Matches made out of those the round needs (rounds won for the kinds
    // that count their rounds): pieces that left the board still count, and
    // a solved minigame has made them all.
    float GetProgress(int32_t* done, int32_t* total) override;

    // --- What the kinds shape ------------------------------------------------------------------
    virtual bool AllowsSelection() { return true; }
    virtual bool RoundEndsOnMatch() { return false; }
    virtual bool MovesToFoundSlot() { return true; }
    virtual bool RemovesMatchedPieces() { return true; }
    virtual bool LocksInteraction() { return true; }
    virtual bool AlwaysCreatesEndEffect() { return false; }
    virtual int32_t GetPieceCount() = 0;
    // nextRound false: the first round of an opening.
    virtual void SetupRound(bool nextRound) = 0;
    // b is null for a single-piece pick.
    virtual bool IsMatch(COL_PIECE* a, COL_PIECE* b) = 0;
    virtual bool CanSelect(COL_PIECE* /*piece*/) { return true; }
    virtual void OnMismatch(COL_PIECE* /*a*/, COL_PIECE* /*b*/) {}
    virtual bool CanFinishRound() { return true; }
    virtual bool IsFinalPickDone() { return true; }
    virtual void OnRoundEntry(const ItemListEntry* /*entry*/) {}
    // The round's item-list entries that are neither groups nor external.
    virtual void CollectRoundEntries(std::vector<const ItemListEntry*>& dynamicEntries,
                                     std::vector<const ItemListEntry*>& staticEntries);
    // Places count pieces of the image with the key on slots (taken from
    // the list); true when all were placed.
    virtual bool PlacePieces(const std::string& image, const std::string& name, int32_t key, int32_t count,
                             std::vector<WaypointInfo*>& slots, const std::vector<int32_t>& preferredTypes);
    // A negative type prefers none.
    virtual bool PlacePiecesOfType(const std::string& image, const std::string& name, int32_t key, int32_t count,
                                   std::vector<WaypointInfo*>& slots, int32_t preferredType);
    bool PlaceNamedPieces(const std::string& name, int32_t key, int32_t count, std::vector<WaypointInfo*>& slots,
                          const std::vector<int32_t>& preferredTypes)
    {
        return PlacePieces(name, name, key, count, slots, preferredTypes);
    }
    bool PlaceNamedPiecesOfType(const std::string& name, int32_t key, int32_t count,
                                std::vector<WaypointInfo*>& slots, int32_t preferredType)
    {
        return PlacePiecesOfType(name, name, key, count, slots, preferredType);
    }
    virtual void OnPieceCreated(COL_PIECE* /*piece*/) {}
    // b is null for a single-piece match.
    virtual void OnMatched(COL_PIECE* a, COL_PIECE* b);
    WaypointInfo* GetFreeFoundSlot();
    // The slots a round may use.
    virtual void GetSlots(std::vector<WaypointInfo*>& out);

    // --- Helpers for the kinds -----------------------------------------------------------------
    // A custom value truncated to an integer; out-of-range values are held
    // at the integer limits, and a value that is no number reads as fallback.
    int32_t GetCustomInt(const std::string& key, int32_t fallback) const;
    // min(maximum scaling, ItemC + rounds x round scaling + extra), worked
    // out without overflow and held to kMaxCount, which no layout reaches.
    int32_t ScaledCount(int32_t rounds, int32_t extra) const;
    static constexpr int32_t kMaxCount = 1 << 16;
    // The pieces of a pair game: two a pair, the row's ItemC pairs outside a
    // holder, else the round's scaled count, and rewardPieces more on the
    // holder's last round (the base's answer, not the found count) when the
    // row names a reward. Without its row a kind gets none, logged on its
    // own channel.
    int32_t PairPieceCount(const char* log, int32_t rewardPieces);
    // The preferred waypoint types of the first (second) piece of a pair.
    std::vector<int32_t> GetPreferredTypes(bool second);
    // The two pieces of a pair: "<image>a" on a slot of the first piece's
    // preferred types, "<image>b" on one of the second's; true when both
    // were placed.
    bool PlacePair(const std::string& image, int32_t key, std::vector<WaypointInfo*>& slots);
    // The entry of the next pair: the static entries in order, then dynamic
    // ones drawn at random and taken out of their list; null once both are
    // used up.
    const ItemListEntry* NextPairEntry(std::vector<const ItemListEntry*>& dynamicEntries,
                                       const std::vector<const ItemListEntry*>& staticEntries, size_t& nextStatic);
    // Drops every layered item from the item animation, then the layout.
    void ClearRound();
    void DeletePieces();
    // A pair round's start: the layout's free slots in free, nothing found
    // or to find yet, the last round's items and pieces gone.
    void StartPairRound(std::vector<WaypointInfo*>& free);
    COL_PIECE* FindPiece(const HOMItem* item, bool unfoundOnly);
    // The layout's name, else the fallback.
    std::string LayoutName(const char* fallback) const;
    // The entry's index in list, drawn at random; -1 for an empty list.
    static int32_t RandomIndex(size_t count);
    void ClearSelection();
    // "Name has insufficient slots in layout X" at the bad-data level.
    void LogInsufficientSlots(const char* source, const char* fallback) const;
    // Hints through the room: one item, or several.
    void HintPiece(COL_PIECE* piece);
    // A pair among the candidates hinted: the selected piece where it may
    // start one, else a candidate at random, and the first other candidate
    // that matches it. 2, or 0 with fewer than two candidates.
    int32_t HintPairAmong(const std::vector<COL_PIECE*>& candidates, bool fromSelected);
    bool IsPieceBusy(COL_PIECE* piece, int32_t value) { return !piece || IsItemBusy(piece->item, value); }

    std::vector<ROUND_WP> roundWaypoints;
    std::vector<WaypointInfo*> slots;
    std::vector<WaypointInfo*> foundSlots;
    std::vector<COL_PIECE*> pieces;
    COL_PIECE* selected = nullptr;
    COL_PIECE* hovered = nullptr;
    int32_t foundCount = 0;
    int32_t targetCount = 1;
    int32_t roundScaling = 0;
    int32_t maxScaling = 0;
    bool useFoundIcon = false;
    bool enableAnimation = false;
    bool shuffleIncorrect = false;
    bool disableToggle = false;
    bool enableFX = false;
    bool limitedSlots = false;
    bool distantPairs = false;
    int32_t extraSlotTypeA = -1;
    int32_t extraSlotTypeB = -1;
    COL_PIECE* lastDeselected = nullptr;
    std::vector<HOMCollectionSwapAnim*> swapAnims;
    bool roundChangePending = false;

private:
    void ReadRoundWaypoints(const std::string& text);
    void AddSlotsOfType(int32_t type);
    void UpdateHover();
    void DeleteSwapAnims();
    bool interactionLocked_ = false;
};

// Registers the collection kinds' keys with the minigame factory; each kind
// registers its own from its source.
void RegisterCollectionKinds(HOMMinigameFactory& factory);
void RegisterColAllPair(HOMMinigameFactory& factory);
void RegisterColOddOne(HOMMinigameFactory& factory);
void RegisterColOnlyPair(HOMMinigameFactory& factory);
void RegisterColMemory(HOMMinigameFactory& factory);
void RegisterColGroupPair(HOMMinigameFactory& factory);

} // namespace hom
