#include "tests/support/sound_fixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/common/sound_encode.h"

namespace testkit {
namespace {

constexpr double kPi = 3.14159265358979323846;

void PutBig16(std::string& out, uint32_t v)
{
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>(v & 0xFF);
}

// The tone's frames, every channel alike.
std::vector<float> SineSamples(const Tone& tone)
{
    const size_t frames = static_cast<size_t>(std::llround(tone.seconds * tone.rate));
    std::vector<float> samples;
    samples.reserve(frames * tone.channels);
    for (size_t i = 0; i < frames; ++i) {
        const double v = tone.amplitude * std::sin(2.0 * kPi * tone.pitch * static_cast<double>(i) / tone.rate);
        samples.insert(samples.end(), tone.channels, static_cast<float>(v));
    }
    return samples;
}

toolkit::PcmFormat FormatOf(const Tone& tone) { return {tone.rate, tone.channels, tone.bits}; }

} // namespace

std::string SineWav(const Tone& tone) { return toolkit::EncodeWav(SineSamples(tone), FormatOf(tone)); }

std::string SineOgg(const Tone& tone) { return toolkit::EncodeOgg(SineSamples(tone), FormatOf(tone)); }

std::string SilentMp3(uint32_t frames)
{
    // MPEG-1 layer III, no CRC, 128 kbit/s, 44.1 kHz, mono: 417 bytes a
    // frame. Zero side information and main data decode as silence.
    std::string frame(417, '\0');
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    frame[3] = static_cast<char>(0xC0);
    std::string out;
    for (uint32_t i = 0; i < frames; ++i) out += frame;
    return out;
}

std::string TinyModule()
{
    constexpr uint32_t kSampleWords = 32; // 64 bytes: one cycle of a square wave
    std::string out(20, '\0');            // song title
    for (int s = 0; s < 31; ++s) {
        out.append(22, '\0'); // sample name
        const bool used = s == 0;
        PutBig16(out, used ? kSampleWords : 0);
        out += '\0';                                      // finetune
        out += static_cast<char>(used ? 64 : 0);          // volume
        PutBig16(out, 0);                                 // loop start
        PutBig16(out, used ? kSampleWords : 1);           // loop length; 1 = none
    }
    out += static_cast<char>(1);   // one position in the song
    out += static_cast<char>(127); // restart byte
    out.append(128, '\0');         // order table: pattern 0
    out += "M.K.";

    std::string pattern(64 * 4 * 4, '\0');
    auto cell = [&](int row, int channel) { return &pattern[static_cast<size_t>((row * 4 + channel) * 4)]; };
    const uint32_t period = 428; // C-2
    char* note = cell(0, 0);
    note[0] = static_cast<char>((1 & 0xF0) | ((period >> 8) & 0x0F));
    note[1] = static_cast<char>(period & 0xFF);
    note[2] = static_cast<char>((1 & 0x0F) << 4);
    // A pattern break after eight rows ends the song: 8 rows x 6 ticks x 20 ms.
    char* stop = cell(7, 1);
    stop[2] = 0x0D;
    out += pattern;

    for (uint32_t i = 0; i < 2 * kSampleWords; ++i) out += static_cast<char>(i < kSampleWords ? 100 : -100);
    return out;
}

float Peak(const std::vector<float>& stereo, int channel, size_t from, size_t to)
{
    to = std::min(to, stereo.size() / 2);
    float peak = 0.0f;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(stereo[2 * i + channel]));
    return peak;
}

size_t ZeroCrossings(const std::vector<float>& stereo, int channel, size_t from, size_t to)
{
    to = std::min(to, stereo.size() / 2);
    size_t crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        const float a = stereo[2 * (i - 1) + channel], b = stereo[2 * i + channel];
        if ((a < 0.0f && b >= 0.0f) || (a >= 0.0f && b < 0.0f)) ++crossings;
    }
    return crossings;
}

} // namespace testkit
