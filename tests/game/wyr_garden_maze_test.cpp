// The garden's hedge maze in the real program, played by clicks through the
// window: a click on the maze in the garden opens its close-up; a click on
// the token shows its arrow buttons, and the buttons walk it path by path
// along the one way that never crosses its trail to the fountain; there
// the maze is won, closes, leaves its keyword and the garden goes on
// without it; the sliding stones beside it open with every groove drawn.
// Nothing on the way logs an error or a warning.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "game/minigames/wyr_minigame_pathmaze.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/links/hom_item_links.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/rooms/hom_layout.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/garden_steps.h"

namespace {

using namespace gametest;

// The walk from the start (1) to the fountain (9), place by place
// (layouts/garden_maze.lua).
struct MazeStep {
    const char* button;
    int32_t place;
};
constexpr MazeStep kWalk[] = {{"right", 2}, {"right", 3}, {"down", 6}, {"left", 5}, {"down", 8}, {"right", 9}};

class WyrGardenMazeTest : public GardenPuzzleRun {
protected:
    // The maze once it runs and is still; null before and after.
    static WyrMinigamePathMaze* Maze()
    {
        auto* maze = dynamic_cast<WyrMinigamePathMaze*>(hom::HOMMinigameEventHub::Get().FindByName("garden_maze"));
        return maze && maze->holder && maze->holder->started && Settled() && !maze->IsBusy() ? maze : nullptr;
    }
    static int32_t TokenPlace(const WyrMinigamePathMaze& maze)
    {
        for (const auto* node : maze.nodes)
            if (node->item && node->slot)
                return node->slot->UID;
        return 0;
    }
    // The garden's board of that name clicked once it shows and all is still.
    static void AddBoardClick(Player& player, const std::string& what, const char* name)
    {
        player.Add(what, [&player, name] {
            const hom::HOMItem* board = GardenItem(name);
            if (!board || !board->IsVisible() || !Settled())
                return false;
            ClickItem(player, *board);
            return true;
        });
    }
    static ui::UIWidget* ShownButton(const char* direction)
    {
        ui::UIWidget* panel = ui::UIManager::Get().FindPanel("pathmaze_nav");
        ui::UIWidget* button = panel ? panel->FindChild(std::string("button_") + direction) : nullptr;
        return panel && panel->IsVisible() && button && button->IsVisible() ? button : nullptr;
    }
};

TEST_F(WyrGardenMazeTest, TheArrowButtonsWalkTheTokenToTheFountainAndTheMazeClosesThenTheSlideShowsItsGrooves)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    player.Add("in the garden", [] { return RoomName() == "garden"; });
    AddChapterCardAway(player);
    AddBoardClick(player, "the maze clicked", "garden_maze");
    auto start = std::make_shared<int32_t>(0);
    player.Add("the maze's close-up open", [start] {
        WyrMinigamePathMaze* maze = Maze();
        if (!maze)
            return false;
        *start = TokenPlace(*maze);
        return true;
    });
    player.Add("the token clicked", [&player] {
        WyrMinigamePathMaze* maze = Maze();
        hom::HOMItem* token = nullptr;
        for (const auto* node : maze ? maze->nodes : std::vector<hom::HOMMinigameLinksBase::LINK_NODE*>())
            if (node->item)
                token = node->item;
        if (!token)
            return false;
        ClickItem(player, *token);
        return true;
    });
    auto walked = std::make_shared<std::vector<int32_t>>();
    for (const MazeStep& step : kWalk) {
        player.Add(std::string("the ") + step.button + " button pressed", [&player, step] {
            ui::UIWidget* button = Maze() ? ShownButton(step.button) : nullptr;
            if (!button)
                return false;
            player.Click(button);
            return true;
        });
        player.Add("the token at place " + std::to_string(step.place), [step, walked] {
            WyrMinigamePathMaze* maze = dynamic_cast<WyrMinigamePathMaze*>(
                hom::HOMMinigameEventHub::Get().FindByName("garden_maze"));
            if (!maze || TokenPlace(*maze) != step.place)
                return false;
            walked->push_back(step.place);
            return true;
        });
    }
    int32_t done = 0;
    player.Add("the maze closed, the garden goes on", [&done] {
        if (hom::HOMMinigameEventHub::Get().FindByName("garden_maze") || RoomName() != "garden" || !Settled())
            return false;
        HOMGameRMS* store = HOMGameRMS::Get();
        done = store ? store->GetKeywordLevel("garden_maze_done") : 0;
        return true;
    });
    auto boardGone = std::make_shared<bool>(false);
    player.Add("the maze gone from the garden", [boardGone] {
        const hom::HOMItem* board = GardenItem("garden_maze");
        *boardGone = board && !board->IsVisible();
        return *boardGone;
    });
    // The sliding stones beside it show the grooves the stone slides in.
    AddBoardClick(player, "the sliding stones clicked", "garden_slide");
    auto grooves = std::make_shared<std::pair<size_t, size_t>>(0, 0);
    player.Add("the slide's close-up open", [grooves] {
        auto* slide =
            dynamic_cast<WyrMinigamePathPuzzle*>(hom::HOMMinigameEventHub::Get().FindByName("garden_slide"));
        if (!slide || !slide->holder || !slide->holder->started || !Settled() || slide->IsBusy())
            return false;
        grooves->first = slide->links.size();
        if (slide->linksItem && slide->linksItem->IsVisible())
            for (const auto* link : slide->links)
                if (const auto* line = slide->linksItem->FindLinkData(link->lineId); line && line->visible)
                    ++grooves->second;
        return true;
    });
    // On the screen: the groove from place 1 to 2 lies darker than the
    // terrace just above it; the middle row has no groove from 4 to 5, so
    // the terrace shows there as it does above it.
    Shot shot;
    auto shade = std::make_shared<std::vector<double>>();
    player.AddShotUntil("the grooves drawn on the terrace", shot, [shade](const Shot& taken) {
        const auto brightness = [&taken](float x, float y) {
            const std::vector<double> mean = taken.Mean(x - 3.0f / kWidth, y - 3.0f / kHeight, 6.0f / kWidth,
                                                        6.0f / kHeight);
            return mean.size() >= 3 ? mean[0] + mean[1] + mean[2] : 0.0;
        };
        *shade = {brightness(0.425f, 0.30f), brightness(0.425f, 0.26f), brightness(0.425f, 0.50f),
                  brightness(0.425f, 0.46f)};
        return (*shade)[0] + 60.0 < (*shade)[1] && std::fabs((*shade)[2] - (*shade)[3]) < 30.0;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the garden or its maze";
    EXPECT_EQ(*start, 1) << "the token starts top left";
    EXPECT_EQ(*walked, (std::vector<int32_t>{2, 3, 6, 5, 8, 9}));
    EXPECT_GE(done, 1);
    EXPECT_TRUE(*boardGone);
    EXPECT_EQ(grooves->first, 11u) << "the slide's layout joins its places by eleven grooves";
    EXPECT_EQ(grooves->second, grooves->first) << "every groove is drawn";
    ASSERT_EQ(shade->size(), 4u);
    EXPECT_LT((*shade)[0] + 60.0, (*shade)[1]) << "a groove between places 1 and 2";
    EXPECT_NEAR((*shade)[2], (*shade)[3], 30.0) << "none between places 4 and 5";
}

} // namespace
