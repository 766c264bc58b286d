// The behaviour every backend shares: samples by name, sounds through the
// sound bank, the shared part of Init and the volumes. Run on the recording
// backend, which plays nothing.
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/sound_bank.h"
#include "engine/num/hash_string.h"
#include "engine/vfs/vfs.h"
#include "tests/support/archive_builder.h"
#include "tests/support/recording_audio.h"
#include "tests/support/temp_dir.h"

namespace {

// A bank whose answers the test sets, recording what it is asked.
class FakeBank : public audio::SoundBank {
public:
    // The owner is kept as a reference, so a test can compare its address with the audio object
    // that asked for the bank.
    explicit FakeBank(audio::Audio& owner) : owner(owner) {}

    void Load(const std::string& file, bool precache) override
    {
        // Each call is stored as one line of text with its arguments, so tests compare both the
        // order and the values. Nothing is read from the file.
        calls.push_back("Load(" + file + (precache ? ", true)" : ", false)"));
    }
    int32_t Play(const std::string& name, int32_t level) override
    {
        calls.push_back("Play(" + name + ", " + std::to_string(level) + ")");
        // Looks the name up with find rather than operator[], which would add a 0 entry and turn
        // "no such sound" (-1) into "nothing started" (0).
        const auto it = results.find(name);
        return it == results.end() ? -1 : it->second;
    }
    void PreloadAll() override { calls.push_back("PreloadAll()"); }
    void ForgetLocalizedSamples() override { calls.push_back("ForgetLocalizedSamples()"); }
    void GetStats(int32_t& count, int32_t& bytes) const override
    {
        // Fixed values other than zero, so a test can tell an answer passed on from the bank from
        // the zeros reported without one.
        count = 3;
        bytes = 4096;
    }
    std::vector<uint32_t> ReleasableSamples(const std::string&, bool) const override { return {}; }

    // The factory given to SoundBank::Install. The caller owns the bank it returns; last is a
    // plain pointer beside that ownership and must not be used once the bank is gone.
    static std::unique_ptr<audio::SoundBank> Create(audio::Audio& owner)
    {
        auto bank = std::make_unique<FakeBank>(owner);
        last = bank.get();
        return bank;
    }

    audio::Audio& owner;
    std::vector<std::string> calls;
    std::map<std::string, int32_t> results; // by name; -1 for others
    // Shared by all tests and set only by Create, so a test may read it only after its own Init
    // has made a bank.
    static inline FakeBank* last = nullptr;
};

class AudioTest : public ::testing::Test {
protected:
    // The factory has to be in place before a test calls Init, since that is when the bank is
    // made.
    void SetUp() override { audio::SoundBank::Install(&FakeBank::Create); }
    // The installed factory outlives a single test, so it is taken out again to keep the fake bank
    // away from tests that follow.
    void TearDown() override { audio::SoundBank::Install(nullptr); }

    // The order of these members matters: folder_ is built from dir_.Path(), and destruction runs
    // backwards, so the audio object goes first and the directory last.
    testkit::TempDir dir_;
    testkit::WorkingFolder folder_{dir_.Path()};
    testkit::RecordingAudio audio_;
};

TEST_F(AudioTest, StartsDisabledWithTheDefaultVolumes)
{
    EXPECT_FALSE(audio_.IsEnabled());
    EXPECT_FALSE(audio_.IsPaused());
    EXPECT_EQ(audio_.GetSfxVolume(), 70.0f);
    EXPECT_EQ(audio_.GetMusicVolume(), 70.0f);
    EXPECT_EQ(audio_.GetVoiceVolume(), 70.0f);
    // The file does exist, so the zeros below come from the missing Init and not from a missing
    // file.
    ASSERT_TRUE(dir_.WriteFile("sounds/click.wav", "RIFF"));
    // Nothing is read or played before Init.
    EXPECT_EQ(audio_.GetSample("sounds/click.wav", false), 0u);
    EXPECT_EQ(audio_.PlaySound("sounds/click.wav", 1.0f), 0u);
    EXPECT_EQ(audio_.Count("LoadSample"), 0);
    // Before Init the call ends in the shared part and does not reach the backend, hence the count
    // of 0.
    audio_.StopMusic();
    EXPECT_EQ(audio_.Count("StopMusicChannels"), 0);
}

TEST_F(AudioTest, AFailedInitLeavesEveryOperationANoOp)
{
    // Must be set before Init. A bank file is named as well, to show that no bank is made once the
    // backend has failed.
    audio_.initFails = true;
    audio_.Init("sounds/soundbank.lua", true);
    EXPECT_FALSE(audio_.IsEnabled());
    EXPECT_EQ(audio_.GetSoundBank(), nullptr);
    EXPECT_EQ(audio_.PlaySound("anything", 1.0f), 0u);
    // Starting at -1 proves that GetBankStats writes zeros itself when there is no bank, instead
    // of leaving its arguments untouched.
    int32_t count = -1, bytes = -1;
    audio_.GetBankStats(count, bytes);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(bytes, 0);
}

TEST_F(AudioTest, InitMakesAndLoadsTheSoundBank)
{
    audio_.Init("sounds/soundbank.lua", true);
    ASSERT_NE(audio_.GetSoundBank(), nullptr);
    ASSERT_EQ(audio_.GetSoundBank(), FakeBank::last);
    EXPECT_EQ(&FakeBank::last->owner, &audio_);
    EXPECT_EQ(audio_.GetBankFile(), "sounds/soundbank.lua");
    // Init makes exactly one call on the new bank and hands on both the file name and the precache
    // flag.
    EXPECT_EQ(FakeBank::last->calls, std::vector<std::string>{"Load(sounds/soundbank.lua, true)"});

    audio_.PreloadBank();
    audio_.ForgetLocalizedSamples();
    // The calls are now Load, PreloadAll, ForgetLocalizedSamples, so index 1 and the last entry
    // cover the two made here.
    EXPECT_EQ(FakeBank::last->calls.back(), "ForgetLocalizedSamples()");
    EXPECT_EQ(FakeBank::last->calls[1], "PreloadAll()");
    int32_t count = 0, bytes = 0;
    audio_.GetBankStats(count, bytes);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(bytes, 4096);
}

TEST_F(AudioTest, WithoutABankFileSoundsAreSampleFiles)
{
    ASSERT_TRUE(dir_.WriteFile("sounds/click.wav", "RIFF"));
    // An empty bank name is a valid way to start: audio is enabled but GetSoundBank stays null.
    audio_.Init("", false);
    EXPECT_EQ(audio_.GetSoundBank(), nullptr);
    const uint32_t channel = audio_.PlaySound("sounds/click.wav", 0.5f);
    EXPECT_NE(channel, 0u);
    // The full path of a sound without a bank: PlaySound gets the sample by name, GetSample loads
    // it on first use, and PlaySample receives the hash of the name as the id, with the volume
    // factor unchanged.
    EXPECT_EQ(audio_.calls, (std::vector<std::string>{"Init(, false)", "PlaySound(sounds/click.wav, 0.5)",
                                                      "GetSample(sounds/click.wav, false)",
                                                      "LoadSample(sounds/click.wav, false)",
                                                      "PlaySample(" +
                                                          std::to_string(num::HashString("sounds/click.wav", true)) +
                                                          ", 0.5)"}));
}

TEST_F(AudioTest, TheBankIsAskedFirstAndASoundItLacksFallsThroughToTheSample)
{
    // The bank's results: a channel, nothing started (0), or no such sound
    // or a broken variant (-1).
    struct Case {
        std::string name;
        int32_t bankResult;
        // Whether a file of that name exists. For "door" and "creak" it does, so a wrong
        // fall-through to the sample would show up as a PlaySample call.
        bool file;
        bool fromBank, fromFile;
    };
    const Case cases[] = {
        {"door", 77, true, true, false},   // a bank sound shadows the file
        // The variant did not start (its channels busy, or too quiet): the
        // sound's name is no file to read.
        {"creak", 0, true, false, false},
        {"sounds/click.wav", -1, true, false, true},
        {"nothing", -1, false, false, false},
    };
    audio_.Init("sounds/soundbank.lua", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBank::last->results[c.name] = c.bankResult;
        if (c.file) {
            ASSERT_TRUE(dir_.WriteFile(c.name, "RIFF"));
        }
        // Drops what Init and earlier cases recorded, so the PlaySample count below belongs to
        // this case alone.
        audio_.calls.clear();
        const uint32_t channel = audio_.PlaySoundAtLevel(c.name, 1.0f, 3);
        EXPECT_EQ(FakeBank::last->calls.back(), "Play(" + c.name + ", 3)");
        if (c.fromBank) {
            EXPECT_EQ(channel, static_cast<uint32_t>(c.bankResult));
        }
        EXPECT_EQ(audio_.Count("PlaySample"), c.fromFile ? 1 : 0);
        // For "creak" the bank answers 0 and the file exists, yet both flags are false: the
        // channel must be 0. For the click sound -1 leads on to the sample, so a channel must come
        // back.
        EXPECT_EQ(channel != 0, c.fromBank || c.fromFile);
    }
    // PlaySound asks the bank with no level.
    audio_.PlaySound("door", 1.0f);
    EXPECT_EQ(FakeBank::last->calls.back(), "Play(door, -1)");
}

TEST_F(AudioTest, ASampleIsLoadedOnceWhateverTheCaseOfItsName)
{
    ASSERT_TRUE(dir_.WriteFile("sounds/click.wav", "RIFF...."));
    audio_.Init("", false);
    const uint32_t id = audio_.GetSample("sounds/click.wav", false);
    EXPECT_EQ(id, num::HashString("sounds/click.wav", true));
    // Neither the other spelling nor the other loop flag makes a second sample: the id is the same
    // and the load count stays at 1.
    EXPECT_EQ(audio_.GetSample("Sounds/CLICK.wav", true), id);
    EXPECT_EQ(audio_.Count("LoadSample"), 1);
    // The length is the size of the eight characters written above.
    EXPECT_EQ(audio_.GetSampleLength(id), 8u);
}

TEST_F(AudioTest, ANameThatFailsIsNeverTriedAgain)
{
    audio_.Init("", false);
    // Makes the backend refuse this name although the file can be read, which is a different
    // failure from a missing file.
    audio_.failNames.insert("sounds/bad.wav");
    ASSERT_TRUE(dir_.WriteFile("sounds/bad.wav", "junk"));

    // Missing: not read again even once the file exists.
    EXPECT_EQ(audio_.PlaySound("sounds/late.wav", 1.0f), 0u);
    ASSERT_TRUE(dir_.WriteFile("sounds/late.wav", "RIFF"));
    EXPECT_EQ(audio_.PlaySound("sounds/late.wav", 1.0f), 0u);
    // The failure is remembered without regard to case, like a loaded sample.
    EXPECT_EQ(audio_.GetSample("SOUNDS/LATE.WAV", false), 0u);
    // Read but not loadable: loaded once only.
    EXPECT_EQ(audio_.GetSample("sounds/bad.wav", false), 0u);
    EXPECT_EQ(audio_.GetSample("sounds/bad.wav", false), 0u);
    // Each request still reaches GetSample, but the late file has no LoadSample entry at all and
    // the bad one has a single entry, before its second request.
    EXPECT_EQ(audio_.calls, (std::vector<std::string>{
                                "Init(, false)", "PlaySound(sounds/late.wav, 1)", "GetSample(sounds/late.wav, false)",
                                "PlaySound(sounds/late.wav, 1)", "GetSample(sounds/late.wav, false)",
                                "GetSample(SOUNDS/LATE.WAV, false)", "GetSample(sounds/bad.wav, false)",
                                "LoadSample(sounds/bad.wav, false)", "GetSample(sounds/bad.wav, false)"}));
}

TEST_F(AudioTest, ASampleFromAnArchiveKeepsTheNameItWasAskedFor)
{
    // Archive entries are read under their short key ("sfx/chime.wav");
    // the sample must still be found by the full name.
    ASSERT_TRUE(testkit::WriteArchive(dir_.Join("sfx.arc"), {{"sfx/chime.wav", "RIFF"}}));
    ASSERT_NE(vfs::VFS::Instance().Mount("sfx.arc", 0), nullptr);

    audio_.Init("", false);
    // The name asked for is longer than the archive key. The id must be the hash of the name asked
    // for, or the second request would not find the sample.
    const uint32_t id = audio_.GetSample("data/sounds/sfx/chime.wav", false);
    EXPECT_EQ(id, num::HashString("data/sounds/sfx/chime.wav", true));
    EXPECT_EQ(audio_.GetSample("data/sounds/sfx/chime.wav", false), id);
    EXPECT_EQ(audio_.Count("LoadSample(data/sounds/sfx/chime.wav"), 1);
}

TEST_F(AudioTest, NoSoundStartsWhilePaused)
{
    ASSERT_TRUE(dir_.WriteFile("sounds/click.wav", "RIFF"));
    audio_.Init("sounds/soundbank.lua", false);
    // The bank would answer with channel 5, so the 0 for "door" below can only come from the
    // pause.
    FakeBank::last->results["door"] = 5;
    audio_.Pause();
    EXPECT_EQ(audio_.PlaySound("sounds/click.wav", 1.0f), 0u);
    EXPECT_EQ(audio_.PlaySound("door", 1.0f), 0u);
    audio_.Resume();
    // Checked after Resume, so this also shows that refused sounds are not kept and started later.
    EXPECT_EQ(audio_.Count("PlaySample"), 0);
    EXPECT_EQ(FakeBank::last->calls.size(), 1u); // only the Load
}

TEST_F(AudioTest, VolumesAreKeptAsSet)
{
    // No Init comes first: volumes can be set before the device starts. A volume of 0 is a real
    // setting and does not fall back to the default of 70.
    audio_.SetSfxVolume(40);
    audio_.SetMusicVolume(0);
    audio_.SetVoiceVolume(100);
    EXPECT_EQ(audio_.GetSfxVolume(), 40.0f);
    EXPECT_EQ(audio_.GetMusicVolume(), 0.0f);
    EXPECT_EQ(audio_.GetVoiceVolume(), 100.0f);
}

} // namespace
