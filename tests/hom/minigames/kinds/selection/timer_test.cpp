// The reaction puzzle: its windows, ordered and active timers, restarts,
// the hint that waits, rounds, a list without timers, and its round kept by
// the one-number save record.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/items/video/hom_item_video.h"
#include "hom/minigames/hom_minigame_save_record.h"
#include "hom/minigames/kinds/selection/hom_minigame_timer.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "tests/hom/minigames/kinds/selection/selection_kit.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"

namespace {

using hom::HOMMinigameTimer;

// UseTimer ties an item to the timer entry of that name, so picking a is judged by the hand ha.
// The hands' window from 300 to 60 degrees runs through 0. In "hands" the timers are the static
// entries themselves, in "films" the windows are video frames, and in "rounds" RoundMin and
// RoundMax count from 1. The kind "dial" in "plain" is one the factory does not know.
constexpr const char* kTimerLists = R"(
ItemList = {
  { Name = "two", Item = "a", IsStatic = 1, CustomData = "1", Params = "UseTimer['ha']" },
  { Name = "two", Item = "b", IsStatic = 1, CustomData = "2", Params = "UseTimer['hb']" },
  { Name = "two", Item = "ha", Params = "Timer['rotate'],Angle1[300],Angle2[60]" },
  { Name = "two", Item = "hb", Params = "Timer['rotate'],Angle1[300],Angle2[60]" },
  { Name = "hands", Item = "ha", IsStatic = 1, Params = "Timer['rotate'],Angle1[300],Angle2[60],Time[4]" },
  { Name = "hands", Item = "hb", IsStatic = 1, Params = "Timer['rotate'],Angle1[300],Angle2[60],Time[4]" },
  { Name = "films", Item = "a", IsStatic = 1, Params = "UseTimer['va']" },
  { Name = "films", Item = "b", IsStatic = 1, Params = "UseTimer['vb']" },
  { Name = "films", Item = "va", Params = "Timer['video'],Frames['10-12']" },
  { Name = "films", Item = "vb", Params = "Timer['video'],Frames['10-12']" },
  { Name = "rounds", Item = "a", IsStatic = 1, RoundMin = 1, RoundMax = 1, Params = "UseTimer['ha']" },
  { Name = "rounds", Item = "b", IsStatic = 1, RoundMin = 2, RoundMax = 2, Params = "UseTimer['hb']" },
  { Name = "rounds", Item = "ha", RoundMin = 1, RoundMax = 1, Params = "Timer['rotate'],Angle1[300],Angle2[60]" },
  { Name = "rounds", Item = "hb", RoundMin = 2, RoundMax = 2, Params = "Timer['rotate'],Angle1[300],Angle2[60]" },
  { Name = "plain", Item = "a", IsStatic = 1 }, { Name = "plain", Item = "b", IsStatic = 1 },
  { Name = "plain", Item = "ha", Params = "Timer['dial']" },
}
)";

// "ordered" and "loose" share one list, as do "active" and "passive", so the difference in play
// comes from the single option.
constexpr const char* kTimerRows = R"(
Minigames = {
  { Name = "ordered", Type = "timer", ItemList = "two", ItemC = 2, Param1 = "Ordered", Value1 = 1 },
  { Name = "loose", Type = "timer", ItemList = "two", ItemC = 2 },
  { Name = "active", Type = "timer", ItemList = "hands", ItemC = 2, Param1 = "ActiveTimers", Value1 = 1 },
  { Name = "passive", Type = "timer", ItemList = "hands", ItemC = 2 },
  { Name = "films", Type = "timer", ItemList = "films", ItemC = 2, Param1 = "ResetOnStop", Value1 = 1 },
  { Name = "rounds", Type = "timer", ItemList = "rounds", ItemC = 1, Rounds = 2 },
  { Name = "plain", Type = "timer", ItemList = "plain", ItemC = 2 },
}
)";

// A video item whose frame the test sets.
class FramedVideo : public hom::HOMItemVideo {
public:
    using HOMItemVideo::HOMItemVideo;
    // The window test asks for this frame, so a test opens or closes a video's window by assigning
    // a number, with no film playing.
    int32_t GetCurrentFrame() const override { return frame; }
    int32_t frame = 0;
};

// The holder's links with one "timer" save record standing for the profile's.
class TimerSaveLinks : public minikit::TestLinks {
public:
    // The record is built through the registered functions of the "timer" kind, as the table of
    // kinds supplies them. It starts marked empty, so the first game of a test finds no stored
    // round and starts fresh.
    TimerSaveLinks()
    {
        const auto* kind = hom::minigame_save::FindRecordKind("timer");
        hom::HOMMinigameSaveData::MINIGAME_SAVE entry{"timer", kind->create, kind->read, kind->write};
        // The cast relies on the "timer" kind creating a ValueSaveData; if the kind got another
        // record type, this line would have to change with it.
        record.reset(static_cast<hom::ValueSaveData*>(kind->create(entry, kind->read, kind->write)));
        record->empty = true;
    }
    bool HasSaveRecordKind(const hom::MinigameInfo&) override { return true; }
    // The same record is returned whatever minigame asks. That lets a second game read what the
    // first one stored, but two games in one test would share it too.
    hom::AbstractMinigameSave* GetSaveRecord(const hom::MinigameInfo&) override { return record.get(); }
    std::unique_ptr<hom::ValueSaveData> record;
};

class TimerTest : public selkit::SelectionTest {
protected:
    TimerTest()
    {
        Tables(kTimerLists, kTimerRows);
        Items({"a", "b", "ha", "hb"});
        CountResults();
    }
    // Adds a video to the room. Tests call it before Make, because the list entries look for their
    // items by name and the fixture's own items include no videos.
    FramedVideo* Video(const std::string& name)
    {
        auto* video = new FramedVideo(&room);
        video->Init(name, "", 10 * int32_t(room.items.size()), 40, 8, 8, 0, "");
        room.AddItem(video);
        return video;
    }
    // Finds a timer by the name of its item and returns null when there is none. Callers use the
    // result directly, so they must ask for an item that has a timer in their list.
    static HOMMinigameTimer::TIMER_ITEM_BASE* TimerOf(HOMMinigameTimer* game, const std::string& item)
    {
        for (const auto& timer : game->timers)
            if (timer->item && timer->item->name == item)
                return timer.get();
        return nullptr;
    }
    // Ticks until the round change a pick asked for is done.
    static bool Settle(HOMMinigameTimer* game)
    {
        // Both conditions matter: the round may have changed while its message is still waiting to
        // be shown, and further play is to start after both.
        return TickUntil(game, [&] { return !game->roundEndPending && game->pendingMessage.empty(); });
    }
    // An item-list entry as the table reads it, for timers made by hand.
    static hom::ItemListEntry Entry(const std::string& params)
    {
        hom::ItemListEntry entry;
        // The entry is called ha whatever its params, and that name is what a logged complaint
        // about the entry begins with.
        entry.item = "ha";
        entry.params = params;
        return entry;
    }

    // One record per test, so a round stored by one test does not reach another.
    TimerSaveLinks links;
    // Made with the fixture, so lines logged while a game is being made are captured as well.
    testkit::LogCapture log;
};

TEST_F(TimerTest, WindowsOfAnglesAndFrames)
{
    struct Case {
        const char* params;
        float rotation;
        bool inWindow;
    };
    // A window whose start lies above its end runs through 0: from 300 to 60 it is open at 301 and
    // at 59, closed at 180, and closed on the two bounds themselves. Negative angles are brought
    // into the circle first, so -90 to -30 means 270 to 330, which holds 280 but not 260.
    const Case cases[] = {
        {"Angle1[90],Angle2[90]", 0.0f, true},   {"Angle1[90],Angle2[90]", 180.0f, true},
        {"Angle1[90],Angle2[90]", 181.0f, false}, {"Angle1[300],Angle2[60]", 301.0f, true},
        {"Angle1[300],Angle2[60]", 59.0f, true},  {"Angle1[300],Angle2[60]", 300.0f, false},
        {"Angle1[300],Angle2[60]", 60.0f, false}, {"Angle1[300],Angle2[60]", 180.0f, false},
        {"Angle1[-90],Angle2[-30]", 280.0f, true}, {"Angle1[-90],Angle2[-30]", 260.0f, false},
        {"Angle1[-900],Angle2[10]", 5.0f, true},  {"Angle1[-900],Angle2[10]", 15.0f, false},
    };
    hom::HOMItem* hand = Find("ha");
    for (const Case& c : cases) {
        const hom::ItemListEntry entry = Entry(c.params);
        HOMMinigameTimer::TIMER_ITEM_ROTATE timer(hand, &entry);
        // The rotation is set after the timer is made, so the timer has to read it from the item
        // at the time it is asked.
        hand->rotation = c.rotation;
        EXPECT_EQ(timer.IsInWindow(), c.inWindow) << c.params << " at " << c.rotation;
    }
    const hom::ItemListEntry backwards = Entry("Angle1[-90]");
    // A start of -90 is stored as -90 + 360 = 270.
    EXPECT_FLOAT_EQ(HOMMinigameTimer::TIMER_ITEM_ROTATE(hand, &backwards).angle1, 270.0f);

    // A turn of below 0.1 s takes 5 s; one takes its period, then starts over.
    const hom::ItemListEntry quick = Entry("Time[0.05]");
    EXPECT_FLOAT_EQ(HOMMinigameTimer::TIMER_ITEM_ROTATE(hand, &quick).counter.duration, 5.0f);
    const hom::ItemListEntry slow = Entry("Time[2.0]");
    HOMMinigameTimer::TIMER_ITEM_ROTATE turning(hand, &slow);
    hand->rotation = 0.0f;
    // A tick before Start must leave the hand where it is.
    turning.Tick(0.5f);
    EXPECT_FLOAT_EQ(hand->rotation, 0.0f) << "not running";
    turning.Start();
    turning.Tick(0.5f);
    // Half a second of a 2 s turn is a quarter, so 90 degrees.
    EXPECT_FLOAT_EQ(hand->rotation, 90.0f);
    turning.Tick(1.6f);
    // 0.5 + 1.6 = 2.1 s passes the 2 s period. The extra 0.1 s is dropped rather than carried
    // over, which would have left the hand at 18 degrees.
    EXPECT_FLOAT_EQ(hand->rotation, 0.0f) << "past a full turn it starts over";

    // Frame ranges include their bounds; an item that is no video never opens.
    FramedVideo* film = Video("film");
    const hom::ItemListEntry frames = Entry("Frames['3-5,9']");
    HOMMinigameTimer::TIMER_ITEM_VIDEO video(film, &frames);
    std::vector<bool> open;
    // Frames on both sides of each bound: 3, 5 and 9 are inside, while 2, 6 and 10 lie just
    // outside.
    for (int32_t frame : {2, 3, 5, 6, 9, 10}) {
        film->frame = frame;
        open.push_back(video.IsInWindow());
    }
    EXPECT_EQ(open, (std::vector<bool>{false, true, true, false, true, false}));
    // The video timer is given a plain item here. Stopping it must leave the item's Paused flag
    // alone, and its window stays closed.
    HOMMinigameTimer::TIMER_ITEM_VIDEO onPlain(hand, &frames);
    hand->Paused = false;
    onPlain.Stop();
    EXPECT_FALSE(hand->Paused);
    EXPECT_FALSE(onPlain.IsInWindow());

    // The factory knows its two kinds by name, in any case, and nothing else.
    const hom::ItemListEntry any = Entry("");
    // Create hands back a bare pointer, so the test takes it into a unique_ptr. The name is in
    // capitals, whereas the lists write 'rotate'.
    std::unique_ptr<HOMMinigameTimer::TIMER_ITEM_BASE> made(
        hom::HOMMinigameTimerFactory::Instance().Create("ROTATE", any, hand));
    EXPECT_NE(dynamic_cast<HOMMinigameTimer::TIMER_ITEM_ROTATE*>(made.get()), nullptr);
    // Null for an unknown kind is what lets a game treat such an entry as an ordinary one, as the
    // "plain" list relies on.
    EXPECT_EQ(hom::HOMMinigameTimerFactory::Instance().Create("dial", any, hand), nullptr);
}

TEST_F(TimerTest, ABadTurnIsBoundedWithOneLine)
{
    hom::HOMItem* hand = Find("ha");
    // Too long is handled differently from too short: 99999 s is cut to the upper bound of 3600 s,
    // while a time below 0.1 s falls back to 5 s.
    const hom::ItemListEntry endless = Entry("Time[99999.0]");
    EXPECT_FLOAT_EQ(HOMMinigameTimer::TIMER_ITEM_ROTATE(hand, &endless).counter.duration, 3600.0f);
    // Exactly one line, so that a bad value in a list does not flood the log.
    EXPECT_EQ(log.Count("ha: Time 99999", util::MSG_BADDATA), 1) << log.All();
    EXPECT_TRUE(log.Contains("is outside 0.1 to 3600 s; a turn takes 3600 s")) << log.All();
}

TEST_F(TimerTest, OrderedRefusesTheSecondItemFirstEvenInsideItsWindow)
{
    auto* game = Make<HOMMinigameTimer>("ordered");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->familyCode, 8);
    ASSERT_EQ(Names(game->correctSet), (std::vector<std::string>{"a", "b"}));
    // Asserted first, so that the refusal of b below can come only from the order and not from a
    // closed window.
    ASSERT_TRUE(TimerOf(game, "hb")->IsInWindow());
    EXPECT_EQ(Press(game, Find("b")), 1);
    EXPECT_EQ(wrongs, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(game->roundEndPending) << "a wrong pick restarts the round";
    // The restart has to finish before new picks count towards a round, so it is ticked through
    // first.
    ASSERT_TRUE(Settle(game));

    // In order, both inside their windows.
    Find("ha")->rotation = Find("hb")->rotation = 10.0f;
    EXPECT_EQ(Press(game, Find("a")), 1);
    EXPECT_EQ(Press(game, Find("b")), 1);
    EXPECT_EQ(corrects, (std::vector<std::string>{"a", "b"}));
    // The round moves on with the last correct pick itself, with no tick in between.
    EXPECT_EQ(game->round, 1);
}

TEST_F(TimerTest, APickOutsideItsWindowRestartsTheRoundAndTheStoppedTimersGoAgain)
{
    auto* game = Make<HOMMinigameTimer>("loose");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->timers.size(), 2u);
    EXPECT_TRUE(TimerOf(game, "ha")->running);
    EXPECT_EQ(Press(game, Find("a")), 1);
    EXPECT_FALSE(TimerOf(game, "ha")->running) << "a correct pick stops the timers it used";
    EXPECT_EQ(Press(game, Find("ha")), 0) << "a timer item is no pick of its own";

    // Half a turn lies outside 300 to 60, so b is now wrong although it belongs to the correct
    // set.
    Find("hb")->rotation = 180.0f;
    EXPECT_EQ(Press(game, Find("b")), 1);
    EXPECT_EQ(corrects, (std::vector<std::string>{"a"}));
    EXPECT_EQ(wrongs, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(TickUntil(game, [&] { return !game->roundEndPending; }));
    // The correct pick of a is lost too: a wrong pick restarts the round from nothing, but does
    // not change its number.
    EXPECT_TRUE(game->selected.empty());
    EXPECT_EQ(game->round, 0);
    EXPECT_TRUE(TimerOf(game, "ha")->running) << "restarted with the round";
    EXPECT_TRUE(std::find(ui.messages.begin(), ui.messages.end(), "TIMER_WRONG_MSG") != ui.messages.end());
}

TEST_F(TimerTest, TheProgressListMarksPicksInsideTheirWindowsButStopsNoTimer)
{
    // An interface that lists the records asks after every pick which of
    // them are correct; only the pick itself stops the timers it used.
    ui.listed = true;
    auto* game = Make<HOMMinigameTimer>("loose");
    ASSERT_NE(game, nullptr);
    Find("ha")->rotation = Find("hb")->rotation = 10.0f;
    // The list was filled when the game was made, before the hands were set, so it is refreshed by
    // hand. Nothing has been picked yet; the entries count as correct because their windows are
    // open.
    game->UpdateProgress();
    EXPECT_EQ(ui.listDone, (std::vector<bool>{true, true})) << "both inside their windows";
    // Asking whether an entry is correct must have no effect on its timer. Otherwise a mere
    // refresh would freeze the hands, and players could take their time.
    EXPECT_TRUE(TimerOf(game, "ha")->running);
    EXPECT_TRUE(TimerOf(game, "hb")->running);
    EXPECT_EQ(Press(game, Find("a")), 1);
    EXPECT_EQ(corrects, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(TimerOf(game, "ha")->running) << "the pick stopped its own timer";
    // The pick of a refreshes the list, which asks about b as well, so this is where a stop made
    // while asking would show.
    EXPECT_TRUE(TimerOf(game, "hb")->running) << "the other record's hand still turns";
    // It turns on out of its window, so the next pick of it is wrong.
    Find("hb")->rotation = 180.0f;
    EXPECT_EQ(Press(game, Find("b")), 1);
    EXPECT_EQ(wrongs, (std::vector<std::string>{"b"}));
}

TEST_F(TimerTest, ActiveTimersMakeTheTimerItemsPicksJudgedByTheirOwnTimers)
{
    auto* passive = Make<HOMMinigameTimer>("passive");
    ASSERT_NE(passive, nullptr);
    // Both entries of "hands" are timers, and without ActiveTimers a timer is not an item to pick,
    // so the game has nothing to click.
    EXPECT_TRUE(passive->entries.empty());
    EXPECT_EQ(Press(passive, Find("ha")), 0);
    EXPECT_TRUE(corrects.empty() && wrongs.empty());
    // The next game uses the same two hands, so this one goes first.
    minigames.clear();

    auto* game = Make<HOMMinigameTimer>("active");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->entries.size(), 2u);
    // 90 degrees is outside 300 to 60. The hand ha is left at its starting angle, inside the
    // window, so the two picks end differently.
    Find("hb")->rotation = 90.0f;
    EXPECT_EQ(Press(game, Find("ha")), 1);
    EXPECT_FALSE(TimerOf(game, "ha")->running);
    // Picking ha stops its own timer and no other, so hb is still judged as a moving hand.
    EXPECT_TRUE(TimerOf(game, "hb")->running);
    EXPECT_EQ(Press(game, Find("hb")), 1);
    EXPECT_EQ(corrects, (std::vector<std::string>{"ha"}));
    EXPECT_EQ(wrongs, (std::vector<std::string>{"hb"}));
}

TEST_F(TimerTest, AHintWaitsUntilAnItemCanBePickedThenPicksExactlyOne)
{
    FramedVideo* va = Video("va");
    FramedVideo* vb = Video("vb");
    auto* game = Make<HOMMinigameTimer>("films");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(Settle(game)) << "the start message is out";
    EXPECT_FALSE(va->Paused);
    EXPECT_EQ(game->ShowHint(0), 2);
    // The frame stays at 0, outside 10 to 12, for half a second. The hint has to stay pending over
    // these ticks instead of picking wrongly or giving up.
    for (int frame = 0; frame < 10; ++frame)
        game->Tick(0.05f);
    EXPECT_TRUE(game->selected.empty()) << "no video inside its frames yet";
    EXPECT_TRUE(game->hintPending);

    // Both windows open in the same frame, so the hint has two candidates and must settle for one.
    va->frame = vb->frame = 11;
    game->Tick(0.05f);
    EXPECT_EQ(game->selected.size(), 1u);
    EXPECT_EQ(corrects.size(), 1u);
    EXPECT_FALSE(game->hintPending);
    // The other video is still inside its window, so a hint that stayed pending would pick it in
    // this tick.
    game->Tick(0.05f);
    EXPECT_EQ(game->selected.size(), 1u) << "one pick for one hint";
    // The picked video stopped, rewound with ResetOnStop; the other plays on.
    FramedVideo* picked = game->selected[0]->item == Find("a") ? va : vb;
    FramedVideo* other = picked == va ? vb : va;
    EXPECT_TRUE(picked->Paused);
    EXPECT_EQ(picked->seekFrame, 0);
    EXPECT_FALSE(other->Paused);
}

TEST_F(TimerTest, ItemsAndTimersAreShownAndHiddenByRound)
{
    auto* game = Make<HOMMinigameTimer>("rounds");
    ASSERT_NE(game, nullptr);
    // Reads the visibility afresh at each call, in the order a, b, ha, hb.
    auto shown = [&] {
        std::vector<bool> out;
        for (const char* name : {"a", "b", "ha", "hb"})
            out.push_back(Find(name)->IsVisible());
        return out;
    };
    // RoundMin = 1 and RoundMax = 1 match the round field at 0, so a and its hand are shown while
    // b and hb stay hidden.
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(TimerOf(game, "ha")->running);
    // A timer whose item is out of the round does not run, so hb begins its turn when round 2
    // does.
    EXPECT_FALSE(TimerOf(game, "hb")->running);
    // ItemC = 1, so this one pick completes the round, and Settle then brings in the second.
    EXPECT_EQ(Press(game, Find("a")), 1);
    ASSERT_TRUE(Settle(game));
    EXPECT_EQ(game->round, 1);
    // The row names no round effect: its win delay run as one would end the game.
    EXPECT_FALSE(game->IsEndEffectActive(false));
    EXPECT_FALSE(game->IsRoundComplete());
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(TimerOf(game, "hb")->running) << "started as its item came";
    EXPECT_EQ(Names(game->correctSet), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(std::find(ui.messages.begin(), ui.messages.end(), "TIMER_CORRECT_MSG") != ui.messages.end());
    EXPECT_EQ(Press(game, Find("b")), 1);
    // The wait accepts either sign of the end, and the line after it insists on solved.
    EXPECT_TRUE(TickUntil(game, [&] { return game->IsRoundComplete() || game->solved; }));
    EXPECT_TRUE(game->solved);
}

TEST_F(TimerTest, WithoutTimersItPlaysAsAPlainSelection)
{
    auto* game = Make<HOMMinigameTimer>("plain");
    ASSERT_NE(game, nullptr);
    // The factory knows no "dial", so the list yields no timer at all; the game says so once it is
    // made and goes on without windows.
    EXPECT_TRUE(log.Contains("No timers found!", util::MSG_BADDATA));
    EXPECT_TRUE(game->timers.empty());
    EXPECT_EQ(game->entries.size(), 3u) << "an unknown timer kind leaves its entry a plain record";
    // b comes before a on purpose: without Ordered the order is free, and with no timers there is
    // no window to miss.
    EXPECT_EQ(Press(game, Find("b")), 1);
    EXPECT_EQ(Press(game, Find("a")), 1);
    EXPECT_EQ(corrects, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(game->round, 1);
}

TEST_F(TimerTest, TheRoundIsKeptInFourBytes)
{
    hom::ValueSaveData& record = *links.record;
    record.value = 1;
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    ASSERT_TRUE(hom::ValueSaveData::WritePayload(file, record));
    const std::string bytes(reinterpret_cast<const char*>(file.GetData()), file.GetSize());
    // The length is given because the text holds zero bytes; without it the string would end after
    // the first byte. The value 1 is stored with its lowest byte first.
    EXPECT_EQ(bytes, std::string("\x01\x00\x00\x00", 4));
    // The full four bytes must be read back, and three must be refused rather than filled up.
    for (size_t size : {size_t(4), size_t(3)}) {
        vfs::FileData data;
        std::memcpy(data.Allocate(static_cast<uint32_t>(size)), bytes.data(), size);
        // Cleared before each read, so that a 1 found afterwards came from the bytes and not from
        // the write above.
        record.value = 0;
        EXPECT_EQ(hom::ValueSaveData::ReadPayload(data, record), size == 4) << size;
        if (size == 4) {
            EXPECT_EQ(record.value, 1);
        }
    }
}

TEST_F(TimerTest, ARestoredRoundContinuesThereWithFreshTimersAndAStrayOneStartsAfresh)
{
    {
        // Played in a scope of its own, so the pointer cannot be used once the game has been
        // cleared.
        auto* game = Make<HOMMinigameTimer>("rounds");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(Press(game, Find("a")), 1);
        // The round change is finished before saving, so what is stored is round 2 at its start
        // and not a change half done.
        ASSERT_TRUE(Settle(game));
        ASSERT_TRUE(game->SaveState(game->data));
        minigames.clear();
    }
    // The stored number is the round field, which counts from 0, so 1 stands for round 2.
    EXPECT_EQ(links.record->value, 1);
    auto* back = Make<HOMMinigameTimer>("rounds");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->freshStart);
    EXPECT_EQ(back->round, 1);
    EXPECT_EQ(Names(back->correctSet), (std::vector<std::string>{"b"}));
    ASSERT_EQ(back->timers.size(), 2u);
    // These timers belong to the new game; hb runs because the restored round is the one that
    // shows it, although round 1 was not played here.
    EXPECT_TRUE(TimerOf(back, "hb")->running);
    EXPECT_FALSE(Find("a")->IsVisible());
    EXPECT_TRUE(Find("b")->IsVisible());
    EXPECT_EQ(Press(back, Find("b")), 1);
    EXPECT_TRUE(TickUntil(back, [&] { return back->IsRoundComplete() || back->solved; }));
    minigames.clear();

    // The row has Rounds = 2, so 0 and 1 are the valid values and 99 is not. The record is marked
    // as filled so that the game reads the number instead of taking it for unused.
    links.record->value = 99;
    links.record->empty = false;
    auto* afresh = Make<HOMMinigameTimer>("rounds");
    ASSERT_NE(afresh, nullptr);
    EXPECT_TRUE(afresh->freshStart);
    // An invalid round is not cut to the nearest valid one, which would have been 1; the game
    // begins again at round 0 with that round's set, and logs the reason.
    EXPECT_EQ(afresh->round, 0);
    EXPECT_EQ(Names(afresh->correctSet), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(log.Contains("Stored round 99 of minigame rounds is outside 0 to 1", util::MSG_BADDATA));
}

} // namespace
