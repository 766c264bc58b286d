// The hall heard as a player plays it, by clicks through the window only:
// entering it starts its music and its ambient loop, a find clicked off the floor sounds its
// pick-up, an item dropped on one it does not go with sounds the failure,
// the two key halves put together sound the combination, and the lamp lit
// by the oil can sounds its whoosh. The sound
// device is the capture device, which mixes only when asked: the test mixes
// a frame's share of sound after each frame, and a sound counts as heard
// once its own channel has been mixed into what the device played, not when
// it was merely asked for.
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_data.h"
#include "engine/audio/audio_manager.h"
#include "game/states/wyr_game_state.h"
#include "hom/audio/hom_audio_manager.h"
#include "platform/bass/bass.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/capture_hearing.h"
#include "tests/support/log_capture.h"

namespace {

using namespace gametest;

struct HallAudioFind {
    const char* item;
    float x, y; // the centre, in the scene's pixels (data/hall/hall.lua)
};

constexpr HallAudioFind kBowFind{"hall_key_bow", 672.0f, 598.0f};
constexpr HallAudioFind kBladeFind{"hall_key_blade", 1040.0f, 610.0f};
constexpr HallAudioFind kOilCanFind{"hall_oil_can", 808.0f, 568.0f};
constexpr HallAudioFind kLampFind{"hall_lamp", 928.0f, 486.0f};

class WyrHallAudioTest : public GameRunTest {
protected:
    WyrHallAudioTest() { bass::SetCaptureDefault(true); }
    ~WyrHallAudioTest() override { bass::SetCaptureDefault(false); }

    static bool InRoom()
    {
        auto* play = dynamic_cast<WyrGameState*>(Flow().GetCurrentState());
        return play && play->currentRoom && Settled();
    }

    // Whether the sound has been asked for and not stopped.
    static bool Sounding(const char* sound) { return audio::AudioManager::Get().IsSoundPlaying(sound); }

    // The capture device mixes a frame's share of sound; true once the
    // sound's own channel has been played into that mix.
    static bool Heard(const char* sound)
    {
        Hear(1.0 / 30);
        return audio::AudioManager::Get().GetSoundPosition(sound) > 0.0f;
    }

    static std::string CurrentTrack()
    {
        const audio::AudioManager& layer = audio::AudioManager::Get();
        return layer.GetDatabase() ? layer.GetDatabase()->GetMusicName(layer.GetCurrentMusic()) : std::string();
    }

    // A find clicked off the floor and landed in its slot.
    static void AddFind(Player& player, const HallAudioFind& find)
    {
        AddPickUp(player, find.item, find.x / kWidth, find.y / kHeight);
    }

    // The item taken from its slot and dropped on the other's slot.
    static void AddDropOn(Player& player, const char* carried, const char* target)
    {
        AddTakeFromSlot(player, carried);
        player.Add(std::string("the ") + carried + " dropped on the " + target, [&player, target] {
            player.Click(SlotOf(target)->mainWidget);
            return true;
        });
    }
};

TEST_F(WyrHallAudioTest, TheHallsMusicAndTheSoundsOfFindingCombiningAndFailing)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    std::string menuTrack;
    player.Add("the play button", [&player, &menuTrack] {
        menuTrack = CurrentTrack();
        player.Click(Widget("PLAY_GAME"));
        return true;
    });
    AddDifficultyChosen(player, "DIFF_EASY");
    AddStorySkipped(player);
    std::string hallTrack;
    bool quietBefore = false;
    bool ambient = false;
    player.Add("in the hall", [&] {
        if (!InRoom())
            return false;
        hallTrack = CurrentTrack();
        ambient = hom::HOMAudioManager::Get().FindAmbientFade("hall_air", false);
        quietBefore = !Sounding("pickup") && !Sounding("combine") && !Sounding("fail");
        return true;
    });

    AddFind(player, kBowFind);
    bool pickedUp = false;
    player.Add("the pick-up heard", [&pickedUp] { return pickedUp = Heard("pickup"); });
    AddFind(player, kBladeFind);
    AddFind(player, kOilCanFind);

    // The oil can does not go with the blade: it goes back to its slot.
    AddDropOn(player, kOilCanFind.item, kBladeFind.item);
    bool failed = false;
    player.Add("the failure heard", [&failed] { return failed = Heard("fail"); });
    player.Add("the oil can back in the bar", [] { return Carried().empty() && SlotOf(kOilCanFind.item) && Settled(); });

    AddDropOn(player, kBowFind.item, kBladeFind.item);
    bool combined = false;
    player.Add("the combination heard", [&combined] { return combined = Heard("combine"); });
    player.Add("the chest's key made", [] { return SlotOf("chest_key") && Settled(); });

    // The oil can used on the lamp lights it, with a whoosh.
    player.Add("the oil can taken from its slot", [&player] {
        const hom::InventorySlot* slot = SlotOf(kOilCanFind.item);
        if (!slot || !Carried().empty())
            return false;
        player.Click(slot->mainWidget);
        return true;
    });
    bool whooshBefore = true;
    player.Add("the oil can used on the lamp", [&player, &whooshBefore] {
        if (Carried() != kOilCanFind.item)
            return false;
        whooshBefore = Sounding("whoosh");
        player.Click(kLampFind.x / kWidth, kLampFind.y / kHeight);
        return true;
    });
    bool lit = false;
    player.Add("the lamp lit heard", [&lit] { return lit = Heard("whoosh"); });
    player.AddQuit();

    testkit::LogCapture log;
    EXPECT_EQ(Play(player), 0);
    // The demo's sound data is whole: every row names what the bank holds.
    EXPECT_FALSE(log.Contains("hom_audio", util::MSG_ERROR)) << log.All();
    EXPECT_FALSE(log.Contains("hom_audio", util::MSG_WARNING)) << log.All();
    EXPECT_EQ(menuTrack, "theme_main");
    EXPECT_EQ(hallTrack, "hall_theme") << "the hall's row names its music";
    EXPECT_TRUE(ambient) << "and its ambient sound, whose loop fades in";
    EXPECT_TRUE(quietBefore) << "no item sound before a click";
    EXPECT_TRUE(pickedUp) << "the hall's finds sound their group's pick-up";
    EXPECT_TRUE(failed);
    EXPECT_TRUE(combined);
    EXPECT_FALSE(whooshBefore);
    EXPECT_TRUE(lit) << "the lamp's action plays its sound";
}

} // namespace
