/*
 * Ends a minigame and carries its chain on. Finish saves the state, marks the holder finished and,
 * for a win or a solved minigame, pays out through EndActions before it asks for a progress save
 * and moves to the next minigame. SkipTo walks the NextGame rows and pays out the ones it passes,
 * while OpenNext offers the command to the running minigame before having another one opened.
 */
#include "hom/minigames/holder/hom_minigame_holder.h"

#include <vector>

#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/sys_opt/save_level.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/minigame_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/save_pace.h"
#include "hom/sys_opt/minigame_policy.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_holder";

// The hub's name of the minigame that opened the last one.
std::string& LastMinigameName()
{
    // One string shared by all holders: OpenNext writes it before the next minigame starts, and an
    // ending without a NextGame empties it.
    static std::string name;
    return name;
}

} // namespace

// An empty name returns before the parent check, so callers can pass optional table columns as
// they are without logging an error. One leading '@' is dropped: "@open_door" and "open_door" run
// the same list.
void HOMMinigameHolder::RunInParent(const std::string& listName)
{
    if (listName.empty())
        return;
    if (!parentRoom) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Parent is invalid, unable to set parent action!!";
        return;
    }
    parentRoom->RunNamedActions(listName[0] == '@' ? listName.substr(1) : listName, nullptr);
}

void HOMMinigameHolder::Finish(bool won, const MinigameInfo* row)
{
    // The developer room test never writes into a player's save.
    if (minigame && !RoomTestLoadsNoAssets)
        minigame->SaveState(data);
    // RecordOpenMinigames passes over finished holders, so the state saved above is not recorded
    // again from there.
    finished = true;
    closeRequested = true;
    // Its end is saved with what it gave; a later start does not open it
    // again (the chain's next minigame notes itself as it starts).
    ForgetReopen();
    HOMMinigameEventHub::Get().Finished.Notify(minigame, nullptr);
    // A row given by the caller takes the place of the holder's own data for rewards, action lists
    // and the next minigame.
    const MinigameInfo* ending = row ? row : data;
    // A minigame closed unsolved stops here, after its listeners were told but before any reward.
    // One that is already solved goes on even when won is false.
    if (!ending || (!won && !(minigame && minigame->solved)))
        return;
    HOMMinigamePolicy* policy = HOMMinigamePolicy::Get();
    if (minigame && (!policy || policy->PlaysMinigameCompleteSound(nullptr)))
        minigame->PlayMinigameEvent(HOMAudioManager::kOnCorrect);
    EndActions(ending, false);
    // A silent finish has got no more than the checkpoint event from EndActions; it also asks for
    // no save and opens nothing.
    if (silentFinish)
        return;
    if (GetSaveLevel() > 2)
        RequestProgressSave();
    if (ending->NextGame.empty()) {
        LastMinigameName().clear();
    } else if (minigame && minigame->skipped && !ending->MultiSkip.empty()) {
        // Only a skipped minigame whose row has a MultiSkip jumps along the chain; a won one goes
        // to its direct successor.
        SkipTo(ending->NextGame, ending->MultiSkip);
    } else {
        OpenNext(ending->NextGame);
    }
}

void HOMMinigameHolder::EndActions(const MinigameInfo* row, bool direct)
{
    if (silentFinish) {
        CheckpointEvent("minigame_end", row);
        return;
    }
    HOMGameRMS* store = HOMGameRMS::Get();
    // The keywords are set before the rewards and action lists, so whatever those lists test
    // already sees the minigame as completed.
    if (!row->CompletedKeyword.empty() && store)
        store->SetKeywords(row->CompletedKeyword, HOMGameRMS::KEYWORD_NOTIFY, parentRoom);
    // An entry is a name with an optional count in brackets: "coin[3];key" gives three of coin and
    // one of key. An entry such as "coin[0]" is reported and passed over, and the entries after it
    // are still given.
    for (const std::string& part : util::Tokenize(row->RewardItem, ",;|")) {
        std::string itemName;
        std::string countText;
        util::SplitBrackets(part, itemName, countText, '[', ']');
        const int32_t count = countText.empty() ? 1 : util::ReadDecimalInt(countText);
        if (count < 1) {
            util::ReportDataProblem({MinigameData::kFile, row->Name}, "RewardItem", part,
                                    "is no count of 1 or more; the reward is refused");
            continue;
        }
        // Without a current inventory even a direct reward goes the way of a request.
        if (direct && HOMInventory::HasCurrent())
            HOMInventory::Current().AddItem(itemName, true, count);
        else
            MinigameLinks::Current().RequestReward(itemName, count, parentRoom);
    }
    // A skipped link of the chain has no minigame of its own.
    const bool played = minigame && minigame->data == row;
    if (played && minigame->solved) {
        // A debug win counts as a win even if the minigame is also marked as skipped.
        const bool skippedOnly = minigame->skipped && !minigame->debugWon;
        if (!row->OnWinGame.empty() && !skippedOnly) {
            RunInParent(row->OnWinGame);
            if (minigame->hintCount == 0)
                RunInParent(row->OnWinNoHint);
        } else if (!row->OnSkipGame.empty() && skippedOnly) {
            RunInParent(row->OnSkipGame);
        }
    } else if (!played && !row->OnWinGame.empty()) {
        // A link that was passed over has no win or skip of its own to look at, so it runs its win
        // list, without the no-hint one.
        RunInParent(row->OnWinGame);
    }
    RunInParent(row->OnComplete);
    CheckpointEvent("minigame_end", row);
}

// Pays out each row from nextName up to the target and opens the target itself unpaid. With the
// chain B, C, D and a multiSkip of "D", B and C get their EndActions and D opens; with "end", all
// three are paid and none opens. An unknown target falls back to opening nextName.
void HOMMinigameHolder::SkipTo(const std::string& nextName, const std::string& multiSkip)
{
    inSkipTo = true;
    const MinigameData& table = MinigameData::Get();
    const MinigameInfo* target = nullptr;
    const bool toEnd = util::EqualsNoCase(multiSkip, "end");
    if (!toEnd) {
        target = table.Find(multiSkip);
        if (!target) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Unrecognized MultiSkip: " << multiSkip;
            OpenNext(nextName);
            inSkipTo = false;
            return;
        }
    }
    const MinigameInfo* row = table.Find(nextName);
    if (!row)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unrecognized Next minigame: " << nextName;
    bool reached = false;
    std::vector<const MinigameInfo*> seen{row};
    while (row) {
        // For "end" the target is null, which no row inside the loop equals, so the walk runs to
        // the end of the chain.
        if (row == target) {
            OpenNext(row->Name);
            reached = true;
            break;
        }
        // A row whose completion keyword already holds is passed without paying its rewards a
        // second time.
        if (row->CompletionKeyword.empty() || !KeywordHolds(row->CompletionKeyword))
            EndActions(row, false);
        if (row->NextGame.empty())
            break;
        const MinigameInfo* next = table.Find(row->NextGame);
        // An unknown name and a row that FirstVisit refuses both leave next null, which ends the
        // walk; this keeps a chain that leads back into itself from looping.
        if (!next)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Unrecognized Next minigame: " << row->NextGame;
        else if (!FirstVisit(seen, *row, next))
            next = nullptr;
        row = next;
    }
    if (!reached && target)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Didn't skip to minigame '" << multiSkip
                                         << "', it wasn't in the NextGame chain!!";
    inSkipTo = false;
}

void HOMMinigameHolder::OpenNext(const std::string& command)
{
    std::string name;
    std::string args;
    util::SplitBrackets(command, name, args, '[', ']');
    if (name.empty())
        return;
    if (data)
        LastMinigameName() = data->Name;
    // A minigame that takes the command itself stays open, so its controls are switched on again
    // and no other one is started.
    if (minigame && minigame->OnCommand(name, args)) {
        SetControlsActive(true);
        return;
    }
    MinigameLinks::Current().OpenChained(*this, name, args);
}

// Applies the table's entry for this pair of minigames, if there is one; false leaves both holders
// untouched.
bool HOMMinigameHolder::ApplyMinigameTransition(HOMMinigameHolder* from, HOMMinigameHolder* toHolder)
{
    if (!from || !toHolder || !from->data || !toHolder->data)
        return false;
    const MinigameTransitionInfo* entry = MinigameTransitionData::Get().Find(from->data->Name, toHolder->data->Name);
    if (!entry)
        return false;
    // An empty animation is stored as "none", so the override is set either way and does not look
    // like a missing one.
    toHolder->openAnimOverride = entry->StartAnim.empty() ? "none" : entry->StartAnim;
    from->closeAnimOverride = entry->CloseAnim.empty() ? "none" : entry->CloseAnim;
    if (entry->ForceClose && !from->closeRequested) {
        if (from->minigame && !from->minigame->done)
            from->minigame->closing = true;
        from->closeRequested = true;
    }
    return true;
}

} // namespace hom
