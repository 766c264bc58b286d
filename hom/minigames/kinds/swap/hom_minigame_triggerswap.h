#pragma once
// The trigger swap ("triggerswap"): trigger pieces, whose CustomData reads
// trigger[a,b] or trig[a,b], each exchange whatever pieces stand on the
// places of the pieces whose CustomData is a and b; pressing a trigger
// twice restores them. Only triggers are picked; the other pieces are
// never pressed. The start is 25 random trigger presses, which may leave
// it solved. Hints only with EnableHint. No reset and no save record.
#include <cstdint>
#include <vector>

#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"

namespace hom {

struct SWAPTRIGGER_INFO {
    SWAPPIECE_INFO* trigger = nullptr;
    int32_t placeA = -1;
    int32_t placeB = -1;
};

class HOMMinigameTriggerSwap : public HOMMinigameSwapBase {
public:
    static constexpr int32_t kDealPresses = 25;

    explicit HOMMinigameTriggerSwap(HOMRoom* room);

    bool SupportsReset() override { return false; }
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    void SetupPieces() override;
    bool CanSwapPieces(SWAPPIECE_INFO*, SWAPPIECE_INFO*) override { return true; }
    bool CanPickPiece(SWAPPIECE_INFO* piece) override;
    void ArrangePieces() override;
    bool CanHintPiece(SWAPPIECE_INFO* piece) override;
    bool UsesClickAutomation() override { return false; }

    // The trigger record of the piece; none for a piece that is no trigger.
    const SWAPTRIGGER_INFO* TriggerOf(const SWAPPIECE_INFO* piece) const;
    // The piece standing on the place; none when no piece does.
    SWAPPIECE_INFO* PieceOnPlace(int32_t place) const;

    std::vector<SWAPTRIGGER_INFO> triggers;
    bool enableHint = false;
};

void RegisterTriggerSwap(HOMMinigameFactory& factory);

} // namespace hom
