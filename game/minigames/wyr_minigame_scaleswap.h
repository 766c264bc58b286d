#pragma once
// The game's scale swap ("wy_scaleswap"): the scale swap with exactly two
// groups and a beam, the one list entry without CustomData, that turns
// toward the heavier group at 45 degrees a second: level when both weigh
// the same, toward 90 degrees as one side outweighs the other. While the
// pieces are dealt the beam stands at its angle at once. No save record.
#include "engine/math/angles.h"
#include "hom/minigames/kinds/swap/hom_minigame_scaleswap.h"

class WyrMinigameScaleSwap : public hom::HOMMinigameScaleSwap {
public:
    static constexpr const char* kKey = "wy_scaleswap";
    static constexpr float kTurnSpeed = 45.0f; // degrees a second

    explicit WyrMinigameScaleSwap(hom::HOMRoom* room);
    ~WyrMinigameScaleSwap() override;

    static void Register();

    void Tick(float dt) override;
    void SetupPieces() override;
    void RecomputeGroups() override;
    bool AllowsPlainEntries() override { return true; }

    // Owned by the room; none when the list names none.
    hom::HOMItem* beam = nullptr;
    math::Rotator tilt;
};
