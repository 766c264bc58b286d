/*
 * Evaluates goals and goal sets from checkpoints or keywords, stores their states and reports the
 * changes. Rebuild computes the states silently and decides which goals are in play; Update
 * evaluates those goals again, compares old and new states and calls the report methods once every
 * set has been processed. Both rely on the private tests StartedNow and DoneNow, while the public
 * tests wrap the same logic in a guard against re-entry. CompleteGoal changes the underlying
 * checkpoints or keywords, not the stored states, so an Update has to follow before the change
 * shows.
 */
#include "hom/checkpoint/hom_goal_manager.h"

#include <memory>

#include "engine/dd/debug_menu.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/checkpoint/store_chapter_progress.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/profile_data.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/sys_opt/factory_policy.h"

namespace hom {

namespace {

void Assert() { LOG_MSG(util::MSG_FATAL, "hom_goal_manager") << "--- PROGRAMMER ASSERT!!! ---"; }

bool DebugOn()
{
    HOMDeveloperPolicy* opt = HOMDeveloperPolicy::Get();
    return opt && opt->UsesDebugMenu();
}

// Every expression holds; true for none and without a store.
bool AllHold(const std::vector<std::string>& expressions)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store)
        return true;
    // An expression list is a conjunction, and the first expression that fails ends the test.
    for (const std::string& expression : expressions)
        if (!store->TestKeywords(expression, false, nullptr))
            return false;
    return true;
}

void ForceComplete(uintptr_t goal, uintptr_t)
{
    // The menu carries the goal pointer as an integer, matching the cast made where the item is
    // added.
    if (HOMGoalManager* manager = HOMGoalManager::Get())
        manager->CompleteGoal(reinterpret_cast<GoalInfo*>(goal));
}

bool HasConditions(const GoalInfo& goal)
{
    // A goal with four empty lists is kept out of play by Rebuild; otherwise its empty keyword
    // lists would count as fulfilled at once.
    return !goal.IncludeKeywords.empty() || !goal.ExcludeKeywords.empty() || !goal.CheckpointStart.empty() ||
           !goal.CheckpointDone.empty();
}

} // namespace

// A nested test logs the assert and answers false.
class HOMGoalManager::TestGuard {
public:
    // entered_ remembers whether this guard raised the flag. A nested guard did not, so its
    // destructor leaves the flag up for the outer test that is still running.
    explicit TestGuard(bool& flag) : flag_(flag), entered_(!flag)
    {
        if (entered_)
            flag_ = true;
        else
            Assert();
    }
    ~TestGuard()
    {
        if (entered_)
            flag_ = false;
    }
    bool Entered() const { return entered_; }

private:
    bool& flag_;
    bool entered_;
};

HOMGoalManager* HOMGoalManager::Get()
{
    static std::unique_ptr<HOMGoalManager> manager;
    static bool made = false;
    // While there is no policy object, each call tries again. Once the policy has been asked, its
    // answer is final, even if it was null.
    if (!made)
        if (HOMFactoryPolicy* opt = HOMFactoryPolicy::Get()) {
            manager.reset(opt->CreateGoalManager());
            made = true;
        }
    return manager.get();
}

int32_t HOMGoalManager::GetState(const GoalInfo* goal) const
{
    const auto found = goalStates_.find(goal);
    // A goal without a stored state counts as not started, not as out of play, so it still gets
    // evaluated.
    return found != goalStates_.end() ? found->second : kNotStarted;
}

int32_t HOMGoalManager::GetState(const GoalSet* set) const
{
    const auto found = setStates_.find(set);
    return found != setStates_.end() ? found->second : kNotStarted;
}

// --- The tests -----------------------------------------------------------------------

bool HOMGoalManager::StartedNow(const GoalInfo* goal) const
{
    if (!goal || GetState(goal) == kNotInPlay)
        return false;
    // A goal tied to a chapter can only be started while that chapter is current; with no current
    // chapter it is not started.
    if (!goal->Chapter.empty()) {
        const ChapterInfo* chapter = CurrentChapter();
        if (!chapter || chapter->Name != goal->Chapter)
            return false;
    }
    // Checkpoints take precedence: for such a goal the keyword lists are not consulted. An empty
    // start list means it has started as soon as the chapter test passes.
    if (goal->hasCheckpoints)
        return goal->CheckpointStart.empty() ||
               HOMCheckpointManager::Get().AreDone(goal->CheckpointStart, true, true, false);
    return AllHold(goal->IncludeKeywords);
}

bool HOMGoalManager::DoneNow(const GoalInfo* goal) const
{
    if (!goal || GetState(goal) == kNotInPlay)
        return false;
    if (goal->hasCheckpoints)
        return HOMCheckpointManager::Get().AreDone(goal->CheckpointDone, true, true, false);
    return AllHold(goal->ExcludeKeywords);
}

bool HOMGoalManager::SetStartedNow(const GoalSet* set)
{
    // One started goal is enough to start a set, whereas SetDoneNow needs every goal in play to be
    // done and is therefore true for a set with none in play.
    for (const GoalInfo* goal : set->goals)
        if (GetState(goal) != kNotInPlay && StartedNow(goal))
            return true;
    return false;
}

bool HOMGoalManager::SetDoneNow(const GoalSet* set)
{
    for (const GoalInfo* goal : set->goals)
        if (GetState(goal) != kNotInPlay && !DoneNow(goal))
            return false;
    return true;
}

bool HOMGoalManager::IsGoalStarted(const GoalInfo* goal)
{
    // Each public test has its own flag, so a different test may run inside this one; just a
    // nested call of the same test is refused.
    static bool running = false;
    const TestGuard guard(running);
    return guard.Entered() && StartedNow(goal);
}

bool HOMGoalManager::IsGoalDone(const GoalInfo* goal)
{
    static bool running = false;
    const TestGuard guard(running);
    return guard.Entered() && DoneNow(goal);
}

bool HOMGoalManager::IsSetStarted(const GoalSet* set)
{
    static bool running = false;
    const TestGuard guard(running);
    return guard.Entered() && set && SetStartedNow(set);
}

bool HOMGoalManager::IsSetDone(const GoalSet* set)
{
    static bool running = false;
    const TestGuard guard(running);
    return guard.Entered() && set && SetDoneNow(set);
}

// --- Evaluation ----------------------------------------------------------------------

void HOMGoalManager::Reset()
{
    // Emptied first because Rebuild appends to the active lists and passes over sets whose stored
    // state is not in play.
    sets_.clear();
    activeSets_.clear();
    activeGoals_.clear();
    goalStates_.clear();
    setStates_.clear();
    Rebuild();
    Update();
}

void HOMGoalManager::Rebuild()
{
    const auto& records = GoalData::Get().Records();
    // Sets are placed by their own index, whatever order the records come in: indexes 2, 0, 1 end
    // up as 0, 1, 2. An index outside the record count leaves its set out, and unfilled places are
    // erased below.
    sets_.assign(records.Count(), nullptr);
    for (const auto item : records)
        if (item.value->index >= 0 && item.value->index < static_cast<int32_t>(sets_.size()))
            sets_[item.value->index] = item.value;
    std::erase(sets_, nullptr);
    HOMGameRMS* store = HOMGameRMS::Get();
    for (GoalSet* set : sets_) {
        if (GetState(set) == kNotInPlay)
            continue;
        bool allStarted = true;
        bool allDone = true;
        for (GoalInfo* goal : set->goals) {
            // StartedNow and DoneNow answer false for a goal marked not in play, so an earlier
            // mark has to be lifted before the goal is judged again.
            SetState(goal, kNotStarted);
            bool inPlay = HasConditions(*goal) && AcceptsGoal(goal);
            if (inPlay && FiltersBySubgame() && store) {
                // A goal that names no subgame belongs to the default one. Without a store this
                // filter is not applied.
                const std::string subgame = goal->Subgame.empty() ? DefaultSubgameName() : goal->Subgame;
                inPlay = store->IsCurrentSubgame(subgame, false);
            }
            if (!inPlay) {
                SetState(goal, kNotInPlay);
                continue;
            }
            const bool started = StartedNow(goal);
            const bool done = DoneNow(goal);
            SetState(goal, done ? kDone : started ? kActive : kNotStarted);
            if (GetState(goal) == kActive)
                activeGoals_.push_back(goal);
            allStarted = allStarted && started;
            allDone = allDone && done;
        }
        const int32_t state = set->goals.empty() ? kDone : !allStarted ? kNotStarted : allDone ? kDone : kActive;
        SetState(set, state);
        if (state == kActive)
            activeSets_.push_back(set);
    }
    if (DebugOn())
        for (GoalInfo* goal : activeGoals_)
            dd::DebugMenu::Instance().AddItem(kForceComplete + goal->Name, "Goals and hints", 0, true, &ForceComplete,
                                              reinterpret_cast<uintptr_t>(goal));
}

void HOMGoalManager::Update()
{
    activeSets_.clear();
    activeGoals_.clear();
    std::vector<GoalInfo*> goalsStarted;
    std::vector<GoalInfo*> goalsDone;
    std::vector<GoalSet*> setsStarted;
    std::vector<GoalSet*> setsDone;
    for (GoalSet* set : sets_) {
        // Read before SetState overwrites it, because the reports depend on comparing the old
        // state with the new one.
        const int32_t oldSetState = GetState(set);
        if (oldSetState == kNotInPlay)
            continue;
        bool anyStarted = false;
        bool allDone = true;
        bool anyInPlay = false;
        for (GoalInfo* goal : set->goals) {
            const int32_t old = GetState(goal);
            // Update never brings such a goal back; that takes a Rebuild.
            if (old == kNotInPlay)
                continue;
            anyInPlay = true;
            const bool started = StartedNow(goal);
            // Being done counts only for a goal that has also started, so end conditions met early
            // do not finish it.
            const bool done = started && DoneNow(goal);
            const int32_t now = !started ? kNotStarted : done ? kDone : kActive;
            SetState(goal, now);
            if (now == kActive)
                activeGoals_.push_back(goal);
            // Two separate comparisons, so a goal that jumps from not started (1) to done (3) is
            // reported both as started and as done. One that drops back to not started can be
            // reported again later.
            if (old < kActive && now > kNotStarted)
                goalsStarted.push_back(goal);
            if (old < kDone && now == kDone)
                goalsDone.push_back(goal);
            anyStarted = anyStarted || started;
            allDone = allDone && done;
        }
        // One started goal makes the set active, and it is done when every goal in play is done.
        // With one goal done and another not started, the set is active; with none in play it is
        // not started.
        const int32_t now = !anyInPlay || !anyStarted ? kNotStarted : allDone ? kDone : kActive;
        SetState(set, now);
        if (oldSetState < kActive && now > kNotStarted)
            setsStarted.push_back(set);
        if (oldSetState < kDone && now == kDone)
            setsDone.push_back(set);
        if (now == kActive)
            activeSets_.push_back(set);
    }
    // Reports wait until all states are stored, so a callback sees a consistent picture and cannot
    // disturb the loop over sets_. Goals are reported before sets, and starts before ends within
    // each.
    for (GoalInfo* goal : goalsStarted)
        OnGoalStarted(goal);
    for (GoalInfo* goal : goalsDone)
        OnGoalDone(goal);
    for (GoalSet* set : setsStarted)
        OnGoalSetStarted(set);
    for (GoalSet* set : setsDone)
        OnGoalSetDone(set);
}

// --- Reports ---------------------------------------------------------------------------

void HOMGoalManager::OnGoalStarted(GoalInfo* goal)
{
    if (!goal)
        return Assert();
    // The game's callback runs before the debug entry is added; with no function set it does
    // nothing.
    goalStarted(goal);
    if (DebugOn())
        dd::DebugMenu::Instance().AddItem(kForceComplete + goal->Name, kDebugCategory, 0, true, &ForceComplete,
                                          reinterpret_cast<uintptr_t>(goal));
}

void HOMGoalManager::OnGoalDone(GoalInfo* goal)
{
    if (!goal)
        return Assert();
    goalDone(goal);
    if (DebugOn())
        dd::DebugMenu::Instance().RemoveItem(kForceComplete + goal->Name, kDebugCategory);
}

void HOMGoalManager::OnGoalSetStarted(GoalSet* set) { setStarted(set); }

void HOMGoalManager::OnGoalSetDone(GoalSet* set) { setDone(set); }

void HOMGoalManager::CompleteGoal(GoalInfo* goal)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store)
        return;
    if (!goal)
        return Assert();
    if (goal->hasCheckpoints) {
        // Just the end checkpoints are completed; the start list is left as it is.
        for (const std::string& name : goal->CheckpointDone)
            HOMCheckpointManager::Get().CompleteByName(name, true);
        return;
    }
    // Expressions that already hold are skipped, so their keywords are not set a second time.
    for (const std::string& expression : goal->ExcludeKeywords)
        if (!store->TestKeywords(expression, false, nullptr))
            store->SetKeywords(expression, false, nullptr, true);
}

void HOMGoalManager::GetGoalSets(std::vector<GoalSet*>& out, bool doneOnly, int32_t maxCount) const
{
    const int32_t minimum = doneOnly ? kDone : kActive;
    // Walks from the end to find the latest sets and inserts at the front to restore set order.
    // With A done, B active, C done and a maximum of 2, it takes C, then B, giving B, C; with
    // doneOnly it gives A, C.
    for (auto set = sets_.rbegin(); set != sets_.rend(); ++set) {
        // Entries already in the caller's list count towards the maximum, and a maximum of 0 adds
        // nothing.
        if (maxCount >= 0 && static_cast<int32_t>(out.size()) >= maxCount)
            break;
        const int32_t state = GetState(*set);
        if (state != kNotInPlay && state >= minimum)
            out.insert(out.begin(), *set);
    }
}

} // namespace hom
