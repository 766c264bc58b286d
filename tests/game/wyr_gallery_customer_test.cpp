// The gallery's picky customer in the real program: a click on the customer
// opens the shop counter close up, where one thing at a time is asked for
// (the key first, as the list has it); the key found, the star is asked
// for next. Left half done and the game quit, the next run opens the
// counter again as it was: the star still asked for, the key found and
// gone from the counter; the star and the gear found, the customer's
// round end effect plays once (never the win effect) and the counter
// closes. Nothing on the way logs an error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "game/minigames/wyr_minigame_hoguess.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_enddelay.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;

// The customer's middle in the gallery (data/gallery/gallery.lua).
constexpr float kCustomerX = 560.0f / kWidth;
constexpr float kCustomerY = 645.0f / kHeight;

class WyrGalleryCustomerTest : public GalleryRun {
protected:
    // The customer's scene once it has started and settled, null before.
    static WyrMinigameHOGuess* Scene()
    {
        auto* scene =
            dynamic_cast<WyrMinigameHOGuess*>(hom::HOMMinigameEventHub::Get().FindByName("gallery_customer"));
        return scene && scene->holder && scene->holder->started && Settled() ? scene : nullptr;
    }
    static hom::HOMItem* SceneItem(const std::string& name)
    {
        WyrMinigameHOGuess* scene = Scene();
        return scene && scene->room ? hom::FindItemByName(scene->room->items, name) : nullptr;
    }
    // The one thing asked for now; empty when none is.
    static std::string Asked()
    {
        WyrMinigameHOGuess* scene = Scene();
        if (!scene || scene->subset.size() != 1 || !scene->subset.front().item ||
            !scene->subset.front().item->info)
            return std::string();
        return scene->subset.front().item->info->name;
    }
    static bool Found(const std::string& name)
    {
        WyrMinigameHOGuess* scene = Scene();
        if (!scene)
            return false;
        for (const hom::HOItemEntry& entry : scene->items)
            if (entry.info && entry.info->name == name)
                return entry.found;
        return false;
    }
    // Into the gallery (where the game may have left off), then the
    // customer clicked until the counter's scene runs.
    static void AddOpenTheCounter(Player& player)
    {
        player.Add("in the gallery", [] {
            if (RoomName() == "gallery")
                return Settled();
            if (RoomName() == "hall")
                dynamic_cast<WyrGameState*>(Flow().GetCurrentState())->SetNextRoom("gallery", 0.0f, true);
            return false;
        });
        AddGalleryClick(player, "the customer clicked", kCustomerX, kCustomerY);
        player.Add("the counter's scene runs", [] { return !Asked().empty(); });
    }
    // Once no find is flying, the thing asked for clicked (its name kept),
    // then found.
    static void AddServe(Player& player, std::string& asked)
    {
        player.Add("the thing asked for clicked", [&player, &asked] {
            if (hom::HOMItemTransitionManager::Get().IsBusy())
                return false;
            asked = Asked();
            const hom::HOMItem* item = SceneItem(asked);
            if (!item)
                return false;
            player.Click(item->pos.x + item->size.x / 2, item->pos.y + item->size.y / 2);
            return true;
        });
        player.Add("the thing asked for found", [&asked] { return Found(asked); });
    }
    static std::string Problems(const std::vector<testkit::LogCapture::Line>& lines)
    {
        return TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL});
    }
};

TEST_F(WyrGalleryCustomerTest, TheHalfServedCustomerAsksForTheSameThingAfterARestart)
{
    std::string firstAsked, nextAsked;
    {
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        AddPlay(player);
        AddOpenTheCounter(player);
        AddServe(player, firstAsked);
        player.Add("found, and the next asked for", [&firstAsked, &nextAsked] {
            if (!Found(firstAsked) || hom::HOMItemTransitionManager::Get().IsBusy() || Asked().empty())
                return false;
            nextAsked = Asked();
            return true;
        });
        player.Add("the counter left", [&player] {
            if (!Shown("ho_leave"))
                return false;
            player.Click(Widget("ho_leave"));
            return true;
        });
        player.Add("back in the gallery", [] {
            return !hom::HOMMinigameEventHub::Get().FindByName("gallery_customer") && RoomName() == "gallery";
        });
        player.AddQuit();
        EXPECT_EQ(Problems(PlayLogged(player)), "") << "no error or warning in the first run";
        ASSERT_FALSE(player.failed);
    }
    EXPECT_EQ(firstAsked, "gallery_customer_key") << "the list's order";
    EXPECT_EQ(nextAsked, "gallery_customer_star");

    // ---- Second run: the counter opens as it was left.
    std::string askedAgain, starAsked, lastAsked;
    bool keyFound = false, keyGone = false, starShown = false, roundRunning = false, winRan = false;
    int roundStarts = 0;
    {
        Player second;
        ThroughBootToMenu(second);
        AddPlay(second);
        AddOpenTheCounter(second);
        second.Add("the counter as it was", [&] {
            askedAgain = Asked();
            keyFound = Found("gallery_customer_key");
            const hom::HOMItem* key = SceneItem("gallery_customer_key");
            const hom::HOMItem* star = SceneItem("gallery_customer_star");
            keyGone = key && !key->IsVisible();
            starShown = star && star->IsVisible();
            return true;
        });
        AddServe(second, starAsked);
        AddServe(second, lastAsked);
        // Sampled every frame until the counter has closed: each time the
        // round's effect begins to run, and whether the win effect ever ran.
        second.Add("the round's effect played and the counter closed", [&] {
            const hom::HOMMinigameBase* scene = hom::HOMMinigameEventHub::Get().FindByName("gallery_customer");
            const bool running =
                scene && scene->roundEndEffect && scene->roundEndEffect->active && !scene->roundEndEffect->finished;
            if (running && !roundRunning)
                ++roundStarts;
            roundRunning = running;
            winRan = winRan || (scene && scene->IsEndEffectActive(true));
            return !scene && RoomName() == "gallery";
        });
        second.AddQuit();
        EXPECT_EQ(Problems(PlayLogged(second)), "") << "no error or warning after the restart";
        ASSERT_FALSE(second.failed);
    }
    EXPECT_EQ(askedAgain, nextAsked) << "the same thing asked for";
    EXPECT_TRUE(keyFound) << "the key stays found";
    EXPECT_TRUE(keyGone);
    EXPECT_TRUE(starShown);
    EXPECT_EQ(starAsked, "gallery_customer_star");
    EXPECT_EQ(lastAsked, "gallery_customer_gear");
    EXPECT_EQ(roundStarts, 1) << "served, the customer's round effect plays once";
    EXPECT_FALSE(winRan) << "in place of the win effect";
}

} // namespace
