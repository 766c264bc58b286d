#pragma once
// The scale with a needle ("scaleindswap"): exactly two groups, and one
// list entry without CustomData names the indicator item, which shows the
// tilt of the beam. An item of kind "indicator" shows it as a value (0.5
// level, towards 0 when the first pan is lighter; ReverseIndicator mirrors
// it, ForceRotate turns it as well); any other item is turned by the tilt
// plus AngleOffset. The tilt at full imbalance is ScaleAngle; it turns at
// TurnSpeed degrees a second. A deal within a third of the full tilt of
// level is dealt again.
#include "engine/math/angles.h"
#include "hom/minigames/kinds/swap/hom_minigame_scaleswap.h"

namespace hom {

class HOMMinigameScaleIndicatorSwap : public HOMMinigameScaleSwap {
public:
    static constexpr float kTurnSpeed = 45.0f;

    explicit HOMMinigameScaleIndicatorSwap(HOMRoom* room);
    ~HOMMinigameScaleIndicatorSwap() override;

    void ReadSettings() override;
    void Tick(float dt) override;
    void SetupPieces() override;
    void RecomputeGroups() override;
    bool IsBalancedEnough() override;
    bool AllowsPlainEntries() override { return true; }

    // The value the indicator shows for a tilt (0 <= angle < 360).
    float ValueForAngle(float angle) const;

    // Owned by the room; none when the list names none.
    HOMItem* indicator = nullptr;
    // The tilt without AngleOffset.
    math::Rotator tilt;
    float scaleAngle = 90.0f;
    float angleOffset = 0.0f;
    bool forceRotate = false;
    bool reverseIndicator = false;
    // The indicator is an item of kind "indicator": it shows a value.
    bool valueMode = false;

protected:
    void ShowTilt(float angle, bool instant);
};

void RegisterScaleIndicatorSwap(HOMMinigameFactory& factory);

} // namespace hom
