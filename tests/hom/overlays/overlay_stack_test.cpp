// The overlay stack driven by scripted overlays: when pushed overlays open,
// which of them run and which wait frozen, what a conflict at activation
// does, where input goes during a show animation and under a modal engine
// popup, deferred deletion, closing everything, and the empty stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hom/overlays/overlay_kit.h"
#include "tests/support/log_capture.h"

namespace {

using overlaykit::Journal;
using overlaykit::Script;
using overlaykit::ScriptedOverlay;

// The fixture's destructor empties the stack, so a test may end with overlays or requests still
// waiting. Scripted overlays are created with new and never deleted by a test: the stack owns them
// from the push on.
class OverlayStackTest : public overlaykit::StackTest {};

// Both overlays keep the default script and so block what is beneath them. The journal is compared
// whole after each tick, which makes the order of the entries part of the test.
TEST_F(OverlayStackTest, TwoNonBlockingPushesOpenOneAfterTheOther)
{
    stack.PushOverlay(Make("a"), false, "", "", "");
    ScriptedOverlay* b = Make("b");
    stack.PushOverlay(b, false, "", "", "");
    EXPECT_EQ(stack.overlayCount, 2) << "counted at the push";
    EXPECT_EQ(Take(), (Journal{"added a", "added b"}));
    EXPECT_FALSE(b->opened) << "nothing opens before the next tick";

    stack.Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"opened a", "a open"})) << "the first is alone and opens; the second waits beneath";
    ASSERT_EQ(stack.entries.size(), 2u);
    EXPECT_EQ(stack.entries[0].overlay->name, "a");

    stack.Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"a tick", "b frozen"})) << "a blocks below: b does not run";

    // Found although the overlay is named "a": the lookup ignores case. Setting the flag closes
    // nothing by itself; the next tick acts on it after running the overlay once more.
    stack.FindOverlay("A", -1, nullptr)->closeRequested = true;
    stack.Tick(0.1f);
    // The whole close fits in one tick, yet b is still frozen in it, because a stood above when
    // the tick came to b. That is why b opens one tick later.
    EXPECT_EQ(Take(), (Journal{"a tick", "closing a", "a close", "b frozen", "removed a", "a deleted"}));
    stack.Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"opened b", "b open", "b tick"})) << "b opens once a has gone";
    EXPECT_EQ(stack.overlayCount, 1);
}

// The lower overlay is opened in a tick of its own before the blocking push, so there is something
// running to freeze. It does not block; the freezing comes from the default script of the one on
// top.
TEST_F(OverlayStackTest, ABlockingPushGoesOnTopAndFreezesWhatIsBeneathUnlessItIsBusy)
{
    ScriptedOverlay* below = Make("below", Script{.blocksBelow = false});
    stack.PushOverlay(below, false, "", "", "");
    stack.Tick(0.1f);
    stack.PushOverlay(Make("top"), true, "", "", "");
    EXPECT_EQ(stack.runCount, 1) << "a blocking push counts as running at once";
    // Drops the entries of the set-up, so that the next comparison holds what a single tick wrote.
    Take();
    stack.Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"below tick", "opened top", "top open"})) << "activated on top and opened at once";
    EXPECT_EQ(stack.entries[0].overlay->name, "top");

    stack.Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"top tick", "below frozen"}));
    EXPECT_TRUE(stack.IsGameBlocked(false));

    // The request makes the lower overlay busy. It then gets a real tick instead of a frozen one
    // although the top still blocks it, and can finish its close and be deleted from beneath.
    below->closeRequested = true;
    stack.Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"top tick", "below tick", "closing below", "below close", "removed below",
                               "below deleted"}))
        << "a busy overlay beneath keeps running";
}

// One overlay is opened and one is still waiting when the request comes, because the two are
// closed differently: the opened one gets its Close call, the other does not.
TEST_F(OverlayStackTest, ClosingOthersWaitsForThemAndHoldsLaterRequestsWhileItRuns)
{
    stack.PushOverlay(Make("a"), false, "", "", "");
    stack.Tick(0.1f);
    ScriptedOverlay* waiting = Make("waiting");
    stack.PushOverlay(waiting, false, "", "", "");
    stack.Tick(0.1f);
    ASSERT_FALSE(waiting->opened);
    ScriptedOverlay* sole = Make("sole", Script{.closesOthers = true});
    stack.PushOverlay(sole, true, "", "", "");
    Take();

    // The overlays on the stack run first and the request is looked at afterwards, so both still
    // appear in the journal before the close. Nothing is removed yet in this tick.
    stack.Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"a tick", "waiting frozen", "closing a", "a close"}))
        << "the opened one closes now, the unopened one is only marked closed";
    EXPECT_TRUE(waiting->closed);
    EXPECT_TRUE(stack.HasRequests()) << "postponed while they stand";

    // Both are removed and deleted before the new overlay opens, so it never shares the stack with
    // them. The waiting one goes without a close entry, as it had never been opened.
    stack.Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"removed waiting", "waiting deleted", "removed a", "a deleted", "opened sole",
                               "sole open"}));

    stack.PushOverlay(Make("later", Script{.blocksBelow = false}), false, "", "", "");
    // Several ticks, to tell a request that is held from one that is merely a frame late.
    for (int i = 0; i < 3; ++i)
        stack.Tick(0.1f);
    EXPECT_TRUE(stack.HasRequests()) << "held while the one that closes others runs";
    EXPECT_TRUE(stack.OnClick({0.5f, 0.5f}, 0)) << "input waits for the queue too";
    EXPECT_EQ(stack.Hint(0), 0);

    sole->closeRequested = true;
    stack.Tick(0.1f);
    EXPECT_TRUE(stack.HasRequests()) << "it ran in this tick: still held";
    stack.Tick(0.1f);
    EXPECT_FALSE(stack.HasRequests());
    EXPECT_TRUE(stack.HasOverlay("later", true));
}

// Three overlays of two types: the replacing one shares its type with the first, and the story
// between them must survive.
TEST_F(OverlayStackTest, ReplacingTheSameTypeClosesOnlyThatType)
{
    stack.PushOverlay(Make("dialog", Script{.blocksBelow = false}, hom::HOMOverlay::kDialog), false, "", "", "");
    stack.PushOverlay(Make("story", Script{.blocksBelow = false, .opensImmediately = true}, hom::HOMOverlay::kStory),
                      false, "", "", "");
    stack.Tick(0.1f);
    stack.PushOverlay(Make("dialog2", Script{.replacesSameType = true}, hom::HOMOverlay::kDialog), true, "", "", "");
    // Two ticks leave time for the old dialog to go and for the new one to take its place.
    stack.Tick(0.1f);
    stack.Tick(0.1f);
    EXPECT_FALSE(stack.HasOverlay("dialog", false));
    EXPECT_TRUE(stack.HasOverlay("story", true));
    EXPECT_TRUE(stack.HasOverlay("dialog2", true));
    EXPECT_TRUE(stack.HasOverlayOfType({hom::HOMOverlay::kStory}, nullptr));
    // The bits 1, 2 and 3 make 2 + 4 + 8 = 14, and the complement asks for every type but those.
    // False therefore means that the dialog and the story both fall within the three bits left
    // out.
    EXPECT_FALSE(stack.HasOverlayOfTypeMask(~((1u << 1) | (1u << 2) | (1u << 3)), nullptr));
}

// The numbers count ticks of 0.1 s. The first tick only starts the 0.4 s show animation. Once
// skipped it runs at speed 2, so each tick takes off 0.2 s and two ticks use it up, where four
// would be needed otherwise.
TEST_F(OverlayStackTest, AClickDuringTheShowAnimationSpeedsItUpAndGoesNowhereElse)
{
    ScriptedOverlay* panel = Make("panel");
    // The third argument is the animation for showing and the fourth the one for hiding; the
    // number in brackets becomes the length in seconds.
    stack.PushOverlay(panel, true, "slide[0.4]", "slide[0.2]", "");
    stack.Tick(0.1f);
    ASSERT_EQ(panel->animState, hom::HOMOverlay::kOpening);
    EXPECT_TRUE(stack.IsAnimating());
    EXPECT_TRUE(stack.IsSceneVisible()) << "see-through while it animates";
    Take();
    EXPECT_TRUE(stack.OnClick({0.5f, 0.5f}, 0));
    EXPECT_TRUE(stack.OnKeyDown(65));
    // The scripted hint is 0, so the 3 comes from the stack itself.
    EXPECT_EQ(stack.Hint(0), 3) << "no hint while it animates";
    EXPECT_TRUE(Take().empty()) << "the overlay's own handlers are not asked";
    ASSERT_NE(panel->animation, nullptr);
    EXPECT_TRUE(panel->animation->skip);

    stack.Tick(0.1f); // 0.4 - 0.2
    stack.Tick(0.1f); // 0.0
    EXPECT_EQ(panel->animState, hom::HOMOverlay::kOpening);
    // The counter stood at zero after the tick before, but the state was still opening: the end is
    // noticed one tick after the time has run out.
    stack.Tick(0.1f);
    EXPECT_EQ(panel->animState, hom::HOMOverlay::kIdle) << "ended twice as fast";
    Take();
    EXPECT_TRUE(stack.OnClick({0.5f, 0.5f}, 0));
    EXPECT_EQ(Take(), (Journal{"panel click"}));

    panel->closeRequested = true;
    stack.Tick(0.1f);
    EXPECT_EQ(panel->animState, hom::HOMOverlay::kClosing);
    EXPECT_FALSE(panel->closed) << "closed when the hide animation ends";
    // The hide animation has not been skipped and runs at normal speed: 0.2, 0.1, 0.0, and a third
    // tick to notice the end and remove the overlay.
    for (int i = 0; i < 3; ++i)
        stack.Tick(0.1f);
    EXPECT_FALSE(stack.HasEntries());
}

// Neither overlay blocks, so both are open and can be asked. The upper one declines input and has
// no hint, the lower one at first takes input and is given a hint.
TEST_F(OverlayStackTest, InputPassesDownThroughOverlaysThatDeclineIt)
{
    stack.PushOverlay(Make("bottom", Script{.blocksBelow = false}), false, "", "", "");
    stack.PushOverlay(Make("top", Script{.blocksBelow = false, .takes = false, .hint = 0}), true, "", "", "");
    stack.Tick(0.1f);
    stack.Tick(0.1f);
    ASSERT_TRUE(stack.FindOverlay("bottom", -1, nullptr)->opened) << "a non-blocking top lets the one below open";
    // The cast holds because both overlays here were made by Make. A hint of 0 from the top counts
    // as no answer, so the stack goes on down and returns the 1 from below.
    static_cast<ScriptedOverlay*>(stack.FindOverlay("bottom", -1, nullptr))->script.hint = 1;
    Take();
    EXPECT_TRUE(stack.OnMouseMove({0.1f, 0.1f}, {0.2f, 0.2f}));
    EXPECT_EQ(stack.Hint(0), 1);
    EXPECT_EQ(Take(), (Journal{"top move", "bottom move", "top hint", "bottom hint"}));

    static_cast<ScriptedOverlay*>(stack.FindOverlay("bottom", -1, nullptr))->script.takes = false;
    EXPECT_FALSE(stack.OnClick({0.5f, 0.5f}, 0)) << "declined by every overlay: the room may have it";
}

// Both overlays decline input, so any event reported as taken while the box is up must have been
// taken for the box and not by an overlay.
TEST_F(OverlayStackTest, AModalEnginePopupFreezesAllButTheOverlaysThatRunUnderItAndTakesEveryInput)
{
    ScriptedOverlay* plain = Make("plain", Script{.blocksBelow = false, .takes = false});
    ScriptedOverlay* under = Make("under", Script{.blocksBelow = false, .runsUnderModal = true, .takes = false});
    stack.PushOverlay(plain, false, "", "", "");
    stack.PushOverlay(under, false, "", "", "");
    stack.Tick(0.1f);
    stack.Tick(0.1f);
    // The box is put up through the engine's own popup manager, not pushed as an overlay. The
    // stack counts it in its next tick, which is why one follows before the checks.
    ShowModalPopup();
    Take();

    stack.Tick(0.1f);
    EXPECT_EQ(stack.modalPopups, 1);
    EXPECT_EQ(Take(), (Journal{"plain frozen", "under tick"}));
    EXPECT_TRUE(stack.IsGameBlocked(false));
    EXPECT_TRUE(stack.IsGameBlocked(true));
    EXPECT_FALSE(stack.IsPopupFree());
    EXPECT_TRUE(stack.OnClick({0.5f, 0.5f}, 0)) << "taken although no overlay took it";
    EXPECT_TRUE(stack.OnMouseMove({0.1f, 0.1f}, {0.2f, 0.2f}));
    EXPECT_EQ(stack.Hint(0), 3);
    EXPECT_EQ(Take(), (Journal{"under click", "under move", "under hint"})) << "only the one that runs under it is asked";

    // Gone, the stack runs as before.
    gameflow::UIPopupManager::Get().HideAll(false, {});
    // The engine's frame comes before the stack's, as it did when the box was shown, so that the
    // stack's tick finds the box gone and counts zero.
    gameflow::UIPopupManager::Get().Tick();
    stack.Tick(0.1f);
    EXPECT_EQ(stack.modalPopups, 0);
    EXPECT_EQ(Take(), (Journal{"plain tick", "under tick"}));
    EXPECT_FALSE(stack.OnClick({0.5f, 0.5f}, 0));
}

// With no overlay on the stack, the answers can come only from the count of modal popups.
TEST_F(OverlayStackTest, AModalPopupAloneHoldsTheGameAndTakesEveryEvent)
{
    ShowModalPopup();
    stack.Tick(0.1f);
    EXPECT_TRUE(stack.IsGameBlocked(false));
    EXPECT_TRUE(stack.OnClick({0.5f, 0.5f}, 0));
    EXPECT_TRUE(stack.OnRightClick());
    EXPECT_EQ(stack.Hint(0), 3);
}

// Removal and deletion are separate steps. The overlay leaves the entries and the removed channel
// fires, but the object moves to the deferred list and is tried again in later ticks.
TEST_F(OverlayStackTest, AClosedOverlayThatCannotBeDeletedWaitsUnseenUntilItCan)
{
    ScriptedOverlay* lingering = Make("lingering", Script{.canDelete = false});
    stack.PushOverlay(lingering, true, "", "", "");
    stack.Tick(0.1f);
    lingering->closeRequested = true;
    Take();
    stack.Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"lingering tick", "closing lingering", "lingering close", "removed lingering"}));
    EXPECT_FALSE(stack.HasEntries());
    ASSERT_EQ(stack.deferredDeletes.size(), 1u);
    stack.Tick(0.1f);
    stack.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(Take().empty()) << "neither ticked nor drawn";

    // The pointer may still be used here because the object is waiting undeleted. After the next
    // tick it is gone and must not be touched.
    lingering->script.canDelete = true;
    stack.Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"lingering deleted"}));
    EXPECT_TRUE(stack.deferredDeletes.empty());
}

// The first overlay blocks the second, so after one tick a is open and b is not. The third is
// pushed after that tick and is still a request when everything is closed.
TEST_F(OverlayStackTest, ClosingAllAtOnceDeletesEveryOverlayAndKeepsTheQueue)
{
    stack.PushOverlay(Make("a"), true, "", "", "");
    stack.PushOverlay(Make("b"), false, "", "", "");
    stack.Tick(0.1f);
    stack.PushOverlay(Make("queued"), true, "", "", "");
    Take();
    stack.CloseAll(false);
    // Closing at once does not go through the closing channel: there is a close entry from the
    // overlay itself but no closing entry. Removal and deletion happen inside the call, without a
    // tick.
    EXPECT_EQ(Take(), (Journal{"a close", "removed a", "a deleted", "removed b", "b deleted"}))
        << "only the opened one is asked to close; both go at once";
    EXPECT_FALSE(stack.HasEntries());
    EXPECT_TRUE(stack.HasRequests());
    stack.Tick(0.1f);
    EXPECT_EQ(Take(), (Journal{"opened queued", "queued open"}));

    stack.CloseAll(true);
    // This way the closing channel is heard, and the overlay stays on the stack until the next
    // tick removes it.
    EXPECT_EQ(Take(), (Journal{"closing queued", "queued close"})) << "with animation: closed through the stack";
    stack.Tick(0.1f);
    EXPECT_FALSE(stack.HasEntries());
}

// An overlay that closes the whole stack at once from its own tick.
class ClosingAllOverlay : public ScriptedOverlay {
public:
    // The journal is kept a second time because the base class holds its own reference private.
    explicit ClosingAllOverlay(Journal& journal)
        : ScriptedOverlay("closer", journal, Script{.blocksBelow = false}), notes(journal)
    {
    }
    // The last line reads a member after the stack has been closed, so this object must outlive
    // its own Tick. Deleting it inside the close would leave that line working on freed memory.
    void Tick(float dt) override
    {
        ScriptedOverlay::Tick(dt);
        HOMPopupManager::Get().CloseAll(false);
        notes.push_back("closer closed all");
    }
    Journal& notes;
};

TEST_F(OverlayStackTest, ClosingAllFromAnOverlaysOwnTickEndsThePassSafely)
{
    // The pass went on with the overlay that the close had deleted.
    stack.PushOverlay(new ClosingAllOverlay(journal), false, "", "", "");
    // Opening immediately gets this one open in the first tick although it was pushed second.
    // Being open, it must show a close entry when the closer clears the stack.
    stack.PushOverlay(Make("other", Script{.opensImmediately = true}), false, "", "", "");
    stack.Tick(0.1f);
    Take();
    stack.Tick(0.1f);
    // From inside a tick the order differs from a close between ticks: both are closed, then both
    // removed, and the deletions wait until the closer's Tick has returned. No tick or frozen
    // entry of the other overlay may appear.
    EXPECT_EQ(Take(), (Journal{"closer tick", "closer close", "other close", "removed closer", "removed other",
                               "closer closed all", "closer deleted", "other deleted"}))
        << "deleted after the pass, and nothing runs after the close";
    EXPECT_FALSE(stack.HasEntries());
}

// Lookups find nothing, and the questions put to all overlays are true because no overlay objects.
// Input is not taken, so it stays free for the room.
TEST_F(OverlayStackTest, TheEmptyStackAnswersAsNothingWereOpen)
{
    EXPECT_EQ(stack.FindOverlay("", -1, nullptr), nullptr);
    EXPECT_FALSE(stack.HasOverlay("a", false));
    EXPECT_FALSE(stack.HasOverlayOfType({0, 1, 2}, nullptr));
    EXPECT_FALSE(stack.IsAnimating());
    EXPECT_TRUE(stack.IsSceneVisible());
    EXPECT_TRUE(stack.AllShowHUD());
    EXPECT_TRUE(stack.AllShowHUDControls());
    EXPECT_TRUE(stack.AllAllowRoomSounds());
    EXPECT_EQ(stack.GetActiveEditor(), nullptr);
    EXPECT_FALSE(stack.IsGameBlocked(false));
    EXPECT_FALSE(stack.IsPresenting());
    EXPECT_EQ(stack.Hint(0), 0);
    EXPECT_FALSE(stack.OnClick({0.5f, 0.5f}, 0));
    EXPECT_FALSE(stack.OnKeyDown(65));
    EXPECT_FALSE(stack.OnRightClick());
    stack.Render({0.0f, 0.0f}, 1.0f);
    stack.Tick(0.1f);
    EXPECT_EQ(stack.overlayCount, 0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(OverlayStackTest, TheDumpListsEveryOverlayByItsTypeName)
{
    // The capture must exist before the dump is written, or the lines would be missed.
    testkit::LogCapture log;
    stack.PushOverlay(Make("game", {}, hom::HOMOverlay::kMinigame), true, "", "", "");
    stack.PushOverlay(Make("video", {}, hom::HOMOverlay::kVideo), true, "", "", "");
    stack.Tick(0.1f);
    stack.DebugDump();
    EXPECT_TRUE(log.Contains("ACTIVE OVERLAYS : 2"));
    EXPECT_TRUE(log.Contains("OVERLAY TYPE : Minigame"));
    EXPECT_TRUE(log.Contains("OVERLAY TYPE : Unknown")) << "the video overlay dumps as unknown";
}

} // namespace
