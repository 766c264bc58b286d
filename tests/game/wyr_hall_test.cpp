// The hall as a player reaches it: a profile made, the menu's play button,
// and the hidden-object play state drawing the hall with its layered items
// and the inventory bar; a find clicked leaves the floor for the bar.
// Quitting from the room and starting again finds the profile back in the
// hall with the find, read from the save file.
#include <iostream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "game/wyr_play_state.h"
#include "hom/hom_inventory.h"
#include "hom/hom_room.h"
#include "hom/save/profile_data.h"
#include "tests/game/game_run.h"
#include "tests/support/log_capture.h"

namespace {

using namespace gametest;

// The oil can's centre, as the hall's scene places it.
constexpr float kOilCanX = 808.0f / kWidth;
constexpr float kOilCanY = 568.0f / kHeight;

// The colours where the oil can stands.
std::vector<double> OilCanPlace(const Shot& shot) { return shot.Mean(kOilCanX - 0.02f, kOilCanY - 0.02f, 0.04f, 0.04f); }

class WyrHallTest : public GameRunTest {
protected:
    // The play state, entered, settled and standing in a room.
    static hom::HOMRoom* RoomInPlay()
    {
        if (Flow().GetCurrentStateName() != WyrPlayState::kName || !Settled())
            return nullptr;
        auto* play = dynamic_cast<WyrPlayState*>(Flow().GetCurrentState());
        return play ? play->currentRoom : nullptr;
    }

    // The room the current profile's save names.
    static std::string SavedRoom()
    {
        const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
        return profile && profile->currentSubgame ? profile->currentSubgame->currentRoom : std::string();
    }

    // The menu's play button into the room, then a shot of the room once
    // it has run a few frames.
    void AddPlaySteps(Player& player, std::string& room, Shot& shot)
    {
        player.Add("the play button", [this, &player] {
            playFrom_ = capture_ ? capture_->Lines().size() : 0;
            player.Click(Widget("PLAY"));
            return true;
        });
        auto frames = std::make_shared<int>(0);
        player.Add("a shot of the room", [&player, &room, &shot, frames] {
            hom::HOMRoom* current = RoomInPlay();
            if (!current)
                return false;
            room = current->name;
            if (*frames == 0)
                MoveTo(0.02f, 0.02f); // the pointer rests over the wall, clear of every item
            if (++*frames == 10)
                player.RequestShot(&shot);
            return !shot.pixels.empty();
        });
    }

    static bool HasFind(const char* name)
    {
        return hom::HOMInventory::HasCurrent() && hom::HOMInventory::Current().FindEntry(name);
    }

    static void AddQuit(Player& player)
    {
        player.Add("the window closes", [] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return true;
        });
    }

    // Plays the run with its log captured; the error lines logged from the
    // play button on (the menu's own are other tests' business).
    std::string PlayForErrors(Player& player)
    {
        testkit::LogCapture capture;
        capture_ = &capture;
        EXPECT_EQ(Play(player), 0);
        capture_ = nullptr;
        if (player.failed)
            std::cerr << capture.All();
        std::string errors;
        for (size_t i = playFrom_; i < capture.Lines().size(); ++i)
            if (capture.Lines()[i].level == util::MSG_ERROR)
                errors += capture.Lines()[i].text + "\n";
        return errors;
    }

    testkit::LogCapture* capture_ = nullptr;
    size_t playFrom_ = 0;
};

TEST_F(WyrHallTest, FromTheMenuIntoTheHallAndBackAfterARestart)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    Shot menu;
    bool asked = false;
    player.Add("a shot of the menu", [&] {
        if (!asked)
            player.RequestShot(&menu);
        asked = true;
        return !menu.pixels.empty();
    });
    std::string room;
    Shot hall;
    AddPlaySteps(player, room, hall);
    std::string recorded;
    player.Add("the profile stands in the room", [&] {
        recorded = SavedRoom();
        return true;
    });
    // A find clicked: the oil can flies into the inventory bar.
    player.Add("the oil can clicked", [&] {
        player.Click(kOilCanX, kOilCanY);
        return true;
    });
    player.Add("the oil can in the inventory", [] { return HasFind("oil_can") && Settled(); });
    // Shots until the find's flight into its slot has left the floor bare
    // (the step's deadline fails a find that stays).
    Shot found;
    bool askedFound = false;
    player.Add("a shot without the oil can", [&] {
        if (askedFound && found.pixels.empty())
            return false;
        if (askedFound && Distance(OilCanPlace(found), OilCanPlace(hall)) > 10.0)
            return true;
        player.RequestShot(&found);
        askedFound = true;
        return false;
    });
    AddQuit(player);

    EXPECT_EQ(PlayForErrors(player), "") << "no error in the hall";
    EXPECT_EQ(room, WyrPlayState::kFirstRoom) << "a new profile begins in the hall";
    EXPECT_EQ(recorded, WyrPlayState::kFirstRoom);

    ASSERT_EQ(hall.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(hall.height, static_cast<uint32_t>(kHeight));
    ASSERT_EQ(menu.width, hall.width);
    // The hall's wall replaces the menu's background.
    const auto wall = hall.Mean(0.02f, 0.05f, 0.1f, 0.2f);
    EXPECT_GT(Distance(wall, menu.Mean(0.02f, 0.05f, 0.1f, 0.2f)), 10.0) << "the hall's background is drawn";
    // The painting, the door and the chest stand out from the wall and
    // floor beside them.
    EXPECT_GT(Distance(hall.Mean(0.43f, 0.12f, 0.13f, 0.25f), hall.Mean(0.26f, 0.12f, 0.13f, 0.25f)), 10.0)
        << "the painting's layer is drawn";
    EXPECT_GT(Distance(hall.Mean(0.8f, 0.25f, 0.12f, 0.2f), hall.Mean(0.66f, 0.25f, 0.12f, 0.2f)), 10.0)
        << "the door's layer is drawn";
    EXPECT_GT(Distance(hall.Mean(0.13f, 0.6f, 0.14f, 0.2f), hall.Mean(0.32f, 0.6f, 0.1f, 0.2f)), 10.0)
        << "the chest's layer is drawn";
    // The inventory bar's slots over the room's floor beside the bar.
    EXPECT_GT(Distance(hall.Mean(0.13f, 0.89f, 0.07f, 0.08f), hall.Mean(0.005f, 0.89f, 0.05f, 0.08f)), 10.0)
        << "the inventory bar is drawn";

    // The find is gone from the floor and its icon fills the first slot.
    ASSERT_EQ(found.width, hall.width);
    EXPECT_GT(Distance(OilCanPlace(found), OilCanPlace(hall)), 10.0) << "the oil can left the room";
    EXPECT_GT(Distance(found.Mean(0.135f, 0.89f, 0.06f, 0.08f), hall.Mean(0.135f, 0.89f, 0.06f, 0.08f)), 10.0)
        << "its icon is in the first slot";

    // The second start reads the profile's room from the save file and the
    // play button returns to it.
    Player second;
    ThroughBootToMenu(second);
    std::string saved;
    second.Add("the saved room", [&] {
        saved = SavedRoom();
        return true;
    });
    std::string again;
    Shot back;
    AddPlaySteps(second, again, back);
    bool kept = false;
    second.Add("the inventory from the save", [&] {
        kept = HasFind("oil_can");
        return true;
    });
    AddQuit(second);
    EXPECT_EQ(PlayForErrors(second), "") << "no error in the hall after the restart";
    EXPECT_EQ(saved, WyrPlayState::kFirstRoom);
    EXPECT_EQ(again, WyrPlayState::kFirstRoom);
    EXPECT_TRUE(kept) << "the find is still in the inventory";
    EXPECT_LT(Distance(back.Mean(0.02f, 0.05f, 0.1f, 0.2f), wall), 1.0) << "the same room drawn again";
}

} // namespace
