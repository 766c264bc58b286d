/*
 * Turns a beam to show which of two groups of pieces weighs more. SetupPieces finds the beam
 * through the first list entry without CustomData, RecomputeGroups turns the groups' weights into
 * a target angle, and Tick carries the beam toward that angle. They share beam and tilt; beam may
 * be null throughout, so each use checks it first.
 */
#include "game/minigames/wyr_minigame_scaleswap.h"

#include <optional>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace {

constexpr const char* kLog = "wyr_minigame_scaleswap";
constexpr float kFullTilt = 90.0f;

} // namespace

void WyrMinigameScaleSwap::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigameScaleSwap>, true);
}

WyrMinigameScaleSwap::WyrMinigameScaleSwap(hom::HOMRoom* playRoom) : HOMMinigameScaleSwap(playRoom)
{
    tilt.Init(kTurnSpeed, 0.0f);
}

WyrMinigameScaleSwap::~WyrMinigameScaleSwap() = default;

void WyrMinigameScaleSwap::SetupPieces()
{
    // Cleared before the early return below, so a setup without an item list keeps no beam from an
    // earlier one.
    beam = nullptr;
    HOMMinigameScaleSwap::SetupPieces();
    if (!itemList)
        return;
    bool named = false;
    for (const hom::ItemListEntry& entry : itemList->entries) {
        if (!entry.customData.empty())
            continue;
        // Only the first such entry names the beam, even when the room has no item for it.
        if (named) {
            LOG_MSG(util::MSG_WARNING, kLog) << "Warning: List item " << entry.item
                                             << " does not contain CustomData; only one such item can be in "
                                                "wy_scaleswap!";
            continue;
        }
        named = true;
        beam = room ? room->FindItem(entry.item, false, nullptr) : nullptr;
    }
    // Said once for the list: the beam then never moves, whatever is exchanged.
    if (groups.Count() != 2)
        LOG_MSG(util::MSG_WARNING, kLog) << "infos/itemlist.lua, item list " << itemList->name << " makes "
                                         << groups.Count() << " groups. There should be exactly two groups for "
                                                              "wy_scaleswap.";
}

void WyrMinigameScaleSwap::RecomputeGroups()
{
    HOMMinigameScaleSwap::RecomputeGroups();
    if (groups.Count() != 2)
        return;
    // An empty pan leaves the beam where it is.
    const std::optional<float> turn = TwoGroupTilt(kFullTilt);
    if (!turn)
        return;
    const float angle = *turn;
    tilt.SetTarget(angle);
    // During the deal the angle is applied at once. Otherwise only the target changes here, and
    // Tick does the turning.
    if (arranging) {
        tilt.Snap(angle);
        if (beam)
            beam->SetRotation(angle, false);
    }
}

void WyrMinigameScaleSwap::Tick(float dt)
{
    HOMMinigameScaleSwap::Tick(dt);
    tilt.Tick(dt);
    if (beam)
        beam->SetRotation(tilt.current, false);
}
