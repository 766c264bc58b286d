// The demo's story played end to end by a new player: the new game opens
// with the story, skipped into its summary, and once that is closed the
// diary's pages are in the journal; then the tutorial offers a tour of the
// hall, which they take: a bubble by the oil can under the dimmed hall
// (only the can may be taken), one by the door, then the welcome and the
// highlight on the key's bow; the journal is opened and turned; in the study the keeper
// talks, Wren joins him and his voice is heard; the study's map travels
// to the garden; the guide opens at the garden's page. A second start
// from the same user folder finds the journal's pages as they were seen,
// the tutorial where it stood and the guide's last page, and tells no story.
// Nothing on the way logs an error or a warning.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_vohelper.h"
#include "engine/guide/guide_data.h"
#include "engine/guide/guide_ui_page.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "engine/util/log.h"
#include "game/hud/wyr_game_ui.h"
#include "game/journal/wyr_guide.h"
#include "game/journal/wyr_journal_ui.h"
#include "game/journal/wyr_tutorial.h"
#include "game/popups/map_unlock_popup.h"
#include "game/states/wyr_map_state.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_flip_tab.h"
#include "hom/journal/hom_journal_page.h"
#include "hom/journal/hom_journal_ui.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/hom_tutorial_save_data.h"
#include "hom/stories/hom_story.h"
#include "hom/stories/hom_story_summary.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_fx.h"
#include "hom/tutorial/hom_tutorial_ui.h"
#include "platform/bass/bass.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/capture_hearing.h"
#include "tests/game/steps/scene_spots.h"
#include "tests/game/steps/tutorial_lookups.h"

namespace {

using namespace gametest;

// Places in the rooms (data/hall/hall.lua, data/study/study.lua,
// data/map/map.lua), in screen fractions.
const math::Vec2 kStoryDemoLantern(448.0f / kWidth, 268.0f / kHeight);
constexpr float kStoryDemoStudyMapX = (24 + 32) / 1366.0f, kStoryDemoStudyMapY = (590 + 32) / 768.0f;
constexpr float kMapGardenX = 900.0f / kWidth, kMapGardenY = 500.0f / kHeight;
// Where the pointer rests for the talk's shot: on the bubble, clear of the
// buttons; and the coats of the talk's two places.
const math::Vec2 kStoryDemoRest(0.5f, 0.05f);
constexpr float kStoryDemoCoatTop = 0.76f, kStoryDemoCoatHeight = 0.04f, kStoryDemoCoatWidth = 0.06f;
constexpr float kStoryDemoKeeperX = 0.25f - kStoryDemoCoatWidth / 2, kStoryDemoWrenX = 0.75f - kStoryDemoCoatWidth / 2;

// The open tutorial message of that record, settled; null otherwise.
hom::HOMTutorialUI* Message(const std::string& record)
{
    hom::HOMOverlay* shown = HOMPopupManager::Get().FindOverlay(record, hom::HOMOverlay::kTutorial, nullptr);
    return shown && shown->opened && Settled() ? static_cast<hom::HOMTutorialUI*>(shown) : nullptr;
}

hom::HOMOverlay* Talk() { return HOMPopupManager::Get().FindOverlay("keeper_hello", hom::HOMOverlay::kDialog, nullptr); }

// The widget shown, at rest and clickable.
bool Ready(const ui::UIWidget* widget)
{
    return widget && widget->IsVisibleInTree() && !widget->HasMoversInTree() && Settled();
}

int32_t Keyword(const char* name) { return HOMGameRMS::Get()->GetKeywordLevel(name); }

// The journal panel's widget of that name.
// The book shows, settled, at the page of that number, no turn running.
bool StoryDemoAtPage(const char* number)
{
    hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing();
    auto* tab = screen && !screen->GetTabs().empty()
                    ? dynamic_cast<hom::HOMJournalStoryTabFlipUI*>(screen->GetTabs().front())
                    : nullptr;
    return Book("flip_bg") && Book("flip_bg")->IsVisibleInTree() && Settled() && tab && !tab->IsBusy() &&
           Book("page_number")->GetText() == number;
}

// The states of the diary's entries.
std::vector<int32_t> DiaryStates()
{
    std::vector<int32_t> states;
    const hom::HOMJournal* journal = hom::HOMJournal::GetCurrent();
    const hom::HOMJournalPage* page = journal ? journal->FindPage("diary", nullptr) : nullptr;
    for (int32_t i = 0; page && i < page->GetEntryCount(); ++i)
        states.push_back(page->GetState(i));
    return states;
}

// The current profile's tutorial records, one "state:step:flags" each.
std::vector<std::string> TutorialRecords()
{
    std::vector<std::string> out;
    const GameRMS* store = GameApp::GetRMS();
    if (!store)
        return out;
    for (const hom::TutorialSaveInfo& record :
         hom::HOMTutorialSaveData::Get().GetProfile(store->GetCurrentProfileIndex()))
        out.push_back(record.stateName + ":" + record.stepName + ":" + std::to_string(record.flags));
    return out;
}

// The entry of the guide's page while it is the top screen and settled.
std::string GuidePage()
{
    WyrGuide& guide = WyrGuide::Get();
    if (guide.GetActive().empty() || !Settled())
        return "";
    auto* page = dynamic_cast<guide::GuideUIPage*>(guide.GetActive().back());
    ui::UIWidget* panel = page ? page->GetPanel() : nullptr;
    return panel && panel->IsVisible() && page->GetEntry() ? page->GetEntry()->name : "";
}

std::string GuideLastRead()
{
    std::string value;
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->GetStringData().Get("_HOMSGuide", "LastAccess", &value, nullptr, nullptr, GenStringData::kKeep);
    return value;
}

WyrMapState* StoryDemoMapShown()
{
    if (Flow().GetCurrentStateName() != WyrMapState::kName || !Settled())
        return nullptr;
    auto* map = dynamic_cast<WyrMapState*>(Flow().GetCurrentState());
    return map && map->currentRoom && !map->IsMapBusy() ? map : nullptr;
}

double Brightness(const std::vector<double>& mean) { return mean[0] + mean[1] + mean[2]; }

// The player who notes, every frame, whether a story is being told and
// whether a tutorial message is up at the same time.
class WatchingPlayer : public Player {
public:
    void Tick() override
    {
        Player::Tick();
        const bool telling = HOMPopupManager::Get().FindOverlay("", hom::HOMOverlay::kStory, nullptr) != nullptr;
        storyTold = storyTold || telling;
        messageUnderStory = messageUnderStory || (telling && AnyMessage());
    }
    bool storyTold = false;
    bool messageUnderStory = false;
};

// The player whose sound card is the capture device: each frame it mixes a
// frame's share of sound, as a card would, and notes when the keeper's
// first line was in what it mixed.
class StoryDemoHearingPlayer : public WatchingPlayer {
public:
    void Tick() override
    {
        WatchingPlayer::Tick();
        const std::vector<float> heard = Hear(1.0 / 30);
        const audio::VOHelper* voice = audio::VOHelper::Current();
        if (voice && audio::VOHelper::IsCurrentLine("keeper_hello") && voice->GetPosition() > 0.0f &&
            Power(heard) > 1e-6)
            voiceHeard = true;
    }
    bool voiceHeard = false;
};

class WyrStoryDemoTest : public GameRunTest {
protected:
    WyrStoryDemoTest() { bass::SetCaptureDefault(true); }
    ~WyrStoryDemoTest() override { bass::SetCaptureDefault(false); }

    // A click where the view, zoomed by the highlight, shows the point
    // (x, y: its place in the unzoomed room).
    static void AddZoomedClick(Player& player, const std::string& what, float x, float y)
    {
        player.Add(what, [&player, x, y] {
            const hom::HOMGameState* state = hom::HOMGameState::GetActive();
            if (!state || !Settled())
                return false;
            player.Click((x - state->position.x) * state->scale, (y - state->position.y) * state->scale);
            return true;
        });
    }
    static void AddZoomedPickUp(Player& player, const char* item, float x, float y)
    {
        AddZoomedClick(player, std::string("the ") + item + " clicked in the zoomed view", x, y);
        player.Add(std::string("the ") + item + " in its slot", [item] { return SlotOf(item) && Settled(); });
    }

    // The new game's offer answered yes: tutorials on, the bubble by the oil
    // can under the highlight, where a key half may not be taken but the
    // can may, then the door's bubble closed.
    static void AddTourFollowed(Player& player, int32_t& tutorialsOn)
    {
        player.Add("in the hall, the tour offered", [] { return RoomName() == "hall" && TutorialStep() == "hall_tour"; });
        player.Add("yes to the offer", [&player] {
            if (!Ready(Widget("YesWidget")))
                return false;
            player.Click(Widget("YesWidget"));
            return true;
        });
        player.Add("the bubble by the oil can, the highlight on it", [&tutorialsOn] {
            const hom::HOMTutorialFX* fx = TutorialHighlight();
            tutorialsOn = GameApp::GetRMS()->GetIntVar(WyrTutorial::kTutorialsOnVar);
            return TutorialStep() == "hall_tour_can" && Message("hall_tour_can") && fx && fx->GetAlpha() >= 0.8f - 1e-4f &&
                   fx->GetZoom() >= 1.1f - 1e-4f;
        });
        AddZoomedClick(player, "the key's bow clicked instead", kBowX, kBowY);
        AddWait(player, "the click's release delivered", [] { return true; });
        player.Add("the bow stays: only the oil can may be taken", [] {
            hom::HOMItem* bow = ItemInPlay("hall_key_bow");
            return bow && bow->IsVisible() && !HasFind("hall_key_bow") && !FlightOf(bow) && TutorialStep() == "hall_tour_can";
        });
        AddZoomedPickUp(player, "hall_oil_can", kOilCanX, kOilCanY);
        AddMessageClosed(player, "hall_tour_door");
    }

    // The record's message shown, then a click on its bubble closes it.
    static void AddMessageClosed(Player& player, const std::string& record)
    {
        player.Add("the message " + record + " clicked", [&player, record] {
            const hom::HOMTutorialUI* shown = Message(record);
            if (!shown || !Ready(shown->GetBubble()))
                return false;
            player.Click(shown->GetBubble());
            return true;
        });
        player.Add("the message " + record + " closed", [record] {
            return !HOMPopupManager::Get().FindOverlay(record, hom::HOMOverlay::kTutorial, nullptr) && Settled();
        });
    }

    // Clicks the talk's option offering `offered` until `next` holds: a
    // choice made while a character is still coming in is not taken.
    static bool Offers(const char* text)
    {
        const ui::UIWidget* panel = Widget("dialog");
        const ui::UIWidget* option = Widget("dialog_option1");
        return panel && option && panel->IsVisibleInTree() && !panel->HasMoversInTree() &&
               std::abs(panel->GetPos().y) < 0.02f && option->IsVisibleInTree() && option->GetText() == text &&
               Settled();
    }
    static void AddChoice(Player& player, const std::string& what, const char* offered, bool (*next)())
    {
        auto polls = std::make_shared<int32_t>(0);
        player.Add(what, [&player, offered, next, polls] {
            if (next())
                return true;
            if (Offers(offered) && (*polls)++ % 30 == 0)
                player.Click(Widget("dialog_option1"));
            return false;
        });
    }

    static void AddGuideOpened(Player& player)
    {
        player.Add("the guide's button clicked", [&player] {
            if (!Ready(Widget(WyrGuide::kGuideButton)))
                return false;
            player.Click(Widget(WyrGuide::kGuideButton));
            return true;
        });
        player.Add("the guide open at the garden's page", [] { return GuidePage() == "guide_garden"; });
    }

    // What the first start leaves for the second to find.
    struct Kept {
        std::vector<int32_t> diary;
        std::vector<std::string> tutorial;
        std::string guidePage;
    };

    static std::string Problems(const std::vector<testkit::LogCapture::Line>& lines)
    {
        return TextsAt(lines, {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING});
    }
};

TEST_F(WyrStoryDemoTest, ANewPlayerMeetsTheStoryAndASecondStartFindsItWhereItWasLeft)
{
    Kept kept;
    {
        StoryDemoHearingPlayer player;
        ThroughBootToMenu(player);
        AddNewProfile(player, "Ada");

        // The new game opens with the story, skipped into its summary.
        Shot story, summary;
        player.Add("the play button", [this, &player] {
            MarkLog();
            player.Click(Widget("PLAY_GAME"));
            return true;
        });
        AddDifficultyChosen(player, "DIFF_EASY");
        AddStorySkipped(player, {}, &story, &summary);
        std::vector<int32_t> diaryAfterStory;
        player.Add("the story over, the diary written", [&diaryAfterStory] {
            diaryAfterStory = DiaryStates();
            return !StoryOverlay() && Keyword("painting_story_told") == 1 && RoomName() == "hall" && Settled();
        });

        // The new game's tutorial.
        Shot welcome, dimmed;
        int32_t tutorialsOn = 0;
        AddTourFollowed(player, tutorialsOn);
        player.Add("in the hall, the welcome shown", [] { return RoomName() == "hall" && Message("hall_welcome"); });
        player.AddShotUntil("a picture of the welcome", welcome, [](const Shot&) { return true; });
        AddMessageClosed(player, "hall_welcome");
        player.Add("the highlight fully shown on the bow", [] {
            const hom::HOMTutorialFX* fx = TutorialHighlight();
            return TutorialStep() == "hall_first_find" && fx && fx->GetAlpha() >= 0.8f - 1e-4f &&
                   fx->GetZoom() >= 1.1f - 1e-4f && Settled();
        });
        player.AddShotUntil("a picture of the dimmed hall", dimmed, [](const Shot&) { return true; });
        AddZoomedPickUp(player, "hall_key_bow", kBowX, kBowY);
        AddZoomedPickUp(player, "hall_key_blade", kBladeX, kBladeY);
        AddMessageClosed(player, "hall_inventory");
        player.Add("the hall's tutorial over", [] { return TutorialStep() == "-" && !AnyMessage() && Settled(); });

        Shot hall;
        AddShot(player, "a picture of the hall", math::Vec2(0.5f, 0.05f), hall);

        // The journal opened at the diary's first page and turned.
        Shot page1, page2;
        player.Add("the journal button clicked", [&player] {
            if (!Ready(Widget(WyrJournalUI::kOpenButton)))
                return false;
            player.Click(Widget(WyrJournalUI::kOpenButton));
            return true;
        });
        player.Add("the book open at the first page", [] { return StoryDemoAtPage("1"); });
        player.AddShotUntil("a picture of the first page", page1, [](const Shot&) { return true; });
        player.Add("the right arrow clicked", [&player] {
            player.Click(Book("right_arrow"));
            return true;
        });
        player.Add("the page turned to the second", [] { return StoryDemoAtPage("2"); });
        player.AddShotUntil("a picture of the second page", page2, [](const Shot&) { return true; });
        player.Add("the book's cross clicked", [&player] {
            player.Click(Book("close_btn"));
            return true;
        });
        player.Add("the book closed", [] {
            return !hom::HOMJournalUI::Existing()->IsPanelVisible() && Settled() && RoomName() == "hall";
        });

        // The keeper's talk in the study.
        player.Add("the hall's chest open, as its key would open it", [] {
            return HOMGameRMS::Get()->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
        });
        AddClick(player, "the door to the study clicked", kHallDoorX, kHallDoorY);
        AddStudyAtRest(player);
        AddMessageClosed(player, "study_arrival");
        Shot talk;
        AddClick(player, "the keeper's lantern clicked", kStoryDemoLantern);
        player.Add("the keeper offers his options", [] { return Talk() && Offers("What happened to them?"); });
        player.Add("the keeper's voice heard", [&player] { return player.voiceHeard; });
        AddChoice(player, "asked about the lamps, Wren has joined him", "What happened to them?",
                  [] { return Offers("Then I will find more oil."); });
        AddShot(player, "a picture of the two", kStoryDemoRest, talk);
        AddChoice(player, "promised to find oil", "Then I will find more oil.", [] { return Offers("I will."); });
        AddChoice(player, "agreed, the talk over", "I will.", [] { return !Talk() && !Shown("dialog") && Settled(); });

        // The study's map to the garden.
        Shot map;
        AddClick(player, "the study's map clicked", kStoryDemoStudyMapX, kStoryDemoStudyMapY);
        player.Add("the map's notice put away", [&player] {
            gameflow::UIPopup* notice = MapUnlockPopup::Get();
            ui::UIWidget* cancel = notice && notice->IsVisible() ? notice->FindChild("cancel_btn") : nullptr;
            if (!Ready(cancel))
                return false;
            player.Click(cancel);
            return true;
        });
        player.Add("the map's button clicked once it has come", [&player] {
            ui::UIWidget* button = Widget(WyrGameUI::kMapButton);
            hom::HOMGameState* state = hom::HOMGameState::GetActive();
            if (!Ready(button) || RoomName() != "study" || WyrGameUI::Get()->IsPanelSliding() || !state ||
                state->IsBusy())
                return false;
            player.Click(button);
            return true;
        });
        player.Add("the map shown", [] { return StoryDemoMapShown() != nullptr; });
        player.AddShotUntil("a picture of the map", map, [](const Shot&) { return true; });
        AddClick(player, "the garden clicked", kMapGardenX, kMapGardenY);
        player.Add("in the garden", [] { return RoomName() == "garden"; });
        AddChapterCardAway(player);

        // The guide at the garden's page.
        Shot guidePage;
        AddGuideOpened(player);
        player.AddShotUntil("a picture of the guide", guidePage, [](const Shot&) { return true; });
        player.Add("the guide's cross clicked", [&player] {
            guide::GuideUI* page = WyrGuide::Get().FindUI("guide_page");
            ui::UIWidget* cross = page && page->GetPanel() ? page->GetPanel()->FindChild("shutdown_btn") : nullptr;
            if (!Ready(cross))
                return false;
            player.Click(cross);
            return true;
        });
        player.Add("the guide closed, what is kept noted", [&kept] {
            if (!WyrGuide::Get().GetActive().empty() || !Settled() || RoomName() != "garden")
                return false;
            kept = {DiaryStates(), TutorialRecords(), GuideLastRead()};
            return true;
        });
        player.AddQuit();

        const auto lines = PlayLogged(player);
        ASSERT_FALSE(player.failed);
        EXPECT_EQ(Problems(lines), "");
        EXPECT_TRUE(player.voiceHeard) << "the keeper's first line reached the sound card";
        EXPECT_EQ(tutorialsOn, 1) << "the offer's yes turns tutorials on";
        EXPECT_TRUE(player.storyTold);
        EXPECT_FALSE(player.messageUnderStory) << "the tutorial waits until the story is over";

        // Each picture against the one before it, or against what it shows.
        for (const Shot* shot : {&welcome, &dimmed, &hall, &story, &summary, &page1, &page2, &talk, &map, &guidePage})
            ASSERT_FALSE(shot->pixels.empty());
        const double corner = Brightness(hall.Mean(0.02f, 0.35f, 0.1f, 0.1f));
        EXPECT_GT(corner, 30.0);
        EXPECT_LT(Brightness(dimmed.Mean(0.02f, 0.35f, 0.1f, 0.1f)), corner * 0.3) << "the highlight dims the hall";
        EXPECT_GT(Changed(hall, welcome, 0.0f, 0.0f, 1.0f, 0.85f), 1000) << "the welcome's bubble";
        EXPECT_GT(Changed(hall, story, 0.0f, 0.0f, 1.0f, 1.0f), 10000) << "the story over the hall";
        EXPECT_GT(Changed(story, summary, 0.0f, 0.0f, 1.0f, 1.0f), 1000) << "the summary after it";
        EXPECT_GT(Changed(hall, page1, 0.14f, 0.16f, 0.72f, 0.6f), 10000) << "the book over the hall";
        EXPECT_GT(Changed(page1, page2, 0.14f, 0.16f, 0.72f, 0.6f), 100) << "the second page";
        const std::vector<double> keeper = talk.Mean(kStoryDemoKeeperX, kStoryDemoCoatTop, kStoryDemoCoatWidth, kStoryDemoCoatHeight);
        const std::vector<double> wren = talk.Mean(kStoryDemoWrenX, kStoryDemoCoatTop, kStoryDemoCoatWidth, kStoryDemoCoatHeight);
        EXPECT_GT(keeper[1], std::max(keeper[0], keeper[2]) + 20.0) << "the keeper's green coat";
        EXPECT_GT(std::max(wren[0], wren[2]), wren[1] + 50.0) << "Wren's red coat";
        EXPECT_GT(Changed(talk, map, 0.0f, 0.0f, 1.0f, 1.0f), 10000) << "the map";
        EXPECT_GT(Changed(map, guidePage, 0.0f, 0.0f, 1.0f, 1.0f), 10000) << "the guide";

        EXPECT_EQ(diaryAfterStory, (std::vector<int32_t>{1, 1})) << "the story wrote the diary's two pages, new";
        EXPECT_EQ(kept.diary, (std::vector<int32_t>{2, 2})) << "both pages seen in the book";
        EXPECT_EQ(kept.guidePage, "guide_garden");
    }

    StoryDemoHearingPlayer second;
    ThroughBootToMenu(second);
    AddPlay(second);
    Kept found;
    bool resumed = false;
    second.Add("back in the garden", [&] {
        if (RoomName() != "garden" || !Settled())
            return false;
        found = {DiaryStates(), TutorialRecords(), GuideLastRead()};
        resumed = AnyMessage() || TutorialStep() != "-";
        return true;
    });
    AddGuideOpened(second);
    second.AddQuit();
    EXPECT_EQ(Problems(PlayLogged(second)), "");
    ASSERT_FALSE(second.failed);
    EXPECT_EQ(found.diary, kept.diary) << "the journal's pages and their seen states";
    EXPECT_EQ(found.tutorial, kept.tutorial) << "the tutorial's step";
    EXPECT_FALSE(resumed) << "the finished hall tutorial does not start again";
    EXPECT_FALSE(second.storyTold) << "the story opens the first start only";
    EXPECT_EQ(found.guidePage, kept.guidePage) << "the guide's last page";
}

// Quit while the tutorial's highlight waits on the key's bow, the second
// start brings the player back to that step, the highlight on the bow
// again: the play state resumes a saved step for a player who said yes to
// the new game's offer. Back in the hall, the story that opened the first
// start is not told again.
TEST_F(WyrStoryDemoTest, ASecondStartResumesTheTutorialAtItsStep)
{
    std::vector<std::string> kept;
    {
        Player player;
        ThroughBootToMenu(player);
        AddNewProfile(player, "Ada");
        AddPlay(player);
        int32_t tutorialsOn = 0;
        AddTourFollowed(player, tutorialsOn);
        player.Add("in the hall, the welcome shown", [] { return RoomName() == "hall" && Message("hall_welcome"); });
        AddMessageClosed(player, "hall_welcome");
        player.Add("the highlight on the bow", [&kept] {
            if (TutorialStep() != "hall_first_find" || !TutorialHighlight() || !Settled())
                return false;
            kept = TutorialRecords();
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(Problems(PlayLogged(player)), "");
        ASSERT_FALSE(player.failed);
    }
    EXPECT_EQ(kept, std::vector<std::string>{"game:hall_first_find:1"}) << "the step kept with the profile";

    WatchingPlayer second;
    ThroughBootToMenu(second);
    AddPlay(second);
    std::vector<std::string> found;
    second.Add("back in the hall at the bow's step, its highlight shown", [&found] {
        const hom::HOMTutorialFX* fx = TutorialHighlight();
        found = TutorialRecords();
        return RoomName() == "hall" && TutorialStep() == "hall_first_find" && fx && fx->GetAlpha() >= 0.8f - 1e-4f;
    });
    AddZoomedPickUp(second, "hall_key_bow", kBowX, kBowY);
    AddZoomedPickUp(second, "hall_key_blade", kBladeX, kBladeY);
    second.Add("the step done and the tutorial moved on", [] { return TutorialStep() == "hall_inventory"; });
    second.AddQuit();
    EXPECT_EQ(Problems(PlayLogged(second)), "");
    ASSERT_FALSE(second.failed);
    EXPECT_EQ(found, kept);
    EXPECT_FALSE(second.storyTold) << "back in the hall, the story is not told again";
}

} // namespace
