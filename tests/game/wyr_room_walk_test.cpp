// The developer's walk through every room and minigame in the real program,
// started through the application's test start once a new game is in play:
// rooms and minigames by turns, no minigame drawn twice running, a minigame
// gone before the walk looks at it not waited for, the "Done!!" prompt at
// the end, Escape ending it at once, the game at four times its speed
// meanwhile and the profile's progress reset, in memory and in its save.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gameflow/popups/ui_popup.h"
#include "hom/dev_tests/hom_run_all_rooms_test.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

constexpr const char* kMarker = "room_walk_marker";
// The demo's close-up whose start closes it again.
constexpr const char* kSelfClosing = "study_note_glance";

class WyrRoomWalkTest : public GameRunTest {
protected:
    // The engine's prompt box's message while it is the top popup, else empty.
    static std::string PromptMessage()
    {
        const gameflow::UIPopup* top = gameflow::UIPopupManager::Get().GetTopPopup();
        const ui::UIWidget* message = top && top->GetName() == gameflow::UIPopupManager::kPromptName && top->IsVisible()
                                          ? top->FindChild("messagebox")
                                          : nullptr;
        return message ? message->GetDisplayText() : std::string();
    }

    static hom::HOMRunAllRoomsTest* Walk()
    {
        GameApp* app = GameApp::Get();
        return app ? dynamic_cast<hom::HOMRunAllRoomsTest*>(app->test.get()) : nullptr;
    }

    // A new game in the hall, a keyword of progress set, then the test start;
    // `then` changes the walk before its first step.
    void AddWalkStarted(Player& player, std::function<void(hom::HOMRunAllRoomsTest&)> then = {})
    {
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Walker");
        AddPlay(player);
        player.Add("standing in the hall with some progress, saved", [this] {
            if (RoomName() != "hall")
                return false;
            HOMGameRMS::Get()->SetKeywords(kMarker, false, nullptr, true);
            GameApp::GetRMS()->Save();
            savedBeforeWalk_ = SaveFileBytes();
            return HOMGameRMS::Get()->TestKeyword(kMarker);
        });
        player.Add("the walk started through the test start", [this, then] {
            MarkLog();
            GameApp::Get()->StartTest("anything");
            if (Walk() && then)
                then(*Walk());
            return Walk() != nullptr;
        });
    }

    std::string savedBeforeWalk_;

    // The walk's own lines: "R" for a room change, "M name" for a minigame opened.
    std::vector<std::string> Turns(const std::vector<testkit::LogCapture::Line>& lines)
    {
        std::vector<std::string> turns;
        for (const auto& line : lines) {
            const std::string& text = line.text;
            const std::string opens = "Room walk opens the minigame ";
            const size_t at = text.find(opens);
            if (at != std::string::npos) {
                const std::string name = text.substr(at + opens.size());
                turns.push_back("M " + name.substr(0, name.find(' ')));
            } else if (text.find("Room walk goes to the room ") != std::string::npos)
                turns.push_back("R");
        }
        return turns;
    }
};

TEST_F(WyrRoomWalkTest, WalksEveryMinigameByTurnsAndEndsWithDone)
{
    Player player;
    AddWalkStarted(player);
    bool progressReset = false;
    float scaled = 0.0f;
    size_t toPlay = 0;
    bool glanceListed = false;
    player.Add("the walk runs at four times the speed, the progress reset", [&] {
        hom::HOMRunAllRoomsTest* walk = Walk();
        if (!walk)
            return false;
        toPlay = walk->minigames.size();
        for (const hom::MinigameInfo* row : walk->minigames)
            glanceListed = glanceListed || row->Name == kSelfClosing;
        progressReset = !HOMGameRMS::Get()->TestKeyword(kMarker);
        scaled = 0.25f;
        walk->AdjustStep(scaled);
        return true;
    });
    // A step for each minigame dealt with, each with its own deadline. The
    // demo's glance at the study's note closes itself as it starts, before
    // any step of the walk sees it: the walk must not wait for it.
    size_t left = 0;
    for (int i = 0; i < 200; ++i)
        player.Add("the walk deals with one more minigame", [&] {
            hom::HOMRunAllRoomsTest* walk = Walk();
            if (!walk)
                return true;
            if (left != 0 && walk->minigames.size() >= left)
                return false;
            left = walk->minigames.size();
            return true;
        });
    player.Add("the walk has finished", [] { return Walk() == nullptr; });
    std::string prompt;
    player.Add("the Done prompt shows", [&] {
        prompt = PromptMessage();
        return !prompt.empty();
    });
    player.AddQuit();
    const auto lines = PlayLogged(player);

    EXPECT_TRUE(progressReset);
    EXPECT_FLOAT_EQ(scaled, 1.0f);
    EXPECT_EQ(prompt, "Done!!");
    EXPECT_GT(toPlay, 10u) << "the demo's minigames";
    const std::vector<std::string> turns = Turns(lines);
    size_t opened = 0;
    std::string previous;
    for (size_t i = 0; i < turns.size(); ++i) {
        if (turns[i][0] != 'M')
            continue;
        ++opened;
        EXPECT_NE(turns[i], previous) << "drawn twice running at turn " << i;
        previous = turns[i];
        if (i + 1 < turns.size() && turns[i + 1][0] == 'M')
            ADD_FAILURE() << "two minigames without a room turn between them at turn " << i;
    }
    EXPECT_GE(opened, toPlay - 1) << "every minigame opened (a few demo rows may not open)";
    EXPECT_TRUE(glanceListed);
    EXPECT_NE(std::find(turns.begin(), turns.end(), std::string("M ") + kSelfClosing), turns.end())
        << "the self-closing glance opened by the walk";
}

TEST_F(WyrRoomWalkTest, EscapeEndsTheWalkOnTheNextFrameWithoutThePrompt)
{
    Player player;
    AddWalkStarted(player);
    // The save written after the walk: the profile read back.
    std::string savedAfter;
    player.Add("a minigame opened by the walk", [] {
        return Walk() && hom::FindMinigameOverlay(static_cast<hom::HOMRoom*>(nullptr)) != nullptr;
    });
    player.Add("escape pressed", [] {
        Key(SDLK_ESCAPE, true);
        Key(SDLK_ESCAPE, false);
        return true;
    });
    int frames = 0;
    player.Add("the walk gone", [&] {
        ++frames;
        return Walk() == nullptr;
    });
    bool promptShown = false;
    player.Add("no Done prompt", [&] {
        promptShown = PromptMessage() == "Done!!";
        GameApp::GetRMS()->Save();
        savedAfter = SaveFileBytes();
        return true;
    });
    player.AddQuit();
    PlayLogged(player);
    EXPECT_LE(frames, 2);
    EXPECT_FALSE(promptShown);
    EXPECT_NE(savedBeforeWalk_.find(kMarker), std::string::npos) << "the progress saved before the walk";
    ASSERT_FALSE(savedAfter.empty());
    EXPECT_EQ(savedAfter.find(kMarker), std::string::npos) << "the walk reset the profile's progress";
}

// As with a room table of minigame rows only: no room to visit, so the
// room turn changes nothing and the next turn opens a minigame over the
// room the player stands in.
TEST_F(WyrRoomWalkTest, WithoutRoomsToVisitTheMinigamesOpenOverTheCurrentRoom)
{
    Player player;
    AddWalkStarted(player, [](hom::HOMRunAllRoomsTest& walk) { walk.rooms.clear(); });
    std::string parent;
    int opened = 0;
    player.Add("two minigames opened one after the other", [&] {
        hom::HOMMinigameOverlay* overlay = hom::FindMinigameOverlay(static_cast<hom::HOMRoom*>(nullptr));
        if (!overlay || !overlay->holder->parentRoom)
            return false;
        if (parent.empty() || parent != "seen " + overlay->holder->data->Name) {
            ++opened;
            parent = "seen " + overlay->holder->data->Name;
        }
        return opened >= 2 && overlay->holder->parentRoom->GetName() == "hall";
    });
    bool stillInHall = false;
    player.Add("the walk ended", [&] {
        // The room itself, whether or not a panel of the display slides.
        const auto* play = dynamic_cast<const WyrGameState*>(Flow().GetCurrentState());
        stillInHall = play && play->currentRoom && play->currentRoom->GetName() == "hall";
        GameApp::Get()->StopTest();
        return Walk() == nullptr;
    });
    player.AddQuit();
    const auto lines = PlayLogged(player);
    EXPECT_TRUE(stillInHall);
    for (const std::string& turn : Turns(lines))
        EXPECT_NE(turn, "R") << "no room changed";
}

} // namespace
