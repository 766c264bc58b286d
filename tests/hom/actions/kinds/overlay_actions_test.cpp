// The kinds that open what sits over a room, through the overlay links:
// what each key asks for (the names, animations, backdrops and rooms it
// passes), what it reports when its data is wrong or what it asks for is
// not there, a story that waits behind another for as long as that one
// takes, and the warnings while nothing is installed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/core/action_macro_data.h"
#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/actions/kinds/overlay_actions.h"
#include "hom/rooms/room_text_display.h"
#include "tests/hom/actions/kinds/kinds_kit.h"

namespace {

using Lines = std::vector<std::string>;

// Both overloads write a dash for null, so a recorded line also shows when an action passed no
// room or item: closing a minigame by name alone gives "-/hall", no item's room and the hall as
// the action's.
std::string Name(hom::HOMRoom* room) { return room ? room->name : "-"; }
std::string Name(hom::HOMItem* item) { return item ? item->name : "-"; }

// Every overlay link, recorded. Minigames and overlays named "bad" do not
// open; the minigame "lock" and the dialog "intro" are open.
class RecordingOverlays : public hom::MinigameActionLinks,
                          public hom::StoryActionLinks,
                          public hom::PopupActionLinks,
                          public hom::VideoActionLinks,
                          public hom::RoomTextDisplay {
public:
    // One object fills all five link slots for as long as it lives. The slots belong to the
    // classes and not to a test, so each test that wants them declares a local recorder, and its
    // destructor empties them before the next test.
    RecordingOverlays()
    {
        hom::MinigameActionLinks::Install(this);
        hom::StoryActionLinks::Install(this);
        hom::PopupActionLinks::Install(this);
        hom::VideoActionLinks::Install(this);
        hom::RoomTextDisplay::Install(this);
    }
    ~RecordingOverlays() override
    {
        hom::MinigameActionLinks::Install(nullptr);
        hom::StoryActionLinks::Install(nullptr);
        hom::PopupActionLinks::Install(nullptr);
        hom::VideoActionLinks::Install(nullptr);
        hom::RoomTextDisplay::Install(nullptr);
    }
    // A copy's destructor would empty the slots while the first object is still in use.
    RecordingOverlays(const RecordingOverlays&) = delete;
    RecordingOverlays& operator=(const RecordingOverlays&) = delete;

    // The call is noted before the answer is given, so a refused start shows in calls as well.
    // Interactions, videos and video overlays do the same.
    bool StartMinigame(hom::HOMRoom* room, const std::string& name, const std::string& startAnim,
                       const std::string& closeAnim) override
    {
        calls.push_back("minigame " + name + " in " + Name(room) + " start '" + startAnim + "' close '" +
                        closeAnim + "'");
        return name != "bad";
    }
    // An empty name succeeds, and among names only "lock" does, so any other makes the action
    // report a minigame it could not find. Both rooms are noted because a row with an item passes
    // that item's room beside the one the action runs in.
    bool CloseMinigame(hom::HOMRoom* itemRoom, hom::HOMRoom* actionRoom, const std::string& overlayName,
                       bool force) override
    {
        calls.push_back("close '" + overlayName + "' of " + Name(itemRoom) + "/" + Name(actionRoom) +
                        (force ? " forced" : ""));
        return overlayName.empty() || overlayName == "lock";
    }
    // An empty minigame name is refused too, so a signal row without Var3 fails here. The action
    // then reports the room, while for a name that is not open it reports the name.
    bool SignalMinigame(hom::HOMRoom* room, const std::string& minigame, const std::string& signal,
                        const std::string& argument, hom::HOMItem* item) override
    {
        calls.push_back("signal " + signal + "(" + argument + ") to '" + minigame + "' in " + Name(room) + " with " +
                        Name(item));
        return minigame == "lock";
    }

    // With "intro" open already, a row that starts it is reported as adding the same dialog twice.
    bool IsDialogOpen(const std::string& name) override { return name == "intro"; }
    void StartDialog(hom::HOMRoom* room, const std::string& name, const std::string& scene,
                     const std::string& backdrop, hom::HOMItem* hidden) override
    {
        calls.push_back("dialog " + name + " in " + Name(room) + " scene '" + scene + "' over '" + backdrop +
                        "' hiding " + Name(hidden));
    }
    void EndDialog(const std::string& name) override { calls.push_back("end dialog " + name); }
    // A waiting story asks this again as the room ticks, so a test ends the wait by clearing the
    // flag.
    bool IsStoryShowing() override { return storyShowing; }
    void OpenStory(hom::HOMRoom* room, const std::string& name, const std::string& second, const std::string& third,
                   const std::string& backdrop, bool fadeOut) override
    {
        calls.push_back("story " + name + "(" + second + ", " + third + ") in " + Name(room) + " over '" +
                        backdrop + "'" + (fadeOut ? " fading out" : ""));
    }
    bool JournalEnabled() override { return journal; }
    // False for "known" means that nothing was added. In the table below SHOW_JOURNAL with "old"
    // and "known" then stops after this call: the journal stays closed and no effect plays.
    // PageHasNewEntry is false for "old" as well.
    bool AddJournalEntry(const std::string& page, const std::string& entry) override
    {
        calls.push_back("journal " + page + ": " + entry);
        return entry != "known";
    }
    bool PageHasNewEntry(const std::string& page) override { return page == "news"; }
    void OpenJournal() override { calls.push_back("open journal"); }
    void PlayJournalEffect(hom::HOMRoom* room, const std::string& itemName, const std::string& text,
                           hom::HOMItem* item) override
    {
        calls.push_back("journal effect in " + Name(room) + " '" + itemName + "' '" + text + "' " + Name(item));
    }
    void StartCutscene(hom::HOMRoom* room, const std::string& name, const math::Vec4& r, int32_t layer) override
    {
        // The rectangle arrives in pixels as x, y, width and height. Half a pixel is added before
        // the cut to int, because a trip from pixels to fractions and back can turn 200 into
        // 199.99998, which would print as 199.
        calls.push_back("cutscene " + name + " in " + Name(room) + " at " + std::to_string(int(r.x + 0.5f)) + "," +
                        std::to_string(int(r.y + 0.5f)) + " " + std::to_string(int(r.z + 0.5f)) + "x" +
                        std::to_string(int(r.w + 0.5f)) + " layer " + std::to_string(layer));
    }

    bool StartInteraction(hom::HOMRoom* room, const std::string& name) override
    {
        calls.push_back("interaction " + name + " in " + Name(room));
        return name != "bad";
    }

    bool PlayVideo(const std::string& name, const std::string& returnState) override
    {
        calls.push_back("video " + name + " back to '" + returnState + "'");
        return name != "bad";
    }
    bool StartVideoOverlay(hom::HOMRoom* room, const std::string& name, const std::string& panel) override
    {
        calls.push_back("video overlay " + name + " in panel " + panel + " for " + Name(room));
        return name != "bad";
    }

    void ShowText(hom::HOMRoom* room, const std::string& text, float seconds, int32_t mode) override
    {
        // std::to_string writes 0.1 as 0.100000, and the first three characters are kept. That
        // suits times below ten seconds with one decimal.
        calls.push_back("text '" + text + "' in " + Name(room) + " " + std::to_string(seconds).substr(0, 3) + " " +
                        std::to_string(mode));
    }

    Lines calls;
    bool storyShowing = false;
    bool journal = true;
};

class OverlayActionsTest : public kindskit::KindsTest {
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        hom::RegisterOverlayActionKinds();
        // NOTE writes into notes when it runs. The set "after" holds one such row, so the note
        // "after@hall" proves that the set ran, and in which room.
        hom::HOMActionFactory::Get().RegisterAction("NOTE", &actionkit::Make<actionkit::NoteAction>, true);
        // The kit holds a plain pointer to this fixture's vector, so TearDown has to reset it
        // before the vector goes.
        actionkit::notes = &notes;
        Row("after", "NOTE", "", "after");
        // Gives the rows an item to name. It stands on AddItem's default layer 4, which the
        // expected cutscene layer depends on.
        AddItem("lamp");
        // Read before the log is looked at: this program has no macro file.
        hom::ActionMacroData::Get();
        // The tests compare the whole list of messages at a level, so lines written during set-up
        // must go first.
        log.Clear();
    }
    void TearDown() override
    {
        actionkit::notes = nullptr;
        // The factory is shared by the whole program, so the maker given in SetUp must not stay
        // registered after the test.
        hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
        KindsTest::TearDown();
    }

    // Each call makes a new set, named set1, set2 and so on by the fixture's counter, which starts
    // afresh for each test. The expected messages below contain these names.
    void Run(const std::string& key, const std::string& itemID, const std::string& var1,
             const std::string& var2 = "", const std::string& var3 = "")
    {
        RunRow(room, key, itemID, var1, var2, var3);
    }

    testkit::LogCapture log;
    Lines notes;
};

TEST_F(OverlayActionsTest, EachKeyAsksForWhatItOpensWithItsNamesAndBackdrop)
{
    RecordingOverlays overlays;
    // The fields are the key, the item, Var1 to Var3 and the calls in the order they must come.
    // Some rows are best read in pairs: START_DIALOG names the lamp but hides nothing, while
    // START_DIALOG_HIDE hides it; a 1 in Var2 of START_CUTSCENE gives the whole screen in place of
    // the lamp's rectangle, as a row without an item does. From the lamp's layer 4 the cutscene
    // gets 3, one less.
    const KeyCase cases[] = {
        {"START_MINIGAME", "", "chest", "zoom_in", "fade", {"minigame chest in hall start 'zoom_in' close 'fade'"}},
        {"CLOSE_MINIGAME", "", "lock", "", "", {"close 'lock' of -/hall"}},
        {"CLOSE_MINIGAME", "lamp", "", "1", "", {"close '' of hall/hall forced"}},
        {"MINIGAME_SIGNAL", "lamp", "spin", "3", "lock", {"signal spin(3) to 'lock' in hall with lamp"}},
        {"START_DIALOG", "lamp", "greeting", "porch", "dusk", {"dialog greeting in hall scene 'porch' over 'dusk' hiding -"}},
        {"START_DIALOG_HIDE", "lamp", "greeting", "", "", {"dialog greeting in hall scene '' over '' hiding lamp"}},
        {"END_DIALOG", "", "intro", "", "", {"end dialog intro"}},
        {"START_STORY", "", "tale", "a", "b", {"text '' in hall 0.1 9999", "story tale(a, b) in hall over ''"}},
        {"START_STORY_FADE", "", "tale", "", "", {"text '' in hall 0.1 9999", "story tale(, ) in hall over 'fadetoblack'"}},
        {"START_STORY_FADEOUT", "", "tale", "", "",
         {"text '' in hall 0.1 9999", "story tale(, ) in hall over 'fadetoblack' fading out"}},
        {"ADD_JOURNAL", "lamp", "news", "letter", "glow", {"journal news: letter", "journal effect in hall 'lamp' 'glow' lamp"}},
        {"SHOW_JOURNAL", "lamp", "news", "letter", "", {"journal news: letter", "open journal", "journal effect in hall 'lamp' '' lamp"}},
        {"SHOW_JOURNAL", "", "old", "known", "", {"journal old: known"}},
        {"SHOW_JOURNAL", "", "", "", "", {"open journal"}},
        // The lamp: 100 x 50 pixels at (200, 100) of 1366 x 768, at layer 4.
        {"START_CUTSCENE", "lamp", "intro", "", "", {"cutscene intro in hall at 200,100 100x50 layer 3"}},
        {"START_CUTSCENE", "lamp", "intro", "1", "", {"cutscene intro in hall at 0,0 1366x768 layer -2"}},
        {"START_CUTSCENE", "", "intro", "", "", {"cutscene intro in hall at 0,0 1366x768 layer -2"}},
        {"PLAY_VIDEO", "", "movie", "after", "", {"video movie back to 'unknown'"}},
        {"START_VIDEO_OVERLAY", "", "clip", "", "", {"video overlay clip in panel video for hall"}},
        {"START_VIDEO_OVERLAY", "", "clip", "wide", "", {"video overlay clip in panel wide for hall"}},
        {"START_INTERACT", "", "lever", "", "", {"interaction lever in hall"}},
    };
    for (const auto& c : cases) {
        // One recorder serves the whole table. With the earlier calls gone, comparing the full
        // list also catches a call too many.
        overlays.calls.clear();
        Run(c.key, c.itemID, c.var1, c.var2, c.var3);
        EXPECT_EQ(overlays.calls, c.calls) << c.key << " " << c.var1;
    }
    // PLAY_VIDEO names the set "after" in Var2, and the recorder accepted the video, so the set
    // must not have run yet.
    EXPECT_TRUE(notes.empty()) << "the set after the video waits for the player's return";
    // The room is not ticked in this test, so an empty list means that each action finished as it
    // was started.
    EXPECT_TRUE(room.runningActions.Empty()) << "every one finished at once";
    EXPECT_TRUE(log.Messages(util::MSG_BADDATA).empty()) << log.All();
}

TEST_F(OverlayActionsTest, WrongDataAndWhatIsNotThereAreReported)
{
    RecordingOverlays overlays;
    // Needed for the set10 line: that row has both page and entry, so the disabled journal is what
    // stops it.
    overlays.journal = false;
    Run("START_MINIGAME", "", "");
    Run("CLOSE_MINIGAME", "", "gone");
    // The three signal rows each get one step further: no signal at all, a signal with no minigame
    // named, and a signal to a named minigame that is not active.
    Run("MINIGAME_SIGNAL", "", "");
    Run("MINIGAME_SIGNAL", "", "spin");
    Run("MINIGAME_SIGNAL", "", "spin", "", "other");
    Run("START_DIALOG", "", "");
    Run("START_DIALOG", "", "intro");
    Run("START_STORY", "", "");
    Run("ADD_JOURNAL", "", "");
    Run("ADD_JOURNAL", "", "page", "entry");
    Run("START_CUTSCENE", "", "");
    Run("PLAY_VIDEO", "", "");
    Run("START_VIDEO_OVERLAY", "", "");
    Run("START_VIDEO_OVERLAY", "", "bad");
    Run("START_INTERACT", "", "");
    Run("START_INTERACT", "", "bad");
    // One line for each call above, in the same order. A set's number is its call's place, so a
    // call put in the middle shifts the numbers after it. Lines that do not name their set still
    // use up a number: the one about "gone" belongs to set2, and set3 follows.
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"set1 Minigames need at least Var1 set!", "Could not find minigame 'gone' to close!!",
                     "set3Minigame signal needs at least Var1 set!!", "Room does not have an active minigame: hall",
                     "Minigame not currently active: other", "set6 Start dialog need at least Var1 to be set!",
                     "set7 Adding the same dialog twice.", "set8 Start story needs at least Var1 to be set!",
                     "set9 Add Journal needs at least Var1 to be set!",
                     "set10 Journal not enabled! If you want journals for this game, please inform programmer to "
                     "enable it.",
                     "set11 Start cutscene need at least Var1 set!", "set12 play_video action requires at least Var1 set!",
                     "set13 start_video_overlay action requires at least Var1 set!",
                     "Failed to start video overlay 'bad' !!", "set15Interaction needs at least Var1 set!!",
                     "Failed to start interaction: bad"}));

    // Without a room.
    log.Clear();
    // Run always supplies the hall, so these sets come straight from the factory with null for its
    // other arguments. Var1 is filled to leave the room as the thing missing, and each set is
    // named like its key, which is why the key opens each message.
    for (const char* key : {"MINIGAME_SIGNAL", "START_CUTSCENE", "START_INTERACT"}) {
        Row(key, key, "", "x");
        for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet(key, nullptr, nullptr)) {
            // No action list takes these actions, so the loop starts and deletes them itself.
            // Start alone must finish them, as no tick follows.
            action->Start();
            EXPECT_TRUE(action->IsFinished());
            delete action;
        }
    }
    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"MINIGAME_SIGNALMinigame signal needs a valid room!!",
                     "START_CUTSCENE Start cutscene needs valid room!",
                     "START_INTERACTInteraction function needs a valid room!!"}));
}

TEST_F(OverlayActionsTest, AMinigameThatDoesNotOpenAndAVideoThatCannotPlay)
{
    RecordingOverlays overlays;
    Run("START_MINIGAME", "", "bad");
    // The refusal is logged as a comment and not as bad data: the message itself allows for a
    // minigame that was already completed.
    EXPECT_TRUE(log.Contains("set1 Start minigame failed -- bad data, could have been completed or empty?",
                             util::MSG_COMMENT));
    // Var2 names the set to run after the video. With the video refused there is no return to wait
    // for, so the action runs the set within this call.
    Run("PLAY_VIDEO", "", "bad", "after");
    EXPECT_EQ(notes, Lines{"after@hall"}) << "what follows the video runs at once";
}

TEST_F(OverlayActionsTest, AStoryWaitsBehindAnotherForAsLongAsThatOneShows)
{
    RecordingOverlays overlays;
    overlays.storyShowing = true;
    Run("START_STORY", "", "epilogue");
    // The request did not finish when it started, so it stays in the room's list, where the ticks
    // below can reach it.
    ASSERT_EQ(room.runningActions.Actions().size(), 1u);
    // Far past the four seconds an action lasts.
    for (int i = 0; i < 100; ++i)
        room.TickActions(0.1f);
    // The hundred frames make ten seconds. Not even the blank text that precedes a story has been
    // asked for, so the wait comes before both calls.
    EXPECT_TRUE(overlays.calls.empty());
    ASSERT_EQ(room.runningActions.Actions().size(), 1u) << "the request waits on";

    overlays.storyShowing = false;
    // One frame is enough: the action sees that the other story is gone, opens its own and leaves
    // the list in the same tick.
    room.TickActions(0.1f);
    EXPECT_EQ(overlays.calls, (Lines{"text '' in hall 0.1 9999", "story epilogue(, ) in hall over ''"}));
    EXPECT_TRUE(room.runningActions.Empty());

    // A story that closes soon: the next one opens in that frame.
    overlays.calls.clear();
    overlays.storyShowing = true;
    Run("START_STORY_FADE", "", "coda");
    room.TickActions(0.5f);
    overlays.storyShowing = false;
    // A frame of no length shows that the story opens because the other one has closed, not
    // because time has passed.
    room.TickActions(0.0f);
    // The blank text and the story itself, the same two calls as in the first test's table.
    EXPECT_EQ(overlays.calls.size(), 2u);
    EXPECT_TRUE(room.runningActions.Empty());
}

TEST_F(OverlayActionsTest, WithNothingInstalledEachRequestSaysWhatIsMissing)
{
    // No recorder is declared here, so all five slots are empty. The rows themselves are valid:
    // each has the Var1 it needs, and SHOW_JOURNAL without one simply asks for the journal to
    // open.
    Run("START_MINIGAME", "", "chest");
    Run("START_DIALOG", "", "greeting");
    Run("START_STORY", "", "tale");
    Run("START_CUTSCENE", "", "intro");
    Run("PLAY_VIDEO", "", "movie", "after");
    Run("START_VIDEO_OVERLAY", "", "clip");
    Run("START_INTERACT", "", "lever");
    Run("SHOW_JOURNAL", "", "");
    // Exactly one warning for each call, in order. START_STORY has a blank text to show before the
    // story, and the absent text display must not add a line of its own.
    EXPECT_EQ(log.Messages(util::MSG_WARNING),
              (Lines{"Minigames are not available in this build: cannot start minigame 'chest'",
                     "Dialogs are not available in this build: cannot start dialog 'greeting'",
                     "Stories are not available in this build: cannot open story 'tale'",
                     "Cutscenes are not available in this build: cannot start cutscene 'intro'",
                     "Videos are not available in this build: cannot play video 'movie'",
                     "Video overlays are not available in this build: cannot start video overlay 'clip'",
                     "Interaction panels are not available in this build: cannot start interaction 'lever'",
                     "The journal is not available in this build: cannot open the journal"}));
    EXPECT_EQ(notes, Lines{"after@hall"}) << "the video cannot play: what follows runs at once";
    // An absent subsystem is no error in the rows, so nothing may appear at the level kept for bad
    // data.
    EXPECT_TRUE(log.Messages(util::MSG_BADDATA).empty()) << log.All();
}

} // namespace
