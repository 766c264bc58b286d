/*
 * Plays generated tones through audio::BassAudio on a capture device that mixes into memory, so
 * the checks can measure what would be heard as well as what the object reports. The fixture
 * starts the device and an audio object without a sound bank for each test. Listen moves the mixed
 * output forward, while Tick moves fades and lets an ended voice line go, so a test calls
 * whichever kind of time it needs. Expected peaks are tone amplitude times channel volume, for
 * example 0.5 x 0.7 = 0.35 for music at the default volume. The device tests do without the
 * fixture because they check starting and stopping itself.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/audio/bass_audio.h"
#include "engine/util/log.h"
#include "platform/bass/bass.h"
#include "tests/engine/audio/audio_device_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/ogg_damage.h"
#include "tests/support/sound_fixtures.h"

namespace {

using testkit::Peak;
using testkit::ZeroCrossings;

class BassAudioTest : public AudioDeviceTest {
protected:
    void SetUp() override
    {
        // The base class sets up the device that Init then starts on, so it goes first.
        AudioDeviceTest::SetUp();
        audio_.Init("", false);
        ASSERT_TRUE(audio_.IsEnabled());
    }
    void TearDown() override
    {
        // The audio object is shut down before the base class cleans up the device under it.
        audio_.Shutdown();
        AudioDeviceTest::TearDown();
    }

    // -1 stands for a channel that no longer exists; it cannot match an expected volume.
    static float Volume(uint32_t channel) { return bass::ChannelGetVolume(channel).value_or(-1.0f); }
    // Freed means that the handle is gone altogether. A channel that merely played to its end can
    // still exist.
    static bool Freed(uint32_t channel) { return !bass::ChannelGetInfo(channel).has_value(); }

    audio::BassAudio audio_;
};

// ---- Device -------------------------------------------------------------------

TEST(BassAudioDevice, InitStartsTheDefaultDeviceAndListsTheDevices)
{
    // Makes the capture device the default that Init picks. This is a global setting, so the test
    // turns it off again at the end.
    bass::SetCaptureDefault(true);
    testkit::LogCapture log;
    audio::BassAudio audio;
    EXPECT_FALSE(audio.IsEnabled());
    audio.Init("", false);
    EXPECT_TRUE(audio.IsEnabled());
    EXPECT_FALSE(audio.IsPaused());
    EXPECT_EQ(audio.GetSoundBank(), nullptr);
    // One separator line above and one below the device list.
    EXPECT_EQ(log.Count("------------------------------------------", util::MSG_INIT), 2);
    EXPECT_TRUE(log.Contains("AUDIO INFORMATION", util::MSG_INIT));
    EXPECT_TRUE(log.Contains("Device 1:", util::MSG_INIT));
    EXPECT_TRUE(log.Contains(" - Name   : Capture to memory", util::MSG_INIT));
    EXPECT_TRUE(log.Contains(" - Driver : capture", util::MSG_INIT));
    // The status is read after the start, so it includes "initialized".
    EXPECT_TRUE(log.Contains(" - Status : enabled, default, initialized", util::MSG_INIT)) << log.All();

    audio.Shutdown();
    EXPECT_FALSE(audio.IsEnabled());
    EXPECT_FALSE(bass::GetOutputInfo().has_value()); // the device is stopped
    bass::SetCaptureDefault(false);
}

TEST(BassAudioDevice, WithoutADeviceTheGameGoesOnSilently)
{
    // The device is taken, so the audio object cannot start one.
    ASSERT_TRUE(bass::Init(bass::kCaptureDevice, 44100));
    // A real file in a real folder, so each 0 below is due to the device and not to a missing
    // file.
    testkit::TempDir dir;
    testkit::WorkingFolder folder(dir.Path());
    ASSERT_TRUE(dir.WriteFile("beep.wav", testkit::SineWav({})));
    testkit::LogCapture log;
    audio::BassAudio audio;
    audio.Init("", false);
    EXPECT_TRUE(log.Contains("Unable to load BASS sound system!", util::MSG_WARNING));
    // Drops the messages of the failed start, so the check at the end covers the calls that
    // follow: none of them may log, however often the game makes them.
    log.Clear();

    EXPECT_FALSE(audio.IsEnabled());
    EXPECT_EQ(audio.GetSample("beep.wav", false), 0u);
    EXPECT_EQ(audio.PlaySound("beep.wav", 1.0f), 0u);
    EXPECT_EQ(audio.PlayMusic("beep.wav", 1.0f, true), 0u);
    EXPECT_EQ(audio.CrossFadeMusic("beep.wav", 1.0f, 1.0f, 1.0f, true), 0u);
    EXPECT_EQ(audio.PlayVoice("beep.wav", 1.0f), 0u);
    EXPECT_FALSE(audio.IsChannelActive(1));
    EXPECT_EQ(audio.GetMusicPosition(), 0.0f);
    EXPECT_EQ(audio.GetChannelLevel(1), 0.0f);
    audio.Pause();
    // Pause has no effect without a device, so the object does not end up stuck in a paused state.
    EXPECT_FALSE(audio.IsPaused());
    audio.Tick(0.1f);
    audio.StopMusic();
    audio.Shutdown();
    EXPECT_TRUE(log.Lines().empty()) << log.All();
    // Nothing was started on the device that was there.
    EXPECT_EQ(Peak(bass::CaptureRender(100) ? bass::CaptureTake() : std::vector<float>{}, 0), 0.0f);
    // The test started this device itself, so it also frees it.
    bass::Free();
}

// ---- Samples ------------------------------------------------------------------

TEST_F(BassAudioTest, SoundsPlayAtTheirShareOfTheSoundVolume)
{
    // A 0.5 tone plays at 0.6 x sound volume x factor; 5 or less is silence.
    struct Case {
        int32_t sfx;
        float factor;
        bool starts;
    };
    // One sample serves every case, so only the volumes differ.
    const std::string beep = Tone("sounds/beep.wav", 0.5);
    // The limit applies to sound volume x factor: 6 x 1.0 is just above 5 and starts, while 5 x
    // 1.0 and 50 x 0.1 = 5 do not.
    for (const Case& c : {Case{70, 1.0f, true}, Case{100, 0.5f, true}, Case{6, 1.0f, true}, Case{5, 1.0f, false},
                          Case{50, 0.1f, false}, Case{0, 1.0f, false}}) {
        SCOPED_TRACE(testing::Message() << "sound volume " << c.sfx << " factor " << c.factor);
        audio_.SetSfxVolume(c.sfx);
        const uint32_t channel = audio_.PlaySound(beep, c.factor);
        EXPECT_EQ(channel != 0, c.starts);
        // For volume 70 and factor 1.0 this is 0.5 x 0.6 x 0.7 = 0.21. The quietest case that
        // starts gives 0.018, still well above the tolerance of 0.003.
        const float expected = c.starts ? 0.5f * 0.6f * c.sfx * 0.01f * c.factor : 0.0f;
        EXPECT_NEAR(Peak(Listen(0.05), 0), expected, 0.003f);
        // Stops this tone before the next case, or the two would be mixed into one peak. The
        // channel is 0 in the silent cases.
        audio_.StopChannel(channel);
    }
}

TEST_F(BassAudioTest, ASampleStopsAtItsEndUnlessItLoops)
{
    // For sounds, looping is chosen when the sample is fetched, not when it is played.
    const uint32_t once = audio_.GetSample(Tone("sounds/once.wav", 0.1), false);
    const uint32_t loop = audio_.GetSample(Tone("sounds/loop.wav", 0.1), true);
    ASSERT_NE(once, 0u);
    ASSERT_NE(loop, 0u);

    const uint32_t played = audio_.PlaySample(once, 1.0f);
    std::vector<float> heard = Listen(0.3);
    // The windows end at 0.09 s and begin again at 0.11 s, which leaves a margin of 0.01 s on each
    // side of the sample's end.
    EXPECT_GT(Peak(heard, 0, 0, Frames(0.09)), 0.2f);
    EXPECT_EQ(Peak(heard, 0, Frames(0.11)), 0.0f);
    EXPECT_FALSE(audio_.IsChannelActive(played));

    const uint32_t looping = audio_.PlaySample(loop, 1.0f);
    heard = Listen(0.35);
    // At 0.25 s the 0.1 s sample is in its third pass, at the full 0.5 x 0.6 x 0.7 = 0.21.
    EXPECT_NEAR(Peak(heard, 0, Frames(0.25)), 0.21f, 0.003f);
    EXPECT_TRUE(audio_.IsChannelActive(looping));

    audio_.StopChannel(looping);
    EXPECT_FALSE(audio_.IsChannelActive(looping));
    EXPECT_EQ(Peak(Listen(0.05), 0), 0.0f);
}

TEST_F(BassAudioTest, TenPlaybacksOfASampleAtOnce)
{
    const uint32_t id = audio_.GetSample(Tone("sounds/beep.wav", 1.0), false);
    // Low, but above the silent limit of 5, so a refusal below can only come from the number of
    // playbacks.
    audio_.SetSfxVolume(10);
    std::vector<uint32_t> channels;
    for (int i = 0; i < 10; ++i) {
        channels.push_back(audio_.PlaySample(id, 1.0f));
        EXPECT_NE(channels.back(), 0u) << "playback " << i + 1;
    }
    // The eleventh playback is refused and does not push out the oldest one, which the next line
    // confirms.
    EXPECT_EQ(audio_.PlaySample(id, 1.0f), 0u);
    EXPECT_TRUE(audio_.IsChannelActive(channels[0]));

    // A playback that stopped makes room for a new one.
    audio_.StopChannel(channels[3]);
    EXPECT_NE(audio_.PlaySample(id, 1.0f), 0u);
}

TEST_F(BassAudioTest, IdleSampleDataIsFreedAndLoadedAgainOnItsNextUse)
{
    const std::string idle = Tone("sounds/idle.wav", 0.1);
    const std::string busy = Tone("sounds/busy.wav", 2.0);
    const uint32_t idleId = audio_.GetSample(idle, false);
    const uint32_t busyId = audio_.GetSample(busy, false);
    const uint32_t length = audio_.GetSampleLength(idleId);
    // Lengths are in bytes: 0.1 s at 44100 Hz is 4410 frames of 2 bytes, 8820 in all.
    EXPECT_EQ(length, Frames(0.1) * 2);
    const uint32_t playing = audio_.PlaySample(busyId, 1.0f);
    ASSERT_NE(playing, 0u);

    audio_.FreeIdleSamples();
    // With both files gone, a sample that has to be read again must fail, which shows whose data
    // was freed.
    ASSERT_EQ(std::remove(idle.c_str()), 0);
    ASSERT_EQ(std::remove(busy.c_str()), 0);
    // The playing sample kept its data; the idle one has to be read again.
    EXPECT_TRUE(audio_.IsChannelActive(playing));
    // A second playback of the busy sample works from the data still in memory.
    EXPECT_NE(audio_.PlaySample(busyId, 1.0f), 0u);
    EXPECT_EQ(audio_.PlaySound(idle, 1.0f), 0u);
    // The id stays valid while its data is gone; the length reads 0 until a reload succeeds.
    EXPECT_EQ(audio_.GetSampleLength(idleId), 0u);

    // A failed reload is not final: the next playback tries again.
    Tone(idle, 0.1);
    // This differs from a name whose first load fails, which is not tried again. The id taken
    // before the data was freed works again as well.
    EXPECT_NE(audio_.PlaySound(idle, 1.0f), 0u);
    EXPECT_EQ(audio_.GetSampleLength(idleId), length);
}

// ---- Channels -----------------------------------------------------------------

TEST_F(BassAudioTest, ChannelVolumeScalesByTheChannelsKind)
{
    // Three different volumes, so a channel scaled by the wrong kind gives a wrong number.
    audio_.SetSfxVolume(50);
    audio_.SetMusicVolume(80);
    audio_.SetVoiceVolume(40);
    const uint32_t sound = audio_.PlaySound(Tone("sounds/beep.wav", 1.0), 1.0f);
    const uint32_t music = audio_.PlayMusic(Tone("music/theme.wav", 1.0), 0.5f, false);
    const uint32_t voice = audio_.PlayVoice(Tone("vo/line.wav", 1.0), 0.5f);
    // Expected volumes: sound 0.6 x 0.5 = 0.3, music 0.5 x 0.8 = 0.4, voice 0.4 x 0.5 = 0.2. Only
    // sounds carry the extra 0.6.
    EXPECT_FLOAT_EQ(Volume(sound), 0.6f * 0.5f);
    EXPECT_FLOAT_EQ(Volume(music), 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(Volume(voice), 0.4f * 0.5f);

    // The factor comes on top of the one given at the start: music begun at 0.5 goes from 0.4 to
    // 0.2.
    audio_.SetChannelVolume(sound, 0.5f);
    audio_.SetChannelVolume(music, 0.5f);
    audio_.SetChannelVolume(voice, 0.5f);
    EXPECT_FLOAT_EQ(Volume(sound), 0.6f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(Volume(music), 0.5f * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(Volume(voice), 0.5f * 0.4f * 0.5f);
    // The three equal tones run in step, so their peaks add up: 0.5 x 0.45 = 0.225.
    EXPECT_NEAR(Peak(Listen(0.05), 0), 0.5f * (0.15f + 0.2f + 0.1f), 0.01f);

    // Sound and voice volumes apply to what starts afterwards; the music
    // volume to the playing music at once.
    audio_.SetSfxVolume(100);
    audio_.SetVoiceVolume(100);
    audio_.SetMusicVolume(40);
    EXPECT_FLOAT_EQ(Volume(sound), 0.15f);
    EXPECT_FLOAT_EQ(Volume(voice), 0.1f);
    // The new music volume is combined with the starting factor alone, 0.5 x 0.4 = 0.2. The 0.5
    // set on the channel no longer counts; with it the result would be 0.1.
    EXPECT_FLOAT_EQ(Volume(music), 0.5f * 0.4f);
}

TEST_F(BassAudioTest, PitchChangesThePlaybackRate)
{
    const uint32_t channel = audio_.PlaySound(Tone("sounds/beep.wav", 2.0), 1.0f);
    // The sign of the pitch is ignored: -0.5 and 0.5 both give 44100 x 0.5 = 22050.
    audio_.SetChannelPitch(channel, -0.5f);
    EXPECT_EQ(bass::ChannelGetFrequency(channel), 22050.0f);
    audio_.SetChannelPitch(channel, 0.5f);
    EXPECT_EQ(bass::ChannelGetFrequency(channel), 22050.0f);
    // 441 Hz played at half rate: 220.5 Hz, 110 crossings in 0.25 s.
    EXPECT_NEAR(static_cast<double>(ZeroCrossings(Listen(0.25), 0)), 110.0, 2.0);

    // Extreme factors are held to the range the output reports: 44100 x 1000 ends at its maximum,
    // and 44100 x 0.0001, about 4.4 Hz, at its minimum.
    audio_.SetChannelPitch(channel, 1000.0f);
    EXPECT_EQ(bass::ChannelGetFrequency(channel), static_cast<float>(bass::GetOutputInfo()->maxFrequency));
    audio_.SetChannelPitch(channel, 0.0001f);
    EXPECT_EQ(bass::ChannelGetFrequency(channel), static_cast<float>(bass::GetOutputInfo()->minFrequency));
    // The pitch is relative to the sample's own rate and not to the current one, so 1.0 restores
    // 44100 whatever was set before.
    audio_.SetChannelPitch(channel, 1.0f);
    EXPECT_EQ(bass::ChannelGetFrequency(channel), 44100.0f);
}

TEST_F(BassAudioTest, LevelsArePeaksBeforeVolume)
{
    // The channel volume is 0.6 x 0.2 = 0.12, so a level taken after volume would be about 0.07
    // and not 0.6.
    audio_.SetSfxVolume(20);
    const uint32_t channel = audio_.PlaySound(Tone("sounds/beep.wav", 1.0, 0.6), 1.0f);
    EXPECT_EQ(audio_.GetChannelLevel(channel), 0.0f); // nothing mixed yet
    Listen(0.05);
    EXPECT_NEAR(audio_.GetChannelLevel(channel), 0.6f, 0.002f);
    // Channel 0, the result of a failed start, can be asked about and gives 0.
    EXPECT_EQ(audio_.GetChannelLevel(0), 0.0f);
}

// ---- Pause and deferred operations ---------------------------------------------

TEST_F(BassAudioTest, PauseStopsAllOutputAndResumeGoesOn)
{
    const std::string beep = Tone("sounds/beep.wav", 1.0);
    const uint32_t channel = audio_.PlaySound(beep, 1.0f);
    Listen(0.1);
    audio_.Pause();
    EXPECT_TRUE(audio_.IsPaused());
    EXPECT_EQ(Peak(Listen(0.1), 0), 0.0f);
    // No sound starts while paused, and none turns up after the resume.
    EXPECT_EQ(audio_.PlaySound(beep, 1.0f), 0u);
    audio_.Resume();
    EXPECT_FALSE(audio_.IsPaused());
    // 0.1 s were heard before the pause; the 0.1 s listened to during it did not count.
    EXPECT_NEAR(audio_.GetChannelPosition(channel), 0.1f, 0.001f);
    // One tone gives 0.5 x 0.6 x 0.7 = 0.21; a second one started late would raise the peak.
    EXPECT_NEAR(Peak(Listen(0.05), 0), 0.21f, 0.003f); // one sound, not two
}

TEST_F(BassAudioTest, StopsAndSeeksAskedWhilePausedWaitForTheResume)
{
    using Kind = audio::BassAudio::PendingOp::Kind;
    // One request made during the pause: a stop, or a seek to seconds. The seconds of a stop are
    // not used.
    struct Step {
        bool stop;
        float seconds;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        // The kind and position of the single operation expected to be left after all steps.
        Kind kind;
        float seconds;
    };
    // A stop wins over a seek in either order, and a later seek replaces an earlier one, so 3
    // followed by 5 leaves 5.
    const Case cases[] = {
        {"stop then seek", {{true, 0}, {false, 3}}, Kind::kStop, 0.0f},
        {"seek then stop", {{false, 3}, {true, 0}}, Kind::kStop, 0.0f},
        {"seek twice", {{false, 3}, {false, 5}}, Kind::kSeek, 5.0f},
        {"stop twice", {{true, 0}, {true, 0}}, Kind::kStop, 0.0f},
    };
    // Long enough that seeks to 3 and 5 s fall inside the sound and are not cut to its length.
    const std::string beep = Tone("sounds/beep.wav", 8.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t channel = audio_.PlaySound(beep, 1.0f);
        audio_.Pause();
        for (const Step& step : c.steps) {
            if (step.stop)
                audio_.StopChannel(channel);
            else
                audio_.SetChannelPosition(channel, step.seconds);
        }
        // Requests for the same channel are merged as they arrive, so there is one entry and not
        // two.
        ASSERT_EQ(audio_.GetPendingOps().size(), 1u);
        EXPECT_EQ(audio_.GetPendingOps()[0].channel, channel);
        EXPECT_EQ(audio_.GetPendingOps()[0].kind, c.kind);
        EXPECT_EQ(audio_.GetPendingOps()[0].seconds, c.seconds);
        // Nothing happens before the resume.
        EXPECT_TRUE(audio_.IsChannelActive(channel));
        EXPECT_EQ(audio_.GetChannelPosition(channel), 0.0f);

        audio_.Resume();
        // Resume carries out the waiting operations and empties the list, so none is repeated at a
        // later resume.
        EXPECT_TRUE(audio_.GetPendingOps().empty());
        EXPECT_EQ(audio_.IsChannelActive(channel), c.kind == Kind::kSeek);
        if (c.kind == Kind::kSeek) {
            EXPECT_FLOAT_EQ(audio_.GetChannelPosition(channel), c.seconds);
        }
        // Ends the sound of the seek cases, so the next case starts with nothing else playing.
        audio_.StopChannel(channel);
    }
}

TEST_F(BassAudioTest, SeeksStayWithinTheTrack)
{
    const uint32_t music = audio_.PlayMusic(Tone("music/theme.wav", 2.0), 1.0f, false);
    EXPECT_FLOAT_EQ(audio_.GetMusicLength(), 2.0f);
    audio_.SetMusicPosition(1.5f);
    EXPECT_FLOAT_EQ(audio_.GetMusicPosition(), 1.5f);
    // 1.5 s x 44100 frames x 2 bytes = 132300.
    EXPECT_EQ(audio_.GetMusicPositionBytes(), static_cast<int32_t>(Frames(1.5) * 2));
    // Positions past the end are set to the length, and those below zero to the start.
    audio_.SetMusicPosition(9.0f);
    EXPECT_FLOAT_EQ(audio_.GetMusicPosition(), 2.0f);
    audio_.SetMusicPosition(-1.0f);
    EXPECT_EQ(audio_.GetMusicPosition(), 0.0f);
    // 8820 bytes of 2-byte frames at 44100 Hz are 0.1 s.
    audio_.SetMusicPositionBytes(4410 * 2);
    EXPECT_FLOAT_EQ(audio_.GetChannelPosition(music), 0.1f);
    EXPECT_FLOAT_EQ(audio_.GetChannelLength(music), 2.0f);
    EXPECT_EQ(audio_.GetChannelLength(0), 0.0f);
}

// ---- Music --------------------------------------------------------------------

TEST_F(BassAudioTest, StreamedMusicPlaysOnceOrLoops)
{
    const std::string theme = Tone("music/theme.ogg", 0.2);
    uint32_t music = audio_.PlayMusic(theme, 1.0f, false);
    ASSERT_NE(music, 0u);
    EXPECT_EQ(audio_.GetMusicName(), theme);
    // An Ogg file is streamed from disk, unlike sounds, which are loaded whole.
    EXPECT_EQ(bass::ChannelGetInfo(music)->kind, bass::ChannelKind::FileStream);
    // The same file in any case goes on playing.
    EXPECT_EQ(audio_.PlayMusic("MUSIC/Theme.ogg", 0.5f, false), music);
    // The call above asked for a factor of 0.5, yet the volume is still 0.7: a request for the
    // music already playing changes nothing about it.
    EXPECT_FLOAT_EQ(Volume(music), 0.7f);

    std::vector<float> heard = Listen(0.4);
    // Vorbis is lossy, so the peak is allowed 0.02 around 0.5 x 0.7 = 0.35, where WAV tones get
    // 0.003.
    EXPECT_NEAR(Peak(heard, 0, 0, Frames(0.19)), 0.35f, 0.02f);
    EXPECT_EQ(Peak(heard, 0, Frames(0.21)), 0.0f);
    EXPECT_FALSE(audio_.IsChannelActive(music));
    EXPECT_EQ(audio_.GetMusicChannel(), music); // kept until replaced

    // After the end the same call starts it again, now looping.
    const uint32_t again = audio_.PlayMusic(theme, 1.0f, true);
    // The ended music has the same name but is not active, so it does not count as playing: the
    // old channel is freed and a new one made.
    EXPECT_NE(again, music);
    EXPECT_TRUE(Freed(music));
    heard = Listen(0.7);
    // At 0.5 s the 0.2 s track is already in its third pass.
    EXPECT_NEAR(Peak(heard, 0, Frames(0.5)), 0.35f, 0.02f);
    EXPECT_TRUE(audio_.IsChannelActive(again));
}

TEST_F(BassAudioTest, MusicAtTheSilentVolumeDoesNotStart)
{
    const uint32_t music = audio_.PlayMusic(Tone("music/a.wav", 1.0), 1.0f, true);
    // 5 is the highest volume that counts as silent for a new start. Music already playing is
    // turned down but not stopped.
    audio_.SetMusicVolume(5);
    EXPECT_EQ(audio_.PlayMusic(Tone("music/b.wav", 1.0), 1.0f, true), 0u);
    // The current music goes on.
    EXPECT_TRUE(audio_.IsChannelActive(music));
    EXPECT_EQ(audio_.GetMusicName(), "music/a.wav");
    // An empty name starts nothing, whatever the volume.
    EXPECT_EQ(audio_.PlayMusic("", 1.0f, true), 0u);
}

TEST_F(BassAudioTest, MusicThatFailsToOpenStillReplacesTheOld)
{
    const uint32_t old = audio_.PlayMusic(Tone("music/a.wav", 1.0), 1.0f, true);
    EXPECT_EQ(audio_.PlayMusic("music/missing.ogg", 1.0f, true), 0u);
    // The old music is let go even though the new file cannot be opened, so a failed start leaves
    // silence.
    EXPECT_TRUE(Freed(old));
    EXPECT_EQ(audio_.GetMusicChannel(), 0u);
    // The name is that of the last request and not of something playing; the channel of 0 above
    // shows the failure.
    EXPECT_EQ(audio_.GetMusicName(), "music/missing.ogg");
    // Streamed files stay inside the program folder.
    testkit::LogCapture log;
    EXPECT_EQ(audio_.PlayMusic("../outside.ogg", 1.0f, true), 0u);
    EXPECT_TRUE(log.Contains("outside the program folder"));
}

TEST_F(BassAudioTest, DamagedMusicStopsWithALogLine)
{
    testkit::Tone tone;
    tone.seconds = 0.1;
    // Yields a set of files with differing damage. It is not known beforehand which of them open
    // and then break while playing, so the loop tries them in turn.
    const std::vector<std::string> files = testkit::DamagedSetupOggs(testkit::SineOgg(tone), 64);
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = "music/damaged" + std::to_string(i) + ".ogg";
        ASSERT_TRUE(dir_.WriteFile(name, files[i]));
        // A new capture for each file, so a message from an earlier one cannot satisfy the checks.
        testkit::LogCapture log;
        const uint32_t music = audio_.PlayMusic(name, 1.0f, true);
        // A file refused at the start is not the case wanted here.
        if (music == 0)
            continue;
        // Looped past its end, then sought, as the game does with music.
        Listen(0.25);
        // 0.25 s is more than two passes of the 0.1 s tone. The seek then makes the decoder start
        // again from inside the track.
        audio_.SetMusicPosition(0.05f);
        Listen(0.05);
        audio_.Tick(0.01f);
        // A stream that survived must not have been reported as damaged.
        if (audio_.IsChannelActive(music)) {
            EXPECT_FALSE(log.Contains("damaged")) << log.All();
            continue;
        }
        EXPECT_TRUE(log.Contains(name + ": the sound data is damaged; its stream has stopped", util::MSG_ERROR))
            << log.All();
        // One file that opened, stopped and was logged is enough.
        return;
    }
    // Reached only when no file stopped, so the test cannot pass without having seen the case it
    // is about.
    FAIL() << "no damaged file stopped";
}

TEST_F(BassAudioTest, TrackerMusicIsFreedWhenOtherMusicReplacesIt)
{
    ASSERT_TRUE(dir_.WriteFile("music/tune.mod", testkit::TinyModule()));
    testkit::LogCapture log;
    const uint32_t tracker = audio_.PlayMusic("music/tune.mod", 1.0f, true);
    ASSERT_NE(tracker, 0u);
    // A module is a different kind of channel from a file stream, so freeing it is tested on its
    // own.
    EXPECT_EQ(bass::ChannelGetInfo(tracker)->kind, bass::ChannelKind::Music);
    EXPECT_TRUE(log.Contains("Playing music music/tune.mod", util::MSG_COMMENT));
    // The module has no known amplitude, so the check is only that something can be heard.
    EXPECT_GT(Peak(Listen(0.2), 0), 0.01f);

    const uint32_t ogg = audio_.PlayMusic(Tone("music/theme.ogg", 1.0), 1.0f, true);
    ASSERT_NE(ogg, 0u);
    EXPECT_TRUE(Freed(tracker));

    // Tracker music fading out is freed at the fade's end as well.
    const uint32_t again = audio_.PlayMusic("music/tune.mod", 1.0f, true);
    audio_.CrossFadeMusic("music/theme.ogg", 0.5f, 0.5f, 1.0f, true);
    EXPECT_EQ(audio_.GetFadingChannel(), again);
    // 0.6 s goes past the end of the 0.5 s fade-out, which is when the channel is freed.
    audio_.Tick(0.6f);
    EXPECT_TRUE(Freed(again));

    // A missing module fails with 0, as a missing stream does.
    EXPECT_EQ(audio_.PlayMusic("music/missing.xm", 1.0f, true), 0u);
}

TEST_F(BassAudioTest, CrossFadeTakesTheOldMusicDownAndTheNewOneUp)
{
    const uint32_t old = audio_.PlayMusic(Tone("music/a.wav", 5.0), 1.0f, true);
    // The first time is the fade-out of the old music, the second the fade-in of the new.
    const uint32_t music = audio_.CrossFadeMusic(Tone("music/b.wav", 5.0), 2.0f, 2.0f, 1.0f, true);
    ASSERT_NE(music, 0u);
    EXPECT_EQ(audio_.GetFadingChannel(), old);
    EXPECT_EQ(audio_.GetMusicChannel(), music);
    EXPECT_EQ(Volume(music), 0.0f); // rises from silence
    EXPECT_FLOAT_EQ(Volume(old), 0.7f);

    struct Step {
        float dt, oldVolume, newVolume;
    };
    // Both fades last 2 s and run in a straight line. After 0.5 s the old music is at 75% and the
    // new at 25% of 0.7; a further 1.0 s swaps the shares.
    for (const Step& s : {Step{0.5f, 0.75f * 0.7f, 0.25f * 0.7f}, Step{1.0f, 0.25f * 0.7f, 0.75f * 0.7f}}) {
        audio_.Tick(s.dt);
        EXPECT_NEAR(Volume(old), s.oldVolume, 1e-5f);
        EXPECT_NEAR(Volume(music), s.newVolume, 1e-5f);
    }
    // Paused, neither fade moves.
    audio_.Pause();
    // This tick would have finished both fades if the pause did not hold them.
    audio_.Tick(1.0f);
    EXPECT_NEAR(Volume(old), 0.25f * 0.7f, 1e-5f);
    audio_.Resume();

    // The total is now 2.1 s. Going past the end must leave the new music at exactly 0.7 and not
    // above it.
    audio_.Tick(0.6f);
    EXPECT_TRUE(Freed(old));
    EXPECT_EQ(audio_.GetFadingChannel(), 0u);
    EXPECT_FLOAT_EQ(Volume(music), 0.7f);
    EXPECT_NEAR(Peak(Listen(0.05), 0), 0.35f, 0.003f);
    // Once the fade has ended, ticks leave the volume alone.
    audio_.SetChannelVolume(music, 0.5f);
    audio_.Tick(0.1f);
    EXPECT_FLOAT_EQ(Volume(music), 0.35f);
}

TEST_F(BassAudioTest, CrossFadeEdges)
{
    const std::string a = Tone("music/a.wav", 5.0);
    const std::string b = Tone("music/b.wav", 5.0);

    // Without music and without a fade-in it is a plain start.
    const uint32_t first = audio_.CrossFadeMusic(a, 2.0f, 0.0f, 1.0f, true);
    EXPECT_FLOAT_EQ(Volume(first), 0.7f);
    // The music asked for is already playing, so the same channel comes back and no fade begins.
    EXPECT_EQ(audio_.CrossFadeMusic("MUSIC/A.WAV", 2.0f, 2.0f, 1.0f, true), first);

    // No fade-out: the music is replaced at once, with no fade-in.
    const uint32_t second = audio_.CrossFadeMusic(b, 0.0f, 2.0f, 1.0f, true);
    EXPECT_TRUE(Freed(first));
    EXPECT_EQ(audio_.GetFadingChannel(), 0u);
    EXPECT_FLOAT_EQ(Volume(second), 0.7f);
    // A fade-in left waiting would change the volume on this tick.
    audio_.Tick(0.5f);
    EXPECT_FLOAT_EQ(Volume(second), 0.7f);

    // A file that fails to open: the old music still fades, and the fade-in
    // is cancelled.
    EXPECT_EQ(audio_.CrossFadeMusic("music/missing.ogg", 1.0f, 1.0f, 1.0f, true), 0u);
    EXPECT_EQ(audio_.GetFadingChannel(), second);
    EXPECT_EQ(audio_.GetMusicChannel(), 0u);
    audio_.Tick(0.5f);
    // Half of the 1 s fade-out has passed: 0.5 x 0.7 = 0.35.
    EXPECT_NEAR(Volume(second), 0.35f, 1e-5f);
    // 1.1 s in total, past the end of the fade, so the old music is freed although nothing took
    // its place.
    audio_.Tick(0.6f);
    EXPECT_TRUE(Freed(second));

    // A cross-fade during a fade-out drops the fading music at once.
    const uint32_t third = audio_.PlayMusic(a, 1.0f, true);
    audio_.CrossFadeMusic(b, 1.0f, 1.0f, 1.0f, true);
    EXPECT_EQ(audio_.GetFadingChannel(), third);
    audio_.CrossFadeMusic(a, 1.0f, 1.0f, 1.0f, true);
    // There is room for one fading channel: music b now takes it, and the third, still audible, is
    // freed early.
    EXPECT_TRUE(Freed(third));

    // Stops the current music and the one fading out.
    audio_.StopMusic();
    EXPECT_EQ(audio_.GetMusicChannel(), 0u);
    EXPECT_EQ(audio_.GetFadingChannel(), 0u);
    EXPECT_EQ(Peak(Listen(0.05), 0), 0.0f);
}

TEST_F(BassAudioTest, MusicFromALoadedSample)
{
    // Fetched without looping; the loop flag given to PlayMusicSample below decides for the music.
    const uint32_t id = audio_.GetSample(Tone("music/sting.wav", 0.1), false);
    const uint32_t streamed = audio_.PlayMusic(Tone("music/a.wav", 1.0), 1.0f, true);
    const uint32_t music = audio_.PlayMusicSample(id, 0.5f, true);
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(Freed(streamed));
    EXPECT_EQ(audio_.GetMusicChannel(), music);
    // Music from a sample has no file name, and the name of the replaced stream must not stay
    // behind.
    EXPECT_EQ(audio_.GetMusicName(), "");
    // It is scaled as music, 0.5 x 0.7 = 0.35, without the 0.6 that sounds carry.
    EXPECT_FLOAT_EQ(Volume(music), 0.35f);
    EXPECT_NEAR(Peak(Listen(0.3), 0, Frames(0.2)), 0.175f, 0.003f); // loops
    // Stopping sample music leaves the sample in place.
    audio_.StopMusic();
    EXPECT_NE(audio_.PlaySample(id, 1.0f), 0u);
    // An id that belongs to no sample gives 0.
    EXPECT_EQ(audio_.PlayMusicSample(12345, 1.0f, false), 0u);
}

// ---- Voice --------------------------------------------------------------------

TEST_F(BassAudioTest, OneVoiceLineAtATime)
{
    const std::string first = Tone("vo/first.ogg", 0.3);
    const std::string second = Tone("vo/second.wav", 1.0);
    const uint32_t voice = audio_.PlayVoice(first, 1.0f);
    ASSERT_NE(voice, 0u);
    EXPECT_FLOAT_EQ(Volume(voice), 0.7f);
    // Asking for the line already playing, in any case, returns its channel and does not start it
    // over.
    EXPECT_EQ(audio_.PlayVoice("VO/First.ogg", 0.2f), voice);

    const uint32_t other = audio_.PlayVoice(second, 0.5f);
    EXPECT_NE(other, voice);
    EXPECT_TRUE(Freed(voice));
    EXPECT_EQ(audio_.GetVoiceChannel(), other);
    EXPECT_FLOAT_EQ(Volume(other), 0.35f);
    EXPECT_FLOAT_EQ(audio_.GetVoiceLength(), 1.0f);

    // Tick lets an ended line go.
    Listen(1.1);
    // The ended line still holds its channel and reports its full length; this lasts until Tick.
    EXPECT_EQ(audio_.GetVoicePosition(), 1.0f);
    audio_.Tick(0.01f);
    EXPECT_EQ(audio_.GetVoiceChannel(), 0u);
    EXPECT_TRUE(Freed(other));
    EXPECT_EQ(audio_.GetVoicePosition(), 0.0f);

    // Voice has the same silent limit of 5 as music and sounds.
    audio_.SetVoiceVolume(5);
    EXPECT_EQ(audio_.PlayVoice(first, 1.0f), 0u);
    // Back above the limit, so the two failures below are due to the names.
    audio_.SetVoiceVolume(70);
    EXPECT_EQ(audio_.PlayVoice("vo/missing.ogg", 1.0f), 0u);
    EXPECT_EQ(audio_.PlayVoice("", 1.0f), 0u);
}

TEST_F(BassAudioTest, AVoiceLineResumesWhereItWasPaused)
{
    const uint32_t voice = audio_.PlayVoice(Tone("vo/line.wav", 2.0), 1.0f);
    Listen(0.5);
    audio_.Pause();
    Listen(0.5);
    // A paused line is not moving, but Tick must not mistake it for an ended one and free it.
    audio_.Tick(0.5f);
    EXPECT_EQ(audio_.GetVoiceChannel(), voice);
    EXPECT_FLOAT_EQ(audio_.GetVoicePosition(), 0.5f);
    audio_.Resume();
    const std::vector<float> heard = Listen(0.25);
    EXPECT_NEAR(Peak(heard, 0), 0.35f, 0.003f);
    EXPECT_FLOAT_EQ(audio_.GetVoicePosition(), 0.75f);
    // 0.75 s is 33075 frames, 66150 bytes.
    EXPECT_EQ(audio_.GetVoicePositionBytes(), static_cast<int32_t>(Frames(0.75) * 2));

    audio_.SetVoicePosition(1.5f);
    EXPECT_FLOAT_EQ(audio_.GetVoicePosition(), 1.5f);
    audio_.SetVoicePositionBytes(0);
    EXPECT_EQ(audio_.GetVoicePosition(), 0.0f);

    audio_.StopChannel(voice);
    // Stopping the voice channel clears the voice at once, without waiting for a Tick.
    EXPECT_EQ(audio_.GetVoiceChannel(), 0u);
    EXPECT_TRUE(Freed(voice));
}

} // namespace
