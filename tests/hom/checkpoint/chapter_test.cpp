// Starting a chapter: the calls the start makes in order, through play or
// from the console, its refusal while one is in progress, the steps the
// overlay drives, and the warnings for a bonus or a repeated chapter.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/tables/room_data.h"
#include "hom/checkpoint/progress_hooks.h"
#include "hom/checkpoint/store_chapter_progress.h"
#include "tests/hom/checkpoint/checkpoint_kit.h"

namespace cptest {
namespace {

using hom::HOMChapterManager;

// Listener for both chapter events. The subscription passes the list to write to and a prefix, so
// a start of ch2 is noted as "starting:ch2" or "started:ch2".
void Note(hom::ChapterInfo* chapter, void* log, void* what)
{
    static_cast<std::vector<std::string>*>(log)->push_back(static_cast<const char*>(what) + chapter->Name);
}

// Replaces the game's hooks with ones that write into the one list `calls`. The chapter events go
// there too, so a single comparison checks the order across all of them.
class ChapterTest : public CheckpointTest {
protected:
    ChapterTest()
    {
        activeRoom = FakeRoom(1);
        hom::ProgressHooks& hooks = hom::ProgressHooks::Get();
        hooks.hasGameState = [] { return true; };
        hooks.currentRoom = [] { return FakeRoom(1); };
        hooks.roomName = [](hom::HOMRoom* room) { return room == FakeRoom(1) ? "Hall" : "Cellar"; };
        hooks.setNextRoom = [this](const std::string& room, float, bool closeOverlays) {
            calls.push_back("next:" + room + (closeOverlays ? ":closing" : ""));
        };
        hooks.hasInventory = [] { return true; };
        // Indexing the map adds an unknown item with count 0, so the rope counts as not held.
        hooks.inventoryCount = [this](const std::string& item) { return held_[item]; };
        hooks.inventoryAdd = [this](const std::string& item, int32_t count) {
            calls.push_back("add:" + item + ":" + std::to_string(count));
        };
        hooks.inventoryRemove = [this](const std::string& item) { calls.push_back("remove:" + item); };
        // The rows cover the cases around ch2's hint, which is hint3: hint1 before it, hint2 with
        // a version that does not hold, and hint4 after it. The position expected is 2, counted
        // from zero with the skipped hint2 included.
        hooks.globalHints = [] {
            return std::vector<hom::GlobalHintRow>{{"hint1", "", "", {"h1_seen"}, {"h1_done"}},
                                                   {"hint2", "no_such_tag", "", {"h2_seen"}, {}},
                                                   {"hint3", "", "", {"h3_seen"}, {"h3_done"}},
                                                   {"hint4", "", "", {"h4_seen"}, {}}};
        };
        hooks.setGlobalHintPosition = [this](int32_t position) { calls.push_back("hints:" + std::to_string(position)); };
        // While this hook is set, a start stays in progress until the overlay steps are called;
        // the bonus chapter test removes it to see the start finish at once.
        hooks.showChapterOverlay = [this](const hom::ChapterInfo& chapter) { calls.push_back("overlay:" + chapter.Name); };
        hooks.clearRoomMessage = [this](hom::HOMRoom*) { calls.push_back("clear message"); };
        hooks.playCutscene = [this](hom::HOMRoom*, const std::string& cutscene, const std::string& actions) {
            calls.push_back("cutscene:" + cutscene + ":" + actions);
        };
        // The address of `calls` is also the key by which the destructor unsubscribes. The
        // const_cast only fits the parameter type, as Note just reads the text.
        chapters_.starting.Subscribe(&calls, &Note, const_cast<char*>("starting:"));
        chapters_.started.Subscribe(&calls, &Note, const_cast<char*>("started:"));
    }
    ~ChapterTest() override
    {
        // The manager is shared and outlives the test, so a subscription left behind would write
        // to a destroyed list. The reset keeps a start still in progress from refusing the next
        // test's.
        chapters_.starting.Unsubscribe(&calls);
        chapters_.started.Unsubscribe(&calls);
        chapters_.ResetProgress();
    }

    HOMChapterManager& chapters_ = HOMChapterManager::Get();
    // One lamp is too few for ch2, and the key should be used up by then. A start from the console
    // adds a lamp and a rope and removes the key; a start through play warns about all three.
    std::map<std::string, int32_t> held_{{"lamp", 1}, {"key", 1}};
};

TEST_F(ChapterTest, AStartFromTheConsoleBringsEverythingInLine)
{
    ASSERT_TRUE(chapters_.StartChapter("ch2", false, false));
    // The inventory is put right before the chapter's actions run, the room change comes after
    // them, and "started" is sent last.
    const std::vector<std::string> expected = {
        "starting:ch2", "hints:2",         "add:lamp:1",        "add:rope:1", "remove:key",
        "room1:CH2_START", "room1:CH2_CHEAT", "next:Cellar:closing", "started:ch2",
    };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(hom::CurrentChapter()->Name, "ch2");
    EXPECT_EQ(hom::StoreChapterProgress().StoredChapter(), "ch2");
    EXPECT_EQ(store_.GetKeywordLevel("ch1_done"), 1);
    // The goals up to the chapter's: 'lamp' before the target is finished,
    // the target 'rope' only started.
    EXPECT_EQ(store_.GetKeywordLevel("lamp_found"), 1);
    EXPECT_EQ(store_.GetKeywordLevel("lamp"), 1);
    EXPECT_EQ(store_.GetKeywordLevel("rope_seen"), 1);
    EXPECT_EQ(store_.GetKeywordLevel("rope_used"), 0);
    // The global hints up to the chapter's: its own started, those before finished.
    EXPECT_EQ(store_.GetKeywordLevel("h1_done"), 1);
    EXPECT_EQ(store_.GetKeywordLevel("h2_seen"), 0) << "its version does not hold";
    EXPECT_EQ(store_.GetKeywordLevel("h3_seen"), 1);
    EXPECT_EQ(store_.GetKeywordLevel("h3_done"), 0);
    EXPECT_EQ(store_.GetKeywordLevel("h4_seen"), 0);
    EXPECT_FALSE(log_.Contains("Warning!!")) << log_.All();

    // One start at a time.
    EXPECT_FALSE(chapters_.StartChapter("ch1", false, false));
    EXPECT_TRUE(log_.Contains("Already started chapter 'ch2', cannot start another chapter 'ch1' !!",
                              util::MSG_WARNING));

    // The room comes, the title shows and opens the cutscene; closing it ends the start.
    calls.clear();
    // These calls are made by hand in place of the room and the overlay. The list was emptied
    // before them, so the comparison holds only what they cause.
    chapters_.OnRoomActivated(FakeRoom(2));
    chapters_.OnOverlayOpened(true);
    chapters_.RunEndActions(*chapters_.GetChapter());
    chapters_.OnOverlayClosing(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"overlay:ch2", "clear message", "cutscene:intro2:AFTER_INTRO",
                                               "room1:CH2_END"}));
    // With the last step done nothing is in progress, so ch1, refused above, is now accepted.
    EXPECT_EQ(chapters_.GetChapter(), nullptr);
    EXPECT_TRUE(chapters_.StartChapter("ch1", true, false));
}

TEST_F(ChapterTest, AStartThroughPlayWarnsOfWhatIsMissing)
{
    ASSERT_TRUE(chapters_.StartChapter("ch2", true, false));
    EXPECT_TRUE(log_.Contains("Warning!! Reached chapter 'ch2' without enough of items 'lamp' !!", util::MSG_WARNING));
    EXPECT_TRUE(log_.Contains("Warning!! Reached chapter 'ch2' without enough of items 'rope' !!"));
    EXPECT_TRUE(log_.Contains("Warning!! Reached chapter 'ch2', item 'key' should have been completely used up!!"));
    EXPECT_TRUE(log_.Contains("Warning!! Reached chapter 'ch2' without having keyword 'ch1_done' being set!!"));
    // The console start above does run CH2_CHEAT; this is the difference the second argument
    // makes.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "room1:CH2_CHEAT"), 0) << "no cheat actions through play";

    EXPECT_EQ(store_.GetKeywordLevel("depth"), 3);

    // A keyword short of its level gets the missing levels and reaches it.
    chapters_.ResetProgress();
    // From level 1, two levels are missing to the 3 expected below.
    store_.SetKeywords("depth[1]", false, nullptr, false);
    ASSERT_TRUE(chapters_.StartChapter("ch2", true, false));
    EXPECT_EQ(store_.GetKeywordLevel("depth"), 3);
    EXPECT_TRUE(log_.Contains("Warning -- restarting the current chapter 'ch2' !!", util::MSG_WARNING));
}

TEST_F(ChapterTest, BonusChapterWithoutItsContentIsWarnedAbout)
{
    // With no overlay to wait for, nobody would call the later steps, so the start has to end by
    // itself.
    hom::ProgressHooks::Get().showChapterOverlay = nullptr;
    ASSERT_TRUE(chapters_.StartChapter("ch3", false, false));
    EXPECT_TRUE(log_.Contains("Warning -- starting a CE chapter 'ch3' in a non-CE game!!", util::MSG_WARNING));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "room1:CH3_START"), calls.end());
    EXPECT_EQ(chapters_.GetChapter(), nullptr) << "without title overlays the start runs through at once";

    EXPECT_FALSE(chapters_.StartChapter("nowhere", false, false));
    EXPECT_TRUE(log_.Contains("Could not find data for chapter 'nowhere' !!", util::MSG_BADDATA));
    EXPECT_TRUE(chapters_.StartChapter("ch1", false, false)) << "a refused start leaves none in progress";
}

} // namespace
} // namespace cptest

namespace cptest {
namespace {

class TeleportHintTest : public CheckpointTest {
protected:
    TeleportHintTest()
    {
        hom::ProgressHooks& hooks = hom::ProgressHooks::Get();
        hooks.hasGameState = [] { return true; };
        hooks.currentRoom = [] { return FakeRoom(1); };
        hooks.roomName = [](hom::HOMRoom* room) { return room == FakeRoom(1) ? "Hall" : "Cellar"; };
        // The box in the Attic is the only usable item, which is what decides between two rooms in
        // the test below.
        hooks.isItemUsable = [](const std::string& room, const std::string& item) {
            return room == "Attic" && item == "box";
        };
        hooks.showTeleportPopup = [this](const hom::TeleportHintInfo& info) {
            calls.push_back("teleport:" + info.room->name + ":" + info.items);
            return true;
        };
    }
};

TEST_F(TeleportHintTest, PicksTheRoomWhereTheHintLeads)
{
    using hom::HOMTeleportHint;
    EXPECT_TRUE(HOMTeleportHint::ShowFromHintData("Cellar[rope]", nullptr)) << "a single room, whatever its items";
    // Neither rope nor lamp is usable in the Cellar, but the box is in the Attic, so the second
    // room wins. Its whole item text, "lamp, box", is handed on, not just the usable item.
    EXPECT_TRUE(HOMTeleportHint::ShowFromHintData("Cellar[rope, lamp], Attic[lamp, box]", nullptr));
    EXPECT_FALSE(HOMTeleportHint::ShowFromHintData("Hall", nullptr)) << "the player is there";
    EXPECT_FALSE(HOMTeleportHint::ShowFromHintData("", nullptr));
    EXPECT_EQ(calls, (std::vector<std::string>{"teleport:Cellar:rope", "teleport:Attic:lamp, box"}));

    // The Cellar alone was accepted above, so here only the busy game state can be the cause of
    // the refusal.
    hom::ProgressHooks::Get().gameStateBusy = [] { return true; };
    EXPECT_FALSE(HOMTeleportHint::ShowFromHintData("Cellar", nullptr));
}

} // namespace
} // namespace cptest
