/*
 * Encodes interleaved float samples into a string that holds a whole sound file. The WAV writer
 * computes its header sizes up front and appends the samples behind them. The Ogg writer passes
 * samples through a chain: analysis buffer, blocks, packets, then pages, which are appended to the
 * string as they fill. Both clip each sample and ignore an incomplete last frame.
 */
#include "tools/common/sound_encode.h"

#include <algorithm>
#include <cmath>

#include <vorbis/vorbisenc.h>

namespace toolkit {
namespace {

// WAV fields are little-endian, so the low byte goes first whatever the machine's own order:
// 0x1234 becomes 34 12.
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

double Clip(float v) { return std::clamp(static_cast<double>(v), -1.0, 1.0); }

// Without flush only pages that are full enough come out, which keeps the page overhead low; with
// it the remaining packets are forced out as well. A page points into the stream's own memory, so
// its bytes are copied before the next call.
void AppendPages(ogg_stream_state* stream, std::string& out, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(stream, &page) : ogg_stream_pageout(stream, &page)) {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    }
}

// Hands the finished blocks of the analysis to the stream as packets.
void DrainBlocks(vorbis_dsp_state* dsp, vorbis_block* block, ogg_stream_state* stream, std::string& out)
{
    while (vorbis_analysis_blockout(dsp, block) == 1) {
        vorbis_analysis(block, nullptr);
        // The analysis above gets no packet because the bitrate manager takes the block and hands
        // out the packets itself.
        vorbis_bitrate_addblock(block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(dsp, &packet)) {
            ogg_stream_packetin(stream, &packet);
            AppendPages(stream, out, false);
        }
    }
}

} // namespace

std::string EncodeWav(const std::vector<float>& samples, const PcmFormat& format)
{
    if ((format.bits != 8 && format.bits != 16) || format.channels == 0)
        return {};
    const uint32_t bytesPerSample = format.bits / 8;
    const size_t frames = samples.size() / format.channels;
    const uint64_t dataBytes = uint64_t(frames) * format.channels * bytesPerSample;
    // The size field counts the 36 header bytes behind it as well as the data: 4 for "WAVE", 24
    // for the format chunk and 8 for the data chunk's head. The sum must fit 32 bits.
    if (dataBytes > UINT32_MAX - 36)
        return {};
    std::string out = "RIFF";
    out.reserve(44 + dataBytes);
    Put32(out, static_cast<uint32_t>(36 + dataBytes));
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, format.channels);
    Put32(out, format.rate);
    // Bytes per second, then bytes per frame: 16-bit stereo at 44100 gives 176400 and 4.
    Put32(out, format.rate * format.channels * bytesPerSample);
    Put16(out, format.channels * bytesPerSample);
    Put16(out, format.bits);
    out += "data";
    Put32(out, static_cast<uint32_t>(dataBytes));
    for (size_t i = 0; i < frames * format.channels; ++i) {
        const double v = Clip(samples[i]);
        // 8-bit WAV samples are unsigned around 128, so -1, 0 and 1 become 1, 128 and 255. 16-bit
        // ones are signed and span -32767 to 32767.
        if (format.bits == 8)
            out += static_cast<char>(static_cast<uint8_t>(std::lround(128.0 + v * 127.0)));
        else
            Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0))));
    }
    return out;
}

std::string EncodeOgg(const std::vector<float>& samples, const PcmFormat& format)
{
    if (format.channels == 0)
        return {};
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, static_cast<long>(format.channels), static_cast<long>(format.rate), 0.5f) !=
        0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    // A fixed serial number: the same samples always give the same file.
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1234);

    std::string out;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // The three headers must come first, and the flush ends their page so that the sound starts on
    // a fresh one, as Vorbis in Ogg requires.
    AppendPages(&stream, out, true);

    const size_t frames = samples.size() / format.channels;
    constexpr size_t kChunk = 1024;
    // Feeds short pieces so that the encoder need not buffer the whole sound: 2500 frames go in as
    // 1024, 1024 and 452. The encoder wants one array per channel, so the samples are separated
    // here.
    for (size_t done = 0; done < frames; done += kChunk) {
        const size_t n = std::min(kChunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (size_t i = 0; i < n; ++i)
            for (uint32_t c = 0; c < format.channels; ++c)
                buffer[c][i] = static_cast<float>(Clip(samples[(done + i) * format.channels + c]));
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        DrainBlocks(&dsp, &block, &stream, out);
    }
    // The encoder holds back samples until it knows that no more follow, so the blocks are drained
    // once again after this.
    vorbis_analysis_wrote(&dsp, 0); // the end of the sound
    DrainBlocks(&dsp, &block, &stream, out);
    AppendPages(&stream, out, true);

    // Cleared in reverse order of setup, since the block refers to the analysis state and that
    // state to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace toolkit
