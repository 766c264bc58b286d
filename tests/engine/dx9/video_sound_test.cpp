// The sound of video streams, heard on the audio library's capture device
// while the picture plays: whether it arrives at all, and whether it stays
// with the picture through loop passes, pauses and seeks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/audio/bass_audio.h"
#include "platform/bass/bass.h"
#include "tests/engine/dx9/video_stream_fixture.h"

namespace {

constexpr uint32_t kRate = audio::BassAudio::kFrequency;

// The capture device in place of the sound card, for the length of a test.
class CaptureDevice {
public:
    CaptureDevice()
    {
        bass::SetCaptureDefault(true);
        audio::BassAudio::Get().Init("", false);
    }
    ~CaptureDevice()
    {
        audio::BassAudio::Get().Shutdown();
        bass::SetCaptureDefault(false);
    }
    CaptureDevice(const CaptureDevice&) = delete;
    CaptureDevice& operator=(const CaptureDevice&) = delete;
};

class VideoSoundTest : public dx9test::VideoStreamTest {
protected:
    static constexpr float kStep = 0.05f;
    static constexpr float kBeatsFrame = 0.1f; // one frame of the beats clip
    static constexpr uint32_t kStepFrames = kRate / 20; // kStep at the device's rate

    struct Step {
        float clock; // the picture's clip time as the step begins
        bool paused;
    };

    // Plays the stream the way the frame loop and the sound card share the
    // time: each step puts the frame due on screen with the sound decoded
    // by then handed over, renders the step's sound, and moves the clock on.
    // False when a frame never came.
    bool Play(DX9Theora* stream, int steps)
    {
        for (int i = 0; i < steps; ++i)
            if (!PlayStep(stream))
                return false;
        return true;
    }

    bool PlayUntil(DX9Theora* stream, const std::function<bool()>& done, int maxSteps)
    {
        for (int i = 0; i < maxSteps; ++i) {
            if (!PlayStep(stream))
                return false;
            if (done())
                return true;
        }
        return false;
    }

    // The left channel of all that was rendered.
    std::vector<float> Heard()
    {
        const std::vector<float> stereo = bass::CaptureTake();
        std::vector<float> left(stereo.size() / 2);
        for (size_t i = 0; i < left.size(); ++i)
            left[i] = stereo[2 * i];
        return left;
    }

    // The beats clip sounds through frames 0 and 5 of its 10: each burst of
    // tone heard must begin within a frame of the picture showing its beat
    // frame, never while the picture is paused, and `beats` of them in all.
    ::testing::AssertionResult BeatsKeepToThePicture(size_t beats)
    {
        std::ostringstream faults;
        const std::vector<size_t> onsets = Onsets(Heard());
        for (size_t onset : onsets) {
            const size_t k = onset / kStepFrames;
            const float at = steps_[k].clock + float(onset % kStepFrames) / kRate;
            const float beatEvery = 5 * kBeatsFrame;
            const float off = at - beatEvery * std::round(at / beatEvery);
            if (steps_[k].paused)
                faults << "a beat while the picture is paused at " << steps_[k].clock << "; ";
            else if (std::fabs(off) > kBeatsFrame)
                faults << "a beat heard " << off << " s from the picture at " << at << "; ";
        }
        if (onsets.size() != beats)
            faults << onsets.size() << " beats heard instead of " << beats;
        if (faults.str().empty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << faults.str();
    }

private:
    bool PlayStep(DX9Theora* stream)
    {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            TheoraStream::UpdateManager(0.0f);
            stream->IsReady();
            if (CaughtUp(stream))
                break;
            if (std::chrono::steady_clock::now() > until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        TheoraStream::UpdateManager(0.0f);
        steps_.push_back(Step{stream->position, stream->IsPaused()});
        if (!bass::CaptureRender(kStepFrames))
            return false;
        TheoraStream::UpdateManager(kStep);
        return true;
    }

    // The frame due is on screen, and a clip whose clock stands at its end
    // has seen its decoder get there (and restarted, when it loops).
    static bool CaughtUp(DX9Theora* stream)
    {
        if (!stream->HasFrame() || ShownIndex(stream) != DueIndex(*stream))
            return false;
        return stream->position < stream->duration || stream->IsDone();
    }

    static int32_t DueIndex(const DX9Theora& stream)
    {
        const auto frames = static_cast<int32_t>(std::lround(stream.duration * float(stream.frameRate)));
        return std::min(frames - 1, static_cast<int32_t>(std::floor(stream.position * float(stream.frameRate) + 1e-4f)));
    }

    std::vector<Step> steps_;

    // Where bursts begin: the first sample of each 10 ms block that is loud
    // after three quiet ones.
    static std::vector<size_t> Onsets(const std::vector<float>& samples)
    {
        constexpr size_t kBlock = kRate / 100;
        std::vector<float> peaks;
        for (size_t at = 0; at < samples.size(); at += kBlock) {
            float peak = 0.0f;
            for (size_t i = at; i < std::min(samples.size(), at + kBlock); ++i)
                peak = std::max(peak, std::fabs(samples[i]));
            peaks.push_back(peak);
        }
        std::vector<size_t> onsets;
        for (size_t b = 0; b < peaks.size(); ++b) {
            bool quietBefore = true;
            for (size_t back = 1; back <= 3 && back <= b; ++back)
                quietBefore = quietBefore && peaks[b - back] < 0.1f;
            if (peaks[b] > 0.25f && quietBefore)
                onsets.push_back(b * kBlock);
        }
        return onsets;
    }
};

TEST_F(VideoSoundTest, TheToneReachesTheAudioDevice)
{
    CaptureDevice device;
    ASSERT_TRUE(audio::BassAudio::Get().IsEnabled());
    DX9Theora* stream = Open("tone");
    ASSERT_TRUE(Play(stream, 30));
    const std::vector<float> heard = Heard();
    streams_.clear();

    // 1.5 s of a 441 Hz tone at half amplitude, from the first sample on.
    ASSERT_EQ(heard.size(), 30u * kStepFrames);
    float peak = 0.0f;
    size_t crossings = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        peak = std::max(peak, std::fabs(heard[i]));
        if (i > 0 && (heard[i - 1] < 0.0f) != (heard[i] < 0.0f))
            ++crossings;
    }
    EXPECT_NEAR(peak, 0.5f, 0.1f);
    EXPECT_NEAR(double(crossings), 1.5 * 441 * 2, 1.5 * 441 * 2 * 0.02);
}

TEST_F(VideoSoundTest, SoundKeepsToThePictureOverLoopPasses)
{
    CaptureDevice device;
    DX9Theora* stream = Open("beats");
    int passes = 0;
    stream->finished.Subscribe(
        &passes, [](TheoraStream*, void* counter, void*) { ++*static_cast<int*>(counter); }, nullptr);
    ASSERT_TRUE(PlayUntil(stream, [&] { return passes == 20; }, 20 * 30));
    // Two beats a pass, and the step that restarted the clip for the last
    // time heard the next pass's first.
    EXPECT_TRUE(BeatsKeepToThePicture(2 * 20 + 1));
    streams_.clear();
}

TEST_F(VideoSoundTest, SoundKeepsToThePictureThroughPausesAndSeeks)
{
    CaptureDevice device;
    DX9Theora* stream = Open("beats");
    ASSERT_TRUE(Play(stream, 6)); // the beat at 0, on to 0.3 s
    stream->SetPaused(true);
    ASSERT_TRUE(Play(stream, 10)); // the sound handed over early waits too
    stream->SetPaused(false);
    ASSERT_TRUE(Play(stream, 8)); // the beat at 0.5 s, on to 0.7 s
    ASSERT_TRUE(stream->Seek(0.15f));
    ASSERT_TRUE(Play(stream, 12)); // the beat at 0.5 s again, on to 0.75 s
    EXPECT_TRUE(BeatsKeepToThePicture(3));
    streams_.clear();
}

} // namespace
