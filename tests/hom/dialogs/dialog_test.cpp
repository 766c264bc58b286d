// The dialog overlay on the real stack, started by START_DIALOG as the
// program installs it, driving a recording dialog runtime: the speaker's
// group is hidden while the scene runs and shown after; the end actions run
// exactly once; the runtime is frozen (its voice-over paused) while another
// overlay blocks it; an early close skips the line instead of ending; a
// second dialog replaces the first; without a runtime the dialog ends at
// once with a warning.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hom/dialogs/dialog_runtime.h"
#include "hom/dialogs/hom_dialog.h"
#include "tests/hom/dialogs/dialog_kit.h"

namespace {

using dialogkit::Lines;

// Calls that matter in sequence go into a journal, while the frozen state and the action callback
// are kept in fields the tests read or call. The journal belongs to Runtimes, so the lines of
// successive runtimes form one list, as in "start talk", "stop", "start chat".
class RecordingRuntime : public hom::DialogRuntime {
public:
    explicit RecordingRuntime(Lines& journal) : journal_(journal) {}
    void Start(const std::string& scene) override { journal_.push_back("start " + scene); }
    // Keeping the callback lets a test play the scene's part: calling emit("wave") stands for the
    // scene asking for that action set.
    void SetActionCallback(ActionCallback callback) override { emit = std::move(callback); }
    void SetFrozen(bool on) override { frozen = on; }
    void Update(float dt) override
    {
        // Running updates leave no line. Otherwise exact comparisons such as {"start talk"} would
        // depend on how many frames a test happens to run.
        if (frozen)
            journal_.push_back(dt > 0.0f ? "update frozen with time" : "update frozen");
    }
    bool IsFinished() const override { return finished; }
    bool ShowsNoOptions() const override { return true; }
    void Advance() override { journal_.push_back("advance"); }
    void Stop() override { journal_.push_back("stop"); }
    void Render(const math::Vec2&, float) override {}

    ActionCallback emit;
    bool frozen = false;
    bool finished = false;

private:
    Lines& journal_;
};

class Runtimes : public hom::DialogRuntimes {
public:
    // Construction makes this the factory in force and destruction takes it out again, so no
    // pointer to a dead fixture stays installed for the next test.
    Runtimes() { Install(this); }
    ~Runtimes() override { Install(nullptr); }
    // A second Create overwrites last, so a test that needs an earlier runtime has to copy the
    // pointer first.
    hom::DialogRuntime* Create() override { return last = new RecordingRuntime(journal); }
    RecordingRuntime* last = nullptr;
    Lines journal;
};

// Blocks whatever lies beneath it.
class Blocker : public hom::HOMOverlay {
public:
    Blocker() : HOMOverlay("blocker", nullptr) {}
};

class DialogTest : public dialogkit::DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Runs of the sets named here come back from TakeNotes as set@room, such as
        // after_talk@hall.
        NoteSet("after_talk");
        NoteSet("wave");
    }
    hom::HOMDialog* Open(const std::string& name)
    {
        // The cast holds because the search asks for kDialog overlays. A null result stays null,
        // which the tests use to see that the dialog is gone.
        return static_cast<hom::HOMDialog*>(stack.FindOverlay(name, hom::HOMOverlay::kDialog, nullptr));
    }
    // Lives until the fixture has closed what is still open.
    Runtimes runtimes;
};

TEST_F(DialogTest, TheSpeakersGroupHidesWhileTheSceneRunsAndShowsAgainAfter)
{
    hom::HOMItem* first = AddItem("sage_a");
    hom::HOMItem* second = AddItem("sage_b");
    // Nothing in this test hides sage_c; the check on it below rests on its being invisible
    // already when the dialog starts.
    hom::HOMItem* hidden = AddItem("sage_c");
    hom::HOMItem* lamp = AddItem("lamp");
    // The row names sage_a alone, yet sage_b must vanish too, while lamp, outside the group,
    // stays.
    RunRow(room, "START_DIALOG_HIDE", "sage_a", "talk", "after_talk");
    Frames(2);
    hom::HOMDialog* dialog = Open("talk");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(runtimes.journal, Lines{"start talk"});
    EXPECT_TRUE(first->TempInvisible);
    EXPECT_TRUE(second->TempInvisible) << "the whole group stands for the speaker";
    EXPECT_FALSE(hidden->TempInvisible) << "only the items visible then are hidden";
    EXPECT_FALSE(lamp->TempInvisible);
    // The temporary flag has to reach the item's visibility answer, not merely be set.
    EXPECT_FALSE(first->IsVisible());

    runtimes.last->emit("wave");
    // Taking the notes also empties them, so the later check sees the end actions alone.
    EXPECT_EQ(TakeNotes(), Lines{"wave@hall"}) << "the scene's actions run as the room's lists";
    runtimes.last->finished = true;
    Frames(3);
    EXPECT_EQ(Open("talk"), nullptr);
    EXPECT_EQ(TakeNotes(), Lines{"after_talk@hall"});
    EXPECT_FALSE(first->TempInvisible);
    EXPECT_FALSE(second->TempInvisible);
    EXPECT_TRUE(first->IsVisible());
}

TEST_F(DialogTest, AnEarlyCloseSkipsTheLineAndTheEndActionsRunOnce)
{
    RunRow(room, "START_DIALOG", "", "talk", "after_talk");
    Frames(2);
    // The runtime is still unfinished here, so closing amounts to one "advance" and the dialog
    // stays open with its end actions unrun.
    RunRow(room, "END_DIALOG", "", "talk");
    Frames(2);
    ASSERT_NE(Open("talk"), nullptr) << "the runtime has not finished: only the line was skipped";
    EXPECT_EQ(runtimes.journal, (Lines{"start talk", "advance"}));
    EXPECT_TRUE(TakeNotes().empty());

    ASSERT_NE(Open("talk"), nullptr);
    // The stack deletes the dialog in the frame it closes it: what it
    // closed is heard as it happens.
    Lines closing;
    // The address of closing is both the key for unsubscribing and the user pointer. It is a
    // local, so the subscription must be gone before the test returns.
    stack.OverlayClosing.Subscribe(
        &closing, [](hom::HOMOverlay* overlay, void*, void* user) { static_cast<Lines*>(user)->push_back(overlay->name); },
        &closing);
    runtimes.last->finished = true;
    Frames(1);
    stack.OverlayClosing.Unsubscribe(&closing);
    EXPECT_EQ(closing, Lines{"talk"}) << "the scene's end asks for the close the stack then makes";
    // Further frames would bring a second after_talk@hall into the notes if the end actions could
    // repeat.
    Frames(3);
    EXPECT_EQ(Open("talk"), nullptr);
    EXPECT_EQ(TakeNotes(), Lines{"after_talk@hall"});
}

TEST_F(DialogTest, TheVoiceOverPausesWhileAnotherOverlayBlocksTheDialog)
{
    RunRow(room, "START_DIALOG", "", "talk", "after_talk");
    Frames(2);
    RecordingRuntime* runtime = runtimes.last;
    // Dropping "start talk" leaves the lines of frozen updates as the sole content the loop below
    // should meet.
    runtimes.journal.clear();
    auto* blocker = new Blocker;
    stack.PushOverlay(blocker, true, "", "", "");
    Frames(3);
    EXPECT_TRUE(runtime->frozen);
    // An empty journal would let the loop pass without checking anything.
    ASSERT_FALSE(runtimes.journal.empty());
    for (const std::string& line : runtimes.journal)
        EXPECT_EQ(line, "update frozen") << "frozen, the runtime gets no time";
    blocker->closeRequested = true;
    Frames(3);
    EXPECT_FALSE(runtime->frozen);
}

TEST_F(DialogTest, ASecondDialogReplacesTheFirst)
{
    RunRow(room, "START_DIALOG", "", "talk", "after_talk");
    Frames(2);
    RunRow(room, "START_DIALOG", "", "talk");
    Frames(1);
    EXPECT_EQ(stack.entries.size(), 1u) << "the same dialog twice is refused";
    RunRow(room, "START_DIALOG", "", "chat");
    Frames(3);
    EXPECT_EQ(Open("talk"), nullptr);
    ASSERT_NE(Open("chat"), nullptr);
    // The old runtime is stopped before the new one starts, and the refused second "talk" leaves
    // no line at all.
    EXPECT_EQ(runtimes.journal, (Lines{"start talk", "stop", "start chat"}));
    EXPECT_TRUE(TakeNotes().empty()) << "a replaced dialog runs no end actions";
}

TEST_F(DialogTest, WithoutADialogRuntimeTheDialogEndsAtOnceAndSaysWhy)
{
    // Undoes the installation made by the fixture's member, so Create has no factory behind it
    // when the row runs.
    hom::DialogRuntimes::Install(nullptr);
    testkit::LogCapture log;
    RunRow(room, "START_DIALOG", "", "talk", "after_talk");
    Frames(3);
    EXPECT_EQ(Open("talk"), nullptr);
    // The end actions run although no scene was shown, so whatever follows the dialog still
    // happens.
    EXPECT_EQ(TakeNotes(), Lines{"after_talk@hall"});
    EXPECT_EQ(log.Messages(util::MSG_WARNING),
              Lines{"Dialog scenes are not available in this build: cannot play scene 'talk'"});
}

} // namespace
