// Room transitions and room effects in the real program, played by clicks
// through the window: the hall's door pans the hall out and the study in;
// once the garden's key is found snow falls over the garden; a hatch at the
// garden's far end leads up into the dark attic, whose lights come on as
// the lantern and the candle are lit, and whose darkness fades once the
// shutter is opened. Nothing on the way logs an error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/vfx/light/light_scene.h"
#include "hom/room_fx/complex_light_action.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/room_fx/hom_room_fx_kinds.h"
#include "hom/room_transitions/hom_room_transition_pair.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// Places from the rooms' files (screen pixels at the design size): the
// garden's key (with the view at its left end),
// the garden's hatch (with the view at its right end), and the attic's
// lantern, candle and shutter.
constexpr float kKeyX = 984.0f / kWidth, kKeyY = 544.0f / kHeight;
constexpr float kRoomFxHatchX = 1254.0f / kWidth, kRoomFxHatchY = 430.0f / kHeight;
constexpr float kLanternX = 284.0f / kWidth, kLanternY = 428.0f / kHeight;
constexpr float kCandleX = 1044.0f / kWidth, kCandleY = 468.0f / kHeight;
constexpr float kShutterX = 680.0f / kWidth, kShutterY = 160.0f / kHeight;

class WyrRoomFXTest : public GameRunTest {
protected:
    static hom::HOMGameState* Play() { return hom::HOMGameState::GetActive(); }

    // The incoming half of the running room transition, if any.
    static hom::HOMRoomTransition* Incoming()
    {
        hom::HOMGameState* state = Play();
        auto* pair = state ? dynamic_cast<hom::RoomTransitionPair*>(state->roomTransition.get()) : nullptr;
        hom::HOMRoomTransition* half = pair ? pair->Running() : nullptr;
        return half && half->incoming ? half : nullptr;
    }

    // The attic's light scene while its puzzle darkens the room.
    static vfx::VFXLightScene* AtticScene()
    {
        hom::HOMRoom* room = RoomInPlay();
        const auto* effects = room ? hom::HOMRoomFXList::Get().Of(room) : nullptr;
        if (!effects)
            return nullptr;
        for (const auto& effect : *effects)
            if (auto* lights = dynamic_cast<hom::HOMRoomLightScene*>(effect.get()))
                return lights->scene.get();
        return nullptr;
    }

    // Rests the pointer over the room, then shoots once it has been still
    // for a few frames.
    static void AddRestingShot(Player& player, const std::string& what, Shot& shot, std::function<bool()> ready)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(what, [&player, &shot, frames, ready] {
            if (!ready())
                return false;
            if (*frames == 0)
                MoveTo(0.02f, 0.02f);
            if (++*frames == 10)
                player.RequestShot(&shot);
            return !shot.pixels.empty();
        });
    }
};

TEST_F(WyrRoomFXTest, TheHallPansIntoTheStudy)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    Shot hall, between, study;
    AddRestingShot(player, "the hall", hall, [] { return RoomName() == "hall"; });
    player.Add("the hall's chest is open", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    AddClick(player, "the hall's door clicked", kHallDoorX, kHallDoorY);
    auto requested = std::make_shared<bool>(false);
    player.Add("half-way through the pan", [&player, &between, requested] {
        hom::HOMRoomTransition* half = Incoming();
        if (!*requested && half && half->GetProgress() < 0.6f && half->GetProgress() > 0.3f) {
            *requested = true;
            player.RequestShot(&between);
        }
        return !between.pixels.empty();
    });
    AddRestingShot(player, "the study", study, [] { return RoomName() == "study"; });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    ASSERT_EQ(between.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(hall.width, between.width);
    ASSERT_EQ(study.width, between.width);
    // The upper part of the screen: the rooms, above the play screen's bar.
    EXPECT_GT(Changed(hall, between, 0.0f, 0.0f, 1.0f, 0.8f), 20000) << "the hall has moved away";
    EXPECT_GT(Changed(study, between, 0.0f, 0.0f, 1.0f, 0.8f), 20000) << "the study is not there yet";
    EXPECT_GT(Changed(hall, study, 0.0f, 0.0f, 1.0f, 0.8f), 20000);
}

TEST_F(WyrRoomFXTest, SnowOverTheGardenAndTheAtticLitByItsPuzzle)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    AddChapterCardAway(player);
    player.Add("standing in the garden", [] { return RoomName() == "garden"; });
    player.Add("no snow before the key is found", [] { return !hom::HOMRoomFXList::Get().Has("snow"); });
    AddClick(player, "the key clicked", kKeyX, kKeyY);
    player.Add("snow over the garden", [] { return hom::HOMRoomFXList::Get().Has("snow"); });

    // Along the sky to the garden's right end, where the hatch is.
    AddDrag(player, "a drag to the left", 0.9f, 0.1f, 0.3f);
    AddDrag(player, "a drag to the left", 0.9f, 0.1f, 0.3f);
    auto last = std::make_shared<float>(-1.0f);
    player.Add("the view at the right end", [last] {
        const float x = Play() ? Play()->position.x : -1.0f;
        const bool resting = x == *last && x > 0.99f;
        *last = x;
        return resting;
    });
    AddClick(player, "the hatch clicked", kRoomFxHatchX, kRoomFxHatchY);

    Shot dark, lantern, daylight;
    AddRestingShot(player, "the dark attic", dark, [] { return RoomName() == "attic" && AtticScene(); });
    AddClick(player, "the lantern lit", kLanternX, kLanternY);
    AddRestingShot(player, "the lantern's light", lantern, [] {
        vfx::VFXLightScene* scene = AtticScene();
        return scene && scene->Lights().size() == 3; // the pointer's, the mirror's and the lantern's
    });
    AddClick(player, "the candle lit", kCandleX, kCandleY);
    player.Add("the candle's light", [] {
        vfx::VFXLightScene* scene = AtticScene();
        return scene && scene->Lights().size() == 4;
    });
    AddClick(player, "the shutter opened", kShutterX, kShutterY);
    AddRestingShot(player, "the attic in daylight", daylight, [] { return RoomName() == "attic" && !AtticScene(); });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the garden or the attic";
    ASSERT_EQ(dark.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(lantern.width, dark.width);
    ASSERT_EQ(daylight.width, dark.width);
    const auto brightness = [](const Shot& shot, float x, float y) {
        const std::vector<double> mean = shot.Mean(x - 0.03f, y - 0.05f, 0.06f, 0.1f);
        return mean[0] + mean[1] + mean[2];
    };
    EXPECT_GT(brightness(lantern, kLanternX, kLanternY), brightness(dark, kLanternX, kLanternY) + 30.0)
        << "the lantern lights up";
    EXPECT_GT(brightness(daylight, kShutterX, kShutterY), brightness(lantern, kShutterX, kShutterY) + 30.0)
        << "the darkness has faded";
    EXPECT_GT(brightness(daylight, kCandleX, kCandleY), brightness(dark, kCandleX, kCandleY) + 30.0);
}

} // namespace
