// The sound of a minigame's particle end effect plays on the program's
// audio manager; a sound the loaded bank does not hold is bad data, and
// says so with the minigame's name.
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/audio/bass_audio.h"
#include "engine/util/log.h"
#include "hom/minigames/hom_minigame_enddelay.h"
#include "hom/minigames/enddelay/hom_minigame_enddelay_factory.h"
#include "tests/hom/audio/audio_kit.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"

namespace {

using M = hom::HOMAudioManager;

class EndEffectSoundTest : public audiokit::AudioKitTest {
protected:
    EndEffectSoundTest()
    {
        homkit::ReadRows<hom::MinigameData>(R"(Minigames = { { Name = "chest", Type = "test_kind" } })");
        game.data = hom::MinigameData::Get().Find("chest");
    }
    void SetUp() override { ASSERT_TRUE(M::Get().Init("infos/soundmap.lua", false, false)); }
    void TearDown() override
    {
        M::Get().Shutdown();
        audio::BassAudio::Get().Shutdown();
    }
    // Starts the effect of the text for the minigame; whether the sound was
    // asked for.
    bool Played(const std::string& text, const char* sound)
    {
        hom::HOMMinigameEndDelay* effect = hom::HOMMinigameEndDelayFactory::Instance().Create(text, &game);
        effect->Start();
        const bool requested = audio::AudioManager::Get().IsSoundPlaying(sound);
        delete effect;
        return requested;
    }

    hom::HOMRoom room;
    minikit::TestMinigame game{&room};
    testkit::LogCapture log;
};

TEST_F(EndEffectSoundTest, TheBanksSoundPlaysAndAMissingOneIsLogged)
{
    EXPECT_TRUE(Played("graphfx[sparks:chime]", "chime"));
    EXPECT_FALSE(log.Contains("of minigame chest")) << log.All();

    EXPECT_FALSE(Played("graphfx[sparks:no_such_chime]", "no_such_chime"));
    EXPECT_TRUE(log.Contains("Sound no_such_chime of minigame chest does not exist in SoundBank!!!", util::MSG_BADDATA))
        << log.All();
}

} // namespace
