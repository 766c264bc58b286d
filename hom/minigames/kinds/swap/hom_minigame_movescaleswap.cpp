/*
 * Sinks the groups of a multi-scale swap by moving their pieces and platform items a little each
 * frame. AddPiece collects the platforms while the base class sets up, and SetupPieces then makes
 * one shift for each group. RecomputeGroups gives a shift a new target when its group's weight
 * changes, and Tick carries it there once the item animations are over. Offsets are measured from
 * the unsunk position, so platforms and shifts have to start from zero together.
 */
#include "hom/minigames/kinds/swap/hom_minigame_movescaleswap.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_movescaleswap";

} // namespace

void RegisterMoveScaleSwap(HOMMinigameFactory& factory)
{
    factory.Register("movescaleswap", &MakeMinigame<HOMMinigameMoveScaleSwap>, true);
}

HOMMinigameMoveScaleSwap::HOMMinigameMoveScaleSwap(HOMRoom* playRoom) : HOMMinigameMultiScaleSwap(playRoom) {}

HOMMinigameMoveScaleSwap::~HOMMinigameMoveScaleSwap() = default;

void HOMMinigameMoveScaleSwap::ReadSettings()
{
    HOMMinigameMultiScaleSwap::ReadSettings();
    shiftTime = GetCustomValue("ShiftTime", kShiftTime);
    // Written as a negated test so that NaN falls back to the default along with zero and negative
    // values.
    if (!(shiftTime > 0.0f))
        shiftTime = kShiftTime;
    maxShift = GetCustomValue("MaxShift", kMaxShift);
    if (!(maxShift > 0.0f))
        maxShift = kMaxShift;
}

// A platform[group] entry names a room item that sinks with the group; it makes no piece.
void HOMMinigameMoveScaleSwap::AddPiece(const std::string& itemName, const ItemListEntry* entry)
{
    if (room && entry) {
        std::string name, args;
        util::SplitBrackets(entry->customData, name, args, '[', ']');
        // The second test needs text beyond the name itself, so an entry reading just "platform"
        // goes on to the base class as an ordinary one.
        if (util::EqualsNoCase(name, "platform") && name != entry->customData) {
            if (args.empty()) {
                LOG_MSG(util::MSG_BADDATA, kLog) << "Platform item '" << entry->item
                                                 << "' has no group info in CustomData!!";
            } else {
                HOMItem* item = room->FindItem(entry->item, false, nullptr);
                if (!item) {
                    LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find platform item '" << entry->item
                                                     << "' in room!!";
                    return;
                }
                // Tick only adds steps to the position, so a platform must begin at home to agree
                // with the zero offset of a new shift.
                item->SetPos(item->homePos, true);
                PlatformItems* platform = platforms.Find(args);
                if (!platform) {
                    platform = new PlatformItems;
                    platform->group = args;
                    platforms.Add(args, platform);
                }
                platform->items.push_back(item);
                return;
            }
        }
    }
    HOMMinigameMultiScaleSwap::AddPiece(itemName, entry);
}

void HOMMinigameMoveScaleSwap::SetupPieces()
{
    // Cleared before the base setup, since AddPiece fills platforms again in the course of it;
    // clearing afterwards would lose them. The shifts hold pointers into groups, so they are
    // dropped here and rebuilt only when the new groups exist.
    platforms.Clear();
    shifts.clear();
    shiftPending = false;
    HOMMinigameMultiScaleSwap::SetupPieces();
    for (auto item : groups) {
        PlatformShift shift;
        shift.group = item.value;
        shift.counter.duration = shiftTime;
        // Idle until RecomputeGroups restarts it. As lastWeight begins at -1, even a group of
        // weight 0 counts as changed the first time.
        shift.counter.remaining = -1.0f;
        shifts.push_back(shift);
    }
}

void HOMMinigameMoveScaleSwap::RecomputeGroups()
{
    HOMMinigameMultiScaleSwap::RecomputeGroups();
    for (PlatformShift& shift : shifts) {
        if (!shift.group) {
            LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
            continue;
        }
        // An unchanged group keeps its course, including a move still under way.
        if (shift.group->currentWeight == shift.lastWeight)
            continue;
        shift.lastWeight = shift.group->currentWeight;
        // Starting from the present offset lets a pan that is retargeted halfway go on without a
        // jump.
        shift.start = shift.current;
        // The target is the whole offset, not an increment: weight 3 of a total of 12 with
        // maxShift 0.1 gives 0.025. The base setup keeps totalWeight at 1 or more, so the division
        // is defined.
        shift.target = {0.0f, maxShift * static_cast<float>(static_cast<double>(shift.lastWeight) /
                                                           static_cast<double>(totalWeight))};
        shift.counter.Restart();
        shiftPending = true;
    }
}

bool HOMMinigameMoveScaleSwap::IsBusy()
{
    for (const PlatformShift& shift : shifts)
        if (Running(shift))
            return true;
    return HOMMinigameMultiScaleSwap::IsBusy();
}

// A pan starts to move once the exchanged pieces have arrived.
void HOMMinigameMoveScaleSwap::Tick(float dt)
{
    HOMMinigameMultiScaleSwap::Tick(dt);
    // While a piece is still travelling, no counter advances, so the full shift time remains for
    // the sinking. Without itemAnim there is nothing to wait for.
    if (shiftPending && itemAnim)
        for (SWAPPIECE_INFO* piece : pieces)
            if (piece->item && itemAnim->IsAnimatingItem(piece->item, 0))
                return;
    shiftPending = false;
    for (PlatformShift& shift : shifts) {
        if (!Running(shift) || !shift.group)
            continue;
        shift.counter.Advance(dt);
        const math::Vec2 before = shift.current;
        // Once the time has run out, the offset is set to the exact target, so no rounding or
        // overshoot is left.
        if (shift.counter.remaining < 0.0f)
            shift.current = shift.target;
        else
            shift.current = shift.start + (shift.target - shift.start) * shift.counter.GetProgress();
        // Only the change since the last frame is added, which keeps the items' positions relative
        // to each other: going from 0.02 to 0.03 moves each by 0.01.
        const math::Vec2 step = shift.current - before;
        for (int32_t member : shift.group->members)
            if (member >= 0 && static_cast<size_t>(member) < pieces.size() && pieces[static_cast<size_t>(member)]->item) {
                HOMItem* item = pieces[static_cast<size_t>(member)]->item;
                item->SetPos(item->GetPos(false) + step, false);
            }
        // Platforms are tied to a group by name alone, so the text in the brackets has to name an
        // existing group for the item to move.
        if (const PlatformItems* platform = platforms.Find(shift.group->name))
            for (HOMItem* item : platform->items)
                item->SetPos(item->GetPos(false) + step, false);
    }
}

} // namespace hom
