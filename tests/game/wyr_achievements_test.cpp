// The game's achievements in the running game: the achievements screen of
// the main menu tells the entry under the pointer in full (title,
// description, progress) and asks to point at one elsewhere; in play, the
// first achievement popup of a player with tutorials on starts the
// achievement tutorial three updates after the popup has gone, and only
// once for the player; a later notice waits for the tutorial's message.
#include "tests/game/game_run.h"
#include "tests/game/steps/tutorial_lookups.h"

#include "engine/app/achievements.h"
#include "engine/tutorial/tutorial_event.h"
#include "game/data/wyr_achievements.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_ui.h"

namespace gametest {
namespace {

// Null when the running app's achievements are of another type. It goes through the live app, so
// it is called from inside steps, not while they are being added.
WyrAchievements* Game() { return dynamic_cast<WyrAchievements*>(GameApp::Get()->achievements.get()); }

std::string Text(const char* name)
{
    const ui::UIWidget* widget = Widget(name);
    return widget ? widget->GetText() : "<none>";
}

class WyrAchievementsTest : public GameRunTest {};

TEST_F(WyrAchievementsTest, TheHoveredEntryIsToldInFullOnTheAchievementsScreen)
{
    // Opened ahead of the run, so the check for missing sprites at the end covers everything from
    // boot to quit.
    testkit::LogCapture log;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ann");
    // A step that returns false is run again until it returns true: here the menu's button is
    // clicked while the menu is up, and the step ends once the screen is shown and settled.
    player.Add("the achievements screen opens", [&player] {
        if (Shown("show_achievement"))
            return Settled();
        if (OnMenu())
            player.Click(Widget("ACHIEVEMENTS"));
        return false;
    });
    player.Add("nothing pointed at: the screen asks to point", [] {
        EXPECT_NE(Game(), nullptr) << "the game's achievements";
        EXPECT_EQ(Text(WyrAchievements::kTitleText), "");
        EXPECT_EQ(Text(WyrAchievements::kDescText), WyrAchievements::kSelectText);
        EXPECT_FALSE(Shown(WyrAchievements::kProgressBar));
        return true;
    });
    player.Add("the first row's entry is told", [] {
        const ui::UIWidget* icon = Widget("achievement_icon01");
        // Without the icon the step ends rather than polling on; the next step's expected
        // description then fails in its place.
        if (!icon)
            return true;
        // The pointer is moved on every poll, and the step waits for the title, which need not
        // change in the same poll as the move.
        MoveTo(CentreX(icon), CentreY(icon));
        return Text(WyrAchievements::kTitleText) == "ACH_FIRST_STEPS";
    });
    player.Add("with its description and its counter's progress", [] {
        EXPECT_EQ(Text(WyrAchievements::kDescText), "ACH_FIRST_STEPS_TXT");
        EXPECT_TRUE(Shown(WyrAchievements::kProgressBar)) << "its trigger counts rooms";
        EXPECT_NE(Text(WyrAchievements::kProgressText), "");
        EXPECT_EQ(Text("achievement_body01"), "ACH_FIRST_STEPS_TXT_locked") << "the row shows it locked";
        return true;
    });
    player.Add("the empty third row tells nothing", [] {
        const ui::UIWidget* icon = Widget("achievement_icon03");
        if (!icon)
            return true;
        // The description going back to the prompt is the sign that the first entry has been let
        // go; only then are the title and progress checked.
        MoveTo(CentreX(icon), CentreY(icon));
        return Text(WyrAchievements::kDescText) == WyrAchievements::kSelectText;
    });
    player.Add("and its progress is gone", [] {
        EXPECT_EQ(Text(WyrAchievements::kTitleText), "");
        EXPECT_EQ(Text(WyrAchievements::kProgressText), "");
        EXPECT_FALSE(Shown(WyrAchievements::kProgressBar));
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    EXPECT_FALSE(log.Contains("Missing Sprite")) << log.All();
}

TEST_F(WyrAchievementsTest, TheAchievementTutorialFollowsTheFirstPopupOncePerPlayer)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ann");
    player.Add("play begins in the hall", [&player] {
        if (RoomInPlay())
            return true;
        // Tested before the menu, so PLAY_GAME isn't clicked again while the difficulty is being
        // asked.
        if (DifficultyAsked()) {
            if (Shown("DIFF_EASY") && Settled())
                player.Click(Widget("DIFF_EASY"));
        } else if (OnMenu())
            player.Click(Widget("PLAY_GAME"));
        return false;
    });
    AddStorySkipped(player);
    AddAchievementNotices(player, true);
    player.Add("with tutorials on, an achievement is earned", [] {
        // Switched on before the counter is raised, so the setting already holds when the popup
        // comes.
        GameApp::GetRMS()->SetIntVar(WyrAchievements::kTutorialsOnVariable, 1);
        Game()->SetCounter("no_skip_clicks", 10);
        return true;
    });
    // The countdown waits while the popup is open, then counts one update
    // at a time down to the tutorial's start.
    auto seen = std::make_shared<std::vector<int32_t>>();
    player.Add("the popup shows, the countdown waiting", [&player, seen] {
        if (!Game()->popup || !Shown(Game()->popup->name.c_str()))
            return false;
        // Noted on every poll, changed or not: five polls with the popup up must give 3, 3, 3, 3,
        // 3.
        seen->push_back(Game()->tutorialCountdown);
        return seen->size() >= 5;
    });
    player.Add("the popup's button closes it", [&player, seen] {
        // Read before the click, so the step ends on a later poll that finds the popup gone.
        const bool shown = Shown(Game()->popup->name.c_str());
        if (shown && Settled())
            player.Click(Game()->popup->FindChild(Achievements::kCloseWidget));
        // From here on a value is noted only when it differs from the last, so however long the
        // popup takes to close, no further 3 is added. The next step keeps the same rule, and it
        // doesn't matter which of the two sees the 2.
        if (seen->back() != Game()->tutorialCountdown)
            seen->push_back(Game()->tutorialCountdown);
        return !shown;
    });
    player.Add("the tutorial starts three updates after the popup went", [seen] {
        const int32_t countdown = Game()->tutorialCountdown;
        if (seen->empty() || seen->back() != countdown)
            seen->push_back(countdown);
        return countdown == 0;
    });
    player.Add("it is the achievement tutorial, once for the player", [seen] {
        // Five polled 3s, then one entry for each change. A countdown that skipped a value would
        // leave a gap, such as 3, 1, 0.
        EXPECT_EQ(*seen, (std::vector<int32_t>{3, 3, 3, 3, 3, 2, 1, 0}));
        EXPECT_EQ(TutorialStep(), WyrAchievements::kTutorial);
        EXPECT_EQ(GameApp::GetRMS()->GetIntVar(WyrAchievements::kTutorialShownVariable), 1);
        // Raised while the tutorial has only just started, so this achievement's notice is the one
        // that has to wait for the message.
        Game()->SetCounter("chapters_done", 5);
        return true;
    });
    // A notice waits while a tutorial's message is up: a click on it closes it.
    auto clicks = std::make_shared<int>(0);
    player.Add("the tutorial's message clicked away", [&player, clicks] {
        // The cast is unchecked and relies on overlays of the tutorial kind being HOMTutorialUI.
        auto* shown = static_cast<hom::HOMTutorialUI*>(
            HOMPopupManager::Get().FindOverlay("", hom::HOMOverlay::kTutorial, nullptr));
        if (!shown)
            return true;
        // The count comes last in the condition, so it advances only on polls where the message is
        // open and settled: clicks fall on the 1st, 31st and 61st of these, leaving each one time
        // to take effect.
        if (shown->opened && Settled() && (*clicks)++ % 30 == 0)
            player.Click(shown->GetBubble());
        return false;
    });
    player.Add("a later popup starts no countdown", [] {
        if (!Game()->popup || !Shown(Game()->popup->name.c_str()))
            return false;
        // At the same point the first popup had the countdown at 3; with the tutorial already
        // marked as shown, it stays at 0.
        EXPECT_EQ(Game()->tutorialCountdown, 0);
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
}

} // namespace
} // namespace gametest
