// The player's profile as a first start meets it, by clicks and keys
// through the window: a game without a player asks for one on its menu,
// whose finds then reach the inventory bar; a new player is on the disk at
// once; a name the store refuses is explained in the prompt, and the
// create-profile box stays open for another.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// Two scripted first starts. A test queues named steps on a Player, and PlayLogged then runs them
// and returns the log lines; a step that returns false is asked again, and one that returns true
// hands over to the next. Steps write what they see into locals captured by reference, and the
// expectations read those locals once the run is over. Both tests need the player "Ada" made by
// AddProfileSteps before their own steps can mean anything.
class WyrPlayerTest : public GameRunTest {};

TEST_F(WyrPlayerTest, TheMenuAsksForAFirstPlayerWhoseFindsReachTheBar)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    std::string savedAtEntry;
    player.Add("in the hall as the new player", [this, &savedAtEntry] {
        const GameRMS* store = GameApp::GetRMS();
        if (!RoomInPlay() || store->GetProfileCount() != 1 || store->GetCurrentProfileName() != "Ada")
            return false;
        // The bytes are taken before the oil can is clicked, so a name found in them can't come
        // from a save that the find caused.
        savedAtEntry = SaveFileBytes();
        return true;
    });
    player.Add("the oil can clicked", [&player] {
        player.Click(kOilCanX, kOilCanY);
        return true;
    });
    player.Add("the oil can in the bar", [] { return HasFind("hall_oil_can") && SlotOf("hall_oil_can") && Settled(); });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR}), "");
    ASSERT_FALSE(player.failed);
    EXPECT_NE(savedAtEntry.find("Ada"), std::string::npos) << "the new player is on the disk before the first find";
}

TEST_F(WyrPlayerTest, ARefusedNameIsExplainedAndTheBoxStaysOpenForAnother)
{
    struct Refusal {
        std::string typed;
        std::string explained;
    };
    // "ADA" differs from the existing "Ada" only in case and still counts as taken. The three
    // spaces are refused for a reason of their own, so the two texts differ.
    const std::vector<Refusal> refusals = {
        {"ADA", "There is a player of that name already."},
        {"   ", "A name needs more than spaces."},
    };
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    std::string savedWithPlayer;
    player.Add("the players' screen", [this, &player, &savedWithPlayer] {
        savedWithPlayer = SaveFileBytes();
        MarkLog();
        player.Click(Widget("CHANGE_USER"));
        return true;
    });
    player.Add("a new player", [&player] {
        if (!Shown("NewProfile") || !Settled())
            return false;
        player.Click(Widget("NewProfile"));
        return true;
    });
    std::vector<std::string> titles, texts;
    std::vector<bool> nameFocused;
    // The loop only queues steps. They run after it has ended, which is why the vectors they fill
    // are declared outside it.
    for (const Refusal& refusal : refusals) {
        AddNameSteps(player, refusal.typed);
        player.Add("the prompt for " + refusal.typed, [&titles, &texts] {
            if (!Shown("messagebox") || !Settled())
                return false;
            titles.push_back(Widget("namebox")->GetDisplayText());
            texts.push_back(Widget("messagebox")->GetDisplayText());
            return true;
        });
        player.Add("the prompt's OK", [&player] {
            player.Click(Widget("btn_ok"));
            return true;
        });
        player.Add("back in the create-profile box", [&nameFocused] {
            // Until the prompt is gone and the NAME box is back, the next refusal's typing would
            // have nowhere to go.
            if (Shown("messagebox") || !Shown("NAME") || !Settled())
                return false;
            nameFocused.push_back(ui::UIManager::Get().HasTextFocus(Widget("NAME")->text));
            return true;
        });
    }
    int32_t players = 0;
    player.Add("the players counted", [&players] {
        players = GameApp::GetRMS()->GetProfileCount();
        return true;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING}), "");
    // The loop below indexes titles and nameFocused by the refusals' count, so a run that broke
    // off has to stop here.
    ASSERT_FALSE(player.failed);
    ASSERT_EQ(texts.size(), refusals.size());
    for (size_t i = 0; i < refusals.size(); ++i) {
        SCOPED_TRACE("typed \"" + refusals[i].typed + "\"");
        EXPECT_EQ(titles[i], "Name not taken");
        EXPECT_EQ(texts[i], refusals[i].explained);
        EXPECT_TRUE(nameFocused[i]) << "the name box takes the keys again";
    }
    EXPECT_EQ(players, 1);
    EXPECT_NE(savedWithPlayer.find("Ada"), std::string::npos) << "a new player is on the disk at once";
}

} // namespace
