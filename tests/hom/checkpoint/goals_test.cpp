// Goals: the states Rebuild gives from scratch, the changes Update reports
// through the callbacks, chapter-bound goals, completing a goal and the
// sets the journal asks for.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/checkpoint/checkpoint_kit.h"

namespace cptest {
namespace {

using hom::HOMGoalManager;

// The context pointer must be a vector of strings, as the constructor below passes, since the cast
// cannot check it.
void Record(hom::GoalInfo* goal, void* log) { static_cast<std::vector<std::string>*>(log)->push_back(goal->Name); }
void RecordSet(hom::GoalSet* set, void* log) { static_cast<std::vector<std::string>*>(log)->push_back(set->Name); }

class GoalsTest : public CheckpointTest {
protected:
    GoalsTest()
    {
        goals_->goalStarted = {&Record, &started_};
        goals_->goalDone = {&Record, &done_};
        goals_->setStarted = {&RecordSet, &setsStarted_};
        goals_->setDone = {&RecordSet, &setsDone_};
    }
    // The goal manager is still there when the vectors go, since policy_ is declared before them
    // and so destroyed after them. Callbacks left in place would point at dead vectors.
    ~GoalsTest() override
    {
        goals_->goalStarted = {};
        goals_->goalDone = {};
        goals_->setStarted = {};
        goals_->setDone = {};
    }

    const hom::GoalInfo* Goal(const char* name) const { return hom::GoalData::Get().FindGoal(name); }
    const hom::GoalSet* Set(const char* name) const { return hom::GoalData::Get().Find(name); }

    // Must stay above goals_: constructing the policy object makes the goal manager that
    // HOMGoalManager::Get() returns in the next initializer.
    hom::HOMSysOpt policy_;
    HOMGoalManager* goals_ = HOMGoalManager::Get();
    std::vector<std::string> started_, done_, setsStarted_, setsDone_;
};

TEST_F(GoalsTest, ResetRebuildsThenReportsWhatStarted)
{
    ASSERT_NE(goals_, nullptr) << "made by the policy object";
    goals_->Rebuild();
    EXPECT_EQ(goals_->GetState(Goal("find")), HOMGoalManager::kActive) << "no start checkpoints: started";
    EXPECT_EQ(goals_->GetState(Goal("open")), HOMGoalManager::kNotStarted);
    EXPECT_EQ(goals_->GetState(Goal("idle")), HOMGoalManager::kNotInPlay) << "no conditions at all";
    EXPECT_EQ(goals_->GetState(Set("g1")), HOMGoalManager::kNotStarted) << "not every goal started";

    goals_->Reset();
    // One started goal is enough for the set here, while after Rebuild() alone the same goals left
    // it not started.
    EXPECT_EQ(goals_->GetState(Set("g1")), HOMGoalManager::kActive);
    EXPECT_EQ(setsStarted_, std::vector<std::string>{"g1"});
    EXPECT_TRUE(started_.empty()) << "'find' was active after the rebuild already";
    EXPECT_EQ(goals_->ActiveGoals().size(), 1u);

    // c_key is both the CheckpointDone of "find" and the CheckpointStart of "open", so a single
    // Update() reports one goal done and the other started.
    manager_.CompleteByName("c_key", true);
    goals_->Update();
    EXPECT_EQ(done_, std::vector<std::string>{"find"});
    EXPECT_EQ(started_, std::vector<std::string>{"open"});
    EXPECT_TRUE(goals_->IsGoalStarted(Goal("open")));
    EXPECT_FALSE(goals_->IsSetDone(Set("g1")));

    // Completing a goal completes its checkpoints; the tick that follows
    // brings the goals up to date.
    goals_->CompleteGoal(const_cast<hom::GoalInfo*>(Goal("open")));
    manager_.Tick(0.016f);
    EXPECT_EQ(done_, (std::vector<std::string>{"find", "open"}));
    // "idle" has no conditions and is not in play, so it does not keep g1 from being done.
    EXPECT_EQ(setsDone_, std::vector<std::string>{"g1"});
}

TEST_F(GoalsTest, KeywordGoalsAndTheirChapter)
{
    goals_->Reset();
    EXPECT_FALSE(goals_->IsGoalStarted(Goal("rope")));
    store_.SetKeywords("rope_seen", false, nullptr, false);
    goals_->Update();
    EXPECT_EQ(started_, std::vector<std::string>{"rope"});
    // g1 was reported by Reset() at the start of the test, and g2 joins it with its first started
    // goal.
    EXPECT_EQ(setsStarted_, (std::vector<std::string>{"g1", "g2"}));
    goals_->CompleteGoal(const_cast<hom::GoalInfo*>(Goal("rope")));
    // "rope" has no checkpoints to complete. CompleteGoal() sets its ExcludeKeywords instead, and
    // the next Update() reads the goal as done from them.
    EXPECT_EQ(store_.GetKeywordLevel("rope_used"), 1);
    goals_->Update();
    EXPECT_EQ(done_, std::vector<std::string>{"rope"});
    EXPECT_EQ(goals_->GetState(Set("g2")), HOMGoalManager::kActive) << "'lamp' is not done";

    // 'lamp' belongs to chapter ch2: not started in ch1, though its keywords hold.
    store_.SetKeywords("lamp_found", false, nullptr, false);
    goals_->Update();
    EXPECT_FALSE(goals_->IsGoalStarted(Goal("lamp")));
    // These are exactly the Keywords of chapter ch2 in the fixture table, so setting them makes
    // ch2 current. "lamp" can then start with the keyword it was given earlier.
    store_.SetKeywords("ch1_done, depth[3]", false, nullptr, false);
    goals_->Update();
    EXPECT_TRUE(goals_->IsGoalStarted(Goal("lamp")));

    std::vector<hom::GoalSet*> sets;
    // The last argument decides how much comes back: 1 gives g2 alone and -1 gives both sets. The
    // vector is cleared before each later call, so every size checked belongs to one call.
    goals_->GetGoalSets(sets, false, 1);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0]->Name, "g2");
    sets.clear();
    goals_->GetGoalSets(sets, false, -1);
    EXPECT_EQ(sets.size(), 2u);
    sets.clear();
    goals_->GetGoalSets(sets, true, -1);
    EXPECT_TRUE(sets.empty());
}

} // namespace
} // namespace cptest
