#pragma once
// Runs a test in a fresh program folder with the sound library's capture
// device as the default output, so what the audio object plays can be
// heard and measured. Sound files are written into the folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bass/bass.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_dir.h"

class AudioDeviceTest : public ::testing::Test {
protected:
    static constexpr uint32_t kRate = 44100;

    void SetUp() override { bass::SetCaptureDefault(true); }
    void TearDown() override { bass::SetCaptureDefault(false); }

    static size_t Frames(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

    // Mixes that long and hands back what was heard, as stereo floats.
    static std::vector<float> Listen(double seconds)
    {
        EXPECT_TRUE(bass::CaptureRender(static_cast<uint32_t>(Frames(seconds))));
        return bass::CaptureTake();
    }

    // A mono 16-bit 44.1 kHz sine file in the program folder; ".wav" names
    // get a WAV file, ".ogg" names an Ogg Vorbis one.
    std::string Tone(const std::string& name, double seconds, double amplitude = 0.5, double pitch = 441.0)
    {
        testkit::Tone tone;
        tone.seconds = seconds;
        tone.amplitude = amplitude;
        tone.pitch = pitch;
        const bool ogg = name.size() > 4 && name.compare(name.size() - 4, 4, ".ogg") == 0;
        EXPECT_TRUE(dir_.WriteFile(name, ogg ? testkit::SineOgg(tone) : testkit::SineWav(tone)));
        return name;
    }

    testkit::TempDir dir_;
    testkit::WorkingFolder folder_{dir_.Path()};
};
