#pragma once
// The sinking scale ("movescaleswap"): a multi-scale swap whose pans sink
// with their weight. A group holding the whole weight sinks MaxShift
// (screen fractions, 0.1) over ShiftTime seconds (0.5); its pieces and its
// platform items (list entries whose CustomData reads platform[group])
// move with it, once the exchanged pieces have arrived. The minigame is
// busy while a pan moves.
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "hom/minigames/kinds/swap/hom_minigame_multiscaleswap.h"

namespace hom {

struct PlatformItems {
    std::string group;
    // Room items that move with the group.
    std::vector<HOMItem*> items;
};

struct PlatformShift {
    SCALEGROUPSWAP_INFO* group = nullptr;
    math::Vec2 start{0.0f, 0.0f};
    math::Vec2 target{0.0f, 0.0f};
    math::Vec2 current{0.0f, 0.0f};
    // Remaining below 0 while idle.
    math::Counter counter;
    int32_t lastWeight = -1;
};

class HOMMinigameMoveScaleSwap : public HOMMinigameMultiScaleSwap {
public:
    static constexpr float kShiftTime = 0.5f;
    static constexpr float kMaxShift = 0.1f;

    explicit HOMMinigameMoveScaleSwap(HOMRoom* room);
    ~HOMMinigameMoveScaleSwap() override;

    void ReadSettings() override;
    void Tick(float dt) override;
    bool IsBusy() override;
    void SetupPieces() override;
    void AddPiece(const std::string& itemName, const ItemListEntry* entry) override;
    void RecomputeGroups() override;

    std::vector<PlatformShift> shifts;
    num::NamedSet<PlatformItems*> platforms{true, true, false};
    bool shiftPending = false;
    float shiftTime = kShiftTime;
    float maxShift = kMaxShift;

protected:
    static bool Running(const PlatformShift& shift) { return shift.counter.remaining >= 0.0f; }
};

void RegisterMoveScaleSwap(HOMMinigameFactory& factory);

} // namespace hom
