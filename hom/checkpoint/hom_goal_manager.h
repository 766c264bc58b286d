#pragma once
// The player's task list: every goal of "infos/goals.lua" starts and ends by
// checkpoints or by keywords. The manager evaluates goals and goal sets,
// keeps their states (0 not in play, 1 not started, 2 active, 3 done) and
// reports changes through callbacks the game sets.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "hom/tables/story/story_data.h"

namespace hom {

class HOMGoalManager {
public:
    static constexpr int32_t kNotInPlay = 0;
    static constexpr int32_t kNotStarted = 1;
    static constexpr int32_t kActive = 2;
    static constexpr int32_t kDone = 3;
    static constexpr const char* kDebugCategory = "Goals";
    static constexpr const char* kForceComplete = "Force complete ";

    template <typename T> struct Callback {
        void (*function)(T* subject, void* user) = nullptr;
        void* user = nullptr;
        void operator()(T* subject) const
        {
            if (function)
                function(subject, user);
        }
    };

    // The policy object's goal manager, made on first use; null when it
    // makes none.
    static HOMGoalManager* Get();

    HOMGoalManager() = default;
    virtual ~HOMGoalManager() = default;
    HOMGoalManager(const HOMGoalManager&) = delete;
    HOMGoalManager& operator=(const HOMGoalManager&) = delete;

    // Evaluates every goal and set again and reports what changed.
    virtual void Update();
    // From scratch: Rebuild, then Update.
    virtual void Reset();
    // States from scratch, without reports.
    virtual void Rebuild();
    virtual void OnGoalStarted(GoalInfo* goal);
    virtual void OnGoalSetStarted(GoalSet* set);
    virtual void OnGoalDone(GoalInfo* goal);
    virtual void OnGoalSetDone(GoalSet* set);
    virtual bool FiltersBySubgame() { return false; }
    virtual bool AcceptsGoal(GoalInfo* /*goal*/) { return true; }

    bool IsGoalStarted(const GoalInfo* goal);
    bool IsGoalDone(const GoalInfo* goal);
    bool IsSetStarted(const GoalSet* set);
    bool IsSetDone(const GoalSet* set);
    // The last maxCount sets that are active or done (done only), in set
    // order; a negative maxCount takes all.
    void GetGoalSets(std::vector<GoalSet*>& out, bool doneOnly, int32_t maxCount) const;
    // Completes the goal's checkpoints, or sets its end keywords.
    void CompleteGoal(GoalInfo* goal);

    int32_t GetState(const GoalInfo* goal) const;
    int32_t GetState(const GoalSet* set) const;
    const std::vector<GoalSet*>& Sets() const { return sets_; }
    const std::vector<GoalInfo*>& ActiveGoals() const { return activeGoals_; }
    const std::vector<GoalSet*>& ActiveSets() const { return activeSets_; }

    Callback<GoalInfo> goalStarted;
    Callback<GoalInfo> goalDone;
    Callback<GoalSet> setStarted;
    Callback<GoalSet> setDone;

private:
    // Guards the four tests against being entered again while one runs.
    class TestGuard;

    bool StartedNow(const GoalInfo* goal) const;
    bool DoneNow(const GoalInfo* goal) const;
    bool SetStartedNow(const GoalSet* set);
    bool SetDoneNow(const GoalSet* set);
    void SetState(const GoalInfo* goal, int32_t state) { goalStates_[goal] = state; }
    void SetState(const GoalSet* set, int32_t state) { setStates_[set] = state; }

    std::vector<GoalSet*> sets_;
    std::vector<GoalSet*> activeSets_;
    std::vector<GoalInfo*> activeGoals_;
    std::unordered_map<const GoalInfo*, int32_t> goalStates_;
    std::unordered_map<const GoalSet*, int32_t> setStates_;
};

} // namespace hom
