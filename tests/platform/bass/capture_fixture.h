#pragma once
// Runs each test on the capture device at 44.1 kHz, so that what the mixer
// produced can be measured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bass/bass.h"

class CaptureTest : public ::testing::Test {
protected:
    static constexpr uint32_t kRate = 44100;

    void SetUp() override { ASSERT_TRUE(bass::Init(bass::kCaptureDevice, kRate)); }
    void TearDown() override { bass::Free(); }

    static size_t Frames(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

    // Mixes that long and hands back what was heard, as stereo floats.
    static std::vector<float> Listen(double seconds)
    {
        EXPECT_TRUE(bass::CaptureRender(static_cast<uint32_t>(Frames(seconds))));
        return bass::CaptureTake();
    }

    static bass::Handle Sample(const std::string& bytes, bool loop = false, uint32_t maxPlaybacks = 10)
    {
        return bass::SampleLoad(bytes.data(), bytes.size(), maxPlaybacks, loop);
    }

    // A new playing channel of the sample at the given volume.
    static bass::Handle PlaySample(bass::Handle sample, float volume = 1.0f)
    {
        const bass::Handle channel = bass::SampleGetChannel(sample);
        EXPECT_NE(channel, 0u);
        EXPECT_TRUE(bass::ChannelSetVolume(channel, volume));
        EXPECT_TRUE(bass::ChannelPlay(channel, true));
        return channel;
    }

    static uint64_t PositionBytes(bass::Handle channel) { return bass::ChannelGetPosition(channel).value_or(~0ull); }
};
