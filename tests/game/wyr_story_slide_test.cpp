// The game's end story in the real program, told by the end scene (where
// the story's end sends the player) through the story panel animation the
// game installs at start-up: the panel's halves
// come in from off screen and settle in their places; once the story is
// skipped the top half leaves upwards, and when the credits roll the panel
// is hidden.
#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "game/states/wyr_credit_state.h"
#include "game/states/wyr_end_scene_state.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

class WyrStorySlideTest : public GameRunTest {};

// The story panel's half of that name (the menu's halves have the same
// names).
const ui::UIWidget* Half(const char* name)
{
    ui::UIWidget* story = Widget("story");
    return story ? story->FindChild(name) : nullptr;
}

bool AtRest(const ui::UIWidget* half)
{
    const math::Vec2 at = half->GetLocalPos();
    const math::Vec2 rest = half->GetOffsetPos(false, false);
    return at.x == rest.x && at.y == rest.y;
}

TEST_F(WyrStorySlideTest, TheStoryPanelsHalvesSlideInAndOut)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    player.Add("the end scene, as the story's end starts it", [this] {
        MarkLog();
        StartEndScene("dawn");
        return true;
    });
    auto cameIn = std::make_shared<bool>(false);
    player.Add("the story screen, its top half on its way in", [cameIn] {
        const ui::UIWidget* top = Half("panel_top");
        if (Flow().GetCurrentStateName() != WyrEndSceneState::kName || !top || !top->IsVisibleInTree())
            return false;
        *cameIn = top->GetLocalPos().y < top->GetOffsetPos(false, false).y;
        return true;
    });
    player.Add("both halves in their places", [&player] {
        if (!AtRest(Half("panel_top")) || !AtRest(Half("panel_bottom")) || !Settled())
            return false;
        player.Click(Widget("btn_skip"));
        return true;
    });
    // The panel closes while the fade to the credits runs: its top half is
    // on its way up when the end scene gives way.
    auto leftAbove = std::make_shared<bool>(false);
    player.Add("the credits, the story panel gone", [leftAbove] {
        const ui::UIWidget* top = Half("panel_top");
        if (top->GetLocalPos().y < top->GetOffsetPos(false, false).y - 0.01f)
            *leftAbove = true;
        const ui::UIWidget* panel = Widget("story");
        return Flow().GetCurrentStateName() == WyrCreditState::kName && Settled() && panel && !panel->IsVisible();
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING}), "");
    EXPECT_TRUE(*cameIn) << "the top half was already in place as the story began";
    EXPECT_TRUE(*leftAbove);
}

} // namespace
