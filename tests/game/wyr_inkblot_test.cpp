// The real program: walking from the hall into the study plays the game's
// inkblot change of room with the demo's row for it ("hall_to_study"): its
// inkblots spread on the study's door and desk, its drops of ink play over
// it, the hall fades out, and the player stands in the study at its end.
#include "game/data/wyr_data.h"
#include "game/transitions/wyr_room_transition_inkblot.h"
#include "hom/room_transitions/hom_room_transition_pair.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The incoming half of the game's inkblot change, while it runs.
const WyrRoomTransitionInkblot* RunningInkblot()
{
    const auto* play = dynamic_cast<const WyrGameState*>(Flow().GetCurrentState());
    const auto* pair = play ? dynamic_cast<const hom::RoomTransitionPair*>(play->roomTransition.get()) : nullptr;
    return pair ? dynamic_cast<const WyrRoomTransitionInkblot*>(pair->Running()) : nullptr;
}

class WyrInkblotTest : public GameRunTest {};

TEST_F(WyrInkblotTest, FromTheHallIntoTheStudyTheInkSpreads)
{
    std::string record;
    size_t splashes = 0;
    size_t pending = 99;
    bool video = false;
    float lowestAlpha = 1.0f;
    float length = 0.0f;
    Shot before, halfway;
    bool askedHalfway = false;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("the inkblot change runs", [&] {
        const WyrRoomTransitionInkblot* inkblot = RunningInkblot();
        if (!inkblot || !inkblot->incoming || !inkblot->splash)
            return false;
        record = inkblot->Record() ? inkblot->Record()->Name : std::string("(none)");
        length = inkblot->phaseOne.duration;
        return true;
    });
    player.Add("half-way through it", [&] {
        const WyrRoomTransitionInkblot* inkblot = RunningInkblot();
        if (!inkblot)
            return true;
        splashes = std::max(splashes, inkblot->splash ? inkblot->splash->Primitives().size() : size_t{0});
        video = video || inkblot->FrontVideo() != nullptr;
        lowestAlpha = std::min(lowestAlpha, inkblot->Alpha());
        pending = inkblot->Pending().size();
        if (!askedHalfway && inkblot->phaseOne.GetProgress() >= 0.5f) {
            player.RequestShot(&halfway);
            askedHalfway = true;
        }
        return false;
    });
    AddInTheStudy(player);
    player.AddShotUntil("the study at rest", before, [](const Shot&) { return true; });
    player.AddQuit();
    const auto lines = PlayLogged(player);
    EXPECT_EQ(record, "hall_to_study");
    EXPECT_FLOAT_EQ(length, 1.4f) << "the desk's inkblot runs on past the row's 1.2 s";
    EXPECT_EQ(pending, 0u) << "both inkblots placed";
    EXPECT_GE(splashes, 2u) << "one on the door, one on the desk (the blots throw droplets of their own)";
    EXPECT_TRUE(video) << "the drops of ink played over the change";
    EXPECT_LT(lowestAlpha, 0.5f) << "the hall faded out";
    EXPECT_EQ(TextsAt(lines, {util::MSG_BADDATA}).find("inkblot"), std::string::npos) << TextsAt(lines, {util::MSG_BADDATA});
    ASSERT_FALSE(halfway.pixels.empty()) << "a frame half-way through";
    ASSERT_FALSE(before.pixels.empty());
    EXPECT_GT(Changed(halfway, before, 0.0f, 0.0f, 1.0f, 1.0f), 1000) << "half-way the hall still shows";
}

} // namespace
