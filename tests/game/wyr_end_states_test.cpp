// The states at the end of the game in the real program. The collectibles
// room opened from play shows what the player has found: the first steps'
// star, the lamp only once four rooms are explored, the tally of rooms on
// its text item; the pointer over a shelf tells its hint, and the back
// button continues in the room of the save. The end scene started from play
// tells the end story and rolls into the credits, which show the play
// time; started from the credits, which are no hidden-object state, it
// warns, changes state plainly and tells its pages one after another. The video state, entered without a
// video, plays its edition's teaser and ends the program when it has
// played; a name the stream player refuses plays as a cutscene video.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/gameflow/credit_state.h"
#include "engine/gameflow/storyboard/storyboard.h"
#include "engine/rms/game_rms.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "game/states/wyr_collectibles_state.h"
#include "game/states/wyr_credit_state.h"
#include "game/states/wyr_end_scene_state.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_video_state.h"
#include "hom/items/hom_item.h"
#include "hom/items/kinds/hom_item_text.h"
#include "hom/rooms/hom_room.h"
#include "hom/stories/hom_story.h"
#include "hom/stories/hom_story_obj.h"
#include "hom/video/hom_video_wrapper.h"
#include "tests/game/game_run.h"
#include "tests/game/program_folder.h"

namespace {

using namespace gametest;
namespace fs = std::filesystem;

// The counter the collectibles room's lamp and tally follow.
constexpr const char* kRoomsCounter = "rooms_visited";

class WyrEndStatesTest : public GameRunTest {
protected:
    static WyrCollectiblesState* Collectibles()
    {
        return dynamic_cast<WyrCollectiblesState*>(Flow().Find(WyrCollectiblesState::kName));
    }
    // The collectibles room, entered and at rest.
    static hom::HOMRoom* CollectiblesRoom()
    {
        WyrCollectiblesState* state = Collectibles();
        if (Flow().GetCurrentStateName() != WyrCollectiblesState::kName || !state || !Settled() ||
            state->IsChangingState(true))
            return nullptr;
        return state->currentRoom;
    }
    static hom::HOMItem* Shelf(const char* name)
    {
        hom::HOMRoom* room = CollectiblesRoom();
        return room ? room->FindItem(name, false, nullptr) : nullptr;
    }
    // The middle of the item, as a fraction of the screen.
    static math::Vec2 Middle(const hom::HOMItem& item)
    {
        const math::Vec2 origin = item.ToRoomSpace(math::Vec2(0.0f, 0.0f));
        const math::Vec2 unit = item.ToRoomSpace(math::Vec2(1.0f, 1.0f)) - origin;
        return {(item.pos.x + item.size.x * 0.5f - origin.x) / unit.x,
                (item.pos.y + item.size.y * 0.5f - origin.y) / unit.y};
    }
    static std::string HintShown()
    {
        const WyrCollectiblesState* state = Collectibles();
        return state && state->hintText ? state->hintText->GetDisplayText() : std::string("<no hint widget>");
    }
    static void SetRoomsExplored(int32_t count) { GameApp::Get()->achievements->SetCounter(kRoomsCounter, count); }

    // What the room showed on one visit.
    struct Visit {
        bool star = false, lamp = false, tally = false;
        std::string tallyText;
        std::string overLamp, overStar, offShelves;
    };

    // From play into the collectibles room, as the pause popup's button
    // opens it; the shelves noted, the pointer moved over the lamp, the
    // star and off them, and the back button clicked.
    void AddVisit(Player& player, Visit& visit)
    {
        player.Add("the collectibles opened from play", [] {
            if (RoomName() != "hall" || !Settled())
                return false;
            OpenCollectibles();
            return true;
        });
        player.Add("the collectibles room at rest, its shelves noted", [&visit] {
            hom::HOMItem* star = Shelf("achievements_scene_star");
            hom::HOMItem* lamp = Shelf("achievements_scene_lamp");
            hom::HOMItem* tally = Shelf("achievements_scene_tally");
            if (!star || !lamp || !tally)
                return false;
            visit.star = star->IsVisible();
            visit.lamp = lamp->IsVisible();
            visit.tally = tally->IsVisible();
            auto* tallyText = dynamic_cast<hom::HOMItemText*>(tally);
            visit.tallyText = tallyText ? util::WideToUtf8(tallyText->text.displayText) : "<not a text item>";
            const math::Vec2 at = Middle(*lamp);
            MoveTo(at.x, at.y);
            return true;
        });
        player.Add("the lamp's hint", [&visit] {
            visit.overLamp = HintShown();
            if (visit.overLamp.empty())
                return false;
            const math::Vec2 at = Middle(*Shelf("achievements_scene_star"));
            MoveTo(at.x, at.y);
            return true;
        });
        player.Add("the star's hint", [&visit] {
            visit.overStar = HintShown();
            if (visit.overStar == visit.overLamp)
                return false;
            MoveTo(0.5f, 0.05f);
            return true;
        });
        player.Add("off the shelves", [&visit, &player] {
            visit.offShelves = HintShown();
            if (!visit.offShelves.empty())
                return false;
            player.Click(Widget(WyrCollectiblesState::kBackButton));
            return true;
        });
        player.Add("back in the hall", [] { return RoomName() == "hall"; });
    }
};

TEST_F(WyrEndStatesTest, TheCollectiblesRoomShowsWhatWasFoundAndItsBackButtonContinuesInTheSavedRoom)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("three rooms explored", [] {
        if (RoomName() != "hall")
            return false;
        SetRoomsExplored(3);
        return true;
    });
    Visit before;
    AddVisit(player, before);
    std::string savedAfter;
    AddSavedRoom(player, savedAfter);
    player.Add("a fourth room explored", [] {
        SetRoomsExplored(4);
        return true;
    });
    Visit after;
    AddVisit(player, after);
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_BADDATA}), "") << "no error on the way";
    EXPECT_TRUE(before.star) << "the first steps' achievement is earned";
    EXPECT_FALSE(before.lamp) << "three rooms of four";
    EXPECT_TRUE(before.tally) << "a counter on a text item always counts as found";
    EXPECT_EQ(before.tallyText, "3/12");
    EXPECT_EQ(before.overLamp, "Explore four rooms to light this lamp.") << "a missing collectible's hint";
    EXPECT_EQ(before.overStar, "Your first steps through the manor.") << "a found collectible's hint";
    EXPECT_EQ(before.offShelves, "");
    EXPECT_EQ(savedAfter, "hall");

    EXPECT_TRUE(after.lamp) << "four rooms of four";
    EXPECT_EQ(after.tallyText, "4/12");
    EXPECT_EQ(after.overLamp, "Four rooms explored: the lamp is lit.");
}

TEST_F(WyrEndStatesTest, TheEndSceneTellsItsStoryIntoTheCreditsWhichShowThePlayTime)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("the end scene started from play", [] {
        if (RoomName() != "hall" || !Settled())
            return false;
        StartEndScene("dawn");
        return true;
    });
    std::string firstPage;
    player.Add("the end story plays, an hour and more played", [&firstPage] {
        const hom::HOMStory* story = hom::HOMStory::Find();
        if (Flow().GetCurrentStateName() != WyrEndSceneState::kName || !story || !story->IsActive() || !Settled() ||
            !story->skipButton || !story->skipButton->IsVisibleInTree())
            return false;
        firstPage = story->storyName;
        // Play time counts only in play, so the end scene leaves it as set.
        GameApp::GetRMS()->SetIntVar(WyrGameState::kPlayTimeVariable, 3725);
        return true;
    });
    player.Add("the story skipped", [&player] {
        player.Click(hom::HOMStory::Find()->skipButton);
        return true;
    });
    std::string playTime;
    player.Add("the credits roll", [&playTime] {
        auto* credits = dynamic_cast<gameflow::CreditState*>(Flow().GetCurrentState());
        if (Flow().GetCurrentStateName() != WyrCreditState::kName || !credits || !credits->playTimeWidget ||
            !Settled())
            return false;
        playTime = credits->playTimeWidget->GetDisplayText();
        return true;
    });
    player.Add("the end scene started from the credits", [this] {
        MarkLog();
        StartEndScene("dawn");
        return true;
    });
    player.Add("the end scene entered", [] { return Flow().GetCurrentStateName() == WyrEndSceneState::kName; });
    // Told to its end this time: its pages go on by themselves.
    std::vector<std::string> pages;
    player.Add("the end story told page by page into the credits", [&pages] {
        const hom::HOMStory* story = hom::HOMStory::Find();
        const auto* board = story ? dynamic_cast<const hom::HOMStoryboardObj*>(story->object.get()) : nullptr;
        const gameflow::StoryboardPage* page = board && board->player ? board->player->GetCurrentPage() : nullptr;
        if (Flow().GetCurrentStateName() == WyrEndSceneState::kName && page &&
            (pages.empty() || pages.back() != page->name))
            pages.push_back(page->name);
        return Flow().GetCurrentStateName() == WyrCreditState::kName;
    });
    player.Add("the credits' return button", [&player] {
        auto* credits = dynamic_cast<gameflow::CreditState*>(Flow().GetCurrentState());
        if (Flow().GetCurrentStateName() != WyrCreditState::kName || !credits || !credits->returnWidget || !Settled())
            return false;
        player.Click(credits->returnWidget);
        return true;
    });
    player.Add("back on the menu", [] { return OnMenu(); });
    player.AddQuit();

    const std::string warnings = TextsAt(PlayLogged(player), {util::MSG_WARNING, util::MSG_ERROR, util::MSG_BADDATA});
    EXPECT_EQ(firstPage, "dawn");
    EXPECT_EQ(playTime, "1:02:05");
    EXPECT_EQ(pages, (std::vector<std::string>{"dawn", "noon", "dusk"}));
    EXPECT_NE(warnings.find("wyr_endscene_state"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("Starting endscene from non-HOM-based state!!"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("[MSG_"), warnings.rfind("[MSG_")) << "the one warning, and no error: " << warnings;
}

// Each edition's program folder: the build's without its "ce_wy.arc", and for
// the collector's edition with a "ce_wy.arc" of its own beside it.
TEST_F(WyrEndStatesTest, TheVideoStatePlaysTheEditionsTeaserAndThenTheProgramEnds)
{
    testkit::TempDir made;
    ASSERT_TRUE(made.WriteFile("ce/ce/bonus_note.txt", "the bonus chapter"));
    ASSERT_TRUE(PackWithArcTool(made.Join("ce"), made.Join("ce_wy.arc")));
    const struct {
        bool collectors;
        const char* teaser;
    } cases[] = {{false, "teaser_survey_se"}, {true, "teaser_survey_ce"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teaser);
        testkit::TempDir folder;
        const fs::path program = folder.Join("program");
        fs::create_directories(program);
        LinkTree(QUILLFEN_BIN_DIR, program, {"ce_wy.arc"});
        if (c.collectors)
            fs::copy_file(made.Join("ce_wy.arc"), program / "ce_wy.arc");
        fs::remove_all(dir_.Join("data/Quillfen"));

        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        player.Add("the video state entered without a video", [] {
            Flow().ChangeState("", HOMVideoState::kStateName, "", {});
            return true;
        });
        std::string playing;
        player.Add("the teaser plays", [&playing] {
            const HOMVideoState* state = PlayingVideo();
            if (!state)
                return false;
            playing = state->videoName;
            return true;
        });
        // No quit of the test's own: the teaser's end ends the program.
        testkit::WorkingFolder inProgram(program.string());
        EXPECT_EQ(Play(player), 0);
        EXPECT_EQ(playing, c.teaser);
    }
}

TEST_F(WyrEndStatesTest, ANameTheStreamPlayerRefusesPlaysAsACutsceneVideo)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    bool asCutscene = false;
    player.Add("the gallery's film handed to the video state", [&asCutscene] {
        auto* video = dynamic_cast<WyrVideoState*>(Flow().Find(HOMVideoState::kStateName));
        if (!video || !video->PlayWithRetry("gallery_film"))
            return true;
        asCutscene = dynamic_cast<HOMCutsceneVideoWrapper*>(video->wrapper.get()) != nullptr;
        Flow().ChangeState("", HOMVideoState::kStateName, "", {});
        return true;
    });
    std::string playing;
    player.Add("the film plays", [&playing] {
        const HOMVideoState* state = PlayingVideo();
        if (!state)
            return false;
        playing = state->videoName;
        return true;
    });
    EXPECT_EQ(Play(player), 0);
    EXPECT_TRUE(asCutscene);
    EXPECT_EQ(playing, "gallery_film") << "the video handed over, not the teaser";
}

} // namespace
