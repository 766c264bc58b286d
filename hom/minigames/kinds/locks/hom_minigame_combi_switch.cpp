/*
 * Splits the item list into triggers and switches, sets their start variations, and turns clicks
 * on triggers into switch moves. A click passes through HandleSwitchClick to PressTrigger, which
 * steps the trigger and raises its pending count; Tick later spends that count through
 * MoveSwitches, which also keeps the combination up to date. The shuffling and resetting flags
 * decide whether a move is reported as correct or wrong, or stored as a start position. Hints and
 * completion queue automated clicks, planned either from the triggers' own variations or, when
 * switches start at "init" variations, by a search over switch positions.
 */
#include "hom/minigames/kinds/locks/hom_minigame_combi_switch.h"

#include <algorithm>
#include <deque>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/num/combination.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_combi_switch";

// The most switch positions the search for a solution visits; a lock with
// more gets no hint, and its skip sets the switches right directly.
constexpr int64_t kMaxSearchStates = 1 << 16;

// (value mod count) in 0 .. count-1, for negative values too. Wide, so
// that any amount the data gives times any variation stays exact.
int32_t Wrap(int64_t value, int32_t count)
{
    // The remainder of a negative value is negative, so count is added before the second modulo:
    // for value -1 and count 4 this is (-1 + 4) % 4 = 3. A count of 0 or less gives 0 instead of a
    // division by zero.
    return count > 0 ? static_cast<int32_t>(((value % count) + count) % count) : 0;
}

// "a:1" gives (a, 1); "a" alone moves by 1.
std::pair<std::string, int32_t> ParseTarget(const std::string& text)
{
    const std::vector<std::string> parts = util::Tokenize(text, ":");
    // An empty name tells the caller to drop the target.
    if (parts.empty())
        return {std::string(), 0};
    return {parts[0], parts.size() > 1 ? util::ReadDecimalInt(parts[1]) : 1};
}

} // namespace

void RegisterCombiSwitch(HOMMinigameFactory& factory)
{
    factory.Register("combi_switch", &MakeMinigame<HOMMinigameCombiSwitch>, true);
    factory.Register("combi_switchrot", &MakeMinigame<HOMMinigameCombiSwitchRot>, true);
    factory.Register("combi_switchmove", &MakeMinigame<HOMMinigameCombiSwitchMove>, true);
}

HOMMinigameCombiSwitch::HOMMinigameCombiSwitch(HOMRoom* room) : HOMMinigameCombi(room) { hintByClicks = false; }

HOMMinigameCombiSwitch::~HOMMinigameCombiSwitch() = default;

void HOMMinigameCombiSwitch::ReadSettings()
{
    HOMMinigameCombi::ReadSettings();
    rotateTriggers = GetCustomFlag("RotateTriggers");
    staticTriggers = GetCustomFlag("StaticTriggers");
    // Static triggers never show their variation, so they also switch this flag on; OnComplete and
    // ShowHint then hand over to the base class.
    hintSkipItems = staticTriggers || GetCustomFlag("HintSkipItems");
    animBlocksTrigger = GetCustomFlag("ItemAnimBlocksTrigger");
    useSelectedFX = GetCustomFlag("UseSelectedFX");
}

// Entries whose CustomData has a bracketed part become triggers here; the others go back to the
// caller in list as switches. The selected trigger is cleared together with the vector because it
// points into it.
void HOMMinigameCombiSwitch::CollectSwitchEntries(std::vector<const ItemListEntry*>& list)
{
    triggers.clear();
    selectedTrigger = nullptr;
    hasInitParams = false;
    if (!itemList)
        return;
    for (const ItemListEntry& entry : itemList->entries) {
        // The shuffle relies on this check: it takes a random number modulo count - 1, which must
        // not be 0.
        if (entry.variationC <= 1) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Item " << entry.item
                                             << " does not have enough variations for combination minigame!!!";
            continue;
        }
        if (entry.customData.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Item " << entry.item
                                             << " does not have valid CustomData for switched combination minigame!!!";
            continue;
        }
        std::string head;
        std::string inner;
        // For "lever[a:1,b:-1]" inner is "a:1,b:-1" and the entry is a trigger; for a plain "a"
        // inner is empty and the entry is a switch.
        util::SplitBrackets(entry.customData, head, inner, '[', ']');
        if (inner.empty()) {
            list.push_back(&entry);
            // One switch with a nonzero "init" is enough to put the whole lock into the init mode
            // of ShuffleSwitches, OnComplete and ShowHint.
            if (!hasInitParams && num::ParamSet(entry.params).GetInt("init", 0) != 0)
                hasInitParams = true;
            continue;
        }
        const std::string itemName = IndexedName(entry.item, 1);
        HOMItem* item = room ? room->FindItem(itemName, false, nullptr) : nullptr;
        if (!item) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Could not find trigger item " << itemName << " in room!!!";
            continue;
        }
        CombiTriggerInfo trigger;
        trigger.item = item;
        trigger.entry = &entry;
        trigger.name = entry.item;
        trigger.count = entry.variationC;
        for (const std::string& text : util::Tokenize(inner, ","))
            if (auto target = ParseTarget(text); !target.first.empty())
                trigger.targets.push_back(std::move(target));
        triggers.push_back(std::move(trigger));
    }
}

// The result points into the triggers vector, so it holds only until CollectSwitchEntries fills
// that vector again.
CombiTriggerInfo* HOMMinigameCombiSwitch::FindTrigger(const HOMItem* item)
{
    if (!item)
        return nullptr;
    for (CombiTriggerInfo& trigger : triggers)
        if (trigger.item == item)
            return &trigger;
    return nullptr;
}

// A result of 0 or more from ClickPrelude ends the click and is passed on unchanged. After that,
// an item that is no trigger, such as a switch, gives 0, as does a trigger blocked by a running
// animation; a press gives 1.
int32_t HOMMinigameCombiSwitch::HandleSwitchClick(HOMGameItem* click, bool reverse)
{
    HOMItem* item = GetGameItem(click);
    const int32_t refused = ClickPrelude(item);
    if (refused >= 0)
        return refused;
    CombiTriggerInfo* trigger = FindTrigger(item);
    if (!trigger)
        return 0;
    if (animBlocksTrigger && TriggerTargetsAnimating(*trigger))
        return 0;
    // The trigger's place in the vector gives its parity, which StepSwitch receives as odd. The
    // order of entries in the item list therefore matters.
    const int32_t index = static_cast<int32_t>(trigger - triggers.data());
    PressTrigger(*trigger, (index & 1) != 0, reverse);
    return 1;
}

bool HOMMinigameCombiSwitch::TriggerTargetsAnimating(const CombiTriggerInfo& trigger)
{
    if (!itemAnim)
        return false;
    // Identifiers are compared without regard to case, as in MoveSwitches, so the switches tested
    // here are the ones the press would move.
    for (const auto& target : trigger.targets)
        for (auto& piece : switches)
            if (piece->item && piece->entry && util::EqualsNoCase(piece->entry->customData, target.first) &&
                itemAnim->IsAnimatingItem(piece->item, 0))
                return true;
    return false;
}

void HOMMinigameCombiSwitch::ShowTrigger(CombiTriggerInfo& trigger, float oldAngle)
{
    if (staticTriggers || !trigger.item)
        return;
    if (!rotateTriggers) {
        ShowVariation(trigger.item, trigger.name, trigger.current);
        return;
    }
    // With 4 variations, variation 1 stands at 90 degrees. Without an item animation, or when
    // OnRotate returns false, the angle is set directly so that the trigger still shows its
    // variation.
    const float angle = 360.0f / static_cast<float>(trigger.count) * static_cast<float>(trigger.current);
    if (!itemAnim || !itemAnim->OnRotate(trigger.item, oldAngle, angle, 0, 0, 0, 0))
        trigger.item->SetRotation(angle, false);
}

void HOMMinigameCombiSwitch::PressTrigger(CombiTriggerInfo& trigger, bool odd, bool reverse)
{
    // The angle must be taken before StepSwitch changes current, as the animation starts from it.
    const float oldAngle = 360.0f / static_cast<float>(trigger.count) * static_cast<float>(trigger.current);
    StepSwitch(&trigger, odd, reverse);
    ShowTrigger(trigger, oldAngle);
    ++trigger.pending;
}

void HOMMinigameCombiSwitch::Tick(float dt)
{
    HOMMinigameCombi::Tick(dt);
    if (useSelectedFX)
        UpdateSelectedFX();
    for (CombiTriggerInfo& trigger : triggers) {
        // Presses wait while the trigger's item is busy and are then applied together in one tick.
        // Each press still makes its own MoveSwitches calls, so every step reaches
        // UpdateCombination.
        if (!trigger.item || trigger.pending <= 0 || IsItemBusy(trigger.item, 3))
            continue;
        for (int32_t press = 0; press < trigger.pending; ++press)
            for (const auto& target : trigger.targets)
                MoveSwitches(target.first, target.second);
        trigger.pending = 0;
    }
}

// Several switches may share an identifier, and all of them move. With 4 variations, a switch at 3
// moved by 2 lands on Wrap(5, 4) = 1.
void HOMMinigameCombiSwitch::MoveSwitches(const std::string& identifier, int32_t amount)
{
    for (auto& owned : switches) {
        CombiSwitchInfo* piece = owned.get();
        if (!piece->item || !piece->entry || !util::EqualsNoCase(piece->entry->customData, identifier))
            continue;
        const int32_t previous = piece->current;
        piece->current = Wrap(static_cast<int64_t>(piece->current) + amount, piece->count);
        ShowVariation(piece->item, piece->name, piece->current);
        // Moves made while shuffling give no correct or wrong reports, since the player did not
        // cause them.
        if (!shuffling) {
            if (IsSwitchCorrect(piece))
                OnItemCorrectSimple(piece->item, true);
            else
                OnItemWrong(piece->item);
        } else if (!resetting) {
            // The first shuffle stores the position that a reset returns to; during a reset it
            // must stay as it is.
            piece->saved = piece->current;
        }
        // The combination gets the signed amount before wrapping, along with the variation the
        // switch had before the move.
        UpdateCombination(piece, amount, previous);
    }
}

void HOMMinigameCombiSwitch::PressRandomTriggers()
{
    for (size_t i = 0; i < triggers.size(); ++i) {
        CombiTriggerInfo& trigger = triggers[i];
        if (!trigger.item)
            continue;
        int32_t start;
        const int32_t own = trigger.entry ? trigger.entry->initialVariation : -1;
        // Start variations in the data count from 1, so 1 means variation 0. The lock's own value
        // comes before the entry's; a value outside 1 to count is passed over. The random choice
        // for 4 variations is 1 to 3, never the first one.
        if (initialVariation > 0 && initialVariation <= trigger.count)
            start = initialVariation - 1;
        else if (own > 0 && own <= trigger.count)
            start = own - 1;
        else
            start = 1 + math::CrtRand() % (trigger.count - 1);
        const float oldAngle = 360.0f / static_cast<float>(trigger.count) * static_cast<float>(trigger.current);
        // The start is also kept in saved, from which ShuffleSwitches restores the trigger on a
        // reset.
        trigger.current = trigger.saved = start;
        trigger.item->SetActive(true);
        ShowTrigger(trigger, oldAngle);
        for (const auto& target : trigger.targets) {
            int32_t v = Wrap(static_cast<int64_t>(target.second) * trigger.current, trigger.count);
            // With 4 variations a v of 1 becomes 3. An odd trigger under both settings is turned
            // round twice and ends at 1 again.
            if (reverseDirection)
                v = trigger.count - v;
            if (alternateDirection && (i & 1) != 0)
                v = trigger.count - v;
            MoveSwitches(target.first, v);
        }
    }
}

// Needed before another shuffle attempt, because MoveSwitches adds to the variation a switch
// already has.
void HOMMinigameCombiSwitch::ClearSwitches()
{
    for (auto& piece : switches)
        if (piece->item) {
            piece->current = 0;
            ShowVariation(piece->item, piece->name, 0);
        }
}

// Takes one of three ways: a reset restores the saved variations, "init" values place the switches
// directly and leave the triggers alone, and otherwise the triggers' start variations move the
// switches. The former shuffling flag is put back at the end.
void HOMMinigameCombiSwitch::ShuffleSwitches()
{
    const bool wasShuffling = shuffling;
    shuffling = true;
    if (resetting) {
        for (CombiTriggerInfo& trigger : triggers) {
            if (!trigger.item)
                continue;
            const float oldAngle = 360.0f / static_cast<float>(trigger.count) * static_cast<float>(trigger.current);
            trigger.current = trigger.saved;
            trigger.item->SetActive(true);
            ShowTrigger(trigger, oldAngle);
        }
        HOMMinigameCombi::ShuffleSwitches();
    } else if (hasInitParams) {
        for (auto& owned : switches) {
            CombiSwitchInfo* piece = owned.get();
            const int32_t init = piece->entry ? num::ParamSet(piece->entry->params).GetInt("init", 0) : 0;
            // "init" counts from 1, so 3 gives variation 2, while 1, 0 or a missing value gives
            // variation 0.
            piece->current = piece->saved = init > 1 ? Wrap(init - 1, piece->count) : 0;
            if (piece->item)
                ShowVariation(piece->item, piece->name, piece->current);
            // The variation is written here without MoveSwitches, so the dial has to be set
            // separately to agree with it.
            if (num::Combination* dial = FindDial(piece))
                dial->SetPosition(piece->current);
        }
    } else {
        PressRandomTriggers();
        // At most five attempts are made in all. After the last one a start with some switches
        // correct is accepted; only a fully correct one is logged.
        for (int32_t retry = 0; retry < 4 && !NoSwitchCorrect(); ++retry) {
            ClearSwitches();
            PressRandomTriggers();
        }
        if (AllSwitchesCorrect())
            LOG_MSG(util::MSG_BADDATA, kLog) << "Cannot shuffle items to non-correct combination!";
    }
    shuffling = wasShuffling;
}

std::vector<HOMItem*> HOMMinigameCombiSwitch::PressesToCorrect(const CombiTriggerInfo& trigger, int32_t index)
{
    // The item is repeated once per step, so 3 steps give three clicks on it. A negative step
    // count is raised to 0 first, as converting it to size_t would ask for a huge vector.
    const int32_t steps = StepsToCorrect(&trigger, StepDirection((index & 1) != 0));
    return std::vector<HOMItem*>(static_cast<size_t>(std::max(steps, 0)), trigger.item);
}

// Searches the switch positions breadth first, with one edge per trigger press, and reads the
// presses back from the links it leaves. Nothing on screen changes; the caller has to queue the
// presses.
std::vector<int32_t> HOMMinigameCombiSwitch::SolvingPresses()
{
    // The switches the triggers move, and what one press of each trigger
    // adds to each of them.
    std::vector<CombiSwitchInfo*> moved;
    for (auto& piece : switches)
        if (piece->item && piece->entry && piece->count > 0)
            moved.push_back(piece.get());
    if (moved.empty())
        return {};
    int64_t states = 1;
    for (const CombiSwitchInfo* piece : moved) {
        states *= piece->count;
        // Testing inside the loop keeps the product from overflowing: it is at most 65536 before
        // each multiplication by a 32-bit count.
        if (states > kMaxSearchStates) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame " << GetName() << ": more than " << kMaxSearchStates
                                             << " switch positions: no hint, and a skip sets the switches right";
            return {};
        }
    }
    // Amounts are summed and wrapped per switch, so "a:1,a:1" adds 2 to a, and -1 on a switch with
    // 4 variations is stored as 3.
    std::vector<std::vector<int32_t>> adds(triggers.size(), std::vector<int32_t>(moved.size(), 0));
    for (size_t t = 0; t < triggers.size(); ++t)
        for (const auto& target : triggers[t].targets)
            for (size_t i = 0; i < moved.size(); ++i)
                if (util::EqualsNoCase(moved[i]->entry->customData, target.first))
                    adds[t][i] = Wrap(static_cast<int64_t>(adds[t][i]) + target.second, moved[i]->count);

    // A position is one number: switch i's variation is its digit of base count_i.
    auto encode = [&](const std::vector<int32_t>& at) {
        // For counts 3 and 4, the variations 2 and 1 become 1 * 3 + 2 = 5. The last switch is the
        // highest digit, so decode can peel off the first one with a modulo: 5 % 3 = 2, then 5 / 3
        // = 1.
        int64_t code = 0;
        for (size_t i = moved.size(); i-- > 0;)
            code = code * moved[i]->count + at[i];
        return code;
    };
    auto decode = [&](int64_t code) {
        std::vector<int32_t> at(moved.size());
        for (size_t i = 0; i < moved.size(); ++i) {
            at[i] = static_cast<int32_t>(code % moved[i]->count);
            code /= moved[i]->count;
        }
        return at;
    };
    auto solved = [&](const std::vector<int32_t>& at) {
        for (size_t i = 0; i < moved.size(); ++i)
            if (at[i] != moved[i]->correct)
                return false;
        return true;
    };
    std::vector<int32_t> start(moved.size());
    for (size_t i = 0; i < moved.size(); ++i)
        start[i] = moved[i]->current;
    // Tick will still apply the pending presses, so the search starts from where they leave the
    // switches; otherwise the planned presses would overshoot.
    for (size_t t = 0; t < triggers.size(); ++t)
        for (size_t i = 0; i < moved.size(); ++i)
            start[i] = Wrap(start[i] + static_cast<int64_t>(adds[t][i]) * std::max(triggers[t].pending, 0),
                            moved[i]->count);
    if (solved(start))
        return {};

    // Breadth first: the first solved position found is one of the fewest presses away.
    struct Step {
        int64_t from = -1;
        int32_t trigger = -1;
    };
    std::vector<Step> reached(static_cast<size_t>(states));
    std::vector<bool> seen(static_cast<size_t>(states), false);
    const int64_t origin = encode(start);
    // Marking the origin as seen keeps it without a predecessor, which lets the walk back below
    // end there.
    seen[static_cast<size_t>(origin)] = true;
    std::deque<int64_t> queue{origin};
    while (!queue.empty()) {
        const int64_t code = queue.front();
        queue.pop_front();
        const std::vector<int32_t> at = decode(code);
        for (size_t t = 0; t < triggers.size(); ++t) {
            // A trigger without an item cannot be clicked, so no plan may use it.
            if (!triggers[t].item)
                continue;
            std::vector<int32_t> next = at;
            for (size_t i = 0; i < moved.size(); ++i)
                next[i] = Wrap(static_cast<int64_t>(next[i]) + adds[t][i], moved[i]->count);
            const int64_t nextCode = encode(next);
            // A position first reached is reached by the fewest presses, so later ways to it are
            // ignored and its link is never overwritten.
            if (seen[static_cast<size_t>(nextCode)])
                continue;
            seen[static_cast<size_t>(nextCode)] = true;
            reached[static_cast<size_t>(nextCode)] = {code, static_cast<int32_t>(t)};
            if (!solved(next)) {
                queue.push_back(nextCode);
                continue;
            }
            std::vector<int32_t> presses;
            // The links run from the solution to the origin and give the last press first, hence
            // the reversal.
            for (int64_t back = nextCode; back != origin; back = reached[static_cast<size_t>(back)].from)
                presses.push_back(reached[static_cast<size_t>(back)].trigger);
            std::reverse(presses.begin(), presses.end());
            return presses;
        }
    }
    // Every position that can be reached has been visited and none is solved.
    return {};
}

void HOMMinigameCombiSwitch::OnComplete()
{
    if (hintSkipItems) {
        HOMMinigameCombi::OnComplete();
        return;
    }
    // A call while the end effect is active finishes that effect and plans no presses.
    if (IsEndEffectActive(false)) {
        FinishEndEffect(false);
        return;
    }
    if (hasInitParams && !combinationLock) {
        // The presses that solve the lock from here; where none do, the
        // switches are set right directly, so that a skip always solves.
        const std::vector<int32_t> solution = SolvingPresses();
        // SolvingPresses returns an empty list both for a solved lock and for one without a way,
        // so the switches themselves are checked to tell the two apart.
        if (solution.empty() && !AllSwitchesCorrect()) {
            HOMMinigameCombi::OnComplete();
            return;
        }
        std::vector<HOMItem*> clicks;
        for (int32_t index : solution)
            clicks.push_back(triggers[static_cast<size_t>(index)].item);
        if (!clicks.empty())
            AddAutomator(HOMMinigameAutomateClicks::Create(this, clicks, clickInterval, false));
        return;
    }
    // Here the triggers' own variations are the measure. Triggers that are 2, 0 and 1 steps off
    // give three clicks, queued in trigger order.
    std::vector<HOMItem*> presses;
    for (size_t i = 0; i < triggers.size(); ++i) {
        CombiTriggerInfo& trigger = triggers[i];
        if (!trigger.item || IsSwitchCorrect(&trigger))
            continue;
        const std::vector<HOMItem*> more = PressesToCorrect(trigger, static_cast<int32_t>(i));
        presses.insert(presses.end(), more.begin(), more.end());
    }
    if (!presses.empty())
        AddAutomator(HOMMinigameAutomateClicks::Create(this, presses, clickInterval, false));
}

// Returns 0 when no hint is given and 2 once presses are queued. An "init" lock gets a single
// press per hint, while otherwise one trigger is brought all the way to its correct variation.
int32_t HOMMinigameCombiSwitch::ShowHint(int32_t value)
{
    if (hintSkipItems)
        return HOMMinigameCombi::ShowHint(value);
    if (IsEndEffectActive(false))
        return 0;
    if (hasInitParams && !combinationLock) {
        // The first press of a shortest way to the solution; none while
        // earlier hinted presses are still to come, which it would undo.
        if (!automators.empty())
            return 0;
        const std::vector<int32_t> solution = SolvingPresses();
        if (solution.empty())
            return 0;
        HOMItem* lever = triggers[static_cast<size_t>(solution.front())].item;
        AddAutomator(HOMMinigameAutomateClicks::Create(this, {lever}, clickInterval, false));
        if (room)
            room->HintItems({lever});
        return 2;
    }
    std::vector<int32_t> wrong;
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].item && !IsSwitchCorrect(&triggers[i]))
            wrong.push_back(static_cast<int32_t>(i));
    if (wrong.empty())
        return 0;
    // One wrong trigger is picked at random; the check above keeps the modulus from being 0.
    const int32_t index = wrong[static_cast<size_t>(math::CrtRand()) % wrong.size()];
    const CombiTriggerInfo& trigger = triggers[static_cast<size_t>(index)];
    AddAutomator(HOMMinigameAutomateClicks::Create(this, PressesToCorrect(trigger, index), clickInterval, false));
    if (room)
        room->HintItems({trigger.item});
    return 2;
}

void HOMMinigameCombiSwitch::Reset(const MinigameResetItem* record)
{
    // Presses still waiting must be dropped before the base resets, or the next tick would move
    // the restored switches.
    for (CombiTriggerInfo& trigger : triggers)
        trigger.pending = 0;
    HOMMinigameCombi::Reset(record);
}

void HOMMinigameCombiSwitch::UpdateSelectedFX()
{
    const input::PointerState& mouse = input::Mouse::Instance().pointers[0];
    const bool down = mouse.buttons[0].down;
    CombiTriggerInfo* hovered = nullptr;
    // Where triggers overlap, the first one in the list that is hit wins.
    for (CombiTriggerInfo& trigger : triggers)
        if (trigger.item && trigger.item->HitTest(mouse.position)) {
            hovered = &trigger;
            break;
        }
    if (hovered != selectedTrigger) {
        // The trigger the pointer has left loses its glow at once, even while the button is still
        // held.
        if (selectedTrigger && selectedTrigger->item)
            selectedTrigger->item->SetGlowing(false, false, false, std::string());
        selectedTrigger = hovered;
    }
    if (!selectedTrigger || !selectedTrigger->item)
        return;
    HOMItem* item = selectedTrigger->item;
    // The button is compared with glowForced so that SetGlowing is called only when the two
    // differ, not on every tick.
    if (!down && item->glowForced)
        item->SetGlowing(false, false, false, std::string());
    else if (down && !item->glowForced)
        item->SetGlowing(true, false, false, std::string());
}

} // namespace hom
