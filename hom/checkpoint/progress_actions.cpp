/*
 * Implements the actions that change the player's progress: keywords, achievements, chapters,
 * checkpoints and action triggers. Each Execute reads its parameters as text from the action's
 * row, checks them, and passes the work to the manager or store concerned. An action sets done
 * before anything else, so it finishes within one call even when its row is refused. One class can
 * serve several action names, told apart by the variant given at registration, which has to run
 * before these names can be created through the factory.
 */
#include "hom/checkpoint/progress_actions.h"

#include <string>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/util/log.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/actions/kinds/trigger_action_links.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

constexpr const char* kLog = "action";

// The game's achievement system for the row; null when Var1 is empty (the
// message logged) or the game has none.
Achievements* AchievementsFor(const ActionInfo& row, const char* message)
{
    if (!HasVar1(row, message))
        return nullptr;
    GameApp* app = GameApp::Get();
    return app ? app->achievements.get() : nullptr;
}

} // namespace

// --- Keywords -------------------------------------------------------------------------------------

void HOMActionSetKeyword::Execute()
{
    done = true;
    if (!HasVar1(*row, " Keywords need at least Var1 set!"))
        return;
    // Var2 and Var3 count only as empty or filled; their text is not read. A filled Var3 ties the
    // keywords to the action's room, an empty one passes no room.
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->SetKeywords(row->Var1, !row->Var2.empty(), row->Var3.empty() ? nullptr : room, true);
}

void HOMActionCommitKeywords::Execute()
{
    done = true;
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store)
        return;
    // Var1 works as a switch here, not as a name: filled, it selects the action's own room, and
    // empty, no room at all. It may be empty, so it is not checked as in the other actions.
    HOMRoom* owner = row->Var1.empty() ? nullptr : room;
    if (variant)
        store->ClearTemporaryKeywords(owner, true, false, false);
    else
        store->CommitTemporaryKeywords(owner);
}

// --- Achievements ---------------------------------------------------------------------------------

void HOMActionAchievementKeyword::Execute()
{
    done = true;
    Achievements* achievements =
        AchievementsFor(*row, " Achievement keyword action requires achievement name in VAR1.");
    // Null covers both a refused row and a game without achievements; either way the action ends
    // quietly here, any message having been logged already.
    if (!achievements)
        return;
    if (variant)
        achievements->SetKeyword(row->Var1);
    else
        achievements->DropKeyword(row->Var1);
}

void HOMActionAchievementCounter::Execute()
{
    done = true;
    Achievements* achievements =
        AchievementsFor(*row, " Achievement counter action requires counter name in VAR1.");
    if (!achievements)
        return;
    // variant holds one of the counter operations rather than a yes or no. Only kSet needs Var2,
    // so the check for it sits in that case and the other two ignore the column.
    switch (variant) {
    case kIncrement:
        achievements->IncCounter(row->Var1);
        break;
    case kDecrement:
        achievements->DecCounter(row->Var1);
        break;
    case kSet:
        if (Refused(row->Var2.empty(), *row, " Achievement counter requires counter value in VAR2."))
            return;
        // 0 is the fallback handed over for Var2 text that gives no number.
        achievements->SetCounter(row->Var1, ToIntOrDefault(row->Var2, 0));
        break;
    default:
        break;
    }
}

void HOMActionAchievementTimer::Execute()
{
    done = true;
    Achievements* achievements =
        AchievementsFor(*row, " Achievement timer action requires timer name in VAR1.");
    if (!achievements)
        return;
    // A filled Var2 means opposite flags for the two calls: with Var2 empty, starting passes false
    // and stopping passes true; with it filled, starting passes true and stopping false.
    const bool flag = !row->Var2.empty();
    if (variant)
        achievements->StartTimer(row->Var1, flag);
    else
        achievements->StopTimer(row->Var1, !flag);
}

// --- Chapters and checkpoints ---------------------------------------------------------------------

void HOMActionStartChapter::Execute()
{
    done = true;
    if (HasVar1(*row, " Chapter start needs Var1 set!"))
        HOMChapterManager::Get().StartChapter(row->Var1, true, false);
}

void HOMActionSetCheckpoint::Execute()
{
    done = true;
    // The named checkpoint is completed, not merely made the current one.
    if (HasVar1(*row, " Set Checkpoint needs at least Var1 set!"))
        HOMCheckpointManager::Get().CompleteByName(row->Var1, true);
}

// --- Action triggers ------------------------------------------------------------------------------

void HOMActionSetTrigger::Execute()
{
    done = true;
    if (!HasVar1(*row, " Action trigger needs Var1 set!"))
        return;
    // Var1 is the trigger's name here, while in the forced test below it is a room's name.
    if (variant)
        TriggerActionLinks::Current().AddTrigger(row->Var1);
    else
        TriggerActionLinks::Current().RemoveTrigger(row->Var1);
}

void HOMActionForceTrigger::Execute()
{
    done = true;
    // An empty Var1 means the action's own room. A named room has to be found in the room cache;
    // if it is not, the action ends with a message and does not fall back to its own room.
    HOMRoom* target = room;
    if (!row->Var1.empty()) {
        target = HOMRoomCache::Get().FindRoom(row->Var1);
        if (!target) {
            LOG_MSG(util::MSG_BADDATA, kLog) << row->Name << " No active room '" << row->Var1 << "' found!!";
            return;
        }
    }
    // Reached with a null target only when Var1 is empty and the action has no room itself.
    if (Refused(!target, *row, " Force trigger action needs a valid room!!"))
        return;
    TriggerActionLinks& triggers = TriggerActionLinks::Current();
    triggers.RequestTest(false);
    triggers.TestCurrent(target, false, true);
}

// Ties the action names used in the data to their classes. The second template argument becomes
// the variant that Execute reads, so swapping true and false in a pair such as ADD_TRIGGER and
// REMOVE_TRIGGER would swap what the two names do. Kinds registered without it do not look at
// variant.
void RegisterProgressActionKinds()
{
    using Counter = HOMActionAchievementCounter;
    HOMActionFactory& factory = HOMActionFactory::Get();
    factory.RegisterAction("SET_KEYWORD", &MakeKind<HOMActionSetKeyword>, true);
    factory.RegisterAction("COMMIT_KEYWORDS", &MakeKind<HOMActionCommitKeywords, false>, true);
    factory.RegisterAction("CLEAR_KEYWORDS", &MakeKind<HOMActionCommitKeywords, true>, true);
    factory.RegisterAction("SET_ACHIEV_KEYWORD", &MakeKind<HOMActionAchievementKeyword, true>, true);
    factory.RegisterAction("DROP_ACHIEV_KEYWORD", &MakeKind<HOMActionAchievementKeyword, false>, true);
    factory.RegisterAction("START_ACHIEV_TIMER", &MakeKind<HOMActionAchievementTimer, true>, true);
    factory.RegisterAction("STOP_ACHIEV_TIMER", &MakeKind<HOMActionAchievementTimer, false>, true);
    factory.RegisterAction("INC_ACHIEV_COUNTER", &MakeKind<Counter, Counter::kIncrement>, true);
    factory.RegisterAction("DEC_ACHIEV_COUNTER", &MakeKind<Counter, Counter::kDecrement>, true);
    factory.RegisterAction("SET_ACHIEV_COUNTER", &MakeKind<Counter, Counter::kSet>, true);
    factory.RegisterAction("START_CHAPTER", &MakeKind<HOMActionStartChapter>, true);
    factory.RegisterAction("ADD_TRIGGER", &MakeKind<HOMActionSetTrigger, true>, true);
    factory.RegisterAction("REMOVE_TRIGGER", &MakeKind<HOMActionSetTrigger, false>, true);
    factory.RegisterAction("FORCE_TRIGGER", &MakeKind<HOMActionForceTrigger>, true);
    factory.RegisterAction("SET_CHECKPOINT", &MakeKind<HOMActionSetCheckpoint>, true);
}

} // namespace hom
