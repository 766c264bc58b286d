// The finished game played through the real program by a player's clicks,
// with the game's generators seeded and a fresh user folder. The first
// start: the intro, a profile and a new game on medium; a hint from the
// companion; the hall's key made from its halves and used on its chest;
// the hall's painting tells its story into the journal; the desk's memory
// game solved; the map enabled in the study, opened and travelled to the
// hall, whose door leads back through the ink change of room; the chest's
// lock solved, its search shaded after ten wild clicks and then finished;
// the brass key found there unlocks the study cabinet, whose coin is
// collected; in the garden the scarecrow's talk, whose hint speaks, the
// journal's characters and the gate's lamps skipped; back to the menu and quit. The
// second start continues in the garden with everything as it was left; the
// oil lamp lit there ends the story into the end scene, the credits with
// the play time and the menu, whose epilogue starts the collector's
// edition's chapter in the attic with its goals, where the tin star is
// collected; the rooms entered and the chapters done count towards the
// achievements. The menu's theme and the scarecrow's voice reach the sound
// card, pictures read back on the way show each screen, nothing logs an
// error and both runs exit with 0.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_vohelper.h"
#include "engine/audio/audio_data.h"
#include "engine/gameflow/credit_state.h"
#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/rms/game_rms.h"
#include "engine/util/log.h"
#include "game/app/wyr_app.h"
#include "game/data/wyr_map_areas.h"
#include "game/hud/goal_notice.h"
#include "game/hud/hud_panel.h"
#include "game/hud/wyr_elsin_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "game/data/wyr_data.h"
#include "game/journal/wyr_journal_character_tab.h"
#include "game/journal/wyr_journal_ui.h"
#include "game/popups/map_unlock_popup.h"
#include "game/rules/wyr_rule_click_penalty.h"
#include "game/states/wyr_credit_state.h"
#include "game/states/wyr_end_scene_state.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "game/states/wyr_map_state.h"
#include "game/states/wyr_progress_counters.h"
#include "game/transitions/wyr_room_transition_inkblot.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_page.h"
#include "hom/journal/hom_journal_ui.h"
#include "hom/map/hom_map_data.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/room_transitions/hom_room_transition_pair.h"
#include "hom/save/hom_game_rms.h"
#include "hom/stories/hom_story.h"
#include "hom/stories/hom_story_summary.h"
#include "hom/tables/story/story_data.h"
#include "platform/bass/bass.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/capture_hearing.h"
#include "tests/game/steps/chest_lock_steps.h"
#include "tests/game/steps/chest_search_steps.h"
#include "tests/game/steps/desk_memory_steps.h"
#include "tests/game/steps/garden_steps.h"
#include "tests/game/steps/story_end_steps.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

constexpr uint32_t kSeed = 20261220u;

// Places in the rooms, in screen fractions, as the scene files put them
// (data/hall/hall.lua, data/study/study.lua, data/map/map.lua,
// data/attic/attic.lua, data/chest_inside).
constexpr float kStudyMapX = (24 + 32) / 1366.0f, kStudyMapY = (590 + 32) / 768.0f;
constexpr float kMapHallX = 240.0f / kWidth, kMapHallY = 520.0f / kHeight;
constexpr float kStarX = (440.0f + 32.0f) / kWidth, kStarY = (340.0f + 32.0f) / kHeight;
constexpr float kFinishedGameCabinetX = 1045.0f / kWidth, kFinishedGameCabinetY = 90.0f / kHeight;
constexpr float kCoinX = (1013.0f + 32.0f) / kWidth, kCoinY = (150.0f + 32.0f) / kHeight;
constexpr float kCoinW = 64.0f / kWidth, kCoinH = 64.0f / kHeight;
// Bare wood of the chest's hold, away from its finds; and more of it,
// where the shade is measured.
constexpr float kFinishedGameWildX = 700.0f / kWidth, kFinishedGameWildY = 150.0f / kHeight;
constexpr float kFinishedGamePatchX = 950.0f / kWidth, kFinishedGamePatchY = 100.0f / kHeight;
constexpr float kFinishedGamePatchW = 160.0f / kWidth, kFinishedGamePatchH = 80.0f / kHeight;
const math::Vec2 kFinishedGameRest(0.5f, 0.05f);

const char* const kGoals[] = {"open_hall_chest", "find_key",   "open_chest",     "light_lamp",
                              "solve_lock",      "search_garden_chest", "light_attic", "find_attic_star"};

std::string FinishedGameCurrentTrack()
{
    const audio::AudioManager& layer = audio::AudioManager::Get();
    return layer.GetDatabase() ? layer.GetDatabase()->GetMusicName(layer.GetCurrentMusic()) : std::string();
}

WyrElsinWidget* Elsin() { return WyrElsinWidget::Get(); }

// The incoming half of the game's ink change of room, while it runs.
const WyrRoomTransitionInkblot* RunningInkblot()
{
    const auto* play = dynamic_cast<const WyrGameState*>(Flow().GetCurrentState());
    const auto* pair = play ? dynamic_cast<const hom::RoomTransitionPair*>(play->roomTransition.get()) : nullptr;
    return pair ? dynamic_cast<const WyrRoomTransitionInkblot*>(pair->Running()) : nullptr;
}

WyrMapState* MapShown()
{
    if (Flow().GetCurrentStateName() != WyrMapState::kName || !Settled())
        return nullptr;
    auto* map = dynamic_cast<WyrMapState*>(Flow().GetCurrentState());
    return map && map->currentRoom && !map->IsMapBusy() ? map : nullptr;
}

WyrRuleClickPenalty* Penalty()
{
    hom::HOMMinigameBase* scene = Running("chest_search");
    if (!scene || !scene->rules)
        return nullptr;
    for (hom::HOMMinigameRule* rule : scene->rules->rules)
        if (auto* penalty = dynamic_cast<WyrRuleClickPenalty*>(rule))
            return penalty;
    return nullptr;
}

double PatchBrightness(const Shot& shot)
{
    const std::vector<double> mean = shot.Mean(kFinishedGamePatchX, kFinishedGamePatchY, kFinishedGamePatchW, kFinishedGamePatchH);
    return mean.size() >= 3 ? mean[0] + mean[1] + mean[2] : 0.0;
}

WyrJournalCharacterTabUI* CharacterTab()
{
    hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing();
    if (!screen)
        return nullptr;
    for (hom::HOMJournalTabUI* tab : screen->GetTabs())
        if (auto* characters = dynamic_cast<WyrJournalCharacterTabUI*>(tab))
            return characters;
    return nullptr;
}

// What a continued game must find as it was left, read from the game.
struct Kept {
    std::string room;
    std::vector<std::string> inventory; // "name:count" in the bar's order
    std::vector<std::string> areas;     // "name:open:new" for each map area
    int32_t mapOn = -1;
    std::vector<std::string> journal; // "page:state,state,..."
    std::string companion;
    std::vector<int32_t> goals; // the states of kGoals

    static Kept Read(const std::string& room)
    {
        Kept kept;
        kept.room = room;
        if (hom::HOMInventory::HasCurrent()) {
            const hom::HOMInventory& bar = hom::HOMInventory::Current();
            for (int32_t i = 0; i < bar.GetEntryCount(); ++i)
                if (const hom::InventoryEntry* entry = bar.GetEntry(i); entry && entry->item)
                    kept.inventory.push_back(entry->item->name + ":" + std::to_string(entry->count));
        }
        for (const hom::MapAreaInfo* area : hom::HOMMapAreaData::Get().Areas())
            kept.areas.push_back(area->Name + ":" + std::to_string(WyrMapAreas::IsAreaOpen(area->Name)) + ":" +
                                 std::to_string(WyrMapAreas::IsAreaNew(area->Name)));
        kept.mapOn = GameApp::GetRMS()->GetIntVar(WyrGameUI::kMapVar);
        if (const hom::HOMJournal* journal = hom::HOMJournal::GetCurrent())
            for (const hom::HOMJournalPage* page : journal->GetPages()) {
                std::string states;
                for (int32_t i = 0; i < page->GetEntryCount(); ++i)
                    states += std::to_string(page->GetState(i)) + ",";
                kept.journal.push_back((page->GetInfo() ? page->GetInfo()->ID : std::string("-")) + ":" + states);
            }
        if (HOMGameRMS* store = HOMGameRMS::Get())
            store->GetStringData().Get(WyrElsinWidget::kSaveSet, WyrElsinWidget::kSaveKey, &kept.companion, nullptr,
                                       nullptr, GenStringData::kKeep);
        if (const hom::HOMGoalManager* goals = hom::HOMGoalManager::Get())
            for (const char* name : kGoals)
                kept.goals.push_back(goals->GetState(hom::GoalData::Get().FindGoal(name)));
        return kept;
    }
};

// The player whose sound card is the capture device: each frame it mixes a
// frame's share of sound, as a card would, and notes what it heard: the
// menu's theme and the scarecrow's spoken hint.
class HearingPlayer : public Player {
public:
    void Tick() override
    {
        Player::Tick();
        const double power = Power(Hear(1.0 / 30));
        if (power <= 1e-6)
            return;
        if (OnMenu() && FinishedGameCurrentTrack() == "theme_main")
            themeHeard = true;
        const audio::VOHelper* voice = audio::VOHelper::Current();
        if (voice && audio::VOHelper::IsCurrentLine("vo_npc_scarecrow_hint") && voice->GetPosition() > 0.0f)
            voiceHeard = true;
    }
    bool themeHeard = false;
    bool voiceHeard = false;
};

class WyrFinishedGameTest : public StoryEndRun {
protected:
    WyrFinishedGameTest() { bass::SetCaptureDefault(true); }
    ~WyrFinishedGameTest() override { bass::SetCaptureDefault(false); }

    // The generators the game draws from, seeded as the program's start
    // seeds them, but with the test's seed: the engine's global generator
    // before the run (it seeds itself on first use only), the C-style one
    // once the application has started (its start seeds it).
    static void Seeded(Player& player)
    {
        math::Random::Instance().Seed(kSeed);
        player.Add("the game's generators seeded", [] {
            math::CrtSrand(kSeed);
            return true;
        });
    }

    // Back on the menu by the pause menu, the profile's play time read.
    static void AddToMenuReadingPlayTime(Player& player, int32_t& playTime)
    {
        AddPauseToMenu(player);
        player.Add("the play time read on the menu", [&playTime] {
            playTime = GameApp::GetRMS()->GetIntVar(WyrGameState::kPlayTimeVariable);
            return true;
        });
    }

    static std::string Problems(const std::vector<testkit::LogCapture::Line>& lines)
    {
        return TextsAt(lines, {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR});
    }
};

TEST_F(WyrFinishedGameTest, TheGamePlayedThroughAcrossARestartToTheCreditsAndTheBonusChapter)
{
    Kept kept;
    int32_t playTime = -1;
    // ---- The first start.
    {
        HearingPlayer player;
        Seeded(player);
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        Shot menu;
        player.AddShotUntil("a picture of the menu", menu, [](const Shot&) { return true; });
        AddPlay(player, "DIFF_NORMAL");
        player.Add("standing in the hall", [] { return RoomName() == "hall" && Settled(); });
        Shot hall;
        AddShot(player, "a picture of the hall", kFinishedGameRest, hall);

        // A hint: the companion casts it.
        bool cast = false;
        player.Add("the hint button clicked", [&player] {
            if (!HintButtonReady() || !Settled())
                return false;
            player.Click(Widget(WyrGameUI::kHintButton));
            return true;
        });
        player.Add("the companion casts the hint", [&cast] {
            cast = Elsin() && Elsin()->GetMood() == WyrElsinWidget::kCasting;
            return cast;
        });

        // The hall's key made from its halves and used on the hall's chest.
        AddPickUp(player, "hall_key_bow", kBowX, kBowY);
        AddPickUp(player, "hall_key_blade", kBladeX, kBladeY);
        AddTakeFromSlot(player, "hall_key_bow");
        player.Add("the bow dropped on the blade's slot", [&player] {
            player.Click(SlotOf("hall_key_blade")->mainWidget);
            return true;
        });
        player.Add("the chest's key made", [] { return SlotOf("chest_key") && Carried().empty() && Settled(); });
        AddUse(player, "chest_key", [&player] { player.Click(kHallChestX, kHallChestY); });
        player.Add("the hall's chest open", [] {
            return Keyword("hall_chest_open") > 0 && !HasFind("chest_key") && Carried().empty() && Settled();
        });
        Shot chestOpen;
        AddShot(player, "a picture of the open chest", kFinishedGameRest, chestOpen);

        // The painting's story, skipped into its summary: the diary's pages
        // come into the journal.
        AddClick(player, "the painting clicked", kPaintingX, kPaintingY);
        AddClickWhenReady(player, "the story's skip button clicked", [] {
            hom::HOMStory* story = hom::HOMStory::Find();
            return story && story->IsActive() ? story->skipButton : nullptr;
        });
        AddClickWhenReady(player, "the summary closed", [] {
            auto* summary = dynamic_cast<hom::HOMStorySummary*>(hom::HOMPopupContainer::Get().Find("story_summary"));
            return summary && summary->open ? summary->closeButton : nullptr;
        });
        player.Add("the story told", [] {
            return Keyword("painting_story_told") == 1 && RoomName() == "hall" &&
                   !HOMPopupManager::Get().FindOverlay("", hom::HOMOverlay::kStory, nullptr) && Settled();
        });

        // Into the study, where the desk's cards are matched.
        AddClick(player, "the door to the study clicked", kHallDoorX, kHallDoorY);
        AddStudyAtRest(player);
        AddClick(player, "the box of cards clicked", kBoxX, kBoxY);
        auto quiet = std::make_shared<int>(0);
        player.Add("the cards dealt and lying still", [quiet] {
            hom::HOMMinigameColMemory* memory = Memory();
            return memory && memory->pieces.size() == 6 && Settled() && !memory->IsBusy() && !Animating() &&
                   ++*quiet > 30;
        });
        Shot cards;
        player.AddShotUntil("a picture of the cards", cards, [](const Shot&) { return true; });
        AddMatchEveryPair(player);
        bool memoryWon = false;
        player.Add("the memory game won by play", [&memoryWon] {
            hom::HOMMinigameColMemory* memory = Memory();
            if (!memory || !memory->done)
                return false;
            memoryWon = memory->solved && !memory->skipped;
            return true;
        });
        player.Add("back in the study", [] { return !Memory() && RoomName() == "study" && Settled(); });

        // The map enabled by the study's folded map, opened and travelled
        // to the hall; the hall's door leads back through the ink.
        AddClick(player, "the study's map clicked", kStudyMapX, kStudyMapY);
        AddClickWhenReady(player, "the map's notice put away", [] {
            gameflow::UIPopup* notice = MapUnlockPopup::Get();
            return notice && notice->IsVisible() ? notice->FindChild("cancel_btn") : nullptr;
        });
        player.Add("the map's button clicked once it has come", [&player] {
            ui::UIWidget* button = Widget(WyrGameUI::kMapButton);
            hom::HOMGameState* state = hom::HOMGameState::GetActive();
            if (!ReadyToClick(button) || !button->IsActive() || RoomName() != "study" ||
                WyrGameUI::Get()->IsPanelSliding() || !state || state->IsBusy() || MapUnlockPopup::Get()->IsVisible())
                return false;
            player.Click(button);
            return true;
        });
        player.Add("the map shown", [] { return MapShown() != nullptr; });
        Shot map;
        player.AddShotUntil("a picture of the map", map, [](const Shot&) { return true; });
        AddClick(player, "the hall clicked on the map", kMapHallX, kMapHallY);
        player.Add("standing in the hall", [] {
            const hom::HOMGameState* state = hom::HOMGameState::GetActive();
            return RoomName() == "hall" && state && !state->roomTransition && Settled();
        });
        AddClick(player, "the door to the study clicked again", kHallDoorX, kHallDoorY);
        bool inked = false;
        player.Add("the ink spreads into the study", [&inked] {
            inked = inked || RunningInkblot() != nullptr;
            return inked;
        });
        AddInTheStudy(player);

        // The chest's lock worked, its search shaded by ten wild clicks,
        // then searched through.
        AddClick(player, "the study's chest clicked", kChestLockX, kChestLockY);
        AddWorkTheChestLock(player);
        player.Add("the chest's search runs with its penalty rule", [] { return Penalty() != nullptr; });
        int limit = 0;
        player.Add("the rule's limit read", [&limit] {
            limit = Penalty()->misclickLimit;
            return true;
        });
        // A click while the scene still zooms in from the lock is not
        // taken: it is given again after a while.
        Shot search;
        for (int i = 1; i <= 10; ++i) {
            // The scene before the shade, once it has taken a click.
            if (i == 2)
                AddShot(player, "a picture of the search", {kFinishedGameWildX, kFinishedGameWildY}, search);
            auto frames = std::make_shared<int>(0);
            player.Add("wild click " + std::to_string(i) + " counted", [&player, i, frames] {
                const WyrRuleClickPenalty* rule = Penalty();
                if (rule && (rule->misclickCount >= i || rule->IsPenaltyRunning()))
                    return true;
                if (rule && (*frames)++ % 30 == 0)
                    player.Click(kFinishedGameWildX, kFinishedGameWildY);
                return false;
            });
        }
        int given = 0;
        Shot shaded;
        double ratio = 0.0;
        player.AddShotUntil("a picture while the shade holds", shaded, [&](const Shot& shot) {
            const WyrRuleClickPenalty* rule = Penalty();
            if (!rule || !rule->IsPenaltyRunning() || rule->ShadeAlpha() < WyrRuleClickPenalty::kShadeAlpha)
                return false;
            given = rule->penaltiesGiven;
            ratio = PatchBrightness(shot) / PatchBrightness(search);
            return true;
        });
        player.Add("the penalty over", [] { return Penalty() && !Penalty()->IsPenaltyRunning(); });
        auto rounds = std::make_shared<int>(0);
        ChestSearchEnd end;
        AddChestSearchPlayedOut(player, end, rounds);
        int32_t gardenDone = -1;
        player.Add("back in the study, the search done", [&gardenDone] {
            if (!Gone("chest_search") || !Gone("chest_lock") || RoomName() != "study" || !Settled())
                return false;
            gardenDone = Keyword("garden_done");
            return true;
        });

        // The brass key from the search unlocks the study cabinet; the coin
        // that drops out is collected.
        Shot studyAfter, coinShown, coinTaken;
        AddShot(player, "a picture of the study after the search", kFinishedGameRest, studyAfter);
        AddUse(player, "chest_inside_brass_key", [&player] { player.Click(kFinishedGameCabinetX, kFinishedGameCabinetY); });
        player.Add("the cabinet unlocked, the key gone from the bar", [] {
            const hom::HOMItem* coin = ItemInPlay("study_cabinet_coin");
            return Keyword("study_cabinet_unlocked") > 0 && !SlotOf("chest_inside_brass_key") && Carried().empty() &&
                   coin && coin->IsVisible() && Settled();
        });
        AddShot(player, "a picture of the coin at the cabinet's foot", kFinishedGameRest, coinShown);
        AddClick(player, "the coin clicked", kCoinX, kCoinY);
        int32_t coinsFound = -1;
        player.Add("the coin collected", [&coinsFound] {
            hom::HOMItem* coin = ItemInPlay("study_cabinet_coin");
            if (!coin || coin->IsVisible() || FlightOf(coin) || !Settled())
                return false;
            coinsFound = GameApp::Get()->achievements->GetCounter("collectibles_found");
            return true;
        });
        AddShot(player, "a picture of the study without the coin", kFinishedGameRest, coinTaken);

        // Into the garden: its chapter's card and opening clip.
        AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
        AddChapterCardAway(player);

        // In the garden: the scarecrow's talk, and the gate's lamps skipped.
        Shot talk;
        AddTheScarecrowsLamp(player, [&talk](Player& p) { AddShot(p, "a picture of the talk", kFinishedGameRest, talk); });
        player.Add("the scarecrow's word heard", [&player] { return player.voiceHeard; });
        // The journal's characters.
        auto presses = std::make_shared<int>(0);
        player.Add("the journal button clicked until the book opens", [&player, presses] {
            hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing();
            if (screen && screen->IsPanelVisible())
                return true;
            ui::UIWidget* button = Widget(WyrJournalUI::kOpenButton);
            if (ReadyToClick(button) && (*presses)++ % 60 == 0)
                player.Click(button);
            return false;
        });
        AddClickWhenReady(player, "the book open, its characters tab's button clicked", [] {
            hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing();
            return screen && screen->IsPanelVisible() ? Book("characters_thumbnail") : nullptr;
        });
        std::vector<std::string> characters;
        player.Add("the characters tab shows", [&characters] {
            WyrJournalCharacterTabUI* tab = CharacterTab();
            if (!tab || !Book("character_panel")->IsVisibleInTree() || !Settled() ||
                tab->GetCharacterList()->GetSelectedIndex() != 0)
                return false;
            ui::UIScrollList* list = tab->GetCharacterList();
            for (int32_t i = 0; i < list->ItemCount(); ++i)
                characters.push_back(static_cast<const JournalCharactersInfo*>(list->GetItemData(i))->Name);
            return true;
        });
        Shot characterTab;
        player.AddShotUntil("a picture of the characters tab", characterTab, [](const Shot&) { return true; });
        player.Add("the book's cross clicked", [&player] {
            player.Click(Book("character_panel")->FindChild("close_btn"));
            return true;
        });
        player.Add("the book closed", [] {
            hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing();
            return screen && !screen->IsPanelVisible() && Settled() && RoomName() == "garden";
        });

        player.Add("the gate clicked", [&player] {
            const hom::HOMItem* gate = GardenItem("garden_gate");
            if (!gate || !Settled())
                return false;
            ClickItem(player, *gate);
            return true;
        });
        Shot lock;
        player.Add("the lamps' lock runs", [] { return Lock() != nullptr; });
        AddShot(player, "a picture of the lamps' lock", kFinishedGameRest, lock);
        bool skipped = false;
        auto polls = std::make_shared<int>(0);
        player.Add("the lock skipped", [&player, &skipped, polls] {
            const auto* running = hom::HOMMinigameEventHub::Get().FindByName("garden_lamps");
            if (running && running->done)
                skipped = running->skipped;
            if (Keyword("garden_gate_open") > 0 && !running && RoomName() == "garden" && Settled())
                return true;
            // The lock's own skip, which charges first on medium (other
            // closed minigames' panels keep buttons of the same name).
            ui::UIWidget* panel = ui::UIManager::Get().FindPanel("garden_lamps");
            ui::UIWidget* skip = panel ? panel->FindChild("minigame_skip") : nullptr;
            if (Lock() && ReadyToClick(skip) && skip->IsActive() && (*polls)++ % 30 == 0)
                player.Click(skip);
            return false;
        });
        player.Add("what a continued game must find read", [&kept] {
            if (RoomName() != "garden" || !Settled())
                return false;
            kept = Kept::Read(RoomName());
            return true;
        });
        AddToMenuReadingPlayTime(player, playTime);
        player.AddQuit();

        const auto lines = PlayLogged(player);
        ASSERT_FALSE(player.failed) << player.failedStep;
        EXPECT_EQ(Problems(lines), "");
        EXPECT_TRUE(player.themeHeard) << "the menu's theme reached the sound card";
        EXPECT_TRUE(player.voiceHeard) << "the scarecrow's spoken hint reached the sound card";
        EXPECT_TRUE(cast) << "the companion casts the hint";
        EXPECT_TRUE(memoryWon);
        EXPECT_TRUE(inked) << "the walk from the hall ran the ink change of room";
        EXPECT_EQ(limit, 10) << "the medium difficulty's misclick limit";
        EXPECT_EQ(given, 1) << "ten wild clicks, one penalty";
        EXPECT_NEAR(ratio, 0.5, 0.06) << "the shade halves the scene";
        EXPECT_EQ(*rounds, 2);
        EXPECT_TRUE(end.sparks);
        EXPECT_EQ(gardenDone, 1) << "the finished search counts towards the garden's chapter";
        EXPECT_TRUE(skipped) << "the lamps' lock closed by its skip";
        for (const char* name : {"keeper", "wren"})
            EXPECT_NE(std::find(characters.begin(), characters.end(), name), characters.end()) << name;
        for (const Shot* shot : {&menu, &hall, &chestOpen, &cards, &map, &search, &shaded, &studyAfter, &coinShown,
                                  &coinTaken, &talk, &characterTab, &lock})
            ASSERT_FALSE(shot->pixels.empty());
        EXPECT_GT(Changed(menu, hall, 0.0f, 0.0f, 1.0f, 1.0f), 10000) << "the hall after the menu";
        EXPECT_GT(Changed(hall, chestOpen, kHallChestX - 0.05f, kHallChestY - 0.08f, 0.1f, 0.16f), 500)
            << "the chest drawn open";
        EXPECT_GT(Changed(chestOpen, cards, 0.0f, 0.0f, 1.0f, 0.85f), 10000) << "the cards over the study";
        EXPECT_GT(Changed(cards, map, 0.0f, 0.0f, 1.0f, 1.0f), 10000) << "the map";
        EXPECT_GT(Changed(map, search, 0.0f, 0.0f, 1.0f, 1.0f), 10000) << "the chest's search";
        EXPECT_EQ(coinsFound, 1) << "the study's coin counts as a collectible found";
        const float coinLeft = kCoinX - kCoinW / 2, coinTop = kCoinY - kCoinH / 2;
        EXPECT_GT(Changed(studyAfter, coinShown, coinLeft, coinTop, kCoinW, kCoinH), 500) << "the coin shown";
        EXPECT_GT(Changed(coinShown, coinTaken, coinLeft, coinTop, kCoinW, kCoinH), 500) << "the coin taken";
        EXPECT_GT(Changed(search, shaded, kFinishedGamePatchX, kFinishedGamePatchY, kFinishedGamePatchW, kFinishedGamePatchH), 1000) << "the shade";
        EXPECT_GT(Changed(shaded, talk, 0.0f, 0.0f, 1.0f, 1.0f), 10000) << "the garden's talk";
        EXPECT_GT(Changed(talk, characterTab, 0.14f, 0.16f, 0.72f, 0.6f), 10000) << "the book";
        EXPECT_GT(Changed(characterTab, lock, 0.0f, 0.0f, 1.0f, 1.0f), 10000) << "the lamps' lock";
    }
    EXPECT_GT(playTime, 0);
    EXPECT_EQ(kept.room, "garden");
    EXPECT_FALSE(kept.inventory.empty());

    // ---- The second start, from the same user folder: the game goes on
    // where it was left, and is played to its end and into the bonus chapter.
    HearingPlayer second;
    Seeded(second);
    ThroughBootToMenu(second);
    int32_t playTimeAgain = -2;
    second.Add("the play time read on the menu", [&playTimeAgain] {
        playTimeAgain = GameApp::GetRMS()->GetIntVar(WyrGameState::kPlayTimeVariable);
        return true;
    });
    AddPlay(second, "DIFF_NORMAL");
    Kept found;
    second.Add("back in the garden, what was kept read", [&found] {
        if (RoomName() != "garden" || !Settled())
            return false;
        found = Kept::Read(RoomName());
        return true;
    });
    Shot gardenAgain;
    AddShot(second, "a picture of the garden", kFinishedGameRest, gardenAgain);

    // The oil lamp lit from the bar: the garden's chapter done, the story ends.
    StoryEndSeen storyEnd;
    AddTheLampLitToTheCredits(second, storyEnd);
    Shot menuAfter;
    second.AddShotUntil("a picture of the menu after the end", menuAfter, [](const Shot&) { return true; });

    // The epilogue: the collector's edition's chapter in the attic.
    AddClickWhenReady(second, "the epilogue button clicked", [] { return Widget(WyrMainMenuState::kEpilogueButton); });
    auto polls = std::make_shared<int>(0);
    std::string bonusRoom, bonusCard;
    second.Add("into the bonus chapter, its card and clip away", [&second, polls, &bonusRoom, &bonusCard] {
        bonusRoom = RoomName();
        if (RoomName() == "attic" && !ChapterCard() && Settled())
            return true;
        if ((*polls)++ % 30 != 0)
            return false;
        if (const HOMVideoState* video = PlayingVideo(); video && ReadyToClick(video->skipWidget))
            second.Click(video->skipWidget);
        else if (const hom::HOMChapterOverlay* card = ChapterCard();
                 card && card->panel && card->panel->IsVisible() && card->textAlpha >= 1.0f) {
            bonusCard = (card->title ? card->title->GetDisplayText() : std::string("(no title)")) + " / " +
                        (card->description ? card->description->GetDisplayText() : std::string("(no text)"));
            second.Click(0.5f, 0.3f);
        }
        return false;
    });
    std::vector<std::string> bonusGoals;
    AddWait(second, "the bonus chapter's goals", [&bonusGoals] {
        const hom::HOMGoalManager* goals = hom::HOMGoalManager::Get();
        if (!goals)
            return false;
        bonusGoals.clear();
        for (const char* name : {"light_attic", "find_attic_star"})
            if (goals->GetState(hom::GoalData::Get().FindGoal(name)) == hom::HOMGoalManager::kActive)
                bonusGoals.push_back(name);
        return !bonusGoals.empty();
    });
    AddClickWhenReady(second, "the goals' button clicked", [] { return Widget(WyrGameUI::kGoalsButton); });
    std::string goalShown;
    second.Add("the goals' panel shows the chapter's goal", [&goalShown] {
        WyrGameUI* hud = WyrGameUI::Get();
        const GoalNotice* notice = hud ? hud->GetGoalNotice() : nullptr;
        if (!notice || !notice->CurrentGoal() || hud->GetPanelState(WyrGameUI::kGoalsPanel) != HudPanel::kShown)
            return false;
        goalShown = notice->CurrentGoal()->Name;
        return true;
    });
    Shot bonus;
    AddShot(second, "a picture of the attic in the bonus chapter", kFinishedGameRest, bonus);
    // The attic's tin star, a collectible.
    AddClick(second, "the star clicked", kStarX, kStarY);
    second.Add("the star collected", [] {
        const hom::HOMItem* star = ItemInPlay("attic_tin_star");
        return GameApp::Get()->achievements->IsTriggered("attic_star", 1) && star && !star->IsVisible() &&
               !FlightOf(ItemInPlay("attic_tin_star")) && Settled();
    });
    // The way through the story, as the achievements count it.
    int32_t roomsVisited = -1, chaptersDone = -1;
    bool firstSteps = false, finishedTwice = false, finishedThrice = true;
    second.Add("the achievements' counters read", [&] {
        const Achievements& achievements = *GameApp::Get()->achievements;
        roomsVisited = achievements.GetCounter(WyrProgressCounters::kRoomsVisited);
        chaptersDone = achievements.GetCounter(WyrProgressCounters::kChaptersDone);
        firstSteps = achievements.IsTriggered("first_steps", 1);
        finishedTwice = achievements.IsTriggered("finish_all", 2);
        finishedThrice = achievements.IsTriggered("finish_all", 3);
        return true;
    });
    second.AddQuit();

    const auto lines = PlayLogged(second);
    EXPECT_EQ(bonusRoom, "attic");
    EXPECT_EQ(bonusCard, "Chapter Three: The Attic / Above the garden, the attic's lamps wait in the dark.")
        << "the bonus chapter's card in words";
    ASSERT_FALSE(second.failed) << second.failedStep;
    EXPECT_EQ(Problems(lines), "");
    EXPECT_TRUE(second.themeHeard) << "the menu's theme again";
    EXPECT_EQ(playTimeAgain, playTime) << "the play time kept";
    EXPECT_EQ(found.room, kept.room);
    EXPECT_EQ(found.inventory, kept.inventory);
    EXPECT_EQ(found.areas, kept.areas);
    EXPECT_EQ(found.mapOn, kept.mapOn);
    EXPECT_EQ(found.journal, kept.journal);
    EXPECT_EQ(found.companion, kept.companion);
    EXPECT_EQ(found.goals, kept.goals);
    EXPECT_EQ(storyEnd.lit, 1) << "the lamp's checkpoint lit the garden";
    EXPECT_EQ(roomsVisited, 4) << "the hall, the study, the garden and the attic";
    EXPECT_EQ(chaptersDone, 2) << "the study's chapter and the garden's";
    EXPECT_TRUE(firstSteps) << "the first room entered earns the first steps";
    EXPECT_TRUE(finishedTwice) << "two chapters done earn the second level of finishing";
    EXPECT_FALSE(finishedThrice) << "the bonus chapter is still under way";
    EXPECT_FALSE(storyEnd.shownTime.empty());
    EXPECT_EQ(storyEnd.shownTime, storyEnd.expectedTime) << "the credits show the profile's whole play time";
    EXPECT_FALSE(bonusGoals.empty()) << "the attic's chapter has goals";
    EXPECT_TRUE(goalShown == "light_attic" || goalShown == "find_attic_star") << goalShown;
    for (const Shot* shot : {&gardenAgain, &storyEnd.endScene, &storyEnd.credits, &menuAfter, &bonus})
        ASSERT_FALSE(shot->pixels.empty());
    EXPECT_GT(Changed(gardenAgain, storyEnd.endScene, 0.0f, 0.0f, 1.0f, 1.0f), 10000) << "the end scene";
    EXPECT_GT(Changed(storyEnd.endScene, storyEnd.credits, 0.0f, 0.0f, 1.0f, 1.0f), 10000) << "the credits";
    EXPECT_GT(Changed(storyEnd.credits, menuAfter, 0.0f, 0.0f, 1.0f, 1.0f), 10000) << "the menu";
    EXPECT_GT(Changed(menuAfter, bonus, 0.0f, 0.0f, 1.0f, 1.0f), 10000) << "the attic";
}

} // namespace
