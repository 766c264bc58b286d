// The minigame holder and its overlay on a study with test items: opening
// along a completed chain, the row's special items, clicks inside and
// outside the play area, hints, the chain's next minigame and its skip,
// the minigame actions, interactive items and checkpoints that open and
// close the overlay, and what finishing saves.
#include <memory>

#include "engine/input/keyboard.h"
#include "engine/util/log.h"
#include "engine/util/profiler.h"
#include "hom/checkpoint/progress_hooks.h"
#include "hom/game_state/hom_progress_links.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/services/hom_item_use_links.h"
#include "hom/rooms/hom_room_cache.h"
#include "tests/hom/minigames/holder/holder_kit.h"

namespace {

using namespace holderkit;

// A kind whose set-up fails as it opens, as a later round's data that
// cannot be laid out does.
class LateFailingKind : public HolderKind {
public:
    using HolderKind::HolderKind;
    void Open() override
    {
        // The base opens first, so the failure strikes a minigame that is already open, unlike a
        // row that is refused before it opens.
        HolderKind::Open();
        initFailed = true;
    }
};

// The factory takes a plain function, and whoever asks the factory for the kind owns the new
// object.
hom::HOMMinigameBase* MakeLateFailingKind(hom::HOMRoom* room) { return new LateFailingKind(room); }

class MinigameHolderTest : public HolderTest {
protected:
    // The kind must be in the factory before a row that names it is opened, so it is registered
    // before the body of each test runs.
    MinigameHolderTest() { hom::HOMMinigameFactory::Instance().Register("late_failing_kind", &MakeLateFailingKind, true); }

    // An overlay over the study that opened the row, owned by the test.
    std::unique_ptr<hom::HOMMinigameOverlay> OpenRow(const std::string& name, bool openCompleted = false)
    {
        auto overlay = std::make_unique<hom::HOMMinigameOverlay>(&room, openCompleted);
        // The overlay is returned even when opening failed, so the result travels in this field.
        // Check it before touching the overlay's holder, and before the next OpenRow overwrites
        // it.
        opened = overlay->OpenMinigame(name, false);
        return overlay;
    }
    bool opened = false;
};

TEST_F(MinigameHolderTest, CompletedMinigamesOpenTheFirstUncompletedOneOfTheirChain)
{
    // With a and b done, the request for a walks along NextGame to c, and the overlay takes the
    // name of the row it really opened.
    Keywords("a_done,b_done");
    auto overlay = OpenRow("a");
    ASSERT_TRUE(opened);
    EXPECT_EQ(overlay->holder->data->Name, "c");
    EXPECT_EQ(overlay->name, "c");

    overlay.reset();
    // Now the whole chain is done and the walk finds nothing to open. The message names the row
    // that was asked for, not the last one visited.
    Keywords("c_done");
    overlay = OpenRow("a");
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.Contains("Not opening minigame a because it was already completed."));
    EXPECT_TRUE(hom::HOMMinigameEventHub::Get().Stack().empty());

    // With openCompleted set there is no walk: a itself opens although its keyword is there.
    overlay = OpenRow("a", true);
    ASSERT_TRUE(opened);
    EXPECT_EQ(overlay->holder->data->Name, "a");
    // Opened completed on purpose: its keyword does not finish it.
    overlay->Open("", "");
    overlay->Tick(0.1f);
    EXPECT_FALSE(overlay->holder->finished);
}

TEST_F(MinigameHolderTest, UnknownRowsAndKindsOpenNothing)
{
    // The call comes before the && and so sets opened before it is read. The overlay is a
    // temporary and is gone at the end of the statement.
    EXPECT_FALSE(OpenRow("nowhere") && opened);
    EXPECT_TRUE(log.Contains("Could not find minigame data nowhere !!!"));
    // This row is found but names a type the factory does not know, so it fails one step later
    // than the missing row.
    EXPECT_FALSE(OpenRow("broken") && opened);
    EXPECT_TRUE(log.Contains("Could not create minigame type no_such_kind !!!"));
}

TEST_F(MinigameHolderTest, OverlayTakesTheMinigamesBounds)
{
    auto overlay = OpenRow("opener");
    ASSERT_TRUE(opened);
    // Position and scale are fractions of the screen. The area starts at x = 0.1, which is why the
    // click tests use x = 0.05 for a point outside it.
    EXPECT_NEAR(overlay->pos.x, 0.1f, 1e-6f);
    EXPECT_NEAR(overlay->pos.y, 0.2f, 1e-6f);
    EXPECT_NEAR(overlay->scale.x, 0.8f, 1e-6f);
    EXPECT_NEAR(overlay->scale.y, 0.6f, 1e-6f);
    EXPECT_EQ(overlay->type, hom::HOMOverlay::kMinigame);
}

TEST_F(MinigameHolderTest, AProfiledOverlayMeasuresEachTickInAGroupOfItsOwn)
{
    util::Profiler& profiler = util::Profiler::Instance();
    // The profiler is shared by the whole process, so the test removes the groups it made and
    // switches the profiler off again at its end.
    profiler.SetEnabled(true);
    auto overlay = OpenRow("opener");
    ASSERT_TRUE(opened);
    overlay->Open("", "");
    overlay->Tick(0.05f);
    EXPECT_EQ(overlay->tickCount, 0) << "not measured unless asked";
    overlay->profileTicks = true;
    // Counting starts with the first measured tick, so these two become groups 1 and 2 and the
    // earlier, unmeasured tick leaves no gap.
    overlay->Tick(0.05f);
    overlay->Tick(0.05f);
    EXPECT_EQ(overlay->tickCount, 2);
    for (const char* group : {"Overlay Tick 1", "Overlay Tick 2"}) {
        EXPECT_TRUE(profiler.Has(group)) << group;
        profiler.Remove(group, true);
    }
    profiler.SetEnabled(false);
}

TEST_F(MinigameHolderTest, ResetItemsBindWithTheirParameters)
{
    hom::HOMItem* ra = Item("ra", 200, 200);
    Item("rb", 300, 200);
    Item("rc", 400, 200);
    auto overlay = OpenRow("resets");
    ASSERT_TRUE(opened);
    const auto& records = overlay->holder->resetItems;
    // The records keep the order of the row. Only the second carries parameters, so a mix-up
    // between neighbours would show in the checks below.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->item, ra);
    EXPECT_FALSE(records[0]->hasParams);
    EXPECT_TRUE(records[1]->hasParams);
    EXPECT_TRUE(records[1]->params.GetFlag("x", false));
    EXPECT_FALSE(records[2]->hasParams);
    // Inactive until the minigame starts.
    EXPECT_FALSE(ra->Active);
    overlay->Open("", "");
    EXPECT_TRUE(ra->Active);
    // A removed reset item is forgotten.
    room.RemoveItem(ra, true);
    // The holder drops the record together with the item; a record kept longer would point at an
    // item the room has given up.
    EXPECT_EQ(overlay->holder->resetItems.size(), 2u);
}

TEST_F(MinigameHolderTest, BackgroundRoundItemsShowTheirRound)
{
    hom::HOMItem* first = Item("bg_001_001", 200, 200);
    hom::HOMItem* second = Item("bg_001_002", 300, 200);
    hom::HOMItem* later = Item("bg_002_001", 400, 200);
    // The numbers of round 1 jump from 002 to 004. The search stops at the gap, so this item is
    // not collected and the count below is 3, not 4.
    Item("bg_001_004", 500, 200);
    auto overlay = OpenRow("rounds");
    ASSERT_TRUE(opened);
    ASSERT_EQ(overlay->holder->roundItems.size(), 3u);
    EXPECT_TRUE(first->IsVisible());
    EXPECT_TRUE(second->IsVisible());
    EXPECT_FALSE(later->IsVisible());

    overlay->Open("", "");
    // Setting solved by hand stands for a player's solution; the next tick acts on it. Rounds
    // count from 0, so round 1 is the second one.
    overlay->holder->minigame->solved = true;
    overlay->Tick(0.1f);
    EXPECT_EQ(overlay->holder->round, 1);
    EXPECT_EQ(Heard().back(), "round 1");
}

// A kind with an editor, which notes what the holder asks of it.
class EditableKind : public HolderKind {
public:
    using HolderKind::HolderKind;
    bool HasEditor() override { return true; }
    void OpenEditor(bool open) override { Heard().push_back(open ? "editor opened" : "editor closed"); }
};

hom::HOMMinigameBase* MakeEditableKind(hom::HOMRoom* room) { return new EditableKind(room); }

// The editor key opens the kind's editor where the policy object allows
// editors (developer mode), whatever its developer menu says.
TEST_F(MinigameHolderTest, TheEditorKeyOpensTheEditorWhereThePolicyAllowsEditors)
{
    // Type and row are both put in place here, before OpenRow looks them up.
    hom::HOMMinigameFactory::Instance().Register("editable_kind", &MakeEditableKind, true);
    homkit::ReadRows<hom::MinigameData>(R"(Minigames = { { Name = "editable", Type = "editable_kind" } })");
    auto overlay = OpenRow("editable");
    ASSERT_TRUE(opened);
    overlay->Open("", "");
    // These two conditions give the test its meaning: editors are allowed while the developer menu
    // is off, so the key cannot have worked through the menu.
    ASSERT_TRUE(policy.AllowsEditors());
    ASSERT_FALSE(policy.UsesDebugMenu());
    // Opening may leave notes of its own, and the check below compares the whole list.
    Heard().clear();
    input::KeyState key;
    // The key comes from the policy, so the test holds whichever key the policy names.
    key.code = policy.GetMinigameEditorKey();
    key.down = true;
    overlay->holder->OnKey(key);
    EXPECT_EQ(Heard(), Lines{"editor opened"});
}

TEST_F(MinigameHolderTest, ClicksOutsideThePlayArea)
{
    auto kept = OpenRow("opener");
    ASSERT_TRUE(opened);
    kept->Open("", "");
    // True means the overlay used up the click, so nothing below it should get it. The kind is
    // told of the click before the check on closing.
    EXPECT_TRUE(kept->OnClick({0.05f, 0.5f}, 0));
    EXPECT_EQ(Heard(), Lines{"outside opener"});
    // The click closes it.
    EXPECT_TRUE(kept->holder->minigame->closing);

    auto passing = OpenRow("passing");
    ASSERT_TRUE(opened);
    passing->Open("", "");
    // Here the click is not used up and the overlay does not block what lies below, so the room
    // stays playable beside this minigame.
    EXPECT_FALSE(passing->OnClick({0.05f, 0.5f}, 0));
    EXPECT_FALSE(passing->BlocksBelow());
}

TEST_F(MinigameHolderTest, ClicksAndDragReleasesReachTheKind)
{
    Item("lid", 600, 300);
    auto overlay = OpenRow("opener");
    ASSERT_TRUE(opened);
    overlay->Open("", "");
    // At turns a point of the room into the coordinates clicks use. The point lies 20 units in
    // from the lid's position on both axes.
    const math::Vec2 lid = At(620.0f, 320.0f);
    // The second argument tells the two apart: 1 reaches the kind as a drop on the item and 0 as a
    // click.
    EXPECT_TRUE(overlay->OnClick(lid, 1));
    EXPECT_TRUE(overlay->OnClick(lid, 0));
    EXPECT_EQ(Heard(), (Lines{"drop lid", "click lid"}));
}

TEST_F(MinigameHolderTest, DeferredAndPassiveHintsRunTheRowsHintActions)
{
    // The row's hint actions leave this mark, so the marks show that they ran, whatever Hint
    // returns.
    Mark("hint_set", "hinted");
    auto deferred = OpenRow("deferred");
    ASSERT_TRUE(opened);
    // The overlay has loaded its row but has not been opened, and a hint is refused until then.
    EXPECT_EQ(deferred->Hint(0), hom::HOMMinigameHolder::kHintUnavailable) << "before Start";
    deferred->Open("", "");
    EXPECT_EQ(deferred->Hint(0), hom::HOMMinigameHolder::kHintGiven);
    EXPECT_EQ(deferred->holder->minigame->hintCount, 1);
    EXPECT_EQ(Marks(), Lines{"hinted@study"});
    deferred.reset();

    auto passive = OpenRow("passive");
    ASSERT_TRUE(opened);
    passive->Open("", "");
    // A passive minigame reports no hint of its own and leaves hintCount at 0, yet the row's hint
    // actions still run. Callers must not read this result as nothing having happened.
    EXPECT_EQ(passive->Hint(0), hom::HOMMinigameHolder::kHintUnavailable);
    EXPECT_TRUE(passive->HasHint(0)) << "any result but 0 counts as given";
    EXPECT_EQ(passive->holder->minigame->hintCount, 0);
    EXPECT_EQ(Marks(), (Lines{"hinted@study", "hinted@study"}));
}

TEST_F(MinigameHolderTest, OpenNextTakesItsAnimationsFromTheCommand)
{
    struct Case {
        const char* command;
        const char* openAnim;
        const char* closeAnim;
    };
    // The first name goes to the minigame being opened and the second to the one being left. A
    // single name serves for both, so c[slide] opens and closes with slide.
    for (const Case& c : {Case{"c[zoom_in,fade_out]", "zoom_in", "fade_out"}, Case{"c[slide]", "slide", "slide"}}) {
        SCOPED_TRACE(c.command);
        auto overlay = OpenRow("opener");
        ASSERT_TRUE(opened);
        overlay->holder->OpenNext(c.command);
        hom::HOMMinigameOverlay* next = hom::FindMinigameOverlay(std::string("c"));
        ASSERT_NE(next, nullptr);
        // The new holder remembers which row it came from.
        EXPECT_EQ(next->holder->previousData, overlay->holder->data);
        EXPECT_EQ(next->holder->openAnimOverride, c.openAnim);
        EXPECT_EQ(overlay->holder->closeAnimOverride, c.closeAnim);
        // The next case looks up an overlay named c again, so what this one queued is worked off
        // first.
        Drain();
    }
}

TEST_F(MinigameHolderTest, SkippingToTheEndRunsTheEndActionsOfTheChain)
{
    Mark("s1_complete", "s1");
    Mark("s2_complete", "s2");
    // This mark must stay out of the result: its absence shows that the win actions were passed
    // over.
    Mark("won_chain", "won");
    auto overlay = OpenRow("chain");
    ASSERT_TRUE(opened);
    overlay->Open("", "");
    hom::HOMMinigameBase* minigame = overlay->holder->minigame;
    // Both flags are set by hand to put the minigame in the state of a skipped win before Finish
    // looks at it.
    minigame->skipped = true;
    minigame->solved = true;
    overlay->holder->Finish(true, nullptr);
    EXPECT_EQ(Marks(), (Lines{"s1@study", "s2@study"})) << "a skip runs no OnWinGame";
    // The rewards went straight into the inventory, with no popup waiting to present them.
    EXPECT_FALSE(HOMPopupManager::Get().HasRequests());
    EXPECT_EQ(hom::HOMInventory::Current().GetCount("plain", false), 2);

    // An end name that is not found along the chain is reported by that name.
    overlay->holder->SkipTo("s1", "nowhere");
    EXPECT_TRUE(log.Contains("Unrecognized MultiSkip: nowhere"));
}

TEST_F(MinigameHolderTest, AChainThatLoopsEndsWhereItComesBack)
{
    // Opening walked a loop of completed rows for good; a skip along a loop
    // queued its rewards until memory ran out.
    const struct {
        const char* keywords;
        const char* row;
        const char* line;
    } opens[] = {
        {"self_done", "selfish", "row selfish: NextGame = selfish leads back into its own chain"},
        {"r1_done,r2_done", "ring1", "row ring2: NextGame = ring1 leads back into its own chain"},
    };
    for (const auto& c : opens) {
        // The counts below must be exactly 1 for each case, so lines of the case before may not
        // remain.
        log.Clear();
        Keywords(c.keywords);
        auto overlay = OpenRow(c.row);
        EXPECT_FALSE(opened) << c.row;
        EXPECT_EQ(log.Count(std::string("infos/minigames.lua ") + c.line, util::MSG_BADDATA), 1) << log.All();
        EXPECT_TRUE(log.Contains(std::string("Not opening minigame ") + c.row + " because it was already completed."));
    }

    log.Clear();
    auto overlay = OpenRow("chain");
    ASSERT_TRUE(opened);
    overlay->Open("", "");
    // The chain loop1, loop2, loop1 never reaches end. The skip has to stop on its own when it
    // meets loop1 again, and must not pay its reward a second time.
    overlay->holder->SkipTo("loop1", "end");
    EXPECT_EQ(log.Count("infos/minigames.lua row loop2: NextGame = loop1 leads back into its own chain",
                        util::MSG_BADDATA),
              1)
        << log.All();
    EXPECT_EQ(hom::HOMInventory::Current().GetCount("plain", false), 1) << "loop1's reward once";
}

TEST_F(MinigameHolderTest, ARewardCountBelowOneIsRefused)
{
    // A negative count took the items away.
    hom::HOMInventory::Current().AddItem("plain", true, 2);
    auto overlay = OpenRow("chain");
    ASSERT_TRUE(opened);
    overlay->Open("", "");
    overlay->holder->SkipTo("taker", "end");
    Drain();
    EXPECT_EQ(hom::HOMInventory::Current().GetCount("plain", false), 2);
    // Each refused part gets its own line, quoted as the row writes it, so one bad entry does not
    // hide the other.
    for (const char* part : {"plain[-3]", "plain[0]"})
        EXPECT_EQ(log.Count(std::string("infos/minigames.lua row taker: RewardItem = ") + part +
                                " is no count of 1 or more; the reward is refused",
                            util::MSG_BADDATA),
                  1)
            << log.All();
}

TEST_F(MinigameHolderTest, FinishingSavesTheStateUnlessTheRoomTestRuns)
{
    for (const bool roomTest : {false, true}) {
        SCOPED_TRACE(roomTest);
        auto overlay = OpenRow("opener");
        ASSERT_TRUE(opened);
        overlay->Open("", "");
        // Clears what opening noted, so that the list holds just what Finish and Close cause.
        Heard().clear();
        // The flag is global. It is put back right after Close, before the checks, so it does not
        // leak into later tests.
        hom::RoomTestLoadsNoAssets = roomTest;
        overlay->holder->Finish(false, nullptr);
        overlay->Close("");
        hom::RoomTestLoadsNoAssets = false;
        EXPECT_EQ(Heard(), roomTest ? Lines{} : Lines{"saves opener"});
        // Leaving out the save does not keep the overlay open: the close is requested in both
        // cases.
        EXPECT_TRUE(overlay->holder->closeRequested);
    }
}

TEST_F(MinigameHolderTest, ActionsOpenAndCloseTheOverlay)
{
    Row("start", "START_MINIGAME", "opener");
    Row("stop", "CLOSE_MINIGAME", "");
    room.RunNamedActions("start", nullptr);
    // The action does not open the minigame at once, so the test ticks until it has started.
    // Open() gives null until an overlay exists, so it is tested before its holder is used.
    ASSERT_TRUE(TickUntil([&] { return Open() && Open()->holder->started; }));
    EXPECT_EQ(hom::HOMMinigameEventHub::Get().Top(), Open()->holder->minigame);

    room.RunNamedActions("stop", nullptr);
    ASSERT_TRUE(TickUntil([&] { return !Open(); }));
    // Closing must also take the minigame off the hub's stack, or Top would go on naming one that
    // is gone.
    EXPECT_TRUE(hom::HOMMinigameEventHub::Get().Stack().empty());

    // START_MINIGAME of an unknown minigame reports the failure.
    Row("bad", "START_MINIGAME", "nowhere");
    room.RunNamedActions("bad", nullptr);
    EXPECT_TRUE(log.Contains("Start minigame failed"));
}

TEST_F(MinigameHolderTest, AnInteractiveItemTogglesItsMinigame)
{
    hom::ItemUseLinks::Install(&hom::HOMItemUseLinks::Get());
    hom::ItemUseLinks::Current().ToggleMinigame(&room, "opener");
    ASSERT_TRUE(TickUntil([&] { return Open() && Open()->holder->started; }));
    // The same call with the same row does the opposite now, because that minigame is open.
    hom::ItemUseLinks::Current().ToggleMinigame(&room, "opener");
    EXPECT_TRUE(TickUntil([&] { return !Open(); }));
    // The links are installed for the whole process, so they are taken out before the next test.
    hom::ItemUseLinks::Install(nullptr);
}

TEST_F(MinigameHolderTest, ATaggedRequestOpensTheRowAndKeepsTheTag)
{
    auto overlay = OpenRow("opener[page1]");
    ASSERT_TRUE(opened);
    EXPECT_EQ(overlay->holder->data->Name, "opener");
    // The brackets are cut off before the row is looked up, and their content ends up in the
    // minigame's text.
    EXPECT_EQ(overlay->holder->minigame->text, "page1");
    overlay.reset();

    // An interactive item's tag closes the open minigame with that tag
    // before its own minigame opens with it.
    hom::ItemUseLinks::Install(&hom::HOMItemUseLinks::Get());
    hom::ItemUseLinks::Current().ToggleMinigame(&room, "opener[page2]");
    ASSERT_TRUE(TickUntil([&] { return Open() && Open()->holder->started; }));
    hom::HOMMinigameOverlay* first = Open();
    EXPECT_EQ(first->name, "opener");
    EXPECT_EQ(first->holder->minigame->text, "page2");
    // PAGE2 differs from the open page2 in case and still counts as the same tag, so the opener
    // closes although another row was asked for.
    hom::ItemUseLinks::Current().ToggleMinigame(&room, "waits[PAGE2]");
    auto& hub = hom::HOMMinigameEventHub::Get();
    // The switch takes several ticks, so the condition waits for both halves: the new minigame on
    // top and the old one gone from the hub.
    ASSERT_TRUE(TickUntil([&] { return hub.Top() && hub.Top()->GetName() == "waits" && !hub.FindByName("opener"); }))
        << "the other page closed";
    // Only the comparison ignores case; the tag itself is kept as it was written.
    EXPECT_EQ(hub.Top()->text, "PAGE2");
    // A request without a tag still finds the open waits by its name and closes it.
    hom::ItemUseLinks::Current().ToggleMinigame(&room, "waits");
    EXPECT_TRUE(TickUntil([&] { return !Open(); }));
    hom::ItemUseLinks::Install(nullptr);
}

TEST_F(MinigameHolderTest, ACheckpointClosesTheMinigameOverTheRoom)
{
    // The hooks are filled in by this call and emptied again at the end of the test.
    hom::InstallProgressLinks();
    hom::ProgressHooks& hooks = hom::ProgressHooks::Get();
    ASSERT_TRUE(hooks.closeMinigameOver);
    // Having nothing to close counts as success, so a checkpoint need not ask first whether a
    // minigame is open.
    EXPECT_TRUE(hooks.closeMinigameOver(&room, false)) << "none open";
    ASSERT_TRUE(hom::OpenMinigameOverlay(&room, "opener", ""));
    ASSERT_TRUE(TickUntil([&] { return Open() && Open()->holder->started; }));
    EXPECT_TRUE(hooks.closeMinigameOver(&room, true));
    // The hook's true says that the close was accepted; the overlay itself goes away during later
    // ticks.
    EXPECT_TRUE(TickUntil([&] { return !Open(); }));
    hom::RemoveProgressLinks();
}

TEST_F(MinigameHolderTest, AMinigameDeletedWithoutCloseLetsGoOfItsLayerItem)
{
    // The layer item draws the minigame's item animation; once the minigame
    // is gone it must no longer draw, closed or not.
    hom::HOMItem* layer = Item("opener_itemanimlayer", 0, 0, 1366, 768);
    auto overlay = OpenRow("opener");
    ASSERT_TRUE(opened);
    // The item is attached by hand, without an item animation, so that the test sees just what
    // happens when its owner goes.
    overlay->holder->minigame->itemAnimLayer = layer;
    // Changing the row replaces the minigame without a call to Close, so the cleanup has to happen
    // when the old one is destroyed.
    overlay->holder->SwitchData("c", false);
    EXPECT_TRUE(layer->Killed);
}

TEST_F(MinigameHolderTest, AMinigameInItsParentRoomGivesBackTheUseItTook)
{
    hom::HOMRoomCache& cache = hom::HOMRoomCache::Get();
    hom::HOMRoom* stacked = cache.AcquireRoom(nullptr, false);
    ASSERT_NE(stacked, nullptr);
    // With this name the room passes for the row's own room, so the holder plays in it and counts
    // one more use.
    stacked->name = "study";
    const int32_t before = cache.GetRoomUseCount(stacked);
    {
        // The overlay lives in its own block, so its destructor has run by the time the count is
        // compared again.
        hom::HOMMinigameOverlay overlay(stacked, false);
        ASSERT_TRUE(overlay.OpenMinigame("opener", false));
        EXPECT_EQ(overlay.holder->room, stacked);
        EXPECT_EQ(cache.GetRoomUseCount(stacked), before + 1);
    }
    EXPECT_EQ(cache.GetRoomUseCount(stacked), before);
    // Gives back the use that AcquireRoom took for the test itself, apart from the one the
    // minigame took and returned.
    cache.ReleaseRoom(stacked);
}

// An ink blot whose blot picture does not load cannot judge a stroke: it
// refuses to open, and the study and the story stay as they were.
TEST_F(MinigameHolderTest, AnInkBlotWithoutItsBlotPictureDoesNotOpen)
{
    itemkit::TestItem* lid = Item("lid", 600, 300);
    Mark("blot_started", "blot started");
    Row("start", "START_MINIGAME", "blot");
    room.RunNamedActions("start", nullptr);
    // Five ticks of 0.05 s give a minigame that opened late, through the popup queue, the time to
    // show itself.
    for (int i = 0; i < 5; ++i)
        HOMPopupManager::Get().Tick(0.05f);
    EXPECT_EQ(Open(), nullptr);
    // Exactly one line: the failure is reported once and not again with each tick.
    EXPECT_EQ(log.Count("infos/minigames.lua, minigame blot: the blot picture 'no_blot.png' does not load; the "
                        "minigame does not open",
                        util::MSG_BADDATA),
              1)
        << log.All();
    EXPECT_TRUE(log.Contains("Start minigame failed"));
    EXPECT_TRUE(hom::HOMMinigameEventHub::Get().Stack().empty());
    EXPECT_TRUE(Marks().empty()) << "it never started";
    // The row's keyword must not be set, or the story would go on as if the blot had been solved.
    EXPECT_EQ(store.GetKeywordLevel("blot_done"), 0);
    EXPECT_TRUE(lid->IsVisible());
    EXPECT_TRUE(lid->Active);

    // The player goes on: the study opens its other minigames.
    Row("other", "START_MINIGAME", "opener");
    // Shows that the refusal left nothing behind in the popup queue or the hub that would block
    // the next minigame.
    room.RunNamedActions("other", nullptr);
    EXPECT_TRUE(TickUntil([&] { return Open() && Open()->holder->started; }));
}

// One whose set-up fails once it is open can be played no further, and the
// player's ways out close it: a click beside it, and the close action.
TEST_F(MinigameHolderTest, AMinigameWhoseSetUpFailedOnceOpenCanAlwaysBeClosed)
{
    auto overlay = OpenRow("late");
    ASSERT_TRUE(opened);
    overlay->Open("", "");
    hom::HOMMinigameBase* minigame = overlay->holder->minigame;
    // Makes sure the failure has really struck after Open; without it the rest would just test an
    // ordinary close.
    ASSERT_TRUE(minigame->initFailed);
    EXPECT_TRUE(overlay->OnClick({0.05f, 0.5f}, 0));
    EXPECT_TRUE(minigame->closing) << "the click beside it closes it";
    EXPECT_TRUE(log.Contains("Minigame late could not set itself up; it closes unplayed", util::MSG_WARNING))
        << log.All();
    // The first overlay goes before the second way out is tried, so that Open() finds the one the
    // action makes.
    overlay.reset();

    Row("start", "START_MINIGAME", "late");
    Row("stop", "CLOSE_MINIGAME", "");
    room.RunNamedActions("start", nullptr);
    // A failed set-up does not keep the minigame from counting as started, so the close action
    // meets it in its normal open state.
    ASSERT_TRUE(TickUntil([&] { return Open() && Open()->holder->started; }));
    ASSERT_TRUE(Open()->holder->minigame->initFailed);
    room.RunNamedActions("stop", nullptr);
    EXPECT_TRUE(TickUntil([&] { return !Open(); }));
    EXPECT_TRUE(hom::HOMMinigameEventHub::Get().Stack().empty());
}

} // namespace
