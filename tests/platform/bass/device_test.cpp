/*
 * Takes the bass device through its life: what it refuses before Init, what Free ends, which
 * devices it lists, and how it runs on the capture device and on SDL's dummy driver. The plain
 * TEST cases call Init and Free themselves and must leave the device freed, because a second Init
 * fails with AlreadyStarted. The BassCapture cases get a running capture device from their fixture
 * instead. SetCaptureDefault and the environment variable outlive a device, so the cases that
 * change them also put them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/bass/bass.h"
#include "tests/platform/bass/capture_fixture.h"
#include "tests/support/sound_fixtures.h"

namespace {

using testkit::Peak;

// Sets an environment variable for a scope and puts the old value back.
class ScopedEnv {
public:
    // Keeps the name pointer without copying the text, so the name must outlive the object; the
    // cases pass literals.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        // The old value is copied before setenv runs, since setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        // old_ stays empty when the variable did not exist, and it is then removed again rather
        // than left behind with a value.
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

private:
    const char* name_;
    std::string old_;
};

std::string ToneWav(double seconds)
{
    testkit::Tone tone;
    tone.seconds = seconds;
    return testkit::SineWav(tone);
}

TEST(BassDevice, NothingWorksBeforeTheDeviceStarts)
{
    // The file is a valid one, so the refusal below comes from the missing device and not from the
    // data.
    const std::string wav = ToneWav(0.1);
    EXPECT_EQ(bass::SampleLoad(wav.data(), wav.size(), 10, false), 0u);
    EXPECT_EQ(bass::GetLastError(), bass::Error::NotStarted);
    EXPECT_EQ(bass::StreamCreatePush(44100, 1), 0u);
    EXPECT_FALSE(bass::CaptureRender(100));
    EXPECT_FALSE(bass::Pause());
    EXPECT_FALSE(bass::Free());
    EXPECT_EQ(bass::GetOutputInfo(), std::nullopt);
    // Asking for a state has no failure value: a handle nobody handed out reads as Stopped.
    EXPECT_EQ(bass::ChannelIsActive(1), bass::ChannelState::Stopped);
}

TEST(BassDevice, StartsOnceAndFreesEverything)
{
    // Makes kDefaultDevice mean the capture device, so this case needs no sound output.
    bass::SetCaptureDefault(true);
    ASSERT_TRUE(bass::Init(bass::kDefaultDevice, 22050));
    const bass::OutputInfo output = *bass::GetOutputInfo();
    EXPECT_TRUE(output.capture);
    EXPECT_EQ(output.frequency, 22050u);
    EXPECT_LT(output.minFrequency, 8000u);
    EXPECT_GT(output.maxFrequency, 96000u);

    // A different device and rate do not help: the first device stays, and the sample below still
    // loads and plays on it.
    EXPECT_FALSE(bass::Init(bass::kCaptureDevice, 44100));
    EXPECT_EQ(bass::GetLastError(), bass::Error::AlreadyStarted);

    const std::string wav = ToneWav(1.0);
    const bass::Handle sample = bass::SampleLoad(wav.data(), wav.size(), 10, false);
    const bass::Handle channel = bass::SampleGetChannel(sample);
    // The channel is playing when Free comes, so Free has to end a live playback, not just an idle
    // handle.
    ASSERT_TRUE(bass::ChannelPlay(channel, false));
    ASSERT_TRUE(bass::Free());
    bass::SetCaptureDefault(false);

    // Handles die with the device, also when the next device hands out new ones.
    ASSERT_TRUE(bass::Init(bass::kCaptureDevice, 44100));
    EXPECT_EQ(bass::SampleGetInfo(sample), std::nullopt);
    EXPECT_EQ(bass::ChannelIsActive(channel), bass::ChannelState::Stopped);
    EXPECT_TRUE(bass::Free());
}

TEST(BassDevice, RefusesUnknownDevicesAndRates)
{
    EXPECT_FALSE(bass::Init(bass::kCaptureDevice, 1000));
    EXPECT_EQ(bass::GetLastError(), bass::Error::Parameter);
    EXPECT_FALSE(bass::Init(-2, 44100));
    EXPECT_EQ(bass::GetLastError(), bass::Error::NoDevice);
    EXPECT_FALSE(bass::Init(100000, 44100));
    // A failed Init leaves nothing half started behind.
    EXPECT_EQ(bass::GetOutputInfo(), std::nullopt);
}

TEST(BassDevice, ListsTheCaptureDeviceAndTheDefaultOutput)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    bass::SetCaptureDefault(true);
    ASSERT_TRUE(bass::Init(bass::kCaptureDevice, 44100));
    const auto capture = bass::GetDeviceInfo(bass::kCaptureDevice);
    ASSERT_TRUE(capture.has_value());
    EXPECT_EQ(capture->driver, "capture");
    EXPECT_TRUE(capture->enabled);
    EXPECT_TRUE(capture->isDefault);
    EXPECT_TRUE(capture->initialized);

    const auto output = bass::GetDeviceInfo(1);
    ASSERT_TRUE(output.has_value());
    EXPECT_EQ(output->driver, "dummy");
    EXPECT_FALSE(output->isDefault);
    EXPECT_FALSE(output->initialized);

    // The list ends: some number past the last has nothing.
    int32_t count = 0;
    while (bass::GetDeviceInfo(count)) ++count;
    // Numbers 0 and 1 at least must answer, and the lookup that ended the loop is the one that
    // left NoDevice as the last error.
    EXPECT_GE(count, 2);
    EXPECT_EQ(bass::GetLastError(), bass::Error::NoDevice);
    EXPECT_EQ(bass::GetDeviceInfo(-1), std::nullopt);
    bass::Free();
    bass::SetCaptureDefault(false);
    // The list can be read without a running device; the flag just goes back to false.
    EXPECT_FALSE(bass::GetDeviceInfo(bass::kCaptureDevice)->initialized);
}

class BassCapture : public CaptureTest {};

TEST_F(BassCapture, PauseSilencesEverythingAndStartResumes)
{
    const bass::Handle channel = PlaySample(Sample(ToneWav(1.0)));
    // Moves the position off zero, so that a held position can be told from one that was reset.
    Listen(0.1);
    const uint64_t before = PositionBytes(channel);
    ASSERT_TRUE(bass::Pause());
    EXPECT_EQ(Peak(Listen(0.1), 0), 0.0f);
    // Pausing the device is not pausing the channel: rendering still succeeds and gives silence,
    // while the channel keeps its Playing state and its place.
    EXPECT_EQ(bass::ChannelIsActive(channel), bass::ChannelState::Playing);
    EXPECT_EQ(PositionBytes(channel), before);
    ASSERT_TRUE(bass::Start());
    EXPECT_GT(Peak(Listen(0.05), 0), 0.45f);
    EXPECT_GT(PositionBytes(channel), before);
}

TEST_F(BassCapture, MasterVolumeStaysInItsRange)
{
    EXPECT_FALSE(bass::SetVolume(1.5f));
    EXPECT_EQ(bass::GetLastError(), bass::Error::Parameter);
    EXPECT_FALSE(bass::SetVolume(-0.1f));
    ASSERT_TRUE(bass::SetVolume(0.25f));
    // Exact comparison works because 0.25 has an exact float value.
    EXPECT_EQ(bass::GetVolume(), 0.25f);
}

TEST(BassSdl, PlaysThroughTheSoundSystem)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(bass::Init(bass::kDefaultDevice, 44100)) << static_cast<int>(bass::GetLastError());
    EXPECT_FALSE(bass::GetOutputInfo()->capture);
    EXPECT_TRUE(bass::GetDeviceInfo(1)->initialized);
    // CaptureRender belongs to the capture device; here the mixing is driven by the sound system.
    EXPECT_FALSE(bass::CaptureRender(100));

    const std::string wav = ToneWav(1.0);
    // Looping, so the one-second tone cannot run out during a wait of up to two seconds.
    const bass::Handle channel = bass::SampleGetChannel(bass::SampleLoad(wav.data(), wav.size(), 10, true));
    ASSERT_TRUE(bass::ChannelPlay(channel, true));
    // The sound system's thread mixes on its own while this one keeps calling in.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Ends as soon as the position leaves zero, so two seconds is the limit and not the usual
    // cost.
    while (bass::ChannelGetPosition(channel).value_or(0) == 0 && std::chrono::steady_clock::now() < until) {
        bass::ChannelSetVolume(channel, 0.5f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(bass::ChannelGetPosition(channel).value_or(0), 0u);
    EXPECT_TRUE(bass::Free());
}

TEST(BassSdl, FailsWhenNoOutputOpens)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(bass::Init(bass::kDefaultDevice, 44100));
    // The failed start must not count as a start, or the Init below would be refused as well.
    EXPECT_EQ(bass::GetLastError(), bass::Error::Driver);
    EXPECT_EQ(bass::GetOutputInfo(), std::nullopt);
    // The capture device needs no sound system.
    EXPECT_TRUE(bass::Init(bass::kCaptureDevice, 44100));
    EXPECT_TRUE(bass::Free());
}

} // namespace
