#pragma once
// The scale swap ("scaleswap"): every piece carries a weight and belongs,
// by its place, to a group (a pan of a scale); an entry's CustomData reads
// group|weight. Exchanges between groups move the weights; the puzzle is
// solved when every group holds the weight of the first (or, with
// UnbalancedGroups, each its own target: the weight its pieces had by the
// data). Without SameGroupSwap only pieces of different groups exchange.
// Weights that no exchange can ever level are played to each group's own
// target instead (logged). The start is dealt by random exchanges, again
// one exchange shorter while the deal comes out balanced. No save record: dealt afresh each opening.
// The indicator, multi-scale and move-scale kinds and the game's own kinds
// derive from it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"

namespace hom {

struct SCALEGROUPSWAP_INFO {
    std::string name;
    // The pieces standing on the group's places now.
    std::vector<int32_t> members;
    int32_t currentWeight = 0;
    // What the pieces that start in the group by their data weigh.
    int32_t targetWeight = 0;
};

class HOMMinigameScaleSwap : public HOMMinigameSwapBase {
public:
    // A deal makes this many exchanges, or half the pieces from kManyPieces on.
    static constexpr int32_t kDealSwaps = 20;
    static constexpr int32_t kManyPieces = 40;
    // Random picks in a row, per piece, that a deal may spend finding no
    // pair that may be exchanged before it keeps what it has dealt.
    static constexpr int32_t kPicksPerPiece = 100;

    explicit HOMMinigameScaleSwap(HOMRoom* room);

    bool SupportsReset() override { return false; }
    void ReadSettings() override;
    int32_t ShowHint(int32_t value) override;
    void SolveStep() override;
    void SetupPieces() override;
    bool CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
    void ArrangePieces() override;
    void SwapPair(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b) override;
    bool IsPieceOnPlace(SWAPPIECE_INFO* piece, int32_t place, int32_t rotation) override;
    bool IsPieceCorrect(SWAPPIECE_INFO* piece, int32_t place) override;

    // Appends the piece's weight and adds it to the group its entry names.
    virtual void ParsePieceWeight(SWAPPIECE_INFO* piece);
    // Every group's current weight from its members, then CheckBalance.
    virtual void RecomputeGroups();
    virtual void CheckBalance();
    // The deal is dealt again while this holds.
    virtual bool IsBalancedEnough() { return balanced; }
    // Whether entries without CustomData pass without a report.
    virtual bool AllowsPlainEntries() { return false; }

    // Whether the pieces' weights can be shared out among the groups, each
    // keeping its number of places, so that all of them weigh the same.
    // Data whose weights never can is played by each group's own target.
    bool CanEverBalance() const;
    // The group holding the piece by index; none for a piece of no group.
    SCALEGROUPSWAP_INFO* GroupOf(int32_t index) const;
    // The tilt of a beam between the two groups' pans, in degrees: 0 when
    // both weigh the same, toward fullTilt as the first grows lighter than
    // the second, toward -fullTilt as it grows heavier. None while there
    // are not exactly two groups or a pan is empty.
    std::optional<float> TwoGroupTilt(float fullTilt) const;

    num::NamedSet<SCALEGROUPSWAP_INFO*> groups{true, true, false};
    std::vector<int32_t> weights;
    bool balanced = false;
    // While a hint runs, correctness is the home-place test.
    bool hintMode = false;
    bool sameGroupSwap = false;
    bool unbalancedGroups = false;
};

void RegisterScaleSwap(HOMMinigameFactory& factory);

} // namespace hom
