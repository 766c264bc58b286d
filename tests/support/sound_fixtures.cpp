#include "tests/support/sound_fixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <vorbis/vorbisenc.h>

namespace testkit {
namespace {

constexpr double kPi = 3.14159265358979323846;

void Put16(std::string& out, uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutBig16(std::string& out, uint32_t v)
{
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>(v & 0xFF);
}

size_t FrameCount(const Tone& tone) { return static_cast<size_t>(std::llround(tone.seconds * tone.rate)); }

double SineAt(const Tone& tone, size_t frame)
{
    return tone.amplitude * std::sin(2.0 * kPi * tone.pitch * static_cast<double>(frame) / tone.rate);
}

void AppendPages(ogg_stream_state* stream, std::string& out, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(stream, &page) : ogg_stream_pageout(stream, &page)) {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    }
}

} // namespace

std::string SineWav(const Tone& tone)
{
    const size_t frames = FrameCount(tone);
    const uint32_t bytesPerSample = tone.bits / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(frames * tone.channels * bytesPerSample);
    std::string out = "RIFF";
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, tone.channels);
    Put32(out, tone.rate);
    Put32(out, tone.rate * tone.channels * bytesPerSample);
    Put16(out, tone.channels * bytesPerSample);
    Put16(out, tone.bits);
    out += "data";
    Put32(out, dataBytes);
    for (size_t i = 0; i < frames; ++i) {
        const double v = SineAt(tone, i);
        for (uint32_t c = 0; c < tone.channels; ++c) {
            if (tone.bits == 8)
                out += static_cast<char>(static_cast<uint8_t>(std::lround(128.0 + v * 127.0)));
            else
                Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0))));
        }
    }
    return out;
}

std::string SineOgg(const Tone& tone)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, static_cast<long>(tone.channels), static_cast<long>(tone.rate), 0.5f) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1234);

    std::string out;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    AppendPages(&stream, out, true);

    const size_t frames = FrameCount(tone);
    constexpr size_t kChunk = 1024;
    for (size_t done = 0;; done += kChunk) {
        const size_t n = done < frames ? std::min(kChunk, frames - done) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (uint32_t c = 0; c < tone.channels; ++c) buffer[c][i] = static_cast<float>(SineAt(tone, done + i));
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n)); // 0 marks the end
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                AppendPages(&stream, out, false);
            }
        }
        if (n == 0) break;
    }
    AppendPages(&stream, out, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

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
