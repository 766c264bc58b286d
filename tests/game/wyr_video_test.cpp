// The full-screen video in the real program: in the garden a click on the
// signpost plays its 4:3 tale in the video state, between bars on the wide
// screen, with the music faded out; when the tale has ended by itself the
// player stands in the garden again, with the music back. Nothing on the
// way logs an error or a warning.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_manager.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/video/hom_video_state.h"
#include "hom/video/hom_video_wrapper.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

class WyrVideoTest : public GameRunTest {
protected:
    static HOMVideoState* VideoState()
    {
        return dynamic_cast<HOMVideoState*>(Flow().Find(HOMVideoState::kStateName));
    }
};

TEST_F(WyrVideoTest, TheSignpostsTalePlaysOverTheWholeScreenAndLeadsBackToTheGarden)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    player.Add("in the garden", [] { return RoomName() == "garden"; });
    AddChapterCardAway(player);
    auto musicBefore = std::make_shared<float>(0.0f);
    player.Add("the signpost clicked below its words", [&player, musicBefore] {
        hom::HOMRoom* room = RoomInPlay();
        hom::HOMItem* post = room && RoomName() == "garden" ? room->FindItem("garden_signpost", false, nullptr) : nullptr;
        if (!post)
            return false;
        *musicBefore = audio::AudioManager::Get().GetAudio().GetMusicVolume();
        // The post's bottom strip, in the view as it stands.
        const math::Vec2 origin = post->ToRoomSpace(math::Vec2(0.0f, 0.0f));
        const math::Vec2 unit = post->ToRoomSpace(math::Vec2(1.0f, 1.0f)) - origin;
        const float x = (post->pos.x + post->size.x * 0.5f - origin.x) / unit.x;
        const float y = (post->pos.y + post->size.y * 0.93f - origin.y) / unit.y;
        player.Click(x, y);
        return true;
    });
    auto sawBars = std::make_shared<bool>(false);
    auto sawSilence = std::make_shared<bool>(false);
    player.Add("the tale plays between bars", [sawBars, sawSilence] {
        HOMVideoState* state = VideoState();
        if (!state || Flow().GetCurrentStateName() != HOMVideoState::kStateName || !state->wrapper)
            return false;
        const HOMVideoWrapper& wrapper = *state->wrapper;
        // 4:3 at the full height of the wide screen, centred.
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        const float width = 4.0f / 3.0f * static_cast<float>(screen.height) / static_cast<float>(screen.width);
        *sawBars = width < 0.9f && std::fabs(wrapper.size.x - width) < 0.01f &&
                   std::fabs(wrapper.position.x - (1.0f - width) / 2.0f) < 0.01f;
        return true;
    });
    player.Add("the music faded out", [sawSilence] {
        *sawSilence = hom::HOMAudioManager::Get().IsMusicSilent();
        return *sawSilence || Flow().GetCurrentStateName() != HOMVideoState::kStateName;
    });
    player.Add("back in the garden after the tale", [] {
        HOMVideoState* state = VideoState();
        return RoomName() == "garden" && state && state->done && !state->wrapper;
    });
    auto musicAfter = std::make_shared<float>(-1.0f);
    player.Add("the music back", [musicBefore, musicAfter] {
        *musicAfter = audio::AudioManager::Get().GetAudio().GetMusicVolume();
        return *musicAfter == *musicBefore;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning on the way";
    EXPECT_TRUE(*sawBars) << "the 4:3 tale stands between bars";
    EXPECT_TRUE(*sawSilence) << "the music fades out while it plays";
    EXPECT_EQ(*musicAfter, *musicBefore);
}

} // namespace
