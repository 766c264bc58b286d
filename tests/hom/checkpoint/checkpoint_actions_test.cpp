// SET_CHECKPOINT and START_CHAPTER through the action factory as the
// program registers them, on the fixture story's checkpoints and chapters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/core/action_list.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/checkpoint/progress_actions.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/checkpoint/progress_hooks.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/checkpoint/checkpoint_kit.h"

namespace cptest {
namespace {

class CheckpointActionsTest : public CheckpointTest {
protected:
    CheckpointActionsTest()
    {
        hom::RegisterProgressActionKinds();
        activeRoom = FakeRoom(1);
        // The chapter's room is current and its title overlay opens: the
        // start stays in progress until the overlay closes.
        hom::ProgressHooks& hooks = hom::ProgressHooks::Get();
        hooks.hasGameState = [] { return true; };
        hooks.currentRoom = [] { return FakeRoom(1); };
        hooks.roomName = [](hom::HOMRoom*) { return std::string("Hall"); };
        hooks.showChapterOverlay = [this](const hom::ChapterInfo& chapter) {
            calls.push_back("overlay:" + chapter.Name);
        };
    }
    ~CheckpointActionsTest() override { hom::HOMChapterManager::Get().ResetProgress(); }

    // Runs a one-row set outside any room; true when every action finished.
    bool Run(const std::string& name, const std::string& key, const std::string& var1)
    {
        kit.rows.Add({name, key, "", -1.0f, var1, "", ""});
        bool finished = true;
        hom::ActionList list;
        for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet(name, nullptr, nullptr)) {
            action->Start();
            finished = finished && action->IsFinished();
            list.Place(action, false);
        }
        return finished;
    }

    actionkit::Kit kit;
};

TEST_F(CheckpointActionsTest, SetCheckpointCompletesItOutsideAnyEvent)
{
    EXPECT_TRUE(Run("enter", "SET_CHECKPOINT", "C_ENTER"));
    EXPECT_TRUE(manager_.IsDone("c_enter", false, false));
    // No event delivers it, so no room or item runs its actions.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log_.Count("Checkpoint not completed from active item or room, unable to run action: GREET",
                         util::MSG_BADDATA),
              1);

    EXPECT_TRUE(Run("again", "SET_CHECKPOINT", "c_enter"));
    EXPECT_EQ(log_.Count("unable to run action"), 1) << "a done checkpoint completes once";
}

TEST_F(CheckpointActionsTest, StartChapterStartsItOnceAtATime)
{
    EXPECT_TRUE(Run("first", "START_CHAPTER", "ch1"));
    ASSERT_NE(hom::HOMChapterManager::Get().GetChapter(), nullptr);
    EXPECT_EQ(hom::HOMChapterManager::Get().GetChapter()->Name, "ch1");
    EXPECT_EQ(calls, std::vector<std::string>{"overlay:ch1"});

    EXPECT_TRUE(Run("second", "START_CHAPTER", "ch2")) << "refused, the action still finishes";
    EXPECT_TRUE(log_.Contains("Already started chapter 'ch1', cannot start another chapter 'ch2' !!",
                              util::MSG_WARNING));
}

} // namespace
} // namespace cptest
