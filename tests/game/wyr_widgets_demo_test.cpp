// The demo screen of the widget kinds in the running game: in a room,
// Ctrl+D opens the developer menu, drawn over the room, whose entry
// "Widgets demo" shows the screen; its back button returns to the room.
#include <string>

#include <gtest/gtest.h>

#include "engine/dd/debug_menu.h"
#include "engine/util/log.h"
#include "game/app/wyr_app.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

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

TEST_F(WyrWidgetsDemoTest, TheDeveloperMenuOpensTheWidgetsDemoWhoseBackButtonReturnsToTheRoom)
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
    player.Add("the developer menu's entry chosen", [] {
        dd::DebugMenu& menu = dd::DebugMenu::Instance();
        const int32_t entry = EntryIndex("Widgets demo");
        if (entry < 0)
            return false;
        // One key a frame, as a hand presses them.
        Press(menu.Selected() == entry ? SDLK_RETURN : SDLK_DOWN);
        return menu.Selected() == entry;
    });
    Shot demo;
    player.Add("the widgets shown", [&player, &demo] {
        if (Flow().GetCurrentStateName() != WyrApp::kWidgetsState || !Settled() || !Shown("Gauge"))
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
