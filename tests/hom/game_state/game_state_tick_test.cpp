// The game state's per-frame order and its room, state and chapter changes.
#include <algorithm>
#include <string>

#include "tests/hom/game_state/game_state_kit.h"

namespace {

using namespace gstest;

// One half is exact in binary, so delays count down without rounding error and the tick numbers
// below are firm. It shows in the journal as "0.50".
constexpr float kTick = 0.5f;

// The tick (1-based) on which the room was acquired; 0 when never.
int TickOfChange(Rooms& rooms, hom::HOMGameState& state, int ticks)
{
    // Compared against the count on entry, so the room taken by EnterIn is not mistaken for the
    // change.
    const size_t before = rooms.names.size();
    for (int i = 1; i <= ticks; ++i) {
        state.Tick(kTick);
        if (rooms.names.size() > before)
            return i;
    }
    return 0;
}

class GameStateTickTest : public GameStateTest {};

TEST_F(GameStateTickTest, ANormalFrameAsksEveryServiceInOrder)
{
    EnterIn("hall");
    state->Tick(kTick);
    // The whole journal is compared, so an extra, missing or moved call fails the test. A service
    // added to the tick needs its line here at the right place.
    const Journal expected = {
        "clear tick marks", "triggers run",   "checkpoints tick",   "item transitions tick", "drag item tick",
        "watcher update",   "overlays tick",  "environments tick",  "room tick hall 0.50",   "checkpoints update",
        "on tick 0.50",     "tick unticked rooms", "bars tick",     "effects tick",          "audio tick",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(state->phase, hom::HOMGameState::kPhasePlaying);
}

// A tutorial step that pauses the game: the room stands still, but the
// overlays, where the step shows its message, run on.
TEST_F(GameStateTickTest, ATutorialStepThatPausesTheGameStopsTheRoomButNotTheOverlays)
{
    // Blocks on every tick and never finishes, so the pause cannot end during the test.
    struct PausingStep : hom::StateTutorial {
        void Start(const std::string&) override {}
        Step Tick(float) override { return Step::Blocks; }
    };
    EnterIn("hall");
    state->tutorial = std::make_unique<PausingStep>();
    state->Tick(kTick);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "overlays tick"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "room tick hall 0.50"), journal.end()) << "the room paused";
}

// Four ticks of 0.5 use up the 2 seconds and the fifth makes the change. With a room transition
// the fifth tick only starts it, and the rooms are swapped on the sixth.
TEST_F(GameStateTickTest, ADelayedRoomChangeHappensOnTheFifthTickOrTheSixthWithARoomTransition)
{
    const struct {
        bool transition;
        int expectedTick;
    } cases[] = {{false, 5}, {true, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transition ? "with a room transition" : "without a transition");
        // The new state is built before the old one is destroyed by the assignment. Only then are
        // the names cleared, so that in each row "hall" is Token(1) and "cellar" Token(2).
        state = std::make_unique<PlayState>(journal);
        rooms.names.clear();
        // Both switches are needed for a real transition: the room must have a record and the
        // factory must return an object.
        rooms.withRecords = c.transition;
        scene.makesTransitions = c.transition;
        EnterIn("hall");
        state->SetNextRoom("cellar", 2.0f, false);
        EXPECT_EQ(TickOfChange(rooms, *state, 8), c.expectedTick);
        EXPECT_EQ(rooms.Name(state->currentRoom), "cellar");
        if (c.transition) {
            // The old room was still current when the transition started,
            // and the transition runs on over the new room.
            EXPECT_NE(std::find(journal.begin(), journal.end(), "transition start hall"), journal.end());
            ASSERT_TRUE(state->roomTransition);
            // The state still owns this transition, as the assertion above shows, so the pointer
            // is valid. The next tick sees the end, drops it and reports it to the room that is
            // now current.
            scene.made->finished = true;
            journal.clear();
            state->Tick(kTick);
            EXPECT_FALSE(state->roomTransition);
            EXPECT_NE(std::find(journal.begin(), journal.end(), "transition done cellar"), journal.end());
        }
    }
}

// Two ways into the fade: "attic" has no pair in the table, so the factory is not asked at all;
// "cellar" has one, but the factory returns null.
TEST_F(GameStateTickTest, WithoutATableRecordOrTransitionTheFadeTakesItsPlace)
{
    const struct {
        const char* to;
        bool factoryMakes;
        const char* asked; // the factory's journal line, or ""
    } cases[] = {{"attic", true, ""}, {"cellar", false, "room transition hallcellar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        state = std::make_unique<PlayState>(journal);
        rooms.names.clear();
        rooms.withRecords = true;
        scene.makesTransitions = c.factoryMakes;
        EnterIn("hall");
        state->SetNextRoom(c.to, 0.0f, false);
        state->Tick(kTick);
        // No journal line is empty, so the empty string counts 0 for the row in which the factory
        // must stay silent.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), c.asked), *c.asked ? 1 : 0);
        ASSERT_TRUE(state->roomTransition) << "the fade";
        EXPECT_EQ(rooms.Name(state->currentRoom), "hall");
        state->Tick(kTick);
        EXPECT_EQ(rooms.Name(state->currentRoom), c.to);
        // The limit makes a fade that never ends fail the check below instead of hanging the test.
        for (int i = 0; i < 100 && state->roomTransition; ++i)
            state->Tick(kTick);
        EXPECT_FALSE(state->roomTransition) << "the fade ends";
    }
}

TEST_F(GameStateTickTest, ARoomChangeWaitsWhileAStateTransitionRuns)
{
    EnterIn("hall");
    auto* transition = new Transition;
    // The state takes ownership here; the raw pointer is kept only to end the transition later,
    // while the state still holds it.
    state->stateTransition.reset(transition);
    state->SetNextRoom("cellar", 0.0f, false);
    EXPECT_EQ(TickOfChange(rooms, *state, 6), 0);
    transition->finished = true;
    EXPECT_EQ(TickOfChange(rooms, *state, 2), 2); // the first tick ends the transition
}

// Both changes are due on the same tick. Only the state change is carried out; the room change
// keeps its name and is not lost.
TEST_F(GameStateTickTest, AStateChangeWinsOverAPendingRoomChange)
{
    EnterIn("hall");
    state->SetNextRoom("cellar", 0.0f, false);
    state->SetNextState("menu", 0.0f, false);
    state->Tick(kTick);
    EXPECT_TRUE(state->nextStateName.empty());
    EXPECT_EQ(state->nextRoomName, "cellar");
    EXPECT_EQ(rooms.Name(state->currentRoom), "hall");
    EXPECT_EQ(journal.back(), "close overlays") << "the tick ends with the change";
}

// The room's own request is not read while a change set from outside is waiting. It therefore
// survives the first tick, is taken on the second and is cleared from the room then.
TEST_F(GameStateTickTest, AGoRoomOfTheRoomIsPickedUpOnlyAfterTheWaitingChange)
{
    EnterIn("hall");
    state->SetNextRoom("cellar", 0.0f, false);
    rooms.pending = "attic";
    state->Tick(kTick);
    EXPECT_EQ(rooms.Name(state->currentRoom), "cellar");
    EXPECT_EQ(rooms.pending, "attic");
    state->Tick(kTick);
    EXPECT_EQ(rooms.Name(state->currentRoom), "attic");
    EXPECT_TRUE(rooms.pending.empty());
}

TEST_F(GameStateTickTest, AChapterStartsOnceItsDelayHasRunOut)
{
    // The delay counts as a room change's does: 2 s at half-second ticks
    // start the chapter on the fifth tick; no delay on the first.
    const struct {
        float delay;
        int expectedTick;
    } cases[] = {{2.0f, 5}, {0.0f, 1}, {-1.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        state = std::make_unique<PlayState>(journal);
        EnterIn("hall");
        state->SetNextChapter("two", c.delay, false, false);
        int startedOn = 0;
        for (int tick = 1; tick <= 8 && !startedOn; ++tick) {
            // Cleared before every tick, so a chapter line found afterwards belongs to this tick.
            journal.clear();
            state->Tick(kTick);
            if (std::find(journal.begin(), journal.end(), "chapter two") != journal.end())
                startedOn = tick;
            else
                EXPECT_EQ(state->phase, hom::HOMGameState::kPhaseBusy) << "waiting is busy";
        }
        EXPECT_EQ(startedOn, c.expectedTick);
        EXPECT_TRUE(state->chapterStartFlag);
        // The tick that starts the chapter still counts as busy, like the ticks spent waiting.
        EXPECT_EQ(state->phase, hom::HOMGameState::kPhaseBusy);
    }
}

TEST_F(GameStateTickTest, ExitingWritesTheSaveStoreOnlyAboveSaveLevelZero)
{
    // Writing on exit depends on this level, so it is checked first; otherwise a changed default
    // would look like a fault in OnExit.
    ASSERT_EQ(hom::GetSaveLevel(), 1);
    EnterIn("hall");
    state->OnExit();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "save store written"), journal.end());
    EXPECT_EQ(state->phase, hom::HOMGameState::kPhaseExiting);
    EXPECT_EQ(hom::HOMGameState::GetActive(), nullptr);
}

// What the layers below read of the game: the entered state, until it
// leaves or goes, and only the one entered last.
TEST_F(GameStateTickTest, TheEnteredStateIsThePlayViewUntilItLeavesOrGoes)
{
    // Sends the screen centre through the current view. With no state, or one at the origin with
    // scale 1, it comes back unchanged.
    const auto expectView = [](float x, float y) {
        const math::Vec2 got = hom::PlayView::ScreenToView(math::Vec2(0.5f, 0.5f));
        EXPECT_FLOAT_EQ(got.x, x);
        EXPECT_FLOAT_EQ(got.y, y);
    };
    EXPECT_EQ(hom::PlayView::Current().ViewState(), nullptr);
    expectView(0.5f, 0.5f);
    EnterIn("hall");
    state->position = math::Vec2(0.25f, 0.0f);
    state->scale = 0.5f;
    state->debugDraw = true;
    hom::PlayView& view = hom::PlayView::Current();
    EXPECT_EQ(view.ViewState(), state.get());
    ASSERT_NE(state->currentRoom, nullptr);
    EXPECT_EQ(view.ViewRoom(), state->currentRoom);
    EXPECT_TRUE(view.DrawsDebug());
    // The position is added after dividing by the scale: 0.5 / 0.5 + 0.25 = 1.25 across and 0.5 /
    // 0.5 + 0 = 1 down.
    expectView(1.25f, 1.0f);
    {
        PlayState other(journal);
        // Entering a second state replaces the first without the first having left, which sets up
        // the late exit below.
        other.OnEnter();
        EXPECT_EQ(hom::PlayView::Current().ViewState(), &other);
        expectView(0.5f, 0.5f);
        state->OnExit();
        EXPECT_EQ(hom::PlayView::Current().ViewState(), &other) << "the state left was no longer the one played";
        state.reset();
        EXPECT_EQ(hom::HOMGameState::GetActive(), &other);
    }
    // The second state was destroyed without OnExit, so its destructor alone has cleared the view.
    EXPECT_EQ(hom::PlayView::Current().ViewState(), nullptr) << "a state that goes takes itself out";
    EXPECT_FALSE(hom::PlayView::Current().DrawsDebug());
    EXPECT_FALSE(hom::PlayHints::Current().GivesHints());
}

TEST_F(GameStateTickTest, PendingChangesAndViewPointsFollowTheActiveState)
{
    const math::Vec2 origin(0.1f, 0.2f), vector(0.5f, 0.5f);
    const auto expectPoint = [](const math::Vec2& got, float x, float y) {
        EXPECT_FLOAT_EQ(got.x, x);
        EXPECT_FLOAT_EQ(got.y, y);
    };
    // Without an active state this is origin plus vector times the factor: 0.1 + 0.5 * 2 = 1.1 and
    // 0.2 + 0.5 * 2 = 1.2.
    expectPoint(hom::HOMGameState::ToViewPoint(origin, vector, 2.0f), 1.1f, 1.2f);
    EnterIn("hall");
    state->position = math::Vec2(0.25f, 0.0f);
    state->scale = 0.5f;
    // The state's scale now shrinks the vector and its position is added: 0.1 + 0.5 * 2 * 0.5 +
    // 0.25 = 0.85 and 0.2 + 0.5 + 0 = 0.7. With a factor of 0, on the next line, the vector comes
    // back as it is.
    expectPoint(hom::HOMGameState::ToViewPoint(origin, vector, 2.0f), 0.85f, 0.7f);
    expectPoint(hom::HOMGameState::ToViewPoint(origin, vector, 0.0f), 0.5f, 0.5f);

    EXPECT_FALSE(state->IsRoomChangePending());
    rooms.pending = "attic";
    EXPECT_TRUE(state->IsRoomChangePending()) << "the room's own GO_ROOM counts";
    // A waiting room change is pending but does not count as busy; the state change set below
    // does.
    EXPECT_FALSE(state->IsBusyChanging(true));
    rooms.pending.clear();
    state->SetNextState("menu", 1.0f, true);
    EXPECT_TRUE(state->IsChangingState(true));
    EXPECT_FALSE(state->IsChangingState(false));
    EXPECT_TRUE(state->IsBusyChanging(true));
    // No tick has run since SetNextState, so that call closes the overlays itself.
    EXPECT_EQ(journal.back(), "close overlays animated");
}

} // namespace
