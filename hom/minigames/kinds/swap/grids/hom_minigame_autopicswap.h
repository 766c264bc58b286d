#pragma once
// The automatic picture swap ("autopicswap"): each round one picture,
// chosen at random among the round's item-list entries, is cut by the
// program into Width x Height tiles (swap pieces added to the room), with
// an optional frame of Border around them, and dealt by the swap base.
// Entries whose CustomData is "base" are anchors: where a picture goes.
// The kind keeps rounds of its own; every opening starts at round 1.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"

namespace hom {

class HOMMinigameFactory;

class HOMMinigameAutoPicSwap : public HOMMinigameSwapBase {
public:
    // Tiles across or down a picture may be asked for; more are kept to this.
    static constexpr int32_t kMaxTiles = 32;

    explicit HOMMinigameAutoPicSwap(HOMRoom* room);
    ~HOMMinigameAutoPicSwap() override;

    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    bool StartRound(int32_t round) override;
    bool IsRoundInRange(int32_t first, int32_t last) override;
    int32_t GetRound() override;
    void Solve() override;
    // Reads the round count; the pictures are built when a round is set up.
    void SetupPieces() override;
    bool CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;

    // True for an entry the kind consumes (tag "base": an anchor).
    virtual bool HandleListEntry(const std::string& itemName, const std::string& tag, const std::string& value);
    // The entry's picture cut into tiles at its pos and layer.
    virtual void BuildPicture(const ItemListEntry& entry);
    // Every tile and frame item out of the room, every piece record gone.
    virtual void ClearPictures();
    virtual void SetupRound(int32_t round);
    // True when the kind placed the candidates itself.
    virtual bool SetupBases(std::vector<const ItemListEntry*>& /*candidates*/) { return false; }

    float border = 0.0f;
    int32_t width = 4;
    int32_t height = 4;
    math::Vec2 basePos{0.1f, 0.1f};
    int32_t baseLayer = 0;
    int32_t roundIndex = 0;
    int32_t roundCount = 0;
    bool nextRoundPending = false;

protected:
    bool EntryInRound(const ItemListEntry& entry) const;
};

void RegisterAutoPicSwap(HOMMinigameFactory& factory);

} // namespace hom
