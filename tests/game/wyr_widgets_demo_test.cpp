// The demo screen of the widget kinds in the running game, a state this
// test registers: in a room, Ctrl+D opens the developer menu, drawn over
// the room, which lists no widgets demo; the screen shows the widgets and
// its back button returns to the room.
#include <string>

#include <gtest/gtest.h>

#include "engine/app/game_application.h"
#include "engine/dd/debug_menu.h"
#include "engine/gameflow/ui_state.h"
#include "engine/util/log.h"
#include "game/states/wyr_game_state.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

constexpr const char* kWidgetsState = "widgets";

class WyrWidgetsDemoTest : public GameRunTest {
protected:
    static void Press(SDL_Keycode key)
    {
        Key(key, true);
        Key(key, false);
    }

    // The index of the developer menu's entry, -1 without it.
    static int32_t EntryIndex(const std::string& name)
    {
        const auto& items = dd::DebugMenu::Instance().Items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->name == name)
                return static_cast<int32_t>(i);
        return -1;
    }
};

TEST_F(WyrWidgetsDemoTest, TheWidgetsDemoShowsOverPlayAndItsBackButtonReturnsToTheRoom)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    Shot hall, menuShown;
    player.Add("a shot of the hall", [&player, &hall] {
        if (RoomName() != "hall")
            return false;
        if (hall.pixels.empty())
            player.RequestShot(&hall);
        return !hall.pixels.empty();
    });
    // The keyboard's modifier state is the system's: it says Ctrl is held.
    player.Add("Ctrl+D in the hall", [] {
        SDL_SetModState(KMOD_LCTRL);
        Key(SDLK_LCTRL, true);
        Press(SDLK_d);
        return true;
    });
    player.Add("Ctrl let go", [] {
        if (!dd::DebugMenu::Instance().IsOpen())
            return false;
        SDL_SetModState(KMOD_NONE);
        Key(SDLK_LCTRL, false);
        return true;
    });
    player.Add("a shot of the developer menu", [&player, &menuShown] {
        if (menuShown.pixels.empty())
            player.RequestShot(&menuShown);
        return !menuShown.pixels.empty();
    });
    bool listed = true;
    player.Add("the developer menu lists no widgets demo; the demo's state joins the flow", [&listed] {
        listed = EntryIndex("Widgets demo") >= 0;
        dd::DebugMenu::Instance().Close();
        auto* demo = new gameflow::UIState(GameApp::Get()->camera.get(), "ui/widgets.ui", "", "");
        Flow().AddState(kWidgetsState, demo);
        demo->AddWidgetStateChange("BackButton", WyrGameState::kName, "", {}, {});
        Flow().ChangeState("", kWidgetsState, "", {});
        return true;
    });
    Shot demo;
    player.Add("the widgets shown", [&player, &demo] {
        if (Flow().GetCurrentStateName() != kWidgetsState || !Settled() || !Shown("Gauge"))
            return false;
        if (demo.pixels.empty())
            player.RequestShot(&demo);
        return !demo.pixels.empty();
    });
    player.Add("the back button", [&player] {
        player.Click(Widget("BackButton"));
        return true;
    });
    player.Add("back in the hall", [] { return RoomName() == "hall"; });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR}), "");
    ASSERT_FALSE(player.failed);
    EXPECT_FALSE(listed) << "the program's developer menu has no entry for the demo";
    ASSERT_EQ(hall.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(menuShown.width, hall.width);
    // The menu's entries are written over the room's top-left corner.
    EXPECT_GT(Distance(menuShown.Mean(0.05f, 0.05f, 0.2f, 0.1f), hall.Mean(0.05f, 0.05f, 0.2f, 0.1f)), 3.0)
        << "the developer menu is drawn";
    ASSERT_EQ(demo.width, static_cast<uint32_t>(kWidth));
    // The chart's columns stand out from the panel's background beside it.
    EXPECT_GT(Distance(demo.Mean(0.6f, 0.3f, 0.3f, 0.15f), demo.Mean(0.02f, 0.02f, 0.2f, 0.05f)), 10.0)
        << "the widgets are drawn";
}

} // namespace
