/*
 * Shows the balance of two weighted groups as a beam tilt on one room item. RecomputeGroups turns
 * the two weights into a target angle, Tick moves the rotator towards it, and ShowTilt passes the
 * current angle to the item as a gauge value or a rotation. The rotator is given angles in 0 ..
 * 360 while the tilt itself is a signed turn, so Wrapped and Signed convert between the two.
 */
#include "hom/minigames/kinds/swap/hom_minigame_scaleindicatorswap.h"

#include <cmath>
#include <optional>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_scaleindicatorswap";

// An angle of the rotator (0 .. 360) as a turn either way (-180 .. 180).
float Signed(float angle)
{
    // For example 315 becomes -45, while 180 stays 180.
    float turn = std::fmod(angle, 360.0f);
    if (turn > 180.0f)
        turn -= 360.0f;
    else if (turn < -180.0f)
        turn += 360.0f;
    return turn;
}

// A tilt in 0 .. 360, as the rotator keeps its angles.
float Wrapped(float angle)
{
    const float turn = std::fmod(angle, 360.0f);
    return turn < 0.0f ? turn + 360.0f : turn;
}

} // namespace

void RegisterScaleIndicatorSwap(HOMMinigameFactory& factory)
{
    factory.Register("scaleindswap", &MakeMinigame<HOMMinigameScaleIndicatorSwap>, true);
}

HOMMinigameScaleIndicatorSwap::HOMMinigameScaleIndicatorSwap(HOMRoom* playRoom) : HOMMinigameScaleSwap(playRoom)
{
    tilt.speed = kTurnSpeed;
}

HOMMinigameScaleIndicatorSwap::~HOMMinigameScaleIndicatorSwap() = default;

void HOMMinigameScaleIndicatorSwap::ReadSettings()
{
    HOMMinigameScaleSwap::ReadSettings();
    const float speed = GetCustomValue("TurnSpeed", kTurnSpeed);
    // A zero or negative TurnSpeed is ignored and the speed stays as it was.
    if (speed > 0.0f)
        tilt.speed = speed;
    scaleAngle = GetCustomValue("ScaleAngle", 90.0f);
    angleOffset = GetCustomValue("AngleOffset", 0.0f);
    forceRotate = GetCustomFlag("ForceRotate");
    reverseIndicator = GetCustomFlag("ReverseIndicator");
}

void HOMMinigameScaleIndicatorSwap::SetupPieces()
{
    indicator = nullptr;
    valueMode = false;
    HOMMinigameScaleSwap::SetupPieces();
    if (!itemList)
        return;
    bool named = false;
    for (const ItemListEntry& entry : itemList->entries) {
        if (!entry.customData.empty())
            continue;
        if (named) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: List item " << entry.item
                                             << " does not contain CustomData; only one such item can be in kv2 "
                                                "scaleswap!";
            continue;
        }
        // Set even when the room has no such item, so a later plain entry is reported and not
        // taken in its place.
        named = true;
        indicator = room ? room->FindItem(entry.item, false, nullptr) : nullptr;
        valueMode = indicator && util::EqualsNoCase(indicator->GetKindName(), "indicator");
    }
    // Said once for the list: the needle then never moves, whatever is exchanged.
    if (groups.Count() != 2)
        LOG_MSG(util::MSG_BADDATA, kLog) << "infos/itemlist.lua, item list " << itemList->name << " makes "
                                         << groups.Count() << " groups. There should be exactly two groups for "
                                                              "scaleswap.";
}

void HOMMinigameScaleIndicatorSwap::RecomputeGroups()
{
    HOMMinigameScaleSwap::RecomputeGroups();
    if (groups.Count() != 2)
        return;
    // An empty pan leaves the beam where it is.
    const std::optional<float> turn = TwoGroupTilt(scaleAngle);
    if (!turn)
        return;
    // With ScaleAngle 90, weights of 6 and 12 give 90 * (1 - 6/12) = 45; weights of 12 and 6 give
    // -45, stored as 315.
    const float angle = *turn;
    // The rotator keeps its angles within 0 .. 360.
    tilt.SetTarget(Wrapped(angle));
    // During the deal the beam jumps to its angle, so the shuffling is not shown as a swing.
    if (arranging) {
        tilt.Snap(Wrapped(angle));
        ShowTilt(tilt.current, true);
    }
}

// Near level: a start within a third of the full tilt is dealt again.
bool HOMMinigameScaleIndicatorSwap::IsBalancedEnough()
{
    // The signed turn is needed because a small tilt the other way is stored near 360. With
    // ScaleAngle 90, 340 reads as -20 and 60 < 90 asks for another deal, while 330 gives 90 and
    // stands.
    return balanced || std::fabs(Signed(tilt.target)) * 3.0f < std::fabs(scaleAngle);
}

void HOMMinigameScaleIndicatorSwap::Tick(float dt)
{
    HOMMinigameScaleSwap::Tick(dt);
    tilt.Tick(dt);
    ShowTilt(tilt.current, false);
}

float HOMMinigameScaleIndicatorSwap::ValueForAngle(float angle) const
{
    // Without a positive full tilt the formulas below would divide by zero or run backwards, so
    // the value stays level.
    if (scaleAngle <= 0.0f)
        return 0.5f;
    // With ScaleAngle 90, an angle of 45 gives 0.5 - 0.25 = 0.25 and 315 gives 0.25 + 0.5 = 0.75.
    if (angle < 180.0f)
        return 0.5f - angle * 0.5f / scaleAngle;
    return (360.0f - angle) * 0.5f / scaleAngle + 0.5f;
}

void HOMMinigameScaleIndicatorSwap::ShowTilt(float angle, bool instant)
{
    if (!indicator)
        return;
    if (!valueMode) {
        indicator->SetRotation(angleOffset + angle, false);
        return;
    }
    // AngleOffset shifts a rotation only; the gauge value comes from the bare tilt.
    const float value = ValueForAngle(Wrapped(angle));
    if (auto* gauge = dynamic_cast<HOMItemIndicator*>(indicator))
        gauge->SetValue(reverseIndicator ? 1.0f - value : value, instant);
    if (forceRotate)
        indicator->SetRotation(angle + angleOffset, false);
}

} // namespace hom
