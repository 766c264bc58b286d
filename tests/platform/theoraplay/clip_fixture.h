#pragma once
// A video manager with a recording log and audio hook, clips made with the
// clip generator's encoder, and waits that give the workers time without
// ever waiting unbounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/theoraplay/audio_interface.h"
#include "platform/theoraplay/video_manager.h"
#include "tools/clipgen/clip_encoder.h"

// Everything a clip's audio hook received.
struct HeardSound {
    uint32_t channels = 0;
    uint32_t frequency = 0;
    std::vector<std::vector<float>> samples; // per channel
    int flushes = 0;
    std::vector<bool> pauses; // every SetPaused, in order
    int destroyed = 0;
    int deleted = 0;
};

class RecordingAudio : public theoraplay::AudioInterface {
public:
    RecordingAudio(theoraplay::Clip* clip, uint32_t channels, uint32_t frequency, HeardSound* heard)
        : AudioInterface(clip, channels, frequency), heard_(heard)
    {
        heard_->channels = channels;
        heard_->frequency = frequency;
        heard_->samples.assign(channels, {});
    }
    ~RecordingAudio() override { ++heard_->deleted; }

    void InsertData(const float* const* channels, uint32_t samples) override
    {
        for (uint32_t c = 0; c < channels_; ++c)
            heard_->samples[c].insert(heard_->samples[c].end(), channels[c], channels[c] + samples);
    }
    void Flush() override { ++heard_->flushes; }
    void SetPaused(bool paused) override { heard_->pauses.push_back(paused); }
    void Destroy() override { ++heard_->destroyed; }

private:
    HeardSound* heard_;
};

class RecordingAudioFactory : public theoraplay::AudioInterfaceFactory {
public:
    theoraplay::AudioInterface* CreateInterface(theoraplay::Clip* clip, uint32_t channels, uint32_t frequency) override
    {
        ++created;
        if (refuse)
            return nullptr;
        return new RecordingAudio(clip, channels, frequency, &heard);
    }

    HeardSound heard;
    int created = 0;
    bool refuse = false;
};

class ClipTest : public ::testing::Test {
protected:
    // Generous, so that a loaded machine never fails a wait.
    static constexpr auto kPatience = std::chrono::seconds(30);

    ClipTest()
    {
        manager_.SetLogFunction([this](const std::string& message) {
            std::lock_guard<std::mutex> lock(logMutex_);
            log_.push_back(message);
        });
    }

    static std::vector<uint8_t> Encode(const clipgen::ClipSpec& spec)
    {
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(clipgen::EncodeClip(spec, &bytes, &error)) << error;
        return bytes;
    }

    theoraplay::Clip* Open(const clipgen::ClipSpec& spec, uint32_t precache = 0, bool powerOfTwo = false)
    {
        return manager_.CreateClipFromMemory("test.ogv", Encode(spec), theoraplay::OutputMode::kXrgb32, precache,
                                             powerOfTwo);
    }

    bool Logged(const std::string& fragment)
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        for (const std::string& line : log_)
            if (line.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    // Moves the clip's clock to `seconds` and waits for the frame due then
    // to be decoded; that frame (or whatever is shown when patience ends).
    theoraplay::Frame* ShowAt(theoraplay::Clip* clip, double seconds)
    {
        manager_.Update(static_cast<float>(seconds - clip->Time()));
        return WaitForFrame(clip, static_cast<int64_t>(std::floor(seconds * clip->FrameRate() + 1e-6)));
    }

    // The due frame once it is at least frame `atLeast`.
    static theoraplay::Frame* WaitForFrame(theoraplay::Clip* clip, int64_t atLeast = 0)
    {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        theoraplay::Frame* frame = nullptr;
        while (std::chrono::steady_clock::now() < until) {
            frame = clip->NextFrame();
            if (frame && frame->Index() >= atLeast)
                return frame;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frame;
    }

    static bool WaitUntilDone(theoraplay::Clip* clip)
    {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < until) {
            if (clip->Done())
                return true;
            if (clip->NextFrame())
                clip->PopFrame();
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Runs the clock in steps, taking whatever is due, until the clip is
    // done; false when patience runs out first.
    bool PlayUntilDone(theoraplay::Clip* clip, double step)
    {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < until) {
            manager_.Update(static_cast<float>(step));
            if (clip->NextFrame())
                clip->PopFrame();
            if (clip->Done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Plays like the engine's frame loop: advance, show what is due, take
    // it; when a new frame should be due, gives the workers time to bring
    // it. The indices of the frames shown.
    std::vector<int64_t> PlayThrough(theoraplay::Clip* clip, int steps, double step)
    {
        std::vector<int64_t> shown;
        const int64_t last = std::llround(clip->Duration() * clip->FrameRate()) - 1;
        for (int i = 0; i < steps; ++i) {
            manager_.Update(static_cast<float>(step));
            const double position = std::floor(clip->Time() * clip->FrameRate() + 1e-6);
            const int64_t due = std::min(last, static_cast<int64_t>(position));
            const bool fresh = shown.empty() || due > shown.back();
            theoraplay::Frame* frame = fresh ? WaitForFrame(clip, due) : clip->NextFrame();
            if (frame) {
                shown.push_back(frame->Index());
                clip->PopFrame();
            }
        }
        return shown;
    }

    static uint32_t PixelAt(const theoraplay::Frame& frame, uint32_t x, uint32_t y)
    {
        return frame.Pixels()[size_t(y) * frame.Stride() + x] & 0xFFFFFFu;
    }

    // The frame index its colour area says it is; the colour area lies under
    // the black band, in the left half for packed alpha.
    static int32_t ColourIndex(const theoraplay::Frame& frame, bool packedAlpha = false)
    {
        const uint32_t x = packedAlpha ? frame.Width() / 4 : frame.Width() / 2;
        return clipgen::FrameIndexOfColour(PixelAt(frame, x, frame.Height() * 5 / 8));
    }

    static bool Near(uint32_t rgb, uint32_t expected, int tolerance = 6)
    {
        for (int shift = 0; shift <= 16; shift += 8) {
            const int d = int((rgb >> shift) & 0xFF) - int((expected >> shift) & 0xFF);
            if (std::abs(d) > tolerance)
                return false;
        }
        return true;
    }

    // The log outlives the manager, whose workers may still write to it.
    std::mutex logMutex_;
    std::vector<std::string> log_;
    theoraplay::VideoManager manager_{1};
};
