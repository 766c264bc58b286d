// The game's own action kinds run from action rows in the real program,
// against the play screen, the save store and the travel map: the map and
// locket switches, the areas, the locket's glow and stage, the hint
// button's look, a character's hint, the collectible's effect, the end of
// the game and the trip to the map with and without a question. Each row
// finishes in the frame it starts; a row missing a column says so in the
// log and changes nothing.
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "game/data/wyr_map_areas.h"
#include "game/popups/map_unlock_popup.h"
#include "game/hud/wyr_game_ui.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_map_state.h"
#include "hom/map/hom_map_data.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/profile_data.h"
#include "hom/transitions/hom_item_transition.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The hall's item that the rows use as their target; written with a leading "$" in a row's column.
constexpr const char* kCan = "hall_oil_can";
// Text that a log line must contain before Logged counts it, so the same words logged from
// elsewhere do not match.
constexpr const char* kSource = "wyr_actions";

// Runs single action rows in the hall and checks what they leave in the store, on the screen and
// in the log. The store's variables are the shared state: what one row leaves is what the next one
// meets.
class WyrGameActionsTest : public GameRunTest {
protected:
    static WyrGameUI* Hud() { return WyrGameUI::Get(); }
    // Returns -1 when there is no store or no current profile. The steps compare with 0 or more,
    // so they simply wait instead of reading through a null pointer.
    static int32_t Var(int32_t index)
    {
        GameRMS* store = GameApp::GetRMS();
        return store && store->GetCurrentProfile() ? store->GetIntVar(index) : -1;
    }
    // Has no guard of its own, unlike Var, so it belongs in steps that run after a profile has
    // been made and play has begun.
    static void SetVar(int32_t index, int32_t value) { GameApp::GetRMS()->SetIntVar(index, value); }
    // The profile's current subgame, as a room of that subgame or the
    // bonus chapter's start makes it.
    static void EnterSubgame(const char* name) { hom::HOMProfileData::Get().GetCurrent()->SetSubgame(name); }
    // The name of the picture in the button's first state. With no button it is empty, and a
    // search for a picture's name in it fails.
    static std::string LocketImage()
    {
        ui::UIWidget* button = Widget(WyrGameUI::kLocketButton);
        return button ? button->stateSprites[0].GetImageName() : std::string();
    }
    // Areas keep their flags in consecutive variables: area 3 is found at kFirstAreaVariable + 3.
    static int32_t AreaFlag(int32_t area) { return Var(WyrMapAreas::kFirstAreaVariable + area); }

    // A log line from the actions since the mark that holds the text.
    bool Logged(const std::string& text) const
    {
        if (!capture_)
            return false;
        // The search starts at the mark, so a message left by an earlier row cannot satisfy a
        // later one. The source and the text must both stand in the same line.
        const auto& lines = capture_->Lines();
        for (size_t i = logFrom_; i < lines.size(); ++i)
            if (lines[i].text.find(kSource) != std::string::npos && lines[i].text.find(text) != std::string::npos)
                return true;
        return false;
    }

    // One case of the table. A row without a "before" runs against whatever the row above it left,
    // so moving or removing a row can change what its neighbours meet.
    struct Row {
        std::string what;
        std::function<void()> before; // the state the row meets
        std::string text;             // the action row, as a one-row action text
        std::function<bool()> after;  // what the row must leave
        // Empty means that the log is not looked at for this row, not that the log must be silent.
        std::string logged;           // a line it must log; empty for none
    };

    // Each row runs in the hall in its own frame; the next step waits for
    // what it must leave.
    void AddRows(Player& player, const std::vector<Row>& rows)
    {
        for (const Row& row : rows) {
            // The row is captured by copy. The table is a temporary that is gone once AddRows
            // returns, while the steps run later, inside PlayLogged.
            player.Add(row.what + ": run", [this, row] {
                hom::HOMRoom* room = RoomInPlay();
                if (!room || room->GetName() != "hall")
                    return false;
                if (row.before)
                    row.before();
                // The mark is set after the preparation and right before the action, so only lines
                // logged from the action onwards are searched.
                MarkLog();
                room->RunNamedActions(row.text, nullptr);
                return true;
            });
            player.Add(row.what + ": done", [this, row] {
                // Checked in a step of its own and tried again until it holds, which leaves time
                // for flights and buttons to appear. The state is tested first, then the log if a
                // line is expected.
                return row.after() && (row.logged.empty() || Logged(row.logged));
            });
        }
    }
};

TEST_F(WyrGameActionsTest, EachKindDoesItsWorkAgainstThePlayScreenAndTheStore)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall" && Settled() && Hud(); });
    // Gives "$hall_oil_can", so the first row below reads ENABLE_GAMEMAP[$hall_oil_can].
    const std::string can = std::string("$") + kCan;
    auto flying = [] { return FlightOf(ItemInPlay(kCan)) != nullptr; };
    // The garden's place among the area flags. It must agree with the name "Garden" in the rows,
    // since the rows write by name and the checks read by this number.
    const int32_t garden = 3;
    // The order carries meaning: the second enable finds the map on because of the first, and the
    // row without a hint number expects the 2 that the row before it stored. Some checks hold
    // flying and can by reference, which works because PlayLogged runs before this function ends.
    AddRows(player, {
        {"the map enabled with the can flying to it", [] { SetVar(WyrGameUI::kMapVar, 0); },
         "ENABLE_GAMEMAP[" + can + "]",
         [&] { return Var(WyrGameUI::kMapVar) == 1 && Shown(WyrGameUI::kMapButton) && flying(); }, ""},
        {"a second enable only notes it", nullptr, "ENABLE_GAMEMAP[" + can + "]",
         [] { return Var(WyrGameUI::kMapVar) == 1; }, "Map already enabled, ignoring another Enable Map action"},
        {"the map disabled", nullptr, "DISABLE_GAMEMAP[]",
         [] { return Var(WyrGameUI::kMapVar) == 0 && !Shown(WyrGameUI::kMapButton); }, ""},
        {"a disabled map stays so", nullptr, "DISABLE_GAMEMAP[]", [] { return Var(WyrGameUI::kMapVar) == 0; }, ""},
        // The bonus chapter has a map switch of its own: the main game's,
        // left on, neither stops its enabling nor goes off with it.
        {"the bonus chapter's map enabled",
         [] {
             // The main switch is put on and the bonus one off before the row runs, so the two
             // differ and an action that looked at the wrong one would be noticed.
             SetVar(WyrGameUI::kMapVar, 1);
             EnterSubgame("ce");
             SetVar(WyrGameUI::kBonusMapVar, 0);
         },
         "ENABLE_GAMEMAP[" + can + "]",
         [] {
             // The bonus switch has gone from 0 to 1 and the main one is still 1.
             return Var(WyrGameUI::kBonusMapVar) == 1 && Var(WyrGameUI::kMapVar) == 1 &&
                    Shown(WyrGameUI::kMapButton);
         },
         ""},
        {"the bonus chapter's map disabled", nullptr, "DISABLE_GAMEMAP[]",
         [] {
             // The button is hidden although the main game's switch is still 1, which shows that
             // it follows the switch of the current subgame.
             return Var(WyrGameUI::kBonusMapVar) == 0 && Var(WyrGameUI::kMapVar) == 1 &&
                    !Shown(WyrGameUI::kMapButton);
         },
         ""},
        {"back in the main game its own switch goes off", [] { EnterSubgame("main"); }, "DISABLE_GAMEMAP[]",
         [] { return Var(WyrGameUI::kMapVar) == 0 && Var(WyrGameUI::kBonusMapVar) == 0; }, ""},
        {"the locket enabled without an item", [] { SetVar(WyrGameUI::kLocketVar, 0); }, "ENABLE_LOCKET[]",
         [] { return Var(WyrGameUI::kLocketVar) == 1 && Shown(WyrGameUI::kLocketButton); },
         "Enable locket action requires a valid item!!"},
        {"the locket disabled", nullptr, "DISABLE_LOCKET[]",
         [] { return Var(WyrGameUI::kLocketVar) == 0 && !Shown(WyrGameUI::kLocketButton); }, ""},
        {"a disabled locket only notes it", nullptr, "DISABLE_LOCKET[]", [] { return Var(WyrGameUI::kLocketVar) == 0; },
         "Locket already disabled, ignoring another Disable Locket action"},
        {"a closed area opened", [=] { SetVar(WyrMapAreas::kFirstAreaVariable + garden, 0); }, "OPEN_AREA[Garden]",
         [=] { return AreaFlag(garden) == WyrMapAreas::kOpenNew; }, ""},
        {"a visited area never lowered", [=] { SetVar(WyrMapAreas::kFirstAreaVariable + garden, 2); },
         "OPEN_AREA[Garden]", [=] { return AreaFlag(garden) == WyrMapAreas::kVisited; }, ""},
        {"a visited area closed", nullptr, "CLOSE_AREA[Garden]", [=] { return AreaFlag(garden) == 0; }, ""},
        {"an area row without its name", nullptr, "OPEN_AREA[]", [=] { return AreaFlag(garden) == 0; },
         "Open/Close area action requires Var1 to be set!!"},
        {"an unknown area changes nothing", nullptr, "OPEN_AREA[Nowhere]", [=] { return AreaFlag(garden) == 0; }, ""},
        {"a glow request", [] { SetVar(WyrGameUI::kLocketGlowVar, 0); }, "START_LOCKET_FX[]",
         [] { return Var(WyrGameUI::kLocketGlowVar) == 1; }, ""},
        {"the request withdrawn", nullptr, "STOP_LOCKET_FX[]", [] { return Var(WyrGameUI::kLocketGlowVar) == 0; }, ""},
        {"no request below none", nullptr, "STOP_LOCKET_FX[]", [] { return Var(WyrGameUI::kLocketGlowVar) == 0; }, ""},
        {"the locket's third stage", [] { SetVar(WyrGameUI::kLocketVar, 1); }, "SET_LOCKET_STATE[3]",
         [] {
             // Both the stored stage and the picture are checked: the variable alone would not
             // show that the button was redrawn.
             return Var(WyrGameUI::kLocketLookVar) == 3 &&
                    LocketImage().find("ui_locket3_btn") != std::string::npos;
         },
         ""},
        {"an empty stage is stage 0", nullptr, "SET_LOCKET_STATE[]",
         [] {
             // "ui_locket_btn" is not part of "ui_locket3_btn", so a button still showing the
             // third stage fails this search.
             return Var(WyrGameUI::kLocketLookVar) == 0 &&
                    LocketImage().find("ui_locket_btn") != std::string::npos;
         },
         ""},
        {"the hint state from its leading number", nullptr, "SET_HINT_STATE[2x]",
         [] { return Var(WyrGameUI::kHintLookVar) == 2; }, ""},
        {"a hint state row without its number", nullptr, "SET_HINT_STATE[]",
         [] { return Var(WyrGameUI::kHintLookVar) == 2; }, "Hint State action requires Var1 to be set!!"},
        {"a character's hint", nullptr, "NPC_HINT[NO_HINTS_HERE|ui/ui_locket_btn.png]",
         [] { return Shown(WyrGameUI::kNpcHintText) && Widget(WyrGameUI::kNpcHintText)->GetText() == "NO_HINTS_HERE"; },
         ""},
        {"a character's hint without its text", nullptr, "NPC_HINT[]", [] { return true; },
         "NPC Hint action requires Var1 to be set!!"},
        {"the collectible's effect on the can", nullptr, "COLLECTIBLE_FX[" + can + "|SET_KEYWORD[hall_can_seen]]",
         [&] { return flying(); }, ""},
        {"the collectible's effect without an item", nullptr, "COLLECTIBLE_FX[]", [] { return true; },
         "Collectible fx action requires a valid item!!"},
        {"going to an area away from the map", nullptr, "GO_AREA[" + can + "|Garden]", [] { return true; },
         "Cannot go area because we are not in map!!"},
    });
    player.AddQuit();
    // The returned lines are not checked for warnings, because several rows above are meant to log
    // a complaint.
    PlayLogged(player);
}

// The room the current state stands in: the hall in play, the map room on
// the map.
hom::HOMRoom* StateRoom()
{
    // Unlike the hall-only steps above, this works for any state built on HOMGameState. It gives
    // null during a state change or while the screen is unsettled, so callers can use it as a
    // wait.
    auto* state = dynamic_cast<hom::HOMGameState*>(Flow().GetCurrentState());
    return state && !Flow().IsChanging() && Settled() ? state->currentRoom : nullptr;
}

bool QuestionShown()
{
    // The popup can exist without being up, so finding it is not enough and its visibility
    // decides.
    gameflow::UIPopup* popup = gameflow::UIPopupManager::Get().FindPopup("yesno", false, false);
    return popup && popup->IsVisible();
}

// Goes to the map without a question, then from the map itself, then with a question answered no
// and yes, and last with an item asking whose actions are cut short. The stops in between bring
// the game back to the hall for the next trip.
TEST_F(WyrGameActionsTest, GoingToTheMapAsksFirstWhenTheRowHasAQuestion)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    auto inHall = [] { return RoomName() == "hall" && Hud() && !Hud()->IsPanelSliding(); };
    auto onMap = [] { return Flow().GetCurrentStateName() == "map" && StateRoom(); };
    // Builds a step from an action text. The text is copied into the inner function, since that
    // one runs long after this call has returned.
    auto run = [](const std::string& text) {
        return [text] {
            hom::HOMRoom* room = StateRoom();
            if (!room)
                return false;
            room->RunNamedActions(text, nullptr);
            return true;
        };
    };
    auto clickBack = [&player] {
        ui::UIWidget* back = Widget("back_btn");
        if (!back || !back->IsVisibleInTree() || !Settled())
            return false;
        player.Click(back);
        return true;
    };
    player.Add("standing in the hall", inHall);
    player.Add("to the map without a question", run("GO_MAP[]"));
    player.Add("on the map", onMap);
    player.Add("to the map from the map", [this, run] {
        // The mark is set again on each try, so when the room is finally there it sits right
        // before the action, and the warning looked for next must come from this run.
        MarkLog();
        return run("GO_MAP[]")();
    });
    player.Add("only a warning", [this] { return Logged("Cannot go map because we are already in map!!"); });
    player.Add("back clicked", clickBack);
    player.Add("back in the hall", inHall);
    player.Add("to the map, asking first", run("GO_MAP[MAP_TXT]"));
    player.Add("the question shown", [] { return QuestionShown() && Settled(); });
    player.Add("no answered", [&player] {
        ui::UIWidget* no = gameflow::UIPopupManager::Get().noButton;
        if (!no || !no->IsVisibleInTree())
            return false;
        player.Click(no);
        return true;
    });
    // Shared so that the count survives from one try to the next.
    auto frames = std::make_shared<int>(0);
    player.Add("still in the hall, the question gone", [inHall, frames] {
        // Ends on the 11th try that finds the question gone and the hall standing. A trip to the
        // map begun in spite of the "no" would stop the count before it got there.
        return !QuestionShown() && Flow().GetCurrentStateName() == WyrGameState::kName && inHall() && ++*frames > 10;
    });
    player.Add("asking again", run("GO_MAP[MAP_TXT]"));
    player.Add("the question shown again", [] { return QuestionShown() && Settled(); });
    player.Add("yes answered", [&player] {
        ui::UIWidget* yes = gameflow::UIPopupManager::Get().yesButton;
        if (!yes || !yes->IsVisibleInTree())
            return false;
        player.Click(yes);
        return true;
    });
    player.Add("on the map after yes", onMap);
    player.Add("back clicked again", clickBack);
    player.Add("in the hall once more", inHall);
    player.Add("the can asks", [] {
        hom::HOMRoom* room = StateRoom();
        hom::HOMItem* can = ItemInPlay(kCan);
        if (!room || !can)
            return false;
        // The can is passed as the item behind the action, where the runs above pass null. That
        // ties the question to the can, which the step after next relies on.
        room->RunNamedActions("GO_MAP[MAP_TXT]", can);
        return true;
    });
    player.Add("its question shown", [] { return QuestionShown() && Settled(); });
    player.Add("the can's actions finished at once", [] {
        // Finishing the can's actions must take its question down too, without either button being
        // pressed. The item was found two steps earlier, so it is used here without a check.
        ItemInPlay(kCan)->FinishAllActions();
        return true;
    });
    player.Add("the question closed", [] { return !QuestionShown() && Settled(); });
    player.AddQuit();
    PlayLogged(player);
}

// The study's folded map and its locket, each clicked: the map's button
// comes with the map, which opens on the hall, the study and the garden
// (once the notice of the garden's opening is closed);
// the locket's button comes glowing, and its first opening ends the glow.
TEST_F(WyrGameActionsTest, TheStudysMapAndLocketFlyToTheirButtons)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("in the study, no map or locket yet", [] {
        // Both switches must be 0 at the start, so that the 1s seen later come from the clicks.
        // The panel has to stand still because its buttons are looked at and clicked afterwards.
        return RoomName() == "study" && Settled() && Hud() && !Hud()->IsPanelSliding() &&
               Var(WyrGameUI::kMapVar) == 0 && !Shown(WyrGameUI::kMapButton) && Var(WyrGameUI::kLocketVar) == 0;
    });
    // The point is (56, 622) on a 1366 by 768 screen, given as fractions of it.
    AddClick(player, "the map clicked", (24 + 32) / 1366.0f, (590 + 32) / 768.0f);
    // The garden's notice, opened with the map, is closed.
    player.Add("the garden's notice closed", [&player] {
        // The notice is closed by its cancel button, which keeps the player in the study; the map
        // is opened later from its own button.
        gameflow::UIPopup* notice = MapUnlockPopup::Get();
        if (!notice || !notice->IsVisible() || !Settled())
            return false;
        player.Click(notice->FindChild("cancel_btn"));
        return true;
    });
    player.Add("the map's button shown, the map gone from the floor", [] {
        // The item's flight must be over as well as its switch set: the switch reading 1 does not
        // by itself say that the picture has landed.
        const hom::HOMItem* map = ItemInPlay("study_map");
        return Var(WyrGameUI::kMapVar) == 1 && Shown(WyrGameUI::kMapButton) && map && !map->IsVisible() &&
               !MapUnlockPopup::Get()->IsVisible() &&
               !FlightOf(ItemInPlay("study_map")) && Settled() && !Hud()->IsPanelSliding();
    });
    player.Add("the map's button clicked", [&player] {
        ui::UIWidget* button = Widget(WyrGameUI::kMapButton);
        // A button still being moved is not clicked, since the click could miss it.
        if (!button || !button->IsVisibleInTree() || button->HasMoversInTree() || !Settled())
            return false;
        player.Click(button);
        return true;
    });
    // Filled while the game runs and read after it has quit, so the names are kept here as copies
    // and not as pointers to areas.
    auto open = std::make_shared<std::vector<std::string>>();
    player.Add("the map open on the hall, the study and the garden", [open] {
        auto* map = dynamic_cast<WyrMapState*>(Flow().GetCurrentState());
        if (!map || !StateRoom())
            return false;
        open->clear();
        // Asks the map about each area in the data and keeps the names of the unlocked ones, in
        // the data's order.
        for (const hom::MapAreaInfo* area : hom::HOMMapAreaData::Get().Areas())
            if (map->IsAreaUnlocked(area))
                open->push_back(area->Name);
        return true;
    });
    player.Add("back clicked", [&player] {
        ui::UIWidget* back = Widget("back_btn");
        if (!back || !back->IsVisibleInTree() || !Settled())
            return false;
        player.Click(back);
        return true;
    });
    player.Add("in the study again", [] { return RoomName() == "study" && Settled() && !Hud()->IsPanelSliding(); });
    AddClick(player, "the locket clicked", (566 + 16) / 1366.0f, (246 + 16) / 768.0f);
    player.Add("the locket's button shown and glowing", [] {
        // The glow is confirmed at 1 before the button is pressed; without that, finding 0
        // afterwards would prove nothing about the opening.
        return Var(WyrGameUI::kLocketVar) == 1 && Var(WyrGameUI::kLocketGlowVar) == 1 &&
               !FlightOf(ItemInPlay("study_locket")) &&
               Shown(WyrGameUI::kLocketButton) && Settled() && !Hud()->IsPanelSliding();
    });
    player.Add("the locket's button clicked", [&player] {
        ui::UIWidget* button = Widget(WyrGameUI::kLocketButton);
        if (!button || !button->IsVisibleInTree() || button->HasMoversInTree() || !Settled())
            return false;
        player.Click(button);
        return true;
    });
    player.Add("the glow ended with the locket open", [] { return Var(WyrGameUI::kLocketGlowVar) == 0; });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    // The three names are searched for one by one, so their order does not matter and further open
    // areas would not fail the test.
    EXPECT_TRUE(std::find(open->begin(), open->end(), "Hall") != open->end());
    EXPECT_TRUE(std::find(open->begin(), open->end(), "Study") != open->end());
    EXPECT_TRUE(std::find(open->begin(), open->end(), "Garden") != open->end());
}

// Asks the achievements, not the save store's keyword levels. Without achievements the answer is
// false.
bool Keyword(const std::string& name)
{
    Achievements* achievements = GameApp::Get()->achievements.get();
    return achievements && achievements->TestKeyword(name);
}

// The six names that the main game's first end must set together. The expected count is taken from
// this array's size, so a name added here is expected as well.
const char* const kFinishKeywords[] = {"achiev_endgame",    "achiev_finish_hardcore", "achiev_nohint_chapter",
                                       "achiev_nohint_all", "achiev_all_straight",    "achiev_finish_6hours"};

// The game's end flags: the main game's and the bonus chapter's.
constexpr int32_t kGameActionsEndedVar = 14;
// Kept apart from the main game's variable so that one subgame's end can be checked without
// disturbing the other's.
constexpr int32_t kBonusEndedVar = 24;

// The end of the game run in the hall of a new game on hard, straight
// through, without a hint and quickly, the other subgame's game already
// ended: when it has ended before, only the end scene starts; the first
// time every finishing keyword is set and the row's closing list runs too.
// The bonus chapter ends on its own flag and earns no keyword.
class WyrEndGameActionTest : public WyrGameActionsTest {
protected:
    // Plays one ending from a new profile. The caller picks the subgame, the value its end flag
    // starts with, and whether the outcome should be that of a first end.
    void PlayTheEnd(bool bonus, int32_t endedBefore, bool firstTime)
    {
        // With bonus false the flag under test is variable 14 and the other is 24; with bonus true
        // they swap.
        const int32_t flag = bonus ? kBonusEndedVar : kGameActionsEndedVar;
        const int32_t other = bonus ? kGameActionsEndedVar : kBonusEndedVar;
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        AddPlay(player);
        player.Add("standing in the hall", [] { return RoomName() == "hall" && Settled() && Hud(); });
        // The play screen is set up again for the bonus chapter, its panels
        // sliding in: the room is run once they stand.
        player.Add("the subgame chosen", [=] {
            // For the main game nothing is changed and the step just passes, as a new game is
            // already in it.
            if (bonus)
                EnterSubgame("ce");
            return true;
        });
        player.Add("the ending row run", [=] {
            if (!RoomInPlay())
                return false;
            // The variables are written in the same step as the row, so no play in between can
            // alter them before the action reads them.
            SetVar(flag, endedBefore);
            // Starting the other flag at 1 shows whether the action looks at the wrong one: a
            // first end would then be taken for a repeated one.
            SetVar(other, 1);
            SetVar(1, 2);
            SetVar(0, 1);
            SetVar(3, 60);
            // Zero hints, both for the chapter and in total, are part of what the no-hint keywords
            // are to be earned on.
            SetVar(WyrGameUI::kChapterHintsVar, 0);
            SetVar(WyrGameUI::kTotalHintsVar, 0);
            // The columns name the closing list, make_chest_key in the hall. Its trace is the
            // keyword chest_key_made, tested at the end scene.
            RoomInPlay()->RunNamedActions("END_GAME[hall|make_chest_key]", nullptr);
            return true;
        });
        std::vector<std::string> set;
        // Starts true so that the case expecting false can pass only if the end scene step really
        // ran and overwrote it.
        bool listRan = true;
        player.Add("the end scene", [&] {
            if (Flow().GetCurrentStateName() != "endscene")
                return false;
            // The step can reach this point more than once while it waits for the flags. Without
            // the clearing, names would pile up and the count could pass six.
            set.clear();
            for (const char* name : kFinishKeywords)
                if (Keyword(name))
                    set.push_back(name);
            // The store's own keyword, not an achievement one, tells whether the closing list was
            // run.
            listRan = HOMGameRMS::Get()->TestKeywords("chest_key_made", false, nullptr);
            // The flag under test must have become or stayed 1, and the other must not have been
            // reset.
            return Var(flag) == 1 && Var(other) == 1;
        });
        player.AddQuit();
        PlayLogged(player);
        // Only a first end of the main game expects all six names. A repeated end and the bonus
        // chapter's first end both expect none.
        EXPECT_EQ(set.size(), firstTime && !bonus ? std::size(kFinishKeywords) : 0u);
        // The closing list depends on the first end alone, so it is expected for the bonus chapter
        // too, although no keyword is.
        EXPECT_EQ(listRan, firstTime);
    }
};

// Variable 14 starts at 1, so no finishing keyword is set and chest_key_made stays unset.
TEST_F(WyrEndGameActionTest, AGameEndedBeforeOnlyStartsTheEndSceneAgain) { PlayTheEnd(false, 1, false); }

// Variable 14 starts at 0 while 24 is already 1: the six keywords and the closing list are both
// expected.
TEST_F(WyrEndGameActionTest, TheFirstEndSetsTheFinishingKeywordsAndRunsTheClosingList) { PlayTheEnd(false, 0, true); }

TEST_F(WyrEndGameActionTest, TheBonusChaptersFirstEndRunsItsClosingListOnItsOwnFlagAndSetsNoKeyword)
{
    // Variable 24 starts at 0 with 14 at 1, so the main game's earlier end must not keep the bonus
    // list from running.
    PlayTheEnd(true, 0, true);
}

} // namespace
