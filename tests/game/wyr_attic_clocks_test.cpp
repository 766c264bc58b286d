// The attic's clockmaker's board in the real program, played through the
// window: up through the garden's hatch, the board opens its close-up of
// three dials, all three with their hands turning. The middle dial clicked
// while its hand points up is correct; the left one clicked while its hand
// points down starts the round again, and the three hands go round once
// more; clicked while their hands point up, the second round comes, again
// on all three dials, their hands quicker. The game is quit there, and
// started again the board's close-up opens by itself in its second round,
// the help's button opens the help at the board's own topic, and the
// board's skip ends it; the pile of books beside it is skipped too. Nothing
// on the way logs an error.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "game/journal/wyr_guide.h"
#include "hom/guide/hom_help_ui.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/selection/hom_minigame_timer.h"
#include "hom/minigames/ui/hom_minigame_gen_ui.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/attic_steps.h"

namespace {

using namespace gametest;

// The board and the pile of books in the attic's file (screen pixels at
// the design size).
constexpr float kBoardX = 1205.0f / kWidth, kBoardY = 155.0f / kHeight;
constexpr float kAtticClocksBooksX = 115.0f / kWidth, kAtticClocksBooksY = 135.0f / kHeight;

class WyrAtticClocksTest : public AtticRun {
protected:
    // The board's correct and wrong reports, heard from the step on (the
    // game sets up its event hub as it starts).
    void AddListening(Player& player)
    {
        player.Add("the board's reports heard", [this] {
            auto& hub = hom::HOMMinigameEventHub::Get();
            hub.ItemCorrect.SubscribeEx(
                this, [](hom::HOMMinigameBase*, hom::HOMItem* item, void* self, void*) {
                    static_cast<WyrAtticClocksTest*>(self)->corrects.push_back(item->name);
                },
                nullptr);
            hub.ItemWrong.SubscribeEx(
                this, [](hom::HOMMinigameBase*, hom::HOMItem* item, void* self, void*) {
                    static_cast<WyrAtticClocksTest*>(self)->wrongs.push_back(item->name);
                },
                nullptr);
            return true;
        });
    }
    ~WyrAtticClocksTest() override
    {
        hom::HOMMinigameEventHub::Get().ItemCorrect.Unsubscribe(this);
        hom::HOMMinigameEventHub::Get().ItemWrong.Unsubscribe(this);
    }

    static hom::HOMMinigameTimer* Clocks()
    {
        return dynamic_cast<hom::HOMMinigameTimer*>(hom::HOMMinigameEventHub::Get().FindByName("attic_clocks"));
    }
    static hom::HOMMinigameTimer::TIMER_ITEM_BASE* Hand(int n)
    {
        hom::HOMMinigameTimer* game = Clocks();
        if (!game)
            return nullptr;
        const std::string name = "attic_clocks_hand_" + std::to_string(n);
        for (const auto& timer : game->timers)
            if (timer->item && timer->item->name == name)
                return timer.get();
        return nullptr;
    }
    // The board at rest between picks: no round change on its way.
    static bool Ready()
    {
        const hom::HOMMinigameTimer* game = Clocks();
        return game && Settled() && !game->closing && !game->roundEndPending &&
               game->pendingMessage.empty() && !game->IsEndEffectActive(false);
    }
    void AddOpened(Player& player, int32_t round)
    {
        AddClick(player, "the board clicked", kBoardX, kBoardY);
        AddWait(player, "its close-up open in round " + std::to_string(round + 1), [round] {
            const hom::HOMMinigameTimer* game = Clocks();
            return Ready() && game->round == round && game->timers.size() == 6;
        });
    }
    // Once the hand's angle lies in [from, to] degrees, the middle of its
    // dial is clicked (a few frames after the step before, whose release
    // goes first).
    static void AddClickAt(Player& player, int n, float from, float to)
    {
        auto frames = std::make_shared<int>(0);
        player.Add("hand " + std::to_string(n) + " clicked between " + std::to_string(int(from)) + " and " +
                       std::to_string(int(to)) + " degrees",
                   [&player, n, from, to, frames] {
                       hom::HOMMinigameTimer::TIMER_ITEM_BASE* hand = Hand(n);
                       if (++*frames < 4 || !Ready() || !hand || !hand->running || !hand->item->IsVisible())
                           return false;
                       const float angle = hand->item->rotation;
                       if (angle < from || angle > to)
                           return false;
                       const math::Vec2 centre = hand->item->GetCenter(true);
                       player.Click(centre.x, centre.y);
                       return true;
                   });
    }

    // The puzzle's skip clicked once it shows and takes clicks; then the
    // puzzle's keyword is set and its close-up gone.
    static void AddSkipped(Player& player, const std::string& what, std::function<hom::HOMMinigameBase*()> open,
                           const char* keyword, int32_t& level)
    {
        player.Add(what + "'s skip clicked", [&player, open] {
            // The puzzle's own skip, which takes a click once it has charged.
            hom::HOMMinigameBase* game = open();
            const auto* panel = game ? dynamic_cast<hom::HOMGenUI*>(game->GetUI()) : nullptr;
            ui::UIWidget* skip = panel ? panel->skipButton : nullptr;
            if (!skip || !Settled() || !skip->IsVisibleInTree() || !skip->IsActive())
                return false;
            player.Click(skip);
            return true;
        });
        player.Add(what + " done, the attic in play", [open, keyword, &level] {
            level = HOMGameRMS::Get()->GetKeywordLevel(keyword);
            return level > 0 && !open() && !hom::HOMMinigameEventHub::Get().Top() && RoomName() == "attic" &&
                   Settled();
        });
    }

    std::vector<std::string> corrects;
    std::vector<std::string> wrongs;
};

TEST_F(WyrAtticClocksTest, ADialClickedOutsideItsHandsWindowRestartsTheRoundAndTheRoundIsKept)
{
    bool restarted = false;
    std::vector<bool> secondRound;
    {
        Player player;
        ThroughBootToMenu(player);
        AddIntoStudy(player);
        AddUpToTheAttic(player);
        AddOpened(player, 0);
        AddListening(player);
        // Up is 315 to 45 degrees; each click leaves the hand a good part
        // of its turn before it would leave that window.
        AddClickAt(player, 2, 318.0f, 335.0f);
        AddWait(player, "the middle dial taken", [this] {
            const hom::HOMMinigameTimer* game = Clocks();
            return game && game->selected.size() == 1 && !Hand(2)->running && corrects.size() == 1;
        });
        AddClickAt(player, 1, 120.0f, 240.0f);
        AddWait(player, "the round started again", [this, &restarted] {
            const hom::HOMMinigameTimer* game = Clocks();
            if (wrongs.empty() || !Ready())
                return false;
            restarted = game->round == 0 && game->selected.empty() && Hand(1)->running && Hand(2)->running &&
                        Hand(3)->running;
            return true;
        });
        AddClickAt(player, 1, 318.0f, 335.0f);
        AddClickAt(player, 2, 318.0f, 335.0f);
        AddClickAt(player, 3, 318.0f, 335.0f);
        AddWait(player, "the second round", [&secondRound] {
            const hom::HOMMinigameTimer* game = Clocks();
            if (!Ready() || game->round != 1)
                return false;
            for (int n = 1; n <= 6; ++n)
                secondRound.push_back(Hand(n)->item->IsVisible());
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_EQ(wrongs, (std::vector<std::string>{"attic_clocks_dial_1"}));
    EXPECT_EQ(corrects, (std::vector<std::string>{"attic_clocks_dial_2", "attic_clocks_dial_1",
                                                  "attic_clocks_dial_2", "attic_clocks_dial_3"}));
    EXPECT_TRUE(restarted) << "after the wrong click nothing stayed picked and the three hands turned again";
    EXPECT_EQ(secondRound, (std::vector<bool>{false, false, false, true, true, true}))
        << "the second round's three dials in place of the first's";

    bool running = false;
    int32_t clocksDone = -1, booksTidy = -1;
    std::string helpTopic, helpText;
    {
        Player player;
        ThroughBootToMenu(player);
        AddPlay(player);
        player.Add("standing in the attic again", [] { return RoomName() == "attic" && Settled(); });
        // The close-up the first run was quit in opens again by itself.
        AddWait(player, "its close-up back in round 2", [] {
            const hom::HOMMinigameTimer* game = Clocks();
            return Ready() && game->round == 1 && game->timers.size() == 6;
        });
        player.Add("the second round's hands turning", [&running] {
            running = !Hand(1)->item->IsVisible() && !Hand(2)->item->IsVisible() && !Hand(3)->item->IsVisible();
            for (int n = 4; n <= 6; ++n)
                running = running && Hand(n)->running && Hand(n)->item->IsVisible();
            return true;
        });
        // The help's button over the board opens the board's own topic.
        player.Add("the help's button clicked", [&player] {
            if (!Shown(WyrGuide::kHelpButton) || !Ready())
                return false;
            player.Click(Widget(WyrGuide::kHelpButton));
            return true;
        });
        player.Add("the help open at the board's topic", [&helpTopic, &helpText] {
            hom::HOMHelpUI* help = hom::HOMHelpUI::Get();
            ui::UIWidget* root = help ? help->GetRoot() : nullptr;
            if (!root || !root->IsVisible() || !Settled())
                return false;
            helpTopic = root->FindChild("title")->GetDisplayText();
            // The text of the topic's layout, the one on show of those the
            // help holds.
            std::vector<ui::UIWidget*> widgets;
            root->GetChildren(widgets, true);
            for (const ui::UIWidget* widget : widgets)
                if (widget->GetName() == "text1" && widget->IsVisibleInTree())
                    helpText = widget->GetDisplayText();
            return true;
        });
        player.Add("the help closed", [&player] {
            ui::UIWidget* root = hom::HOMHelpUI::Get()->GetRoot();
            if (!root->IsVisible())
                return Settled();
            if (Settled())
                player.Click(root->FindChild("close_button"));
            return false;
        });
        AddSkipped(player, "the board", [] { return Clocks(); }, "attic_clocks_done", clocksDone);
        // The pile is clicked, again now and then, until its close-up opens:
        // the board's end may still hold the room a moment.
        auto polls = std::make_shared<int>(0);
        player.Add("the pile of books clicked until it opens", [&player, polls] {
            if (hom::HOMMinigameEventHub::Get().FindByName("attic_books"))
                return true;
            if ((*polls)++ % 30 == 0 && Settled())
                player.Click(kAtticClocksBooksX, kAtticClocksBooksY);
            return false;
        });
        AddSkipped(player, "the books", [] { return hom::HOMMinigameEventHub::Get().FindByName("attic_books"); },
                   "attic_books_tidy", booksTidy);
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_TRUE(running);
    EXPECT_EQ(helpTopic, "The clockmaker's board") << "the help tells of the puzzle being played";
    EXPECT_NE(helpText.find("hand points up"), std::string::npos) << helpText;
    EXPECT_EQ(clocksDone, 1) << "the skip counts the board as done";
    EXPECT_EQ(booksTidy, 1) << "the skip counts the books as tidy";
}

} // namespace
