// The game's flex modules in the running game, on the study desk's memory
// game: on the hard difficulty the skip gives way to "no_skip", and each
// click on it raises the achievement counter by one; a skip makes the next
// skip wait one skip timer longer; the game's hint line
// takes a first text at once, ignores the same text again, and fades a
// different one in only once the old one has faded out, dropping texts that
// arrive meanwhile. Nothing on the way logs an error.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/rms/game_rms.h"
#include "engine/util/log.h"
#include "game/data/wyr_game_rms.h"
#include "game/flex/wyr_flex_hint_msg_module.h"
#include "game/flex/wyr_flex_skip_module.h"
#include "hom/items/kinds/hom_item_text.h"
#include "hom/minigames/flexui/hom_minigame_flexui.h"
#include "tests/game/steps/desk_memory_steps.h"

namespace {

using namespace gametest;

class WyrFlexModulesRunTest : public GameRunTest {
protected:
    template <typename Module> static Module* FindModule()
    {
        hom::HOMMinigameColMemory* memory = Memory();
        auto* flex = memory ? dynamic_cast<hom::HOMMinigameFlexUI*>(memory->ui) : nullptr;
        if (!flex)
            return nullptr;
        for (hom::HOMFlexUIModule* module : flex->Modules())
            if (auto* found = dynamic_cast<Module*>(module))
                return found;
        return nullptr;
    }
    static int32_t NoSkipClicks()
    {
        Achievements* achievements = GameApp::Get()->achievements.get();
        return achievements ? achievements->GetCounter(WyrFlexUISkipModule::kNoSkipCounter) : -1;
    }
    // Into the study on the difficulty, and the desk's game open and quiet.
    // The new game's difficulty popup answered with that button.
    void AddOpenTheGame(Player& player, const char* difficulty)
    {
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        IntoTheStudy(player, difficulty);
        auto frames = std::make_shared<int>(0);
        player.Add("standing in the study", [frames] { return RoomName() == "study" && Settled() && ++*frames > 10; });
        AddClick(player, "the box of cards clicked", kBoxX, kBoxY);
        auto quiet = std::make_shared<int>(0);
        player.Add("the cards dealt and lying still", [quiet] {
            hom::HOMMinigameColMemory* memory = Memory();
            return memory && memory->pieces.size() == 6 && Settled() && !memory->IsBusy() && !Animating() &&
                   ++*quiet > 30;
        });
    }
};

TEST_F(WyrFlexModulesRunTest, OnHardNoSkipShowsAndEachClickOnItCountsOne)
{
    Player player;
    AddOpenTheGame(player, "DIFF_HARD");
    bool noSkipShown = false, skipShown = true;
    int32_t before = -1;
    player.Add("the game's skip looked at", [&] {
        noSkipShown = DeskPanelChild(WyrFlexUISkipModule::kNoSkipWidget)->IsVisibleInTree();
        const ui::UIWidget* skip = DeskPanelChild("minigame_skip");
        skipShown = skip && skip->IsVisibleInTree() && FindModule<WyrFlexUISkipModule>()->charge.IsExpired();
        before = NoSkipClicks();
        return true;
    });
    std::vector<int32_t> counts;
    for (int i = 1; i <= 3; ++i) {
        player.Add("no_skip clicked, time " + std::to_string(i), [&player] {
            player.Click(DeskPanelChild(WyrFlexUISkipModule::kNoSkipWidget));
            return true;
        });
        player.Add("click " + std::to_string(i) + " counted", [&counts, &before, i] {
            if (NoSkipClicks() < before + i)
                return false;
            counts.push_back(NoSkipClicks() - before);
            return true;
        });
    }
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_TRUE(noSkipShown);
    EXPECT_FALSE(skipShown) << "no ready skip on hard";
    EXPECT_EQ(before, 0);
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3})) << "one a click";
}

// The skip itself ends the game through its solved handler; that must not
// forgive the skip it is, or no skip would ever make the next wait longer.
TEST_F(WyrFlexModulesRunTest, ASkippedGameMakesTheNextSkipWaitLonger)
{
    Player player;
    AddOpenTheGame(player, "DIFF_EASY");
    float firstWait = -1.0f;
    player.Add("the skip charged and clicked", [&player, &firstWait] {
        const ui::UIWidget* skip = DeskPanelChild("minigame_skip");
        if (!skip || !skip->IsActive() || !Settled())
            return false;
        firstWait = FindModule<WyrFlexUISkipModule>()->GetChargeTime();
        player.Click(CentreX(skip), CentreY(skip));
        return true;
    });
    player.Add("the game skipped, back in the study",
               [] { return !Memory() && RoomName() == "study" && Settled() && !Shown("desk_cards"); });
    int32_t extra = -1;
    player.Add("the extra waiting time read", [&extra] {
        extra = HOMGameRMS::Get()->GetIntVar(WyrFlexUISkipModule::kExtraTimeVariable);
        return true;
    });
    AddClick(player, "the box of cards clicked again", kBoxX, kBoxY);
    float secondWait = -1.0f;
    player.Add("the game open again", [&secondWait] {
        WyrFlexUISkipModule* skip = FindModule<WyrFlexUISkipModule>();
        if (!skip || !Settled())
            return false;
        secondWait = skip->GetChargeTime();
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_FLOAT_EQ(firstWait, 8.0f) << "easy's skip timer";
    EXPECT_EQ(extra, 8) << "the skip added one skip timer";
    EXPECT_FLOAT_EQ(secondWait, 16.0f) << "the next skip waits one timer longer";
}

TEST_F(WyrFlexModulesRunTest, TheHintLineFadesANewTextInOnlyOnceTheOldOneHasFadedOut)
{
    Player player;
    AddOpenTheGame(player, "DIFF_NORMAL");
    struct Seen {
        bool lineFound = false;
        std::u16string first;
        bool sameChangedNothing = false;
        bool hidingOld = false;     // a different text: the old one still there, fading out
        int hideFrames = 0;         // frames the old text faded out
        bool fadingIn = false;      // the new text came with the item's show
        std::u16string last;
        bool visible = false;
    } seen;
    const auto line = [] {
        WyrFlexUIHintMsgModule* hints = FindModule<WyrFlexUIHintMsgModule>();
        return hints ? hints->textItem : nullptr;
    };
    const auto send = [](const std::u16string& text) { Memory()->ui->ShowMessage(text, u""); };
    player.Add("a first hint", [&] {
        seen.lineFound = line() != nullptr;
        if (!seen.lineFound)
            return true;
        send(u"Turn two cards");
        seen.first = line()->text.sourceText;
        return true;
    });
    player.Add("the same hint again", [&] {
        if (!seen.lineFound || line()->IsBusy())
            return true;
        send(u"Turn two cards");
        seen.sameChangedNothing = !line()->IsBusy() && FindModule<WyrFlexUIHintMsgModule>()->pendingText.empty();
        return true;
    });
    player.Add("a different hint, and one more during the change", [&] {
        if (!seen.lineFound)
            return true;
        send(u"Find the twin");
        seen.hidingOld = line()->IsBusy() && line()->text.sourceText == u"Turn two cards";
        send(u"Dropped");
        return true;
    });
    player.Add("the new hint shown", [&] {
        if (!seen.lineFound)
            return true;
        hom::HOMItemText* item = line();
        if (item->text.sourceText != u"Find the twin") {
            seen.hideFrames += item->IsBusy() && item->text.sourceText == u"Turn two cards";
            return false;
        }
        seen.fadingIn = item->IsBusy();
        return true;
    });
    player.Add("the line settled", [&] {
        if (!seen.lineFound)
            return true;
        if (line()->IsBusy())
            return false;
        seen.last = line()->text.sourceText;
        seen.visible = line()->IsVisible();
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    ASSERT_FALSE(player.failed) << player.failedStep;
    ASSERT_TRUE(seen.lineFound) << "the desk's hint line (its row's CustomData)";
    EXPECT_EQ(seen.first, u"Turn two cards") << "an empty line takes the first text at once";
    EXPECT_TRUE(seen.sameChangedNothing);
    EXPECT_TRUE(seen.hidingOld) << "a different text fades the old one out first";
    EXPECT_GT(seen.hideFrames, 1) << "the old text stays while it fades out";
    EXPECT_TRUE(seen.fadingIn) << "the new text fades in";
    EXPECT_EQ(seen.last, u"Find the twin") << "a text sent during the change is dropped";
    EXPECT_TRUE(seen.visible) << "shown again";
}

} // namespace
