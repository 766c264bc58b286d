// The developer menu in the real program in developer mode: Ctrl+D in a
// room opens it with every category, and each entry, chosen with the
// arrow keys and Enter as a developer chooses it, does its job: the saves
// and screenshots are written, the switches flip, the console opens, the
// data test writes its report beside the log, the sound map its table, the
// achievements are all given and taken back, and the room walk starts and
// changes rooms until Escape ends it.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/achievement_tables.h"
#include "engine/app/achievements.h"
#include "engine/dd/debug_menu.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/ui_state.h"
#include "hom/actions/core/action_debug.h"
#include "hom/dev_tests/hom_run_all_rooms_test.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/sys_opt/game_state_services.h"
#include "tests/game/developer_run.h"

namespace {

using namespace gametest;
namespace fs = std::filesystem;

class WyrDeveloperMenuTest : public DeveloperRun {
protected:
    static dd::DebugMenu& Menu() { return dd::DebugMenu::Instance(); }
    static hom::HOMGameState* PlayState() { return hom::HOMGameState::GetActive(); }
    static hom::HOMRunAllRoomsTest* Walk()
    {
        GameApp* app = GameApp::Get();
        return app ? dynamic_cast<hom::HOMRunAllRoomsTest*>(app->test.get()) : nullptr;
    }
    // Achievements of the table given now.
    static int Given()
    {
        GameApp* app = GameApp::Get();
        if (!app || !app->achievements)
            return -1;
        int given = 0;
        for (const auto& row : AchievementData::Get().Records())
            given += app->achievements->IsTriggered(row.value->key.name, 1);
        return given;
    }
    static bool HasFile(const fs::path& folder, const std::string& prefix)
    {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(folder, error))
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                return true;
        return false;
    }

    // Ctrl+D, then the arrow down to the entry, then Enter.
    void AddChosen(Player& player, const std::string& category, const std::string& name)
    {
        player.Add("the menu opened for " + name, [] {
            if (!Settled())
                return false;
            SDL_SetModState(KMOD_LCTRL);
            Key(SDLK_d, true);
            Key(SDLK_d, false);
            return true;
        });
        player.Add("down to " + category + ": " + name, [category, name] {
            SDL_SetModState(KMOD_NONE);
            if (!Menu().IsOpen())
                return false;
            const auto& items = Menu().Items();
            const auto at = std::find_if(items.begin(), items.end(), [&](const auto& item) {
                return item->category == category && item->name == name;
            });
            if (at == items.end())
                return false;
            const int32_t wanted = static_cast<int32_t>(at - items.begin());
            if (Menu().Selected() == wanted)
                return true;
            Key(SDLK_DOWN, true);
            Key(SDLK_DOWN, false);
            return false;
        });
        AddKey(player, "Enter on " + name, SDLK_RETURN);
        AddWait(player, name + " chosen", [] { return !Menu().IsOpen(); });
    }

    std::set<std::string> categories_;
    std::map<std::string, std::string> labels_;
};

TEST_F(WyrDeveloperMenuTest, EveryEntryOfTheDeveloperMenuDoesItsJob)
{
    bool frameRate = false, profiler = false, memory = false, debugDraw = false, guides = false, hintDebug = false;
    bool actions = false, console = false;
    int given = -1, cleared = -1;
    bool walked = false, walkEnded = false;
    std::string startRoom;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Designer");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall" && Settled(); });
    player.Add("the developer menu opened with Ctrl+D", [] {
        SDL_SetModState(KMOD_LCTRL);
        Key(SDLK_d, true);
        Key(SDLK_d, false);
        return true;
    });
    player.Add("its categories and labels", [this] {
        SDL_SetModState(KMOD_NONE);
        if (!Menu().IsOpen())
            return false;
        for (const auto& item : Menu().Items()) {
            categories_.insert(item->category);
            if (item->valueCallback && !item->callback)
                labels_[item->name] = item->valueCallback(*item, item->valueUser);
        }
        // Its key closes it again.
        SDL_SetModState(KMOD_LCTRL);
        Key(SDLK_d, true);
        Key(SDLK_d, false);
        return true;
    });
    AddWait(player, "the menu closed", [] {
        SDL_SetModState(KMOD_NONE);
        return !Menu().IsOpen();
    });

    // The saves, the screenshots and the dumps.
    AddChosen(player, "System", "Save Game");
    AddWait(player, "the game saved", [this] { return !SaveFileName().empty(); });
    AddChosen(player, "System", "Save Snapshot");
    AddChosen(player, "System", "Take Screenshot");
    AddWait(player, "a screenshot written", [this] { return HasFile(dir_.Join(kSaveFolder), "screenshot_"); });
    AddChosen(player, "System", "Take Screenshot (No UI)");
    AddWait(player, "the second screenshot written", [] {
        return PlayState() && PlayState()->screenshotState == 0;
    });
    AddChosen(player, "System", "Toggle Profiler");
    player.Add("the profiler shown", [&profiler] {
        profiler = PlayState()->showProfile;
        return true;
    });
    AddChosen(player, "System", "Toggle Action Debugging");
    player.Add("the actions logged", [&actions] {
        actions = hom::IsActionDebugging();
        return true;
    });
    AddChosen(player, "System", "Output Log");
    AddChosen(player, "System", "Output MemLog");
    AddChosen(player, "System", "Console");
    AddWait(player, "the console open", [&console] {
        console = console::Console::Instance().open;
        return console;
    });
    AddKey(player, "the console closed with its key", SDLK_F11);
    AddWait(player, "the console gone", [] { return !console::Console::Instance().open; });

    // The drawing switches.
    AddChosen(player, "Render Debug", "Toggle FPS");
    AddChosen(player, "Render Debug", "Toggle Memory Profile");
    AddChosen(player, "Render Debug", "Toggle Debug Rendering");
    AddChosen(player, "Render Debug", "Render Guide Lines");
    AddChosen(player, "Goals and hints", "Force update global hint");
    AddChosen(player, "Goals and hints", "Toggle global/teleport hint debug");
    player.Add("the switches flipped", [&] {
        hom::HOMGameState* state = PlayState();
        frameRate = state->showFrameRate;
        memory = gameflow::UIState::IsShowingMemoryStats();
        debugDraw = state->debugDraw;
        guides = state->guideLines;
        hintDebug = state->globalHintDebug;
        return true;
    });

    // The data checks: each writes its findings, the data test and the sound
    // map a file of their own.
    AddChosen(player, "Data Tests", "Test data");
    AddWait(player, "the report written", [this] { return dir_.Exists(kSaveFolder + "test_room.log"); });
    AddChosen(player, "Data Tests", "Test assets");
    AddChosen(player, "Data Tests", "Test keywords");
    AddChosen(player, "Data Tests", "Rebuild sound map");
    AddWait(player, "the sound map written", [this] { return program_.Exists("simplesoundmap.csv"); });
    AddChosen(player, "Data Tests", "Refresh UI alignment");
    AddChosen(player, "Data Tests", "Reload action scripts");

    AddChosen(player, "Room Debugging", "Reset Positions");
    AddChosen(player, "Room Debugging", "Reset Room");
    AddWait(player, "still in the hall", [] { return RoomName() == "hall"; });

    // The walk: started from the menu, it changes rooms by itself.
    AddChosen(player, "Data Tests", "Walk all rooms");
    AddWait(player, "the walk runs", [&startRoom] {
        startRoom = RoomName();
        return Walk() != nullptr;
    });
    // Escape goes in right after a room turn, while nothing is open and the
    // walk's next step (the one that opens a minigame) is frames away: a
    // minigame the walk opened stays open once it ends, and would stand
    // between the Escape and the play screen. Room loading runs on its own
    // thread, so which frame the walk is in when the room changes varies
    // with the machine.
    player.Add("the walk changes rooms", [&walked, &startRoom] {
        hom::HOMRunAllRoomsTest* walk = Walk();
        const std::string room = RoomName();
        walked = walk && !room.empty() && room != startRoom;
        return !walk || (walked && walk->minigameTurn && walk->stepTimer > 3.0f / kFramesPerSecond &&
                         !hom::GameStateOverlays::Current().TopIsModal());
    });
    AddKey(player, "Escape ends the walk", SDLK_ESCAPE);
    AddWait(player, "the walk over", [&walkEnded] {
        walkEnded = Walk() == nullptr;
        return walkEnded;
    });
    // The same Escape, reaching the play screen, opens the pause menu.
    player.Add("the pause menu resumed", [&player] {
        const hom::HOMUIPopup* pause = hom::HOMPopupContainer::Get().Find("pause");
        ui::UIWidget* resume = pause && pause->panel ? pause->panel->FindChild("button1") : nullptr;
        if (resume && resume->IsVisibleInTree()) {
            if (Settled())
                player.Click(resume);
            return false;
        }
        return Settled() && !hom::GameStateOverlays::Current().TopIsModal();
    });
    AddChosen(player, "Achievements", "Add all achievements");
    player.Add("every achievement given", [&given] {
        given = Given();
        return true;
    });
    // Each one is told by its popup: closed with its button, one by one.
    player.Add("the achievement popups closed", [&player] {
        const Achievements* achievements = GameApp::Get()->achievements.get();
        const gameflow::UIPopup* popup = achievements ? achievements->popup : nullptr;
        if (popup && Shown(popup->name.c_str())) {
            if (Settled())
                player.Click(popup->FindChild(Achievements::kCloseWidget));
            return false;
        }
        return Settled();
    });
    AddChosen(player, "Achievements", "Clear all achievements");
    player.Add("none left", [&cleared] {
        cleared = Given();
        return true;
    });

    player.AddQuit();
    const std::vector<testkit::LogCapture::Line> lines = PlayDeveloperLogged(player);

    for (const char* category :
         {"System", "Render Debug", "Goals and hints", "Data Tests", "Achievements", "SysInfo", "Room Debugging"})
        EXPECT_TRUE(categories_.count(category)) << category;
    EXPECT_EQ(labels_["Current Room"], "hall");
    EXPECT_FALSE(labels_["Registered versions"].empty());
    EXPECT_TRUE(HasFile(dir_.Join(kSaveFolder), "screenshot_"));
    EXPECT_TRUE(profiler);
    EXPECT_TRUE(actions);
    EXPECT_TRUE(console) << "the menu's console opens";
    EXPECT_TRUE(frameRate);
    EXPECT_TRUE(memory);
    EXPECT_TRUE(debugDraw);
    EXPECT_TRUE(guides);
    EXPECT_TRUE(hintDebug);
    EXPECT_GT(given, 0);
    EXPECT_EQ(cleared, 0);
    EXPECT_TRUE(walked) << "the walk visits rooms";
    EXPECT_TRUE(walkEnded);
    const std::string report = dir_.ReadFile(kSaveFolder + "test_room.log");
    EXPECT_NE(report.find("-----------------------Testing finished--------------------------"), std::string::npos);
    EXPECT_EQ(program_.ReadFile("simplesoundmap.csv").rfind("Name,MapTo,,Comments\n", 0), 0u);
    const std::string all = TextsAt(lines, {util::MSG_COMMENT, util::MSG_INIT, util::MSG_LOAD, util::MSG_WARNING});
    EXPECT_NE(all.find("START DEBUG LOG OUTPUT"), std::string::npos) << "Output Log";
    EXPECT_NE(all.find("START MEMREPORT OUTPUT"), std::string::npos) << "Output MemLog";
    EXPECT_EQ(TextsAt(lines, {util::MSG_FATAL}), "");
}

} // namespace
