// The way from the hall into the study and back, as a player takes it by
// clicks through the window: the hall's door sticks while the chest is
// shut; with the chest open it leads into the study, which becomes the
// profile's room in the save file. Starting again opens on the study, and
// its door leads back into the hall. Neither room logs an error or a
// warning on the way.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// A patch of wall that neither room covers with an item (x 150-287, y
// 100-154): above the hall's chest, below the study's charms and above its
// door back.
std::vector<double> StudyWall(const Shot& shot) { return shot.Mean(0.11f, 0.13f, 0.1f, 0.07f); }

class WyrStudyTest : public GameRunTest {
protected:
    // Waits until the play state stands in the room, then shoots it once
    // the pointer has rested over the wall for a few frames.
    static void AddArrival(Player& player, const std::string& room, Shot& shot)
    {
        auto frames = std::make_shared<int>(0);
        player.Add("standing in the " + room, [&player, room, &shot, frames] {
            if (RoomName() != room)
                return false;
            if (*frames == 0)
                MoveTo(0.6f, 0.05f); // over the wall, clear of every item
            if (++*frames == 10)
                player.RequestShot(&shot);
            return !shot.pixels.empty();
        });
    }
};

TEST_F(WyrStudyTest, TheHallsDoorLeadsIntoTheStudyAndItsDoorBack)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    Shot hall;
    AddArrival(player, "hall", hall);

    // The chest is shut: the door sticks.
    AddClick(player, "the stuck door clicked", kHallDoorX, kHallDoorY);
    auto frames = std::make_shared<int>(0);
    bool stuck = false;
    player.Add("the click has been handled", [&, frames] {
        if (++*frames < 5)
            return false;
        stuck = RoomName() == "hall";
        return true;
    });

    // The chest opened, as its key would open it.
    player.Add("the chest is open", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    AddClick(player, "the door clicked", kHallDoorX, kHallDoorY);
    Shot study;
    AddArrival(player, "study", study);
    std::string saved;
    AddSavedRoom(player, saved);
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING}), "")
        << "no error or warning in the hall or the study";
    EXPECT_TRUE(stuck) << "the door sticks while the chest is shut";
    EXPECT_EQ(saved, "study");
    ASSERT_EQ(hall.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(study.width, hall.width);
    EXPECT_GT(Distance(StudyWall(study), StudyWall(hall)), 10.0) << "the study's walls replace the hall's";
    // Its door stands on the left, before the bare wall.
    EXPECT_GT(Distance(study.Mean(0.1f, 0.3f, 0.1f, 0.2f), study.Mean(0.3f, 0.3f, 0.1f, 0.2f)), 10.0)
        << "the study's door is drawn";

    // The save file brings the player back into the study; its door leads
    // back into the hall.
    Player second;
    ThroughBootToMenu(second);
    std::string savedAtStart;
    AddSavedRoom(second, savedAtStart);
    AddPlay(second);
    Shot studyAgain;
    AddArrival(second, "study", studyAgain);
    AddClick(second, "the study's door clicked", kStudyExitX, kStudyExitY);
    Shot hallAgain;
    AddArrival(second, "hall", hallAgain);
    std::string savedAtEnd;
    AddSavedRoom(second, savedAtEnd);
    second.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(second), {util::MSG_ERROR, util::MSG_WARNING}), "")
        << "no error or warning on the way back";
    EXPECT_EQ(savedAtStart, "study");
    EXPECT_EQ(savedAtEnd, "hall");
    ASSERT_EQ(studyAgain.width, study.width);
    ASSERT_EQ(hallAgain.width, hall.width);
    EXPECT_LT(Distance(StudyWall(studyAgain), StudyWall(study)), 1.0) << "the study drawn again";
    EXPECT_LT(Distance(StudyWall(hallAgain), StudyWall(hall)), 1.0) << "the hall drawn again";
}

} // namespace
