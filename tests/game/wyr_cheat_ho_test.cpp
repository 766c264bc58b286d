// The developer's cheat copy of a hidden-object scene in the running game:
// the developer menu (Ctrl+D) offers the entries of the chest's scene once it
// opens; "Start cheat ho" swaps the scene for its copy, shown with
// the full-screen list; Ctrl+A closes the copy and the chest's scene opens
// again.
#include <string>

#include <gtest/gtest.h>

#include "engine/dd/debug_menu.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/ho/hom_cheat_minigame_ho.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

class WyrCheatHOTest : public GameRunTest {
protected:
    // The minigame of that row once it has started and the screen is still.
    static bool Started(const std::string& name)
    {
        const hom::HOMMinigameBase* game = hom::HOMMinigameEventHub::Get().FindByName(name);
        return game && game->holder && game->holder->started && !game->closing && Settled();
    }
    static void Press(SDL_Keycode key)
    {
        Key(key, true);
        Key(key, false);
    }
    // Holds Ctrl (the system's modifier state says so) and presses the key.
    static void CtrlPress(SDL_Keycode key)
    {
        SDL_SetModState(KMOD_LCTRL);
        Key(SDLK_LCTRL, true);
        Press(key);
    }
    static void CtrlUp()
    {
        SDL_SetModState(KMOD_NONE);
        Key(SDLK_LCTRL, false);
    }
    // The index of the developer menu's entry, -1 without it.
    static int32_t EntryIndex(const std::string& name, const std::string& category)
    {
        const auto& items = dd::DebugMenu::Instance().Items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->name == name && items[i]->category == category)
                return static_cast<int32_t>(i);
        return -1;
    }
};

TEST_F(WyrCheatHOTest, TheCheatCopyReplacesTheChestSceneAndCtrlABringsItBack)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    auto frames = std::make_shared<int>(0);
    player.Add("standing in the study a while", [frames] { return RoomName() == "study" && ++*frames > 10; });
    // The menu's key goes no further than an open minigame's overlay, so the
    // menu is opened first; it stays open while the scene opens beneath it.
    player.Add("Ctrl+D", [] {
        CtrlPress(SDLK_d);
        return true;
    });
    player.Add("the developer menu open, Ctrl let go", [] {
        if (!dd::DebugMenu::Instance().IsOpen())
            return false;
        CtrlUp();
        return true;
    });
    AddChestUnlocked(player);
    player.Add("the chest's front clicked", [&player] {
        player.Click(kChestFrontX, kChestFrontY);
        return true;
    });
    bool offered = false;
    player.Add("the chest's scene runs", [&offered] {
        if (!Started("chest_search"))
            return false;
        offered = EntryIndex("Reveal Items", "chest_search") >= 0 &&
                  EntryIndex("Reveal Everything", "chest_search") >= 0;
        return true;
    });
    player.Add("the scene's entry \"Start cheat ho\" chosen", [] {
        dd::DebugMenu& menu = dd::DebugMenu::Instance();
        const int32_t entry = EntryIndex("Start cheat ho", "chest_search");
        if (entry < 0)
            return false;
        // One key a frame, as a hand presses them.
        Press(menu.Selected() == entry ? SDLK_RETURN : SDLK_DOWN);
        return menu.Selected() == entry;
    });
    bool panelShown = false;
    player.Add("the copy runs in place of the scene", [&panelShown] {
        if (!Started("CHEAT_chest_search"))
            return false;
        const ui::UIWidget* panel = ui::UIManager::Get().FindPanel(hom::HOMCheatHO::kPanelName);
        panelShown = panel && panel->IsVisible();
        return !hom::HOMMinigameEventHub::Get().FindByName("chest_search");
    });
    player.Add("Ctrl+A", [] {
        CtrlPress(SDLK_a);
        return true;
    });
    player.Add("the chest's scene back, the copy gone", [] {
        if (!Started("chest_search"))
            return false;
        CtrlUp();
        return !hom::HOMMinigameEventHub::Get().FindByName("CHEAT_chest_search");
    });
    player.AddQuit();

    const auto lines = PlayLogged(player);
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}), "");
    ASSERT_FALSE(player.failed);
    EXPECT_TRUE(offered) << "the reveal commands are in the scene's category";
    EXPECT_TRUE(panelShown) << "the copy's list is shown";
}

} // namespace
