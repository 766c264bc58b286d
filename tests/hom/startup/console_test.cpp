// The developer console's command table: how a line is read, which
// commands run without developer mode, and what the commands do to the
// wired game.
#include "hom/startup/hom_console.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/bass_audio.h"
#include "engine/console/console.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "hom/actions/core/action_debug.h"
#include "hom/audio/hom_audio.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/overlays/overlay_kit.h"
#include "tests/hom/startup/wiring_kit.h"
#include "tests/hom/support/design_rows.h"
#include "platform/bass/bass.h"
#include "tests/support/demo_files.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_dir.h"

namespace {

// One handler run, as the tests compare it. The defaulted comparison lets EXPECT_EQ match whole
// lists, so a missing, extra or reordered call fails as well as a wrong argument.
struct Call {
    std::string command;
    std::string argument;
    bool operator==(const Call&) const = default;
};

// The one list that the Record handlers append to. It is a function-local static, so it outlasts a
// single test: the fixture's constructor clears it, and a test that checks several lines clears it
// again in between.
std::vector<Call>& Calls()
{
    static std::vector<Call> calls;
    return calls;
}

// The name is a template argument, so each instantiation is a function of its own and the list
// tells which registered function ran. What is recorded is that fixed name, not the typed one:
// ":ROOM hall" gives {"room", "hall"}.
template <const char* Name> void Record(const std::string& argument, void*) { Calls().push_back({Name, argument}); }

// Named arrays, because a string literal cannot be the template argument of Record.
constexpr char kRoom[] = "room";
constexpr char kItem[] = "item";
constexpr char kMusic[] = "music";

// A minigame that plays in the middle of the room and is never solved.
class StillKind : public hom::HOMMinigameBase {
public:
    explicit StillKind(hom::HOMRoom* playRoom) : HOMMinigameBase(playRoom) {}
    // Fixed values instead of anything from the minigame's row: a windowed game, 0.8 wide (0.1 to
    // 0.9) and 0.6 high (0.2 to 0.8).
    void ReadSettings() override
    {
        fullscreen = false;
        boundsMin = {0.1f, 0.2f};
        boundsMax = {0.9f, 0.8f};
    }
    bool IsRoundComplete() override { return false; }
    void UpdateProgress() override {}
    void OnComplete() override {}
};

// Matches the creator signature that the factory registers. The object comes from a plain new and
// nothing here deletes it, so it belongs to whoever asked for it.
hom::HOMMinigameBase* MakeStill(hom::HOMRoom* room) { return new StillKind(room); }

class ConsoleTest : public wirekit::WiredTest {
protected:
    ConsoleTest()
    {
        // The layout of the "Prompt" popup, whose "messagebox" child PromptText reads.
        files.Put("ui/Prompt.ui", testkit::ReadDemoFile("ui/prompt.ui"));
        Calls().clear();
    }
    // Runs before the WiredTest destructor, while the wiring still stands. The managers are shared
    // by the whole process, so whatever a test left in them would show up in the next one. The
    // flow ends first; the prompt callback is emptied before HideAll, so hiding a prompt cannot
    // call into a finished test; the tick comes before both request queues are dropped.
    ~ConsoleTest() override
    {
        flow.Shutdown();
        gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
        popups.promptCallback = {};
        popups.HideAll(false, gameflow::FlowCallback());
        popups.Tick();
        hom::HOMPopupContainer::Get().Clear();
        popups.showRequests.Clear();
        popups.hideRequests.Clear();
        ui::UIManager::Get().ClearAll();
        // The ":debug actions" switch is global and not part of the play state, so ending the flow
        // does not reset it.
        hom::SetActionDebugging(false);
    }

    // The play state as the flow's current state, in the Study.
    wirekit::PlayState& Play()
    {
        // The room is named before the jump, since callers look at currentRoom straight after
        // Play() without a tick. The cast is sound because the state handed in is a PlayState.
        auto* play = static_cast<wirekit::PlayState*>(flow.AddState("play", new wirekit::PlayState));
        play->SetNextRoom("Study", 0.0f, false);
        flow.JumpToState("play");
        return *play;
    }

    // Gives "" both when there is no prompt and when it has no message box, so a test that expects
    // a text fails on the comparison instead of on a null pointer.
    static std::string PromptText()
    {
        const gameflow::UIPopup* prompt = gameflow::UIPopupManager::Get().FindPopup("Prompt", false, false);
        const ui::UIWidget* text = prompt ? prompt->FindChild("messagebox") : nullptr;
        return text ? text->GetText() : std::string();
    }

    // The flow is the shared one, while the console is a fresh table for each test. It starts with
    // the built-in commands: later tests run ":debug" or ":item" without registering them, and a
    // test that registers "room" replaces a record only in its own table.
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    hom::HOMConsole console;
};

TEST_F(ConsoleTest, ALineIsAColonTheCommandNameABlankAndTheArgument)
{
    // The last argument becomes the record's needsDeveloperMode, which the end of this test reads
    // back.
    console.RegisterCommand("room", &Record<kRoom>, nullptr, true);
    console.RegisterCommand("item", &Record<kItem>, nullptr, true);
    console.RegisterCommand("music", &Record<kMusic>, nullptr, true);
    // The colon has to be the first character and the name has to follow it directly, so " :room
    // hall" and ": room" are refused. Only the first blank separates: ":room Great Hall" passes
    // "Great Hall" on whole, and brackets and commas are left for the command to read.
    const struct {
        const char* line;
        bool handled;
        std::vector<Call> calls;
    } cases[] = {
        {"", false, {}},
        {":", false, {}},
        {"room hall", false, {}},
        {" :room hall", false, {}},
        {": room", false, {}},
        {":nothing here", false, {}},
        {":room", true, {{"room", ""}}},
        {":ROOM hall", true, {{"room", "hall"}}},
        {":room Great Hall", true, {{"room", "Great Hall"}}},
        {":item key[3]", true, {{"item", "key[3]"}}},
        {":Music theme,loop", true, {{"music", "theme,loop"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The list grows with each handled line, so without this a refused line would be compared
        // with the calls of the line before.
        Calls().clear();
        EXPECT_EQ(console.Execute(c.line), c.handled);
        EXPECT_EQ(Calls(), c.calls);
    }

    // A record without a function is gone: its lines go back to Lua.
    console.RegisterCommand("room", nullptr, nullptr, true);
    EXPECT_EQ(console.FindCommand("room"), nullptr);
    // The name is refused like an unknown one, even though it was registered earlier.
    EXPECT_FALSE(console.Execute(":room hall"));
    // Registering a name again replaces its record.
    console.RegisterCommand("ITEM", &Record<kRoom>, nullptr, false);
    Calls().clear();
    EXPECT_TRUE(console.Execute(":item coin"));
    // "ITEM" was registered with the function that records "room". Seeing {"room", "coin"} for
    // ":item coin" therefore proves that the new function replaced the old one, which would have
    // recorded "item", and that names match without regard to case when registering too.
    EXPECT_EQ(Calls(), (std::vector<Call>{{"room", "coin"}}));
    EXPECT_FALSE(console.FindCommand("item")->needsDeveloperMode);
}

TEST_F(ConsoleTest, TheEngineConsoleOffersItsLinesWhileAttached)
{
    console.RegisterCommand("room", &Record<kRoom>, nullptr, true);
    console.AttachToConsole();
    // This goes through the engine's console, not the table's own Execute, so it reaches the
    // handler only by way of the attachment.
    console::Console::Instance().Execute(":room hall");
    console.DetachFromConsole();
    console::Console::Instance().Execute(":room loft");
    // Just the line given while attached is there; ":room loft" came after the detach.
    EXPECT_EQ(Calls(), (std::vector<Call>{{"room", "hall"}}));

    // A table deleted while attached leaves no handler behind.
    {
        // There is no DetachFromConsole in this block: the destructor has to do it, or the
        // engine's console would call into a destroyed table on the next line.
        hom::HOMConsole shortLived;
        shortLived.RegisterCommand("room", &Record<kRoom>, nullptr, true);
        shortLived.AttachToConsole();
    }
    Calls().clear();
    console::Console::Instance().Execute(":room attic");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ConsoleTest, DebugAndNotifyReadTheirArgumentWithoutRegardToCase)
{
    // The frame rate and mouse switches live in the play state, so the flow has to be in it before
    // the commands run.
    wirekit::PlayState& play = Play();
    ASSERT_FALSE(play.showFrameRate);
    EXPECT_TRUE(console.Execute(":debug FPS"));
    EXPECT_TRUE(play.showFrameRate);
    // The command toggles: "FPS" turned the display on, and "fps" reaches the same switch and
    // turns it off again.
    EXPECT_TRUE(console.Execute(":debug fps"));
    EXPECT_FALSE(play.showFrameRate);
    EXPECT_TRUE(console.Execute(":debug Mouse"));
    EXPECT_TRUE(play.showMouse);
    EXPECT_TRUE(console.Execute(":debug actions"));
    EXPECT_TRUE(hom::IsActionDebugging());

    EXPECT_TRUE(console.Execute(":debug speed"));
    // An unknown parameter still counts as a handled line; the complaint goes to the log as a
    // comment, with the parameter as typed.
    EXPECT_EQ(log.Count("Unrecognized debug console command parameter 'speed'", util::MSG_COMMENT), 1);
    EXPECT_TRUE(console.Execute(":notify yes"));
    EXPECT_EQ(log.Count("Unrecognized notify console command parameter 'yes', expected 'on' or 'off'",
                        util::MSG_COMMENT),
              1);
    EXPECT_TRUE(console.Execute(":debug"));
    EXPECT_TRUE(console.Execute(":notify"));
    // The two are the complaints about "speed" and "yes" above; the bare commands added none.
    EXPECT_EQ(log.Count("Unrecognized"), 2) << "an empty argument does nothing";
}

TEST_F(ConsoleTest, ItemGivesTheCountInBracketsAndOneForAnyOther)
{
    ASSERT_TRUE(hom::HOMInventory::HasCurrent());
    hom::HOMInventory& inventory = hom::HOMInventory::Current();
    // The totals run on from line to line, so the order matters. [3] gives 3; then [0], no
    // brackets, [-2] and [x] each give one, making 4, 5, 6 and 7. The unknown item leaves the
    // coins at 7, yet its line is still handled.
    const struct {
        const char* line;
        int32_t total;
    } cases[] = {
        {":item Coin[3]", 3},
        {":item Coin[0]", 4},
        {":item Coin", 5},
        {":item Coin[-2]", 6},
        {":item Coin[x]", 7},
        {":item Nothing[2]", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_TRUE(console.Execute(c.line));
        EXPECT_EQ(inventory.GetCount("Coin", false), c.total);
    }
    EXPECT_EQ(inventory.GetCount("Nothing", false), 0);
    // A count past the integer range is the largest count, not a wrapped one.
    EXPECT_TRUE(console.Execute(":item Key[99999999999999999999]"));
    // The twenty digits do not fit even in 64 bits; the result has to be exactly the largest
    // int32_t.
    EXPECT_EQ(inventory.GetCount("Key", false), 2147483647);
}

TEST_F(ConsoleTest, InTheGameStateTheItemFliesAndTheRoomChanges)
{
    wirekit::PlayState& play = Play();
    ASSERT_NE(play.currentRoom, nullptr);
    EXPECT_TRUE(console.Execute(":item Key"));
    // With the play state current, the item is given through a transition. The count test above
    // enters no such state and finds its items in the inventory at once.
    EXPECT_TRUE(hom::HOMItemTransitionManager::Get().IsBusy()) << "the key flies to the inventory";

    // Execute returns true although no change follows: the result says that the command was found,
    // not that it achieved anything.
    EXPECT_TRUE(console.Execute(":room Atlantis"));
    EXPECT_FALSE(play.IsRoomChangePending()) << "a room that is not in the table";
    EXPECT_TRUE(console.Execute(":room Bare"));
    EXPECT_TRUE(play.IsRoomChangePending());
    // At most 600 steps of 0.05, or 30 seconds of game time, so a change that gets stuck fails the
    // check below instead of hanging the test.
    for (int frame = 0; frame < 600 && play.IsRoomChangePending(); ++frame)
        play.Tick(0.05f);
    EXPECT_FALSE(play.IsRoomChangePending());
    ASSERT_NE(play.currentRoom, nullptr);
    EXPECT_EQ(play.currentRoom->GetName(), "Bare");
    EXPECT_EQ(hom::HOMRoomCache::Get().GetActiveRoom(&play), play.currentRoom) << "the room the game plays";
}

TEST_F(ConsoleTest, GameOpensTheMinigameOverTheRoom)
{
    // Two rows: "still" uses the kind registered next, while "broken" names a type that this test
    // registers no creator for.
    homkit::ReadRows<hom::MinigameData>(R"(Minigames = {
      { Name = "still", Type = "console_still" }, { Name = "broken", Type = "no_such_kind" } })");
    hom::HOMMinigameFactory::Instance().Register("console_still", &MakeStill, true);
    EXPECT_TRUE(console.Execute(":game still"));
    // The tick gives a wrongly queued overlay the chance to appear before the check that there is
    // none.
    HOMPopupManager::Get().Tick(0.1f);
    EXPECT_EQ(hom::FindMinigameOverlay(static_cast<hom::HOMRoom*>(nullptr)), nullptr) << "no game state: nothing";

    Play();
    // Run first on purpose: a minigame that cannot be made must not keep the next one from
    // opening. The name checked below shows that the overlay found is the one for "still".
    EXPECT_TRUE(console.Execute(":game broken"));
    EXPECT_TRUE(console.Execute(":game still"));
    EXPECT_TRUE(overlaykit::TickStackUntil([] { return hom::FindMinigameOverlay(static_cast<hom::HOMRoom*>(nullptr)); }));
    hom::HOMMinigameOverlay* open = hom::FindMinigameOverlay(static_cast<hom::HOMRoom*>(nullptr));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->holder->data->Name, "still");
    // The overlay is gone before its kind is taken out of the factory. The factory is shared, so
    // the null creator keeps the kind from reaching later tests.
    overlaykit::DrainStack();
    hom::HOMMinigameFactory::Instance().Register("console_still", nullptr, true);
}

TEST_F(ConsoleTest, LogicShowsTheAnswerAndBadCommandWithoutAnExpression)
{
    // Even without a play state the bare command answers with a prompt, and the request count
    // shows that it asked for exactly one.
    EXPECT_TRUE(console.Execute(":logic"));
    EXPECT_EQ(PromptText(), "bad command");
    EXPECT_EQ(gameflow::UIPopupManager::Get().showRequests.Count(), 1u);

    Play();
    // The same unset keyword is asked plainly and negated, so both answers are seen and a fixed
    // text could not pass. The second answer also has to replace the first in the prompt.
    EXPECT_TRUE(console.Execute(":logic keyword[never_set]"));
    EXPECT_EQ(PromptText(), "FALSE");
    EXPECT_TRUE(console.Execute(":logic !keyword[never_set]"));
    EXPECT_EQ(PromptText(), "TRUE");
}

// The music command on the program's own audio: the sound map's track
// "theme" and sting "stab" in a program folder of its own, heard on the
// sound library's capture device.
class ConsoleMusicTest : public ConsoleTest {
protected:
    // SetUp and not a constructor, because fatal assertions need a function returning void. The
    // sound files and the sound map have to be in place before Init. Four seconds of tone outlast
    // the two-second fade-in.
    void SetUp() override
    {
        testkit::Tone tone;
        tone.seconds = 4.0;
        for (const char* file : {"music/theme.ogg", "music/stab.ogg"})
            ASSERT_TRUE(soundDir.WriteFile(file, testkit::SineOgg(tone)));
        files.Put("sounds/soundbank.lua", "SoundBank = {}");
        files.Put(hom::HOMAudio::kSoundMapFile,
                  R"(SoundMap = { { Name = "theme", Type = "music" }, { Name = "stab", Type = "sting" } })");
        // The program's start-up opened the default device: the capture
        // device stands in for it from here on.
        hom::HOMAudioManager::Get().Shutdown();
        audio::BassAudio::Get().Shutdown();
        bass::SetCaptureDefault(true);
        ASSERT_TRUE(hom::HOMAudioManager::Get().Init(hom::HOMAudio::kSoundMapFile, false, false)) << log.All();
    }
    // Mirrors SetUp: both layers close before the capture default is switched off, so a later test
    // opens the ordinary device. This runs before the members are destroyed, so the sound folder
    // still exists while the audio closes.
    void TearDown() override
    {
        hom::HOMAudioManager::Get().Shutdown();
        audio::BassAudio::Get().Shutdown();
        bass::SetCaptureDefault(false);
    }

    // The track the audio layer holds as its music; "" for none.
    static std::string Track()
    {
        const audio::AudioManager& layer = audio::AudioManager::Get();
        const int32_t index = layer.GetCurrentMusic();
        // A negative index means no music, and without a database there is no name to look up;
        // both give "".
        return layer.GetDatabase() && index >= 0 ? layer.GetDatabase()->GetMusicName(index) : std::string();
    }
    // The loudest sample of the next tenth of a second of the program's
    // sound, mixed on the capture device; the audio ticks as a frame of the
    // flow ticks it.
    static float Frame()
    {
        // Both audio layers advance by the same tenth of a second that is then mixed, 4410 samples
        // at 44100 a second, so fades keep step with the captured sound.
        audio::AudioManager::Get().Tick(0.1f);
        gameflow::GameFlowManager::Get().GetAudio().Tick(0.1f);
        EXPECT_TRUE(bass::CaptureRender(4410));
        return testkit::Peak(bass::CaptureTake(), 0);
    }
    // Something loud within three seconds: a track fades in over two.
    static bool Heard()
    {
        // Thirty frames of 0.1 seconds. It returns at the first loud frame, so a false result
        // means that the full three seconds stayed quiet.
        for (int frame = 0; frame < 30; ++frame)
            if (Frame() > 0.1f)
                return true;
        return false;
    }
    // Until a whole frame is silent: a stopped track fades out over two seconds.
    static bool Silenced()
    {
        // A hundred frames are ten seconds, five times the fade. The comparison is with exact
        // zero, so a faint tail still counts as sound.
        for (int frame = 0; frame < 100; ++frame)
            if (Frame() == 0.0f)
                return true;
        return false;
    }

    // The order of these two members matters: the working folder is set from soundDir's path, and
    // since members are destroyed in reverse, it is let go before the folder itself.
    testkit::TempDir soundDir;
    testkit::WorkingFolder here{soundDir.Path()};
};

TEST_F(ConsoleMusicTest, MusicPlaysTheTrackAfterTheStingNamedAfterTheComma)
{
    const audio::AudioManager& layer = audio::AudioManager::Get();
    // The name before the comma is looked up among the tracks and the one after it among the
    // stings. With the two swapped neither is found, so nothing plays, though the line is still
    // handled.
    const struct {
        const char* line;
        const char* track;
        bool sting;
        bool heard;
    } cases[] = {
        {":music theme,stab", "theme", true, true},
        {":music theme", "theme", false, true},
        {":music stab,theme", "", false, false}, // no track "stab", no sting "theme"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case starts from silence. The track is gone from the layer at once but its sound
        // still fades, and without the wait that tail would count as heard in the next case.
        EXPECT_TRUE(console.Execute(":music _stop"));
        ASSERT_EQ(Track(), "");
        ASSERT_TRUE(Silenced());
        EXPECT_TRUE(console.Execute(c.line));
        EXPECT_EQ(Track(), c.track);
        EXPECT_EQ(layer.IsStingPlaying(), c.sting);
        EXPECT_EQ(Heard(), c.heard);
    }
}

} // namespace
