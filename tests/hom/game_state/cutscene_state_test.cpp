// The cutscene state: a story started by a room change, finished once per
// visit when it has ended and no overlay is pending.
#include <algorithm>
#include <string>

#include "hom/game_state/hom_cutscene_state.h"
#include "tests/hom/game_state/game_state_kit.h"

namespace {

using namespace gstest;

class Cutscene : public hom::HOMCutsceneState {
public:
    Cutscene() : HOMCutsceneState("cutscene", nullptr, "") {}
    void OnCutsceneFinished() override { ++finishes; }
    int finishes = 0;
};

class CutsceneStateTest : public GameStateTest {
protected:
    void Subscribe()
    {
        // The lambda captures nothing, so the fixture travels as the first user pointer and is
        // cast back inside. The second user pointer is unused.
        cutscene.finishedEvent.Subscribe(
            this, [](hom::HOMGameState*, void* test, void*) { ++static_cast<CutsceneStateTest*>(test)->events; },
            nullptr);
    }
    Cutscene cutscene;
    int events = 0;
};

TEST_F(CutsceneStateTest, TheStoryFinishesOnceAndOnlyWithNoOverlayPending)
{
    Subscribe();
    // The room name set before entering doubles as the story name, so "intro" is journaled as
    // "story intro" on entry.
    cutscene.SetNextRoom("intro", 0.0f, false);
    cutscene.OnEnter();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "story intro"), journal.end());
    cutscene.Tick(0.5f);
    EXPECT_EQ(cutscene.finishes, 0);
    scene.storyEnded = true;
    // The story has ended by now, so the overlay is the only thing holding the finish back in the
    // next tick.
    overlays.pending = true;
    cutscene.Tick(0.5f);
    EXPECT_EQ(cutscene.finishes, 0) << "an overlay is still pending";
    overlays.pending = false;
    // Both conditions hold in all three ticks, yet only the first one finishes: `finished` keeps
    // the later ones from calling the hook or raising the event again.
    for (int i = 0; i < 3; ++i)
        cutscene.Tick(0.5f);
    EXPECT_EQ(cutscene.finishes, 1);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(cutscene.finished);

    // A second visit can finish again; leaving clears the story.
    journal.clear();
    cutscene.OnExit();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "story cleared"), journal.end());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "save store written"), 1);
    cutscene.SetNextRoom("outro", 0.0f, false);
    cutscene.OnEnter();
    // Entering has to reset `finished`. `storyEnded` is still true from the first visit and no
    // overlay is pending, so a single tick is enough to take both counters from 1 to 2.
    EXPECT_FALSE(cutscene.finished);
    cutscene.Tick(0.5f);
    EXPECT_EQ(cutscene.finishes, 2);
    EXPECT_EQ(events, 2);
    cutscene.OnExit();
}

TEST_F(CutsceneStateTest, LeavingClearsAStoryThatHasNotEnded)
{
    cutscene.SetNextRoom("intro", 0.0f, false);
    cutscene.OnEnter();
    cutscene.Tick(0.5f);
    journal.clear();
    cutscene.OnExit();
    // Looks at the front of a journal emptied just before the exit, so clearing the story must
    // also be the first thing the exit journals. The hook stays uncalled: leaving early does not
    // count as finishing.
    EXPECT_EQ(journal.front(), "story cleared");
    EXPECT_EQ(cutscene.finishes, 0);
    EXPECT_FALSE(cutscene.CanSave());
}

} // namespace
