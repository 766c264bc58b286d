// The collector's edition's extras as a player uses them, by clicks from
// the main menu: the garden's sketch bought with the gems the player has
// and viewed, the waltz played (the capture device hears it), the first
// chapter's story replayed from the cutscene list and the desk's memory
// game bought and replayed from the minigame list, each replay coming back
// to the bonus menu and the list it started from. While the memory game
// is replayed the player's progress is guarded and its screen shows no way
// to the map; afterwards every guard is as before and a keyword set
// meanwhile is gone. Started again, the game keeps the purchases and the
// balances, and nothing the replays did. Nothing of it logs an error.
// From a developer's save, a replay picked in the scrolled cutscene list
// switches to its state at once and comes back to the same list, in the
// setting and at the place it was left, the story still locked.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/gameflow/transitions/game_transition.h"
#include "engine/rms/game_rms_blocks.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/vfs.h"
#include "game/hud/wyr_game_ui.h"
#include "game/hud/wyr_map_link.h"
#include "game/states/wyr_main_menu_state.h"
#include "game/states/wyr_map_state.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/hom_ce_bonus_ui.h"
#include "hom/bonus/hom_ce_concept_art_ui.h"
#include "hom/bonus/hom_ce_cutscene_list_ui.h"
#include "hom/bonus/hom_ce_cutscene_state.h"
#include "hom/bonus/hom_ce_minigame_list_ui.h"
#include "hom/bonus/hom_ce_minigame_state.h"
#include "hom/bonus/hom_ce_soundtrack_ui.h"
#include "hom/game_state/hom_game_ui.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/save/item_save_data.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/stories/hom_story.h"
#include "hom/stories/hom_story_summary.h"
#include "platform/bass/bass.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/capture_hearing.h"
#include "tests/game/steps/desk_memory_steps.h"

namespace {

using namespace gametest;

// Clicks through the bonus menu's lists in queued steps and records the game's state before,
// during and after a replay, for comparison once the run has ended. The lookups return null while
// a popup or widget is absent, and the steps take null as a reason to wait. A row is first picked
// to be offered for sale, then picked again to be viewed or replayed, and a replay must come back
// to the list it left before the next step touches that list. The first test then starts the game
// a second time to see what was saved.
template <typename Popup> Popup* Viewer(const char* name)
{
    return dynamic_cast<Popup*>(hom::HOMPopupContainer::Get().Find(name));
}

// Empty when there is no music database or nothing is playing; the track's name is looked up only
// when both conditions hold, so a step can compare the result with a name at any moment.
std::string CurrentTrack()
{
    const audio::AudioManager& layer = audio::AudioManager::Get();
    return layer.GetDatabase() && layer.IsMusicPlaying() ? layer.GetDatabase()->GetMusicName(layer.GetCurrentMusic())
                                                         : std::string();
}

// A keyword set without brackets reads 1 and one that is not set reads 0; the checks on
// replay_marker and on the unlock keyword rest on this.
int32_t Level(const char* keyword) { return HOMGameRMS::Get()->GetKeywordLevel(keyword); }

// A notch of the mouse wheel towards the player, over a point in screen
// fractions.
void WheelDown(float x, float y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // In SDL a negative y is a turn towards the user, given that the direction is the normal one.
    // The whole and the precise amount are both set, so a reader of either field sees one full
    // notch.
    e.wheel.y = -1;
    e.wheel.preciseY = -1.0f;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    // The event wants window pixels where the steps work in fractions: an x of 0.5 becomes half of
    // kWidth, with any fraction of a pixel cut off.
    e.wheel.mouseX = static_cast<int32_t>(x * kWidth);
    e.wheel.mouseY = static_cast<int32_t>(y * kHeight);
    Push(e);
}

// The store of an earlier run, in the game's file layout; it reads no
// table of the game, whose archives are not mounted yet.
class EarlierRun : public HOMGameRMS {
public:
    using HOMGameRMS::HOMGameRMS;
    bool UsesChunkedLayout() const override { return true; }
};

// The progress guards as they read now.
std::vector<int32_t> Guards()
{
    // The order of the values is part of the contract, as the first test compares them with a
    // literal list. With no application or no achievements the fifth value is -1, which matches
    // neither a suspended nor a running state by accident.
    const Achievements* achievements = GameApp::Get() ? GameApp::Get()->achievements.get() : nullptr;
    return {HOMGameRMS::Get()->GetKeywordMode(),
            hom::HOMItemSaveData::Current().GetMode(),
            hom::HOMInventory::s_locked,
            hom::HOMInventory::s_countShown,
            achievements ? achievements->suspended : -1,
            hom::HOMMinigameSaveData::Instance().disabled};
}

// Adds to the game run the clicks shared by these tests. The helpers only queue steps; they are
// static and take the player by reference, so the Player must outlive its run, and the names
// passed as plain pointers must too, which string literals and static constants do.
class WyrBonusReplaysTest : public GameRunTest {
protected:
    // Capture is made the default before a test body can start the game, and the destructor sets
    // it back so that later tests in the same process do not inherit it.
    WyrBonusReplaysTest() { bass::SetCaptureDefault(true); }
    ~WyrBonusReplaysTest() override { bass::SetCaptureDefault(false); }

    // Searches under one popup because child names repeat: exit_btn belongs to the sketches, their
    // viewer and the soundtrack alike.
    static ui::UIWidget* ChildOf(const char* popup, const char* child)
    {
        ui::UIWidget* panel = Widget(popup);
        return panel ? panel->FindChild(child) : nullptr;
    }
    // A button of a shown popup clicked once the screen is at rest.
    static void AddPress(Player& player, const std::string& what, const char* popup, const char* button)
    {
        player.Add(what, [&player, popup, button] {
            // Looked up anew at each call, since the popup need not exist yet when the step is
            // queued. The null test stands before the visibility test for the same reason.
            ui::UIWidget* widget = ChildOf(popup, button);
            if (!Shown(popup) || !Settled() || !widget || !widget->IsVisibleInTree())
                return false;
            player.Click(widget);
            return true;
        });
    }
    static void AddShown(Player& player, const std::string& what, const char* popup, bool shown)
    {
        // Works both ways: with false it waits until the popup is gone and the screen is at rest,
        // which keeps the next press from landing on a popup that is still closing.
        player.Add(what, [popup, shown] { return Shown(popup) == shown && Settled(); });
    }
    // The part of the row of a list clicked.
    static void AddRowPress(Player& player, const std::string& what, std::function<ui::UIScrollList*()> list,
                            int32_t row, const char* part)
    {
        player.Add(what, [&player, list, row, part] {
            // The list is handed over as a function and asked for only now, because at queueing
            // time the game is not running and there is no list to point to.
            ui::UIScrollList* shown = list();
            ui::UIWidget* slot = shown ? shown->GetItemWidget(row) : nullptr;
            // With a part given the click goes to that child, without one to the whole row. A row
            // that has no widget leaves the target null, so the step waits for the row to come
            // into view.
            ui::UIWidget* target = slot && part ? slot->FindChild(part) : slot;
            if (!target || !target->IsVisibleInTree() || !Settled())
                return false;
            player.Click(target);
            return true;
        });
    }
    static void AddOpenMenu(Player& player)
    {
        player.Add("the main menu's extras button pressed", [&player] {
            if (!OnMenu() || !Shown("BONUS"))
                return false;
            player.Click(Widget("BONUS"));
            return true;
        });
        AddShown(player, "the bonus menu shows", "bonus_ce", true);
    }
    static void AddBuy(Player& player, const std::string& what)
    {
        // Starts from a pick that has already been made, and presses nothing to close the offer: a
        // purchase that goes through takes it down, while a refused one would leave the last step
        // waiting.
        AddShown(player, what + ": the offer shows", "purchase_ce_popup", true);
        AddPress(player, what + ": bought", "purchase_ce_popup", "purchase_button");
        AddShown(player, what + ": the offer is gone", "purchase_ce_popup", false);
    }
    // Back from a replay: the menu's state, the bonus menu and the list.
    static void AddBackOn(Player& player, const std::string& what, const char* list)
    {
        // A replay ends with a change of state, so besides the menu and its two popups the flow
        // itself must have finished changing; a popup shown during the fade is not enough.
        player.Add(what, [list] {
            return OnMenu() && Shown("bonus_ce") && Shown(list) && !Flow().IsChanging();
        });
    }

    // A developer's save: one player whose profile has the cheat flag set.
    void WriteDevelopersSave()
    {
        std::filesystem::create_directories(dir_.Join(kSaveFolder));
        // This store lives only inside the method, so the file is written and the store gone
        // before the game opens the same save.
        EarlierRun store(dir_.Join(kSaveFolder), "emberlorn3_quillfen.rms");
        store.Load();
        // The save starts empty, so this first profile is the one found at index 0 below.
        ASSERT_TRUE(store.AddProfile("Dev", "english", ""));
        GameRMSProfile* profile = store.GetProfile(0);
        ASSERT_NE(profile, nullptr);
        // The cheat flag is added to the flags the profile already has; plain assignment would
        // drop the others. It has to be set before Save to reach the file.
        profile->SetFlags(profile->GetFlags() | GameRMSProfile::kCheatModeFlag);
        ASSERT_TRUE(store.Save());
    }
};

TEST_F(WyrBonusReplaysTest, PurchasesViewsAndReplaysLeaveThePlayersProgressAsItWas)
{

    // These lambdas find their popup again at each use and give null outside the game's life.
    // Steps hold them by reference, which works because they are declared outside the block that
    // runs the player.
    auto sketches = [] { return Viewer<hom::HOMCEConceptArtUI>(hom::HOMCEConceptArtUI::kName); };
    auto sketchViewer = [] { return Viewer<hom::HOMCEConceptArtPopupUI>(hom::HOMCEConceptArtUI::kViewerName); };
    auto music = [] { return Viewer<hom::HOMCESoundtrackUI>(hom::HOMCESoundtrackUI::kName); };
    auto scenes = [] { return Viewer<hom::HOMCECutsceneListUI>(hom::HOMCECutsceneListUI::kName); };
    auto games = [] { return Viewer<hom::HOMCEMinigameListUI>(hom::HOMCEMinigameListUI::kName); };

    std::vector<int32_t> guardsBefore, guardsDuring, guardsAfter;
    bool heard = false;
    std::string sketchShown, storyPlayed, gamePlayed;
    // The starting values are ones the checks reject: -1 is neither 1 nor 0, and the map button
    // counts as visible until seen hidden. A step that is never reached therefore shows up as a
    // failure.
    int32_t markerDuring = -1, markerAfter = -1, displayReplay = -1;
    bool mapButtonDuring = true;
    {
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ann");
        player.Add("the log watched; the player has gems and coins and has seen the story", [this, &guardsBefore] {
            MarkLog();
            // One call sets three keywords. The balances match the two purchases exactly, 5 gems
            // for the sketch and 2 coins for the memory game, so both must end at 0; the chapter's
            // keyword opens its row in the cutscene list.
            HOMGameRMS::Get()->SetKeywords("ceval_gems[5],ceval_coins[2],chapter1_unlocked", false, nullptr, true);
            guardsBefore = Guards();
            return true;
        });
        AddOpenMenu(player);

        // The garden's sketch, for five gems.
        AddPress(player, "the concept art button", "bonus_ce", "conceptart_btn");
        AddShown(player, "the sketches show", "concept_art_ce", true);
        AddRowPress(player, "the garden's sketch picked", [&] { return sketches()->list; }, 1, nullptr);
        AddBuy(player, "the sketch");
        // The same row and the same click as before the purchase; now that the sketch is bought,
        // the viewer is expected in place of the offer.
        AddRowPress(player, "the garden's sketch picked again", [&] { return sketches()->list; }, 1, nullptr);
        player.Add("the viewer shows it", [&] {
            std::vector<int32_t> inView;
            // The list is asked only when the viewer is up and at rest. Otherwise the vector stays
            // empty and the step waits, so inView[0] is read only when there is an entry.
            if (Shown("concept_art_popup_ce") && Settled())
                sketchViewer()->list->GetVisibleIndices(inView, true);
            if (inView.empty())
                return false;
            sketchShown = static_cast<const hom::ConceptArtInfo*>(sketchViewer()->list->GetItemData(inView[0]))->name;
            // Keeps waiting while another sketch is first in view. The name is recorded on each
            // pass, so on a failure the last one seen is reported.
            return sketchShown == "garden_sketch";
        });
        AddPress(player, "the viewer closed", "concept_art_popup_ce", "exit_btn");
        AddShown(player, "the viewer is gone", "concept_art_popup_ce", false);
        AddPress(player, "the sketches closed", "concept_art_ce", "exit_btn");
        AddShown(player, "the sketches are gone", "concept_art_ce", false);

        // A piece of the soundtrack.
        AddPress(player, "the soundtrack button", "bonus_ce", "soundtrack_btn");
        AddShown(player, "the soundtrack shows", "soundtrack_ce", true);
        AddRowPress(player, "the waltz's play button", [&] { return music()->list; }, 3, "soundtrack_play");
        player.Add("the waltz plays and is heard", [&] {
            if (CurrentTrack() != "lamplighter_waltz")
                return false;
            // Each pass calls Hear with a thirtieth of a second, and the step repeats until the
            // music position has left zero. A track that is merely named as current does not count
            // as heard.
            Hear(1.0 / 30);
            heard = audio::AudioManager::Get().GetAudio().GetMusicPosition() > 0.0f;
            return heard;
        });
        AddPress(player, "the soundtrack closed", "soundtrack_ce", "exit_btn");
        AddShown(player, "the soundtrack is gone", "soundtrack_ce", false);

        // The first chapter's story replayed.
        AddPress(player, "the cutscene button", "bonus_ce", "cutscene_btn");
        AddShown(player, "the cutscenes show", "cutscene_list", true);
        AddRowPress(player, "the story picked", [&] { return scenes()->list; }, 0, nullptr);
        player.Add("the story plays in the replay state", [&] {
            // The tests go from the state to the story to its button, each guarding the next. The
            // story's name is noted before the click, because skipping ends the story.
            const hom::HOMStory* story = hom::HOMStory::Find();
            if (Flow().GetCurrentStateName() != hom::HOMCECutsceneState::kStateName || !story || !story->IsActive() ||
                !story->skipButton || !story->skipButton->IsVisibleInTree() || !Settled())
                return false;
            storyPlayed = story->storyName;
            player.Click(story->skipButton);
            return true;
        });
        player.Add("the skipped story's summary closed, if it shows", [&player] {
            auto* summary = dynamic_cast<hom::HOMStorySummary*>(hom::HOMPopupContainer::Get().Find("story_summary"));
            // There are two ways out: the summary is open and its button is clicked, or the replay
            // state has been left already. Without the second, a story that shows no summary would
            // hold the run here.
            if (summary && summary->open && summary->closeButton && summary->closeButton->IsVisibleInTree() &&
                Settled()) {
                player.Click(summary->closeButton);
                return true;
            }
            return Flow().GetCurrentStateName() != hom::HOMCECutsceneState::kStateName;
        });
        AddBackOn(player, "back on the bonus menu and the cutscene list", "cutscene_list");
        AddPress(player, "the cutscenes closed", "cutscene_list", "cancel_btn");
        AddShown(player, "the cutscenes are gone", "cutscene_list", false);

        // The desk's memory game, bought with coins and replayed.
        AddPress(player, "the minigame button", "bonus_ce", "minigame_btn");
        AddShown(player, "the minigames show", "minigame_list", true);
        player.Add("the memory game's row", [&] {
            // Both rows and the second row's widget must be there before it is picked; the count
            // of 2 also fixes what the list offers.
            return games()->list && games()->list->ItemCount() == 2 && games()->list->GetItemWidget(1);
        });
        AddRowPress(player, "the memory game picked", [&] { return games()->list; }, 1, nullptr);
        AddBuy(player, "the memory game");
        AddRowPress(player, "the memory game picked again", [&] { return games()->list; }, 1, nullptr);
        player.Add("the memory game replays; a keyword is set meanwhile", [&] {
            const ui::UIWidget* back = DeskPanelChild("minigame_close");
            // The replay's state, the game and its close button must all be present and the screen
            // at rest, so that the guards are read while the replay is in full effect and not
            // halfway through the fade.
            if (Flow().GetCurrentStateName() != hom::HOMCEMinigameState::kStateName || !Memory() || !back ||
                !back->IsVisibleInTree() || !Settled())
                return false;
            gamePlayed = Memory()->data->Name;
            guardsDuring = Guards();
            displayReplay = hom::HOMGameUI::Get() ? hom::HOMGameUI::Get()->replay : -1;
            const auto* display = dynamic_cast<WyrGameUI*>(hom::HOMGameUI::Get());
            ui::UIWidget* screen = display ? display->GetScreen() : nullptr;
            // The flag changes only when the button is found. A screen without any such button
            // leaves it true and fails, so the test asks for a button that exists and is not
            // visible.
            if (const ui::UIWidget* map = screen ? screen->FindChild(WyrMapLink::kOpenButton) : nullptr)
                mapButtonDuring = map->IsVisibleInTree();
            // Set after the guards are recorded and read back at once: the level must be 1 now,
            // and 0 after the replay, to show that the replay's keywords are dropped.
            HOMGameRMS::Get()->SetKeywords("replay_marker", false, nullptr, true);
            markerDuring = Level("replay_marker");
            return true;
        });
        player.Add("the game's back button clicked", [&player] {
            const ui::UIWidget* back = DeskPanelChild("minigame_close");
            if (!back || !back->IsVisibleInTree())
                return false;
            player.Click(CentreX(back), CentreY(back));
            return true;
        });
        AddBackOn(player, "back on the bonus menu and the minigame list", "minigame_list");
        player.Add("the guards read as before", [&] {
            // Read only after the flow has stopped changing, as the previous step makes sure;
            // during the fade the guards could still be those of the replay.
            guardsAfter = Guards();
            markerAfter = Level("replay_marker");
            return true;
        });
        player.AddQuit();
        // The run happens inside the block that owns the player, while the results it fills are
        // declared outside and outlive it.
        const std::vector<testkit::LogCapture::Line> lines = PlayLogged(player);
        EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }

    EXPECT_EQ(sketchShown, "garden_sketch");
    EXPECT_TRUE(heard) << "the capture device played the waltz";
    EXPECT_EQ(storyPlayed, "chapter1");
    EXPECT_EQ(gamePlayed, "desk_memory");
    // In the order of Guards: the keyword mode, the item save's mode, the inventory locked (1),
    // its count not shown (0), achievements suspended (1) and minigame saving disabled (1).
    const std::vector<int32_t> replaying = {HOMGameRMS::kReplayKeywordMode, hom::HOMItemSaveData::kSuspended, 1, 0,
                                            1, 1};
    EXPECT_EQ(guardsDuring, replaying);
    EXPECT_EQ(displayReplay, 1);
    EXPECT_FALSE(mapButtonDuring) << "the replay's screen has no way to the map";
    // Compared with the values read at the start and not with fixed ones, so the check holds
    // whatever the guards were before the replays.
    EXPECT_EQ(guardsAfter, guardsBefore);
    EXPECT_EQ(markerDuring, 1) << "the replay sees its own keyword";
    EXPECT_EQ(markerAfter, 0) << "and it is gone with the replay";

    // Started again: the purchases and the balances are kept, and nothing
    // the replays did.
    std::vector<int32_t> kept;
    {
        Player player;
        ThroughBootToMenu(player);
        player.Add("the keywords read", [&] {
            // No profile is made in this run, so the levels are those of the saved one. The order
            // is that of the check below: two purchases (1, 1), gems 5 - 5 = 0, coins 2 - 2 = 0,
            // the chapter still open (1) and no replay marker (0).
            kept = {Level("bought_garden_sketch"), Level("bought_desk_memory"), Level("ceval_gems"),
                    Level("ceval_coins"), Level("chapter1_unlocked"), Level("replay_marker")};
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_EQ(kept, (std::vector<int32_t>{1, 1, 0, 0, 1, 0}));
}

TEST_F(WyrBonusReplaysTest, AReplayFromTheScrolledCutsceneListComesBackToTheListAsItWasLeft)
{
    // Has to come before the boot, since the game must find this save when it starts. No profile
    // steps follow, as the save already has its player.
    WriteDevelopersSave();

    auto scenes = [] { return Viewer<hom::HOMCECutsceneListUI>(hom::HOMCECutsceneListUI::kName); };
    // The row picked: the list shows it only once scrolled a row on.
    constexpr int32_t kPicked = 5;
    // Reads the title from the row's widget, that is, what the player sees, and so it works only
    // for a row in view; the table's own name for the row is read separately through GetItemData.
    auto caption = [&](int32_t row) {
        ui::UIWidget* slot = scenes()->list->GetItemWidget(row);
        ui::UIWidget* title = slot ? slot->FindChild(hom::HOMCECutsceneListUI::kTitleName) : nullptr;
        return title ? title->GetText() : std::string("(not in view)");
    };

    bool cheatProfile = false, cheatFromButton = true, switchedToReplay = false, overlaysClosing = false;
    bool sameList = false, cheatAfter = false;
    // Kept only to be compared with the popup found after the replay; nothing is read through it.
    const hom::HOMCECutsceneListUI* listBefore = nullptr;
    int32_t rows = 0, rowsAfter = 0;
    // The replayed story's unlock keyword, before and after its replay.
    constexpr const char* kUnlock = "gallery_moonlit_story_unlocked";
    int32_t unlockBefore = -1, unlockAfter = -1;
    float scrolledTo = -1.0f, scrollAfter = -1.0f;
    std::string pickedBefore, pickedAfter, storyPlayed, returnState, pickedCaption;
    {
        Player player;
        ThroughBootToMenu(player);
        player.Add("the developer's profile is current, in cheat mode", [&] {
            const GameRMS* store = GameApp::GetRMS();
            // The flag has to hold in the store and in the application's own answer, so a save
            // whose flag is read but not taken up does not pass.
            cheatProfile = store && store->GetCheatModeFlag() && GameApp::Get()->IsCheatModeOn();
            unlockBefore = Level(kUnlock);
            MarkLog();
            return true;
        });
        AddOpenMenu(player);

        // The game's own button, Ctrl held: the game's policy keeps
        // developer mode off whatever the profile's cheat flag says.
        player.Add("the cutscene button pressed with Ctrl held", [&player] {
            ui::UIWidget* button = ChildOf("bonus_ce", "cutscene_btn");
            if (!Shown("bonus_ce") || !Settled() || !button || !button->IsVisibleInTree())
                return false;
            // SDL_SetModState changes what SDL reports for the modifiers, while the key call sends
            // the key itself. Both are done so that Ctrl counts as held whichever way it is asked
            // for.
            SDL_SetModState(KMOD_LCTRL);
            Key(SDLK_LCTRL, true);
            player.Click(button);
            return true;
        });
        player.Add("the cutscenes show; Ctrl let go", [&] {
            if (!Shown("cutscene_list") || !Settled())
                return false;
            // Let go only once the list is up, so that Ctrl is held during the whole opening, and
            // before any further click, so that the later steps run without it.
            SDL_SetModState(KMOD_NONE);
            Key(SDLK_LCTRL, false);
            cheatFromButton = scenes()->cheat;
            return true;
        });
        AddPress(player, "the cutscenes closed", "cutscene_list", "cancel_btn");
        AddShown(player, "the cutscenes are gone", "cutscene_list", false);

        // The list as the bonus menu opens it in developer mode.
        player.Add("the cutscenes opened in cheat mode", [] {
            if (!Shown("bonus_ce") || !Settled())
                return false;
            // Opened by the popup's name with the cheat text, since the button has just been shown
            // not to open it in this mode. The popup must be closed first, which the two steps
            // before see to.
            hom::HOMPopupContainer::Get().Show(hom::HOMCECutsceneListUI::kName, hom::HOMCEBonusUI::kCheatText,
                                               nullptr);
            return true;
        });
        player.Add("every row listed", [&] {
            if (!Shown("cutscene_list") || !Settled() || !scenes()->list)
                return false;
            listBefore = scenes();
            rows = scenes()->list->ItemCount();
            return true;
        });
        player.Add("the wheel turned a notch over the list", [&] {
            const ui::UIScrollList* list = scenes()->list;
            // The pointer is moved over the list before the wheel turns, so the pointer and the
            // event agree on which widget the notch is meant for.
            MoveTo(CentreX(list), CentreY(list));
            WheelDown(CentreX(list), CentreY(list));
            return true;
        });
        player.Add("the list scrolled a row on", [&] {
            ui::UIScrollList* list = scenes()->list;
            // Three signs that the scroll is done: no move is waiting, the position has left the
            // top, and the row has a widget. With 8 rows and room for 5, rows 0 to 4 show at first
            // and one notch brings in row 5.
            if (list->QueuedMoves() != 0 || list->ScrollPosition().y <= 0.0f || !list->GetItemWidget(kPicked))
                return false;
            scrolledTo = list->ScrollPosition().y;
            pickedBefore = static_cast<const hom::CutsceneInfo*>(list->GetItemData(kPicked))->name;
            pickedCaption = caption(kPicked);
            return true;
        });
        AddRowPress(player, "the row shown by the scroll picked", [&] { return scenes()->list; }, kPicked, nullptr);
        // The menu is a hidden-object state without a room: the list's pick
        // closes the overlays and asks the menu for the switch, which it
        // makes on its next frame.
        player.Add("the fade to the replay runs, the overlays on their way out", [&] {
            // The steps before this one wait for rest, but here the fade itself is wanted: the
            // step passes in the first call that finds the replay started and a transition going
            // out, and reads everything in that same call.
            if (!hom::g_bonusCutsceneReplayStarted)
                return false;
            const gameflow::TransitionManager& transitions = Flow().GetTransitionManager();
            const gameflow::GameTransition* outgoing = transitions.GetOutgoing();
            if (!outgoing)
                return false;
            // Through the menu's own transition, not the replay's.
            switchedToReplay = transitions.GetTargetState() == hom::HOMCECutsceneState::kStateName &&
                               Flow().GetCurrentStateName() == WyrMainMenuState::kName;
            // Starts true and is narrowed by each popup in turn, so one missing popup, or one
            // standing still in full view, makes it false for good. A root already hidden and one
            // still moving both count as closing.
            overlaysClosing = true;
            gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
            for (const char* name : {hom::HOMCEBonusUI::kName, hom::HOMCECutsceneListUI::kName}) {
                const gameflow::UIPopup* popup = popups.FindPopup(name, false, false);
                overlaysClosing = overlaysClosing && popup && popup->root &&
                                  (!popup->root->IsVisible() || popup->root->HasMovers());
            }
            return true;
        });
        player.Add("the story plays in the replay state", [&] {
            const hom::HOMStory* story = hom::HOMStory::Find();
            if (Flow().GetCurrentStateName() != hom::HOMCECutsceneState::kStateName || !story || !story->IsActive() ||
                !story->skipButton || !story->skipButton->IsVisibleInTree() || !Settled())
                return false;
            storyPlayed = story->storyName;
            // The return state is read while the replay runs. If no replay state is registered the
            // text stays empty and the check at the end fails.
            if (const hom::HOMCECutsceneState* replay = hom::HOMCECutsceneState::Registered())
                returnState = replay->returnState;
            player.Click(story->skipButton);
            return true;
        });
        player.Add("the skipped story's summary closed, if it shows", [&player] {
            auto* summary = dynamic_cast<hom::HOMStorySummary*>(hom::HOMPopupContainer::Get().Find("story_summary"));
            if (summary && summary->open && summary->closeButton && summary->closeButton->IsVisibleInTree() &&
                Settled()) {
                player.Click(summary->closeButton);
                return true;
            }
            return Flow().GetCurrentStateName() != hom::HOMCECutsceneState::kStateName;
        });
        AddBackOn(player, "back on the bonus menu and the cutscene list", "cutscene_list");
        player.Add("the list as it was left", [&] {
            const ui::UIScrollList* list = scenes()->list;
            // The position is read only when no move is waiting, otherwise the value could belong
            // to a list still on its way back to its place.
            if (!list || list->QueuedMoves() != 0 || !Settled())
                return false;
            // The same address means that the popup was hidden and shown again and not replaced by
            // a new one, which would start at the top and out of cheat mode.
            sameList = scenes() == listBefore;
            cheatAfter = scenes()->cheat;
            unlockAfter = Level(kUnlock);
            rowsAfter = list->ItemCount();
            scrollAfter = list->ScrollPosition().y;
            // The row is asked for only if the list still has it; a shorter list gives an empty
            // name and fails the comparison instead of reading past the end.
            pickedAfter = kPicked < rowsAfter
                              ? static_cast<const hom::CutsceneInfo*>(list->GetItemData(kPicked))->name
                              : std::string();
            return true;
        });
        AddPress(player, "the cutscenes closed again", "cutscene_list", "cancel_btn");
        AddShown(player, "the cutscenes are gone again", "cutscene_list", false);
        player.AddQuit();
        const std::vector<testkit::LogCapture::Line> lines = PlayLogged(player);
        EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }

    EXPECT_TRUE(cheatProfile) << "the save's cheat flag is the profile's";
    EXPECT_FALSE(cheatFromButton) << "the game's button never opens the list in cheat mode";
    EXPECT_EQ(rows, 8) << "every cutscene of the table, open in cheat mode";
    // The position is a fraction of the way that can be scrolled: 8 rows with 5 in view leave 3 to
    // scroll, so one row on is 1/3.
    EXPECT_NEAR(scrolledTo, 1.0f / 3.0f, 1e-3f) << "a row on of the three the list has no room for";
    EXPECT_EQ(pickedBefore, "gallery_moonlit_story[video]");
    EXPECT_EQ(pickedCaption, "BONUS_CUTSCENE_MOONLIT") << "open in cheat mode, though never told";
    EXPECT_TRUE(switchedToReplay);
    EXPECT_TRUE(overlaysClosing);
    // The table's name for the row ends in "[video]", while the story that runs goes by the name
    // without it.
    EXPECT_EQ(storyPlayed, "gallery_moonlit_story");
    EXPECT_EQ(unlockBefore, 0) << "the story was open only in cheat mode";
    EXPECT_EQ(unlockAfter, unlockBefore) << "a replay unlocks nothing";
    EXPECT_EQ(returnState, WyrMainMenuState::kName) << "the replay goes back to the state it came from";
    EXPECT_TRUE(sameList);
    EXPECT_TRUE(cheatAfter) << "the list comes back in cheat mode";
    EXPECT_EQ(rowsAfter, rows);
    EXPECT_NEAR(scrollAfter, scrolledTo, 1e-3f) << "and where it was left";
    EXPECT_EQ(pickedAfter, pickedBefore);
}

// The edition's own cutscene, whose film only ce_wy.arc holds, opens once
// the garden is done; replayed from the foot of the list it plays and comes
// back to the bonus menu and the list.
TEST_F(WyrBonusReplaysTest, TheEditionsOwnCutsceneReplaysAndReturnsToTheBonusMenu)
{
    auto scenes = [] { return Viewer<hom::HOMCECutsceneListUI>(hom::HOMCECutsceneListUI::kName); };
    // Counted from 0, the last of the table's 8 rows.
    constexpr int32_t kLast = 7;
    std::vector<std::string> holders;
    std::string picked, storyPlayed;
    {
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ann");
        player.Add("the log watched; the garden is done", [&] {
            MarkLog();
            HOMGameRMS::Get()->SetKeywords("garden_done", false, nullptr, true);
            // Goes through the archives inside a step, because they are mounted only once the game
            // runs. Each archive that has the film is noted, so a second copy elsewhere would add
            // a name and fail the check.
            for (const auto& archive : vfs::VFS::Instance().Archives())
                if (archive->Has("cutscenes/bonus_lanterns.lua"))
                    holders.push_back(archive->FileName());
            return true;
        });
        AddOpenMenu(player);
        AddPress(player, "the cutscene button", "bonus_ce", "cutscene_btn");
        AddShown(player, "the cutscenes show", "cutscene_list", true);
        player.Add("the list wheeled down to its last row", [&] {
            ui::UIScrollList* list = scenes() ? scenes()->list : nullptr;
            // Turns the wheel one notch at a time and waits until no move is left before looking
            // again, so notches do not pile up. From the top, three notches bring row 7 into view.
            if (!list || list->QueuedMoves() != 0 || !Settled())
                return false;
            if (list->GetItemWidget(kLast)) {
                picked = static_cast<const hom::CutsceneInfo*>(list->GetItemData(kLast))->name;
                return true;
            }
            MoveTo(CentreX(list), CentreY(list));
            WheelDown(CentreX(list), CentreY(list));
            // Turning the wheel never finishes the step; the row is looked for in a later call,
            // after the scroll has run.
            return false;
        });
        AddRowPress(player, "the last row picked", [&] { return scenes()->list; }, kLast, nullptr);
        player.Add("the story plays in the replay state", [&] {
            const hom::HOMStory* story = hom::HOMStory::Find();
            if (Flow().GetCurrentStateName() != hom::HOMCECutsceneState::kStateName || !story || !story->IsActive() ||
                !story->skipButton || !story->skipButton->IsVisibleInTree() || !Settled())
                return false;
            storyPlayed = story->storyName;
            player.Click(story->skipButton);
            return true;
        });
        player.Add("the skipped story's summary closed, if it shows", [&player] {
            auto* summary = dynamic_cast<hom::HOMStorySummary*>(hom::HOMPopupContainer::Get().Find("story_summary"));
            if (summary && summary->open && summary->closeButton && summary->closeButton->IsVisibleInTree() &&
                Settled()) {
                player.Click(summary->closeButton);
                return true;
            }
            return Flow().GetCurrentStateName() != hom::HOMCECutsceneState::kStateName;
        });
        AddBackOn(player, "back on the bonus menu and the cutscene list", "cutscene_list");
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
        // Ends the test here if a step failed, naming it, before the empty names below are
        // compared.
        ASSERT_FALSE(player.failed) << player.failedStep;
    }
    EXPECT_EQ(holders, (std::vector<std::string>{"ce_wy.arc"})) << "the film is the edition's alone";
    EXPECT_EQ(picked, "bonus_lanterns_story[video]");
    EXPECT_EQ(storyPlayed, "bonus_lanterns_story");
}

} // namespace
