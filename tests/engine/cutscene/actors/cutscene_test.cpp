// Actor cutscenes read from the fixture files of tests/data/actor_cutscene
// on a 1366 by 768 screen, with decals as actors drawn by the recording
// renderer: moves over time, waits for events, frames that end at once,
// drawing order, deletion, the custom action, the finished flag and what
// loading refuses.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/cutscene/file_key_budget.h"
#include "engine/cutscene/actors/cutscene.h"
#include "engine/cutscene/actors/cutscene_decal.h"
#include "engine/cutscene/vfx_entry_source.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using cutscene::Cutscene;

// Reads in binary, so the script reaches the loader byte for byte. A file that cannot be opened
// gives empty text and no failure here; the trouble then shows when the cutscene is loaded.
std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/actor_cutscene/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One custom action as the callback got it. The strings are copies, while the actor pointer is
// borrowed and valid only as long as the cutscene that owns the actor.
struct Call {
    std::string action;
    std::string target;
    Cutscene::Actor* actor;
};

// Matches the customAction callback. The user pointer must be the address of a std::vector<Call>,
// since the cast back is unchecked, and the vector must be alive in each update that can start an
// action.
void Record(const std::string& action, const std::string& target, Cutscene::Actor* actor, void* user)
{
    static_cast<std::vector<Call>*>(user)->push_back({action, target, actor});
}

class CutsceneTest : public ::testing::Test {
protected:
    // Registered before a test loads anything, so the decals that name this picture have a 4 by 4
    // white image to draw.
    CutsceneTest() { gfx_.pictures["kit_dot.png"] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu); }

    // A cutscene as the entry source makes them, loaded from the fixture.
    std::unique_ptr<Cutscene> Play(const std::string& fixture)
    {
        // Stored under the same path that Load is given below; the two have to stay equal or the
        // script is not found.
        files_.Put("cutscenes/" + fixture, Fixture(fixture));
        // The source hands out the interface type. The cast gives null for another implementation,
        // which the check below reports before anything is loaded.
        auto* made = dynamic_cast<Cutscene*>(cutscene::VFXEntrySource::Get().CreateCutscene());
        std::unique_ptr<Cutscene> cutscene(made);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_NE(made, nullptr);
        if (made) {
            EXPECT_TRUE(made->Load("cutscenes/" + fixture)) << log_.All();
        }
        return cutscene;
    }
    // Looks for the exact spelling. A miss fails the test but still has to return a reference, so
    // it falls back on the first actor; the cutscene must therefore hold at least one.
    static Cutscene::Actor& Named(Cutscene& cutscene, const std::string& name)
    {
        for (auto& actor : cutscene.actors)
            if (actor->name == name)
                return *actor;
        ADD_FAILURE() << "no actor " << name;
        return *cutscene.actors.front();
    }
    static cutscene::CutsceneDecal& Decal(Cutscene::Actor& actor)
    {
        // Only for actors whose element is a decal: with another kind the cast gives null and the
        // dereference is undefined.
        return *dynamic_cast<cutscene::CutsceneDecal*>(actor.element);
    }
    // The left edges of the quads drawn, in pixels.
    std::vector<int> DrawnAt()
    {
        // One entry per recorded draw, in drawing order, so comparing the list checks positions
        // and order at once. Rounding takes off the small float error of turning screen fractions
        // into pixels. Draws pile up until the test clears them.
        std::vector<int> lefts;
        for (const auto& draw : gfx_.draws)
            lefts.push_back(static_cast<int>(std::lround(draw.vertices.at(0).x)));
        return lefts;
    }

    testkit::RecordingGraphics gfx_{1366, 768};
    testkit::MemoryScriptSource files_;
    testkit::LogCapture log_;
};

TEST_F(CutsceneTest, AMoveLastsItsDistanceOverItsSpeed)
{
    // The single actor moves along the diagonal with a speed of 0.5, over a distance of sqrt(0.5),
    // about 0.707, which gives 0.707 / 0.5 = 1.414 seconds.
    std::unique_ptr<Cutscene> cutscene = Play("move.lua");
    EXPECT_EQ(cutscene->Music, "theme");
    EXPECT_EQ(cutscene->Waypoints, "hall");
    EXPECT_EQ(cutscene->NextCutscene, "after");
    ASSERT_EQ(cutscene->actors.size(), 1u);
    Cutscene::Actor& mover = *cutscene->actors[0];
    // Loading leaves an actor hidden; the update that starts its first frame shows it.
    EXPECT_FALSE(mover.visible);

    cutscene->Update(0.1f);
    EXPECT_TRUE(mover.visible);
    EXPECT_NEAR(mover.moveDuration, std::sqrt(0.5f) / 0.5f, 1e-4f);
    EXPECT_EQ(Decal(mover).sprite.name, "kit_dot.png");
    // The update above already counted 0.1 seconds of the move, so the count starts at one. The
    // limit of 100 ends the loop if the frame never completes.
    int updates = 1;
    while (mover.currentFrame == 0 && updates < 100) {
        // A copy, since the update changes the position in place.
        const math::Vec2 before = mover.element->position;
        cutscene->Update(0.1f);
        ++updates;
        // The update that completes the frame does not move the element, so the check for progress
        // would fail on it and is left out there.
        if (mover.currentFrame == 0) {
            EXPECT_GT(mover.element->position.x, before.x);
            EXPECT_FLOAT_EQ(mover.element->position.x, mover.element->position.y) << "along the diagonal";
        }
    }
    // 1.414 seconds: the fifteenth update of 0.1 seconds ends the move,
    // leaving the element where the fourteenth put it.
    EXPECT_EQ(updates, 15);
    // Fourteen updates make 1.4 of 1.41421 seconds, so the element stands at about 0.495 and not
    // at the full 0.5.
    EXPECT_NEAR(mover.element->position.x, 0.5f * 1.4f / 1.41421f, 1e-3f);
    EXPECT_FALSE(cutscene->finished);
    // Completing the last frame does not finish the cutscene in the same update: the flag is set
    // one update later, and further updates leave it set.
    cutscene->Update(0.1f);
    EXPECT_TRUE(cutscene->finished);
    cutscene->Update(0.1f);
    EXPECT_TRUE(cutscene->finished);
    EXPECT_FALSE(log_.Contains("", util::MSG_ERROR)) << log_.All();
}

TEST_F(CutsceneTest, AFrameWaitsForAnotherActorsEventInAnyLetterCase)
{
    std::unique_ptr<Cutscene> cutscene = Play("events.lua");
    std::vector<Call> calls;
    // Both are set before the first update, so that no action can start unheard.
    cutscene->customAction = &Record;
    cutscene->customActionUser = &calls;
    ASSERT_EQ(cutscene->actors.size(), 2u);
    Cutscene::Actor& waiter = Named(*cutscene, "Waiter");
    Cutscene::Actor& opener = Named(*cutscene, "Opener");
    ASSERT_EQ(waiter.frames.size(), 2u) << "entries that are no tables are no frames";

    int updates = 0;
    // Until the opener's first frame is over, its event must be unknown and the waiter's first
    // frame must not have started. Both are checked before each update, so the last pass sees the
    // state just before the event.
    while (opener.currentFrame == 0 && updates < 100) {
        EXPECT_EQ(waiter.frames[0]->state, Cutscene::ActorFrame::kWaiting);
        EXPECT_FALSE(cutscene->HasEvent("door_open"));
        cutscene->Update(0.1f);
        ++updates;
    }
    // The event is asked for in three spellings across this test, and each must reach the same
    // entry, which also keeps the actor that raised it.
    EXPECT_TRUE(cutscene->HasEvent("Door_Open"));
    EXPECT_EQ(cutscene->triggeredEvents.Find("DOOR_OPEN")->actor, &opener);
    // The waiter comes before the opener and is updated after it: it starts
    // and, having nothing to wait for, completes in that same update.
    EXPECT_EQ(waiter.frames[0]->state, Cutscene::ActorFrame::kCompleted);
    // The index has moved on to the second frame, but that frame has not started, which is why no
    // action has been recorded yet.
    EXPECT_EQ(waiter.currentFrame, 1);
    EXPECT_EQ(Decal(waiter).sprite.name, "kit_dot.png");
    EXPECT_TRUE(calls.empty()) << "the next frame waits for the next update";

    cutscene->Update(0.1f);
    // The second frame starts in this update and fires its custom action once; the count is
    // checked again at the end to show that completing the frame does not repeat it.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].action, "ring");
    EXPECT_EQ(calls[0].target, "bell");
    EXPECT_EQ(calls[0].actor, &waiter);
    EXPECT_FALSE(cutscene->finished);
    cutscene->Update(0.1f);
    EXPECT_TRUE(cutscene->finished);
    EXPECT_EQ(calls.size(), 1u);
}

// The interface's cue handler hears the same custom actions, for owners
// that see only the interface.
TEST_F(CutsceneTest, TheCueHandlerHearsCustomActions)
{
    std::unique_ptr<Cutscene> cutscene = Play("events.lua");
    std::vector<std::string> cues;
    // The lambda captures nothing, so it converts to a plain function pointer; the list it fills
    // travels through the user pointer instead.
    cutscene->SetCueHandler(
        [](const std::string& action, const std::string& target, void* user) {
            static_cast<std::vector<std::string>*>(user)->push_back(action + "@" + target);
        },
        &cues);
    // Twenty updates are two seconds at most, so a cutscene that never finishes fails the checks
    // below instead of hanging the run.
    for (int i = 0; i < 20 && !cutscene->finished; ++i)
        cutscene->Update(0.1f);
    EXPECT_EQ(cues, std::vector<std::string>{"ring@bell"});
    // The name is found from the element, not the actor, as an owner that holds only interface
    // elements would ask for it. Null is allowed and has no name.
    EXPECT_EQ(cutscene->ActorName(Named(*cutscene, "Opener").element), "Opener");
    EXPECT_EQ(cutscene->ActorName(nullptr), "");
}

TEST_F(CutsceneTest, ActorsDrawBySortKeyInFileOrderOnTiesUntilDeleted)
{
    std::unique_ptr<Cutscene> cutscene = Play("sort.lua");
    ASSERT_EQ(cutscene->actors.size(), 4u);
    // Nothing shows before the first frames start.
    cutscene->Render({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(gfx_.draws.empty());

    // One update starts the first frames, which makes the actors visible and applies their sort
    // keys.
    cutscene->Update(0.1f);
    cutscene->Render({0.0f, 0.0f}, 1.0f);
    // Second and Third share the key 3 and keep their order; First has 5;
    // Gone kept its creation number, above them all.
    EXPECT_EQ(DrawnAt(), (std::vector<int>{300, 500, 100, 700}));

    // Taken before the deletion; the reference stays good because a deleted actor is marked and
    // kept in the list, not erased.
    Cutscene::Actor& gone = Named(*cutscene, "Gone");
    cutscene->Update(0.1f);
    EXPECT_TRUE(gone.deleted);
    // The recorder still holds the four quads of the render above, which would otherwise be
    // counted with the new ones.
    gfx_.draws.clear();
    cutscene->Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(DrawnAt(), (std::vector<int>{300, 500, 100}));
    // The element stays until the cutscene goes.
    ASSERT_NE(gone.element, nullptr);
    EXPECT_EQ(Decal(gone).sprite.name, "kit_dot.png");
}

TEST_F(CutsceneTest, LoadingRefusesBrokenFilesAndSkipsBrokenActors)
{
    // Each text gets one step further than the one before: the first is no valid Lua, the second
    // runs but defines no Cutscene table, and the third has the table but with text in place of
    // the list of actors.
    const struct {
        const char* text;
        const char* logged;
    } failures[] = {
        {"Cutscene = {", "Unable to load cutscene data cutscenes/broken.lua!"},
        {"Actors = { }", "Unable to parse cutscene data cutscenes/broken.lua!"},
        {"Cutscene = { Actors = \"Solo\" }", "Unable to parse actor data cutscenes/broken.lua!"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.text);
        // Cleared for each case, so that a message of the case before cannot satisfy the check.
        log_.Clear();
        files_.Put("cutscenes/broken.lua", f.text);
        Cutscene cutscene;
        EXPECT_FALSE(cutscene.Load("cutscenes/broken.lua"));
        EXPECT_TRUE(log_.Contains(f.logged, util::MSG_ERROR)) << log_.All();
        // The name is kept even when loading fails.
        EXPECT_EQ(cutscene.fileName, "cutscenes/broken.lua");
    }
    Cutscene missing;
    EXPECT_FALSE(missing.Load("cutscenes/missing.lua"));

    log_.Clear();
    // Actors are refused one by one: the one without frames and the one of unknown type are logged
    // and left out, while the load as a whole succeeds.
    std::unique_ptr<Cutscene> cutscene = Play("actors_skipped.lua");
    ASSERT_EQ(cutscene->actors.size(), 1u);
    EXPECT_EQ(cutscene->actors[0]->name, "Good");
    EXPECT_TRUE(log_.Contains("Actor contains no frames! Unable to load Frameless", util::MSG_BADDATA)) << log_.All();
    EXPECT_TRUE(log_.Contains("Invalid Type/FromData: Unable to load actor Stranger", util::MSG_BADDATA));
    // Loading again adds to the actors there are.
    EXPECT_TRUE(cutscene->Load("cutscenes/actors_skipped.lua"));
    EXPECT_EQ(cutscene->actors.size(), 2u);
}

// Delays count the frame timer's time, whatever the update is given.
TEST_F(CutsceneTest, ADelayWaitsOnTheFrameTimer)
{
    files_.Put("cutscenes/wait.lua", R"(
Cutscene = { Actors = { "Sleeper" } }
Sleeper = { Type = "decal", Frames = { { DelayTime = 0.3, SetAnimation = "kit_dot.png" } } }
)");
    Cutscene cutscene;
    ASSERT_TRUE(cutscene.Load("cutscenes/wait.lua"));
    Cutscene::Actor& sleeper = *cutscene.actors.at(0);
    util::FrameTimer& timer = util::FrameTimer::Instance();
    // Takes a fresh reading first, so that the time spent on loading is not part of a later one.
    timer.Update();
    // The timer's frame time is at most a tenth of a second.
    cutscene.Update(5.0f);
    // If the 5 seconds given counted, the delay of 0.3 would be over. The timer's own step of at
    // most 0.1 leaves the actor waiting and hidden.
    EXPECT_EQ(sleeper.currentFrame, 0);
    EXPECT_FALSE(sleeper.visible);
    // A limit in real time, so that a timer that stands still ends in a failed check and not in an
    // endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    float counted = 0.0f;
    while (sleeper.currentFrame == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        timer.Update();
        // Worked out before the update, because the update that starts the frame sets delayTimer
        // back to zero. This is the sum the update is about to reach, and after the loop it is the
        // one that ended the delay.
        counted = sleeper.delayTimer + timer.SmoothedDelta();
        cutscene.Update(0.0f);
    }
    ASSERT_EQ(sleeper.currentFrame, 1);
    EXPECT_GE(counted, 0.3f);
    EXPECT_FLOAT_EQ(sleeper.delayTimer, 0.0f) << "starting the frame clears it";
}

TEST_F(CutsceneTest, TimesOutOfRangeAreBoundedAndLogged)
{
    // At a speed of 1e-9 even half a screen would take 500 million seconds. The 0 / 0 gives NaN,
    // which compares false with every bound and so slips through a plain range test.
    files_.Put("cutscenes/slow.lua", R"(
Cutscene = { Actors = { "Slow" } }
Slow = { Type = "decal", Frames = {
  { To = { 683, 384 }, MoveSpeed = 1e-9 },
  { To = { 1, 1 }, Duration = 1e9, DelayTime = 0 / 0 },
} }
)");
    Cutscene cutscene;
    ASSERT_TRUE(cutscene.Load("cutscenes/slow.lua"));
    Cutscene::Actor& slow = *cutscene.actors.at(0);
    EXPECT_TRUE(log_.Contains("cutscenes/slow.lua row Slow frame 2: Duration = 1e+09 is out of range, 3600 is used",
                              util::MSG_BADDATA))
        << log_.All();
    EXPECT_TRUE(log_.Contains("row Slow frame 2: DelayTime = nan is out of range, -1 is used", util::MSG_BADDATA));
    // Index 1 is the frame the messages call frame 2, as they count from 1.
    EXPECT_FLOAT_EQ(slow.frames.at(1)->Duration, 3600.0f);

    cutscene.Update(0.1f);
    // The duration worked out from distance and speed is held to the same 3600 seconds as one
    // written in the file.
    EXPECT_FLOAT_EQ(slow.moveDuration, 3600.0f);
    EXPECT_TRUE(log_.Contains("row Slow frame 1: MoveSpeed = 1e-09 is out of range", util::MSG_BADDATA)) << log_.All();
}

// Actors sharing one list of frames built in a loop: the actors and their
// frames are read to the file's budget, named once.
TEST_F(CutsceneTest, AFileOfMoreFramesThanAnyCutscenePlaysIsReadToItsBudget)
{
    files_.Put("cutscenes/crowd.lua", R"(
local steps = {}
for i = 1, 3000 do steps[i] = { To = { 683, 384 } } end
Cutscene = { Actors = { "one", "two", "three" } }
one = { Type = "decal", Frames = steps }
two = { Type = "decal", Frames = steps }
three = { Type = "decal", Frames = steps }
)");
    Cutscene cutscene;
    ASSERT_TRUE(cutscene.Load("cutscenes/crowd.lua"));
    // An actor costs one entry and each of its frames another. The file asks for 3 * 3001 = 9003;
    // "one" takes 3001 of the 4096, leaving 1095, so the 3000 frames of "two" no longer fit and
    // are cut.
    size_t entries = 0;
    for (const auto& actor : cutscene.actors)
        entries += 1 + actor->frames.size();
    EXPECT_EQ(entries, static_cast<size_t>(cutscene::FileKeyBudget::kMaxFileKeys));
    EXPECT_EQ(log_.Count("cutscenes/crowd.lua row two: entries = 3000 pass the file's 4096 timed entries",
                         util::MSG_BADDATA),
              1)
        << log_.All();
    // Together with the check above: the cut at "two" is the only complaint, and "three" adds none
    // of its own.
    EXPECT_EQ(log_.Count("", util::MSG_BADDATA), 1) << log_.All();
}

TEST_F(CutsceneTest, TheElementKindsAreMadeByKey)
{
    ui::CutsceneElementKinds& kinds = cutscene::GetCutsceneElementFactory();
    Cutscene owner;
    // The upper case key shows that lookup ignores letter case.
    const struct {
        const char* key;
        int32_t kind;
    } cases[] = {{"character", 0}, {"BIPED", 1}, {"decal", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(kinds.Find(c.key), nullptr);
        // The caller owns what the maker returns, while the element only points back at its owner;
        // the owner is declared first and so outlives it.
        std::unique_ptr<ui::CutsceneElement> element(kinds.Find(c.key)(&owner));
        auto* own = dynamic_cast<cutscene::CutsceneElement*>(element.get());
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->kind, c.kind);
        EXPECT_EQ(element->owner, &owner);
        EXPECT_FALSE(element->IsSelfUpdating());
    }
    EXPECT_EQ(kinds.Find("hologram"), nullptr);
}

} // namespace
