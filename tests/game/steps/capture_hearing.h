#pragma once
// What the capture device, standing in for the sound card, hears: it mixes
// only when asked, as much as it is asked for.
#include <cstdint>
#include <vector>

#include "platform/bass/bass.h"

namespace gametest {

// The mean power of interleaved stereo samples.
inline double Power(const std::vector<float>& samples)
{
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

// The capture device's frames a second.
inline uint32_t Rate() { return bass::GetOutputInfo() ? bass::GetOutputInfo()->frequency : 0; }

// Mixes that many seconds on the capture device; what was heard.
inline std::vector<float> Hear(double seconds)
{
    bass::CaptureRender(static_cast<uint32_t>(seconds * Rate()));
    return bass::CaptureTake();
}

} // namespace gametest
