// The sound bank: what it reads from the bank list, the sound map and the
// music folder, and how its music sets and tracks play on the audio layer.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/audio/hom_audio.h"
#include "tests/hom/audio/audio_kit.h"
#include "tests/support/log_capture.h"

namespace {

class HOMAudioTest : public audiokit::AudioKitTest {
protected:
    hom::HOMAudio& Bank() { return *manager_.GetBank(); }
    // What the audio object was last asked to stream.
    int Streams(const std::string& file) { return audio_.Count("CrossFadeMusic(music/" + file + ".ogg,"); }
};

TEST_F(HOMAudioTest, SortsTheBankIntoSoundsAndLoopsAndAddsTheMusic)
{
    testkit::LogCapture log;
    InitBank();
    hom::HOMAudio& bank = Bank();

    // A name listed twice (in any case) is one sound; a loop is no one-shot.
    EXPECT_EQ(bank.GetSoundCount(), 9);
    EXPECT_EQ(bank.FindSound("Pickup"), bank.FindSound("pickup"));
    EXPECT_EQ(bank.FindSound("hum"), -1);
    EXPECT_EQ(bank.GetLoopCount(), 2);
    EXPECT_EQ(bank.GetLoopName(bank.FindLoop("WIND")), "wind");
    EXPECT_TRUE(log.Contains("Loop sound ghost does not exist in SoundBank!!!", util::MSG_WARNING)) << log.All();
    EXPECT_TRUE(log.Contains("Unknown type echo for sound chime !!!", util::MSG_WARNING)) << log.All();
    EXPECT_NE(bank.FindSound("chime"), -1) << "a row of an unknown type leaves the sound as it is";

    EXPECT_TRUE(bank.IsSoundUnique(bank.FindSound("click")));
    EXPECT_FALSE(bank.IsSoundInterrupting(bank.FindSound("click")));
    EXPECT_TRUE(bank.IsSoundInterrupting(bank.FindSound("fail")));
    EXPECT_FALSE(bank.IsSoundUnique(99));

    // Mapped tracks first, then the files no row names; a sting is no track.
    EXPECT_EQ(bank.GetMusicCount(), 3);
    EXPECT_EQ(bank.GetMusicName(0), "calm");
    EXPECT_EQ(bank.GetMusicName(2), "extra");
    EXPECT_EQ(bank.GetMusicName(3), "");
    EXPECT_EQ(bank.FindMusic("stab"), -1);
    EXPECT_EQ(bank.GetStingName(bank.FindSting("stab")), "stab");
    EXPECT_TRUE(log.Contains("Adding unmapped music streams:", util::MSG_COMMENT));
    EXPECT_TRUE(log.Contains("    + extra", util::MSG_COMMENT));
    EXPECT_FALSE(log.Contains("    + calm"));

    // A sting named by two sets is a sting of both.
    EXPECT_EQ(bank.FindMusicSet("quiet")->stings, std::vector<std::string>{"stab"});
    EXPECT_EQ(bank.FindMusicSet("LOUD")->stings, std::vector<std::string>{"stab"});
    EXPECT_EQ(bank.FindMusicSet("loud")->tracks, std::vector<std::string>{"storm"});
    // No theme track: the first.
    EXPECT_EQ(bank.GetDefaultMusic(), 0);
    EXPECT_EQ(bank.GetStartMusic(), 0);
}

TEST_F(HOMAudioTest, AMissingSoundMapLeavesTheDatabaseEmpty)
{
    ASSERT_TRUE(std::filesystem::remove(dir_.Join("infos/soundmap.lua")));
    testkit::LogCapture log;
    InitBank();
    EXPECT_TRUE(log.Contains("Unable to load script infos/soundmap.lua!", util::MSG_ERROR)) << log.All();
    EXPECT_EQ(Bank().GetSoundCount(), 0);
    EXPECT_EQ(Bank().GetMusicCount(), 0) << "not even the files on disk";
    EXPECT_EQ(Bank().GetLoopCount(), 0);
}

TEST_F(HOMAudioTest, ASetWithAStingPlaysItFirstAndItsTrackAfter)
{
    InitBank();
    Bank().SelectMusicSet("quiet", false);
    EXPECT_EQ(audio_.Count("CrossFadeMusic(music/stab.ogg, 2, -1,"), 1) << "the sting";
    EXPECT_EQ(Streams("calm"), 0) << "the track waits for the sting";
    EXPECT_EQ(layer_.GetCurrentMusic(), Bank().FindMusic("calm"));

    // The current set again changes nothing; forced, it starts anew.
    Bank().SelectMusicSet("QUIET", false);
    EXPECT_EQ(audio_.Count("CrossFadeMusic(music/stab.ogg,"), 1);
    Bank().SelectMusicSet("quiet", true);
    EXPECT_EQ(audio_.Count("CrossFadeMusic(music/stab.ogg,"), 2);
}

TEST_F(HOMAudioTest, TracksPlayOnceAndTheSetChoosesTheNext)
{
    InitBank();
    hom::HOMAudio& bank = Bank();
    bank.PlayMusic("storm", "");
    EXPECT_EQ(Streams("storm"), 1);
    bank.PlayMusic("Storm", "");
    EXPECT_EQ(Streams("storm"), 1) << "a track that plays is not restarted";

    // Without a set the same track comes again; in a set its next one,
    // wrapping round.
    int32_t index = bank.FindMusic("storm");
    bank.NextMusic(index);
    EXPECT_EQ(index, bank.FindMusic("storm"));
    bank.SelectMusicSet("loud", true);
    bank.NextMusic(index);
    EXPECT_EQ(index, bank.FindMusic("storm")) << "a set of one track";

    // A track given leaves the set; an empty one stops the music.
    bank.PlayMusic("calm", "");
    EXPECT_EQ(bank.GetCurrentSet(), nullptr);
    EXPECT_EQ(Streams("calm"), 1);
    bank.PlayMusic("", "");
    EXPECT_EQ(layer_.GetCurrentMusic(), -1);
    // A sting alone leaves the track as it is.
    bank.PlayMusic("", "stab");
    EXPECT_EQ(audio_.Count("CrossFadeMusic(music/stab.ogg,"), 2) << "after the set's";
}

} // namespace
