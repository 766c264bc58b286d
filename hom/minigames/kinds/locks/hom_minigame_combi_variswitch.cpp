/*
 * Takes a code entry by entry: a click on a trigger goes through ApplyTrigger into the slot that
 * the entered counter points at, and the counter moves on. When the last slot is filled,
 * CheckEntry compares the whole entry and a wrong one starts the revert. From then on Tick runs
 * the countdown and finally empties the counter and shuffles the slots. The counter and the
 * reverting flag are shared by clicks, hints, the busy state and the check for the end of the
 * round.
 */
#include "hom/minigames/kinds/locks/hom_minigame_combi_variswitch.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_combi_variswitch";

} // namespace

void RegisterCombiVariSwitch(HOMMinigameFactory& factory)
{
    factory.Register("combi_variswitch", &MakeMinigame<HOMMinigameCombiVariSwitch>, true);
}

HOMMinigameCombiVariSwitch::HOMMinigameCombiVariSwitch(HOMRoom* room) : HOMMinigameCombi(room)
{
    // This only gives the counter a usable length; time runs down in Tick solely while reverting
    // is set.
    revertCounter.Start(1.0f);
}

HOMMinigameCombiVariSwitch::~HOMMinigameCombiVariSwitch() = default;

void HOMMinigameCombiVariSwitch::ReadSettings()
{
    HOMMinigameCombi::ReadSettings();
    revertCounter.Start(GetCustomValue("RevertCounter", 1.0f));
    combinationLock = false;
    lockCorrect = false;
}

bool HOMMinigameCombiVariSwitch::ParseKindEntry(const ItemListEntry& entry)
{
    if (entry.customData.empty())
        return false;
    std::string head;
    std::string inner;
    // The text trigger[3] splits into the head "trigger" and the inner part "3"; a reset entry
    // needs no brackets.
    util::SplitBrackets(entry.customData, head, inner, '[', ']');
    const bool isTrigger = util::EqualsNoCase(head, "trigger");
    if (!isTrigger && !util::EqualsNoCase(head, "reset"))
        return false;
    if (isTrigger && inner.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Trigger for itemlist entry '" << entry.item
                                         << "' does not contain valid index!!";
        return false;
    }
    HOMItem* item = room ? room->FindItem(entry.item, false, nullptr) : nullptr;
    if (!item) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find itemlist item '" << entry.item << "' in room!!";
        return false;
    }
    if (isTrigger) {
        auto trigger = std::make_unique<VariTrigger>();
        trigger->item = item;
        // The index isn't checked against a range here, because slots may differ in their number
        // of variations; ApplyTrigger checks it against the slot it fills.
        trigger->index = util::ReadDecimalInt(inner);
        triggers.push_back(std::move(trigger));
    } else {
        resetItem = item;
    }
    return true;
}

HOMMinigameCombiVariSwitch::VariTrigger* HOMMinigameCombiVariSwitch::FindTrigger(const HOMItem* item)
{
    for (const auto& trigger : triggers)
        if (item && trigger->item == item)
            return trigger.get();
    return nullptr;
}

int32_t HOMMinigameCombiVariSwitch::HandleSwitchClick(HOMGameItem* clicked, bool)
{
    const int32_t slots = static_cast<int32_t>(switches.size());
    // A full entry takes no more presses until the revert empties it. This also keeps the slot
    // lookup further down in range, even for a lock without switches.
    if (entered >= slots)
        return kClickSwallowed;
    HOMItem* item = GetGameItem(clicked);
    const int32_t refused = ClickPrelude(item);
    // A negative result from the prelude lets the click through; anything else is the final
    // answer.
    if (refused >= 0)
        return refused;
    if (item && item == resetItem) {
        if (entered == 0 || entered >= static_cast<int32_t>(triggers.size()))
            return kClickSwallowed;
        RevertNow();
        UpdateProgress();
        return 1;
    }
    const VariTrigger* trigger = FindTrigger(item);
    if (!trigger)
        return 0;
    // A press that the slot can't show is swallowed without moving the counter, so the same slot
    // waits for the next press.
    if (!ApplyTrigger(*trigger, switches[static_cast<size_t>(entered)].get()))
        return kClickSwallowed;
    // The order of the tests matters: ApplyTrigger may just have started a revert, and then the
    // counter must not rise. With four slots, the fourth press takes it from 3 to 4 and so
    // triggers the check.
    if (!reverting && AdvanceOnInput() && ++entered >= slots)
        CheckEntry();
    UpdateProgress();
    return 1;
}

bool HOMMinigameCombiVariSwitch::ApplyTrigger(const VariTrigger& trigger, CombiSwitchInfo* target)
{
    if (!target)
        return false;
    if (trigger.index < 0 || trigger.index >= target->count) {
        OnItemWrong(target->item);
        return false;
    }
    target->current = trigger.index;
    // A slot without an item is still filled and counted, but shows nothing and raises no event.
    if (!target->item)
        return true;
    ShowVariation(target->item, target->name, target->current);
    if (IsSwitchCorrect(target)) {
        OnItemCorrectSimple(target->item, true);
    } else {
        OnItemWrong(target->item);
        // By default a wrong slot just stays filled until the entry is complete; an override of
        // RevertOnWrong can end the entry right here.
        if (RevertOnWrong())
            StartRevert();
    }
    return true;
}

void HOMMinigameCombiVariSwitch::StartRevert()
{
    revertCounter.Restart();
    reverting = true;
}

bool HOMMinigameCombiVariSwitch::CheckEntry()
{
    const bool right = AllSwitchesCorrect();
    if (!right)
        StartRevert();
    return right;
}

void HOMMinigameCombiVariSwitch::RevertNow()
{
    reverting = true;
    // A negative remainder counts as run out, so the next Tick clears the entry along the same
    // path as a normal revert.
    revertCounter.remaining = -1.0f;
}

void HOMMinigameCombiVariSwitch::Tick(float dt)
{
    HOMMinigameCombi::Tick(dt);
    if (!reverting)
        return;
    revertCounter.Advance(dt);
    if (revertCounter.IsExpired()) {
        // The flag and the counter are reset before Revert, so that its progress update already
        // sees an empty entry.
        reverting = false;
        entered = 0;
        Revert();
    }
}

void HOMMinigameCombiVariSwitch::Revert()
{
    ShuffleSwitches();
    UpdateProgress();
}

bool HOMMinigameCombiVariSwitch::IsRoundComplete()
{
    // Slots not yet filled may happen to show the right variation after a shuffle; the round still
    // isn't over before each one has been entered.
    if (entered < static_cast<int32_t>(switches.size()))
        return false;
    return HOMMinigameCombi::IsRoundComplete();
}

void HOMMinigameCombiVariSwitch::OnComplete()
{
    HOMMinigameCombi::OnComplete();
    // However the lock was completed, its slots now count as filled, and further clicks are
    // swallowed.
    entered = static_cast<int32_t>(switches.size());
}

bool HOMMinigameCombiVariSwitch::IsBusy() { return reverting || HOMMinigameCombi::IsBusy(); }

int32_t HOMMinigameCombiVariSwitch::ShowHint(int32_t)
{
    if (IsEndEffectActive(false) || IsBusy())
        return 0;
    // Mistakes come first: if any filled slot is wrong, only the reset item can help, so it is
    // hinted. Otherwise the hint is the first trigger whose index the next slot wants: with two
    // right slots filled and slot 2 wanting variation 3, that is trigger[3].
    for (int32_t slot = 0; slot < entered && slot < static_cast<int32_t>(switches.size()); ++slot) {
        CombiSwitchInfo* filled = switches[static_cast<size_t>(slot)].get();
        if (!filled->item || IsSwitchCorrect(filled))
            continue;
        if (!resetItem || !room)
            return 0;
        room->HintItem(resetItem, 0);
        return 2;
    }
    if (entered >= static_cast<int32_t>(switches.size()))
        return 0;
    const int32_t wanted = switches[static_cast<size_t>(entered)]->correct;
    for (const auto& trigger : triggers)
        if (trigger->index == wanted) {
            if (room)
                room->HintItem(trigger->item, 0);
            return 2;
        }
    return 0;
}

} // namespace hom
