// The minigame base: its play area and full-screen test, the row's custom
// parameters, rounds, completing, the end effects after a win, closing,
// the hit test, saving and the layout it loads.
#include <gtest/gtest.h>

#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_save_record.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/save/hom_game_rms.h"
#include "hom/rooms/hom_layout.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

using minikit::Heard;
using minikit::Journal;

// Checks what every kind of minigame gets from the base, using a small test kind made from table
// rows that are picked by name. A game is created over the fixture's room or a room of its own,
// with a holder when rounds or saving matter, and the round is read from the links. What the game
// does shows in its flags, in the links, in the event hub and in the shared journal behind Heard,
// which tests empty between steps. Place adds items to the room and brings its bounds up to date.
class MinigameBaseTest : public minikit::MinigameTest {
protected:
    // An item of the room at pos with size, in screen fractions.
    hom::HOMItem* Place(const std::string& name, math::Vec2 pos, math::Vec2 size, int32_t layer = 0)
    {
        // The numbers given here are placeholders; position and size are overwritten below in
        // screen fractions.
        hom::HOMItem* item = itemkit::AddTestItem(room, name, 0, 0, 10, 10, layer);
        item->pos = pos;
        item->size = size;
        // The room's bounds are worked out from its items when asked to, so this has to follow the
        // change of position and size.
        room.ComputeBounds();
        return item;
    }
};

TEST_F(MinigameBaseTest, FullScreenFollowsTheRoomsItemBounds)
{
    struct Case {
        const char* what;
        bool withItem;
        math::Vec2 min, max;
        const char* row;
        bool fullscreen;
    };
    // Small rounding errors at the edges are forgiven: 0.0000005 off still fills the screen,
    // 0.00001 off does not. Without items the bounded kind counts as full-screen and the unbounded
    // kind does not.
    const Case cases[] = {
        {"a room without items", false, {}, {}, "single", true},
        {"bounds just inside the edges", true, {0.0000005f, 0.0f}, {0.9999996f, 0.9999996f}, "single", true},
        {"bounds short of the right edge", true, {0.0f, 0.0f}, {0.99999f, 1.0f}, "single", false},
        {"a small area", true, {0.2f, 0.2f}, {0.6f, 0.7f}, "single", false},
        {"an unbounded kind", false, {}, {}, "open_ended", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the game, so the room is destroyed after the game that uses it.
        hom::HOMRoom own;
        if (c.withItem) {
            hom::HOMItem* item = itemkit::AddTestItem(own, "plain", 0, 0, 10, 10);
            item->pos = c.min;
            // The item is the only one in the room, so its corners are the bounds that GetBounds
            // has to return.
            item->size = c.max - c.min;
            own.ComputeBounds();
        }
        std::unique_ptr<minikit::TestMinigame> game = Create(c.row, nullptr, &own);
        EXPECT_EQ(game->IsFullscreen(), c.fullscreen);
        if (c.withItem) {
            math::Vec2 min, max;
            game->GetBounds(min, max);
            EXPECT_FLOAT_EQ(min.x, c.min.x);
            EXPECT_FLOAT_EQ(max.y, c.max.y);
        }
    }
}

TEST_F(MinigameBaseTest, CustomParametersOfTheRow)
{
    std::unique_ptr<minikit::TestMinigame> game = Create("flagged");
    struct Case {
        const char* name;
        float value;
        const char* text;
    };
    const Case cases[] = {
        {"hard", 1.0f, "none"},   // a flag counts 1
        {"HARD", 1.0f, "none"},   // names ignore case
        {"speed", 2.5f, "none"},  // a number is its value
        {"label", 5.0f, "x"},     // a text is no number
        {"pos", 5.0f, "none"},    // nor is a pair
        {"missing", 5.0f, "none"}, // an absent name keeps the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The defaults 5 and none do not occur among the row's values, so a result equal to one of
        // them shows that the parameter was not used.
        EXPECT_FLOAT_EQ(game->GetCustomValue(c.name, 5.0f), c.value);
        EXPECT_EQ(game->GetCustomString(c.name, "none"), c.text);
    }
    // Built directly and not from a row: asking for a parameter must then give the default and not
    // fail.
    minikit::TestMinigame rowless(&room);
    EXPECT_FLOAT_EQ(rowless.GetCustomValue("hard", 5.0f), 5.0f);
    EXPECT_EQ(rowless.GetCustomString("label", "none"), "none");
}

// Designer values far outside the int32_t range must not reach a plain cast.
TEST_F(MinigameBaseTest, WholeNumberParametersAreTruncatedAndKeptToTheIntRange)
{
    std::unique_ptr<minikit::TestMinigame> game = Create("counted");
    // The limits are not those of int32_t itself. As a float 2147483647 rounds up to 2^31, which
    // no longer fits when converted back; the next float below is 2^31 - 128 = 2147483520.
    const struct {
        const char* name;
        int32_t value;
    } cases[] = {
        {"cells", 7},           // truncated
        {"back", -2},           // toward zero
        {"hard", 1},            // a flag counts 1
        {"huge", 2147483520},   // the largest float below 2^31
        {"low", -2147483520},
        {"missing", 4},         // the default
    };
    for (const auto& c : cases)
        EXPECT_EQ(game->GetCustomInt(c.name, 4), c.value) << c.name;
}

TEST_F(MinigameBaseTest, RoundsCountFromTheHoldersRound)
{
    // Three sources of a round: a row of three rounds with a holder, a row of one round with
    // another holder, and the row of three again without a holder.
    std::unique_ptr<minikit::TestMinigame> three = Create("three", minikit::Holder(1));
    std::unique_ptr<minikit::TestMinigame> single = Create("single", minikit::Holder(2));
    std::unique_ptr<minikit::TestMinigame> alone = Create("three");
    struct Case {
        int32_t holderRound;
        int32_t round;
        bool last;
        bool inTwoToThree;
    };
    // The holder counts from 0 and the game from 1, so a holder's 2 is round 3, the last of three.
    const Case cases[] = {{0, 1, false, false}, {1, 2, false, true}, {2, 3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holderRound);
        // The games are made once, before the loop; the round is looked up at every question, so
        // changing the links is enough.
        links.rounds[minikit::Holder(1)] = c.holderRound;
        links.rounds[minikit::Holder(2)] = c.holderRound;
        EXPECT_EQ(three->GetRound(), c.round);
        EXPECT_EQ(three->IsLastRound(), c.last);
        EXPECT_EQ(three->IsRoundInRange(2, 3), c.inTwoToThree);
        EXPECT_TRUE(three->IsRoundInRange(0, 1)) << "a first round of 0 or less is any round";
        EXPECT_TRUE(three->IsRoundInRange(3, 2)) << "an empty range is any round";
        EXPECT_TRUE(single->IsRoundInRange(2, 3)) << "a row of one round is in every range";
        EXPECT_TRUE(single->IsLastRound());
        EXPECT_EQ(alone->GetRound(), 1) << "without a holder";
        EXPECT_TRUE(alone->IsLastRound());
        EXPECT_TRUE(alone->IsRoundInRange(2, 3));
    }
}

TEST_F(MinigameBaseTest, CompletingTwiceBeforeTheNextIdleTickCompletesOnce)
{
    std::unique_ptr<minikit::TestMinigame> game = Create("single", minikit::Holder(1));
    int completed = 0;
    // The address of the counter serves both as the subscriber's key and as the data handed to the
    // callback. It is a local variable, so the subscription has to be removed before the test
    // returns.
    hom::HOMMinigameEventHub::Get().Completed.Subscribe(
        &completed, [](hom::HOMMinigameBase*, void* count, void*) { ++*static_cast<int*>(count); }, nullptr);
    game->Complete();
    // The second call finds the skip still pending and does nothing, so neither the event nor the
    // kind's own completing step happens twice.
    game->Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Heard(), (Journal{"kind completes single"}));
    EXPECT_TRUE(game->skipped);
    EXPECT_TRUE(game->solved);
    EXPECT_EQ(links.statusRefreshes, 1);

    // The tick clears skipPending, and with it the guard, so a later Complete counts again.
    game->Tick(0.1f);
    EXPECT_FALSE(game->skipPending) << "the idle tick fast-forwards the end effect";
    game->Complete();
    EXPECT_EQ(completed, 2);
    // The guard is up again after the Complete above, yet this call still raises the event.
    game->CompleteNow();
    EXPECT_EQ(completed, 3) << "the unguarded form";
    hom::HOMMinigameEventHub::Get().Completed.Unsubscribe(&completed);
}

TEST_F(MinigameBaseTest, AWinStartsTheRoundEffectBeforeTheLastRoundAndTheWinEffectAfterIt)
{
    std::unique_ptr<minikit::TestMinigame> game = Create("effects", minikit::Holder(1));
    links.rounds[minikit::Holder(1)] = 0;
    // The holder's round 0 is not the last one, so the effect between rounds starts and the win
    // effect is not created.
    game->StartEndEffect(false);
    EXPECT_EQ(Heard(), (Journal{"effect starts flash"}));
    EXPECT_EQ(game->winEndEffect, nullptr);
    EXPECT_TRUE(game->IsEndEffectActive(false));
    // With true the question is about the win effect alone, with false the round effect counts
    // too.
    EXPECT_FALSE(game->IsEndEffectActive(true));

    Heard().clear();
    // The holder's round 2 is the last of the row, so the same call now starts the win effect.
    links.rounds[minikit::Holder(1)] = 2;
    game->StartEndEffect(false);
    EXPECT_EQ(Heard(), (Journal{"effect starts burst"}));
    EXPECT_TRUE(game->IsEndEffectActive(true));
    EXPECT_FALSE(game->IsEndEffectDone());
}

TEST_F(MinigameBaseTest, ACloseRequestDuringTheWinEffectFinishesItAndIsRefusedUntilItIsReset)
{
    std::unique_ptr<minikit::TestMinigame> game = Create("single");
    EXPECT_TRUE(game->RequestClose(false)) << "nothing keeps it open";
    // The row has a single round, which is therefore the last, and the win effect starts.
    game->StartEndEffect(false);
    ASSERT_NE(game->winEndEffect, nullptr);
    EXPECT_EQ(static_cast<minikit::TestEndEffect*>(game->winEndEffect)->key, "default");
    EXPECT_FALSE(game->RoomTakesInput());
    EXPECT_FALSE(game->IsIdle());

    Heard().clear();
    // The request makes the running effect finish at once but is refused itself; the caller has to
    // ask again later.
    EXPECT_FALSE(game->RequestClose(true));
    EXPECT_EQ(Heard(), (Journal{"effect finish forced default"}));
    EXPECT_TRUE(game->IsEndEffectDone());
    // Done and active are separate states. The effect has played to its end, but it blocks closing
    // until Reset takes it out of the active state.
    EXPECT_FALSE(game->RequestClose(false)) << "a finished effect stays active";
    EXPECT_FALSE(game->OnClickOutside());
    EXPECT_FALSE(game->closing);

    game->winEndEffect->Reset();
    EXPECT_TRUE(game->OnClickOutside());
    // A click outside that is accepted sets closing. RequestClose only answers, as the flag was
    // still false after the accepted request at the start.
    EXPECT_TRUE(game->closing);
    EXPECT_FALSE(game->RequestClose(false)) << "a close is pending already";
}

TEST_F(MinigameBaseTest, OtherReasonsToStayOpen)
{
    std::unique_ptr<minikit::TestMinigame> failed = Create("failing");
    EXPECT_TRUE(failed->initFailed);
    EXPECT_TRUE(failed->RequestClose(false)) << "a minigame that could not set itself up may always go";
    // Set by hand, because the accepted request above leaves the flag alone.
    failed->closing = true;
    EXPECT_FALSE(failed->RequestClose(false)) << "but only once";

    std::unique_ptr<minikit::TestMinigame> game = Create("single");
    // Being over is not the same as being won: MarkDone leaves solved false, and done alone is
    // enough to refuse the close.
    game->MarkDone();
    EXPECT_TRUE(game->done);
    EXPECT_FALSE(game->solved);
    EXPECT_FALSE(game->RequestClose(false)) << "over";
    // Cleared so that ignoresOutsideClicks is the one thing left that can refuse the click.
    game->done = false;
    game->ignoresOutsideClicks = true;
    EXPECT_FALSE(game->OnClickOutside());
    EXPECT_FALSE(game->closing);
}

TEST_F(MinigameBaseTest, HitTestAtTheBoundsAndOnItems)
{
    // The background (the backmost item) from 0.3 on; the room's hit
    // rectangle starts there.
    Place("plain", {0.3f, 0.3f}, {0.2f, 0.2f}, 10);
    // Together with the background, which reaches from 0.3 to 0.5, this item stretches the bounds
    // to 0.2 - 0.5. That leaves a gap between 0.25 and 0.3 that is inside the bounds but on no
    // item.
    hom::HOMItem* piece = Place("plain", {0.2f, 0.2f}, {0.05f, 0.05f}); // the bounds start at 0.2
    // An inactive item still has to count as a hit, which an ordinary hit test would pass over.
    piece->Active = false;
    std::unique_ptr<minikit::TestMinigame> bounded = Create("single");
    std::unique_ptr<minikit::TestMinigame> unbounded = Create("open_ended");
    struct Case {
        math::Vec2 point;
        bool bounded;
        bool unbounded;
    };
    const Case cases[] = {
        {{0.2f, 0.2f}, true, true},      // on the lower edge, on the (inactive) piece
        {{0.22f, 0.22f}, true, true},    // on the piece, off the background
        {{0.27f, 0.27f}, false, false},  // inside the bounds, on nothing
        {{0.4f, 0.4f}, true, true},      // on the background
        {{0.5f, 0.5f}, true, true},      // exactly on the upper edge
        {{0.5001f, 0.5f}, false, false}, // just outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(bounded->HitTest(c.point), c.bounded);
        // The unbounded kind gives the same answers here, since a point on no item misses whether
        // or not bounds are checked.
        EXPECT_EQ(unbounded->HitTest(c.point), c.unbounded);
    }
    // The flag is global, so leaving it on would change the hit tests of everything else.
    EXPECT_FALSE(hom::HitTestIncludesInactive) << "switched on for the search only";

    hom::HOMRoom empty;
    std::unique_ptr<minikit::TestMinigame> full = Create("single", nullptr, &empty);
    // A room without items counts as full-screen, and then any point of the screen is a hit, even
    // with nothing under it.
    EXPECT_TRUE(full->HitTest({0.99f, 0.01f}));
}

// A record that keeps the minigame's text and can be told to refuse a store.
class TestRecord : public hom::AbstractMinigameSave {
public:
    bool Restore(hom::HOMMinigameBase& minigame) override
    {
        minigame.text = stored;
        return true;
    }
    // The text is copied even when the store is refused, so the refusal shows in the result alone
    // and the caller has to go by that.
    bool Store(hom::HOMMinigameBase& minigame) override
    {
        stored = minigame.text;
        return accepts;
    }
    std::string stored;
    bool accepts = true;
};

// Gives every row the same record and notes which rows asked for one.
class RecordLinks : public minikit::TestLinks {
public:
    // Answers from the row's Type without touching the record, so merely asking whether saving is
    // possible leaves no entry in asked.
    bool HasSaveRecordKind(const hom::MinigameInfo& row) override { return row.Type == "test_kind"; }
    hom::AbstractMinigameSave* GetSaveRecord(const hom::MinigameInfo& row) override
    {
        asked.push_back(row.Name);
        return &record;
    }
    TestRecord record;
    Journal asked;
};

TEST_F(MinigameBaseTest, SavingAndRestoringThroughTheRecordOfTheRow)
{
    // Declared before the games, because the record they are given is a member of this object.
    RecordLinks records;
    std::unique_ptr<minikit::TestMinigame> game = Create("single", minikit::Holder(1));
    EXPECT_FALSE(game->CanSaveState()) << "a fresh start has nothing to save";
    game->freshStart = false;
    EXPECT_TRUE(game->CanSaveState());

    // The record's Restore would return true, so the refusal has to come from the base looking at
    // this flag first.
    records.record.empty = true;
    EXPECT_FALSE(game->RestoreState(game->data)) << "an empty record restores nothing";
    game->text = "half done";
    // Makes Store return false. The base must then report the failure and keep the record marked
    // empty, or a later restore would bring back a state that was not accepted.
    records.record.accepts = false;
    EXPECT_FALSE(game->SaveState(game->data));
    EXPECT_TRUE(records.record.empty) << "a refused store leaves the record empty";
    records.record.accepts = true;
    EXPECT_TRUE(game->SaveState(game->data));
    EXPECT_FALSE(records.record.empty);

    // Emptied so that the text can come back from nowhere but the record.
    game->text.clear();
    EXPECT_TRUE(game->RestoreState(game->data));
    EXPECT_EQ(game->text, "half done");

    std::unique_ptr<minikit::TestMinigame> unsaved = Create("unsaved");
    // Not a fresh start any more, so the row's own setting is what refuses the save.
    unsaved->freshStart = false;
    records.asked.clear();
    EXPECT_FALSE(unsaved->CanSaveState());
    EXPECT_FALSE(unsaved->SaveState(unsaved->data));
    EXPECT_FALSE(unsaved->RestoreState(unsaved->data));
    EXPECT_TRUE(records.asked.empty()) << "saving is off for the row";
}

TEST_F(MinigameBaseTest, TheRecordsOfTheSaveRegistryKeepTheStateOfEachProfile)
{
    testkit::TempDir dir;
    HOMGameRMS store(dir.Path(), "save.dat");
    store.Load();
    // Profiles are selected by index in the order they are added: Ann is 0, Bob is 1.
    store.AddProfile("Ann", "english", "");
    store.AddProfile("Bob", "english", "");
    store.SelectProfile(0);
    hom::HOMMinigameSaveData& registry = hom::HOMMinigameSaveData::Instance();
    std::unique_ptr<minikit::TestMinigame> game = Create("single");
    game->freshStart = false;
    // The game is ready to be saved, but the row's Type has no entry in the registry yet;
    // registering it below changes the answer for this same game.
    EXPECT_FALSE(game->CanSaveState()) << "no kind is registered for the row's Type";
    EXPECT_FALSE(game->SaveState(game->data));

    // The function makes a new record whenever the registry needs one, so two profiles do not
    // share theirs.
    registry.Register(
        "test_kind", [](const auto&, hom::MinigameReadFn, hom::MinigameWriteFn) -> hom::AbstractMinigameSave* {
            return new TestRecord;
        },
        nullptr, nullptr, false);
    EXPECT_TRUE(game->CanSaveState());
    EXPECT_FALSE(game->RestoreState(game->data)) << "the new record holds nothing yet";
    game->text = "Ann's";
    EXPECT_TRUE(game->SaveState(game->data));
    store.SelectProfile(1);
    // A second game of the same row. A state belongs to the profile and the row and not to the
    // game object, so this one can later restore what the first one saved.
    std::unique_ptr<minikit::TestMinigame> other = Create("single");
    EXPECT_FALSE(other->RestoreState(other->data)) << "Bob has no record of his own";
    // Back on the first profile, whose record must have outlived the switch to the other one and
    // back.
    store.SelectProfile(0);
    EXPECT_TRUE(other->RestoreState(other->data));
    EXPECT_EQ(other->text, "Ann's");
    // The registry is shared by the whole program, so the kind registered here is taken out again
    // for the tests that follow.
    registry.Reset();
    store.Reset();
}

TEST_F(MinigameBaseTest, TheLayoutFileOfTheMinigame)
{
    testkit::MemoryScriptSource files;
    // One volume of type 2 from 0.1 to 0.3, so the point (0.2, 0.2) asked for below lies inside
    // it.
    files.Put("layouts/board.lua", "Volumes = { { From = { 0.1, 0.1 }, To = { 0.3, 0.3 }, Type = 2 } }");
    std::unique_ptr<minikit::TestMinigame> game = Create("single");
    ASSERT_TRUE(game->LoadLayout("board"));
    ASSERT_NE(game->layout, nullptr);
    EXPECT_TRUE(game->layout->IsInVolume({0.2f, 0.2f}, 2));

    testkit::LogCapture log;
    // A failed load leaves the minigame with no layout at all, not with the board loaded before,
    // so callers have to check the result before using layout.
    EXPECT_FALSE(game->LoadLayout("nowhere"));
    EXPECT_EQ(game->layout, nullptr) << "the old layout went first";
    EXPECT_EQ(log.Count("Failed to load layout nowhere for minigame!!!"), 1);
    EXPECT_FALSE(game->LoadLayout(""));
}

} // namespace
