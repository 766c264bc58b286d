/*
 * Builds a synthetic Ogg clip in memory: Theora frames whose flat colour tells their number, with
 * a Vorbis sine tone beside them when the tone's pitch is above zero. EncodeClip checks the spec,
 * has the video and audio encoders turn their packets into pages stamped with a start time, then
 * sorts the data pages by that time and joins the bytes. The two encoders share only the spec; the
 * interleaving rests entirely on the stamps. In both, the headers have to be taken before any
 * data, since the libraries and the stream format expect that order. FrameIndexOfColour goes the
 * other way, from a decoded colour back to a frame number.
 */
#include "tools/clipgen/clip_encoder.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace clipgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Page {
    double start = 0.0; // seconds: when its first sample or frame plays
    bool audio = false;
    std::vector<uint8_t> bytes;
};

// Moves the pages the stream can give now to the end of `pages`, all with the same start. With
// `flush` even a part-filled page comes out; without it libogg holds packets back until a page is
// worth sending.
void TakePages(ogg_stream_state* stream, bool flush, double start, bool audio, std::vector<Page>* pages)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(stream, &page) : ogg_stream_pageout(stream, &page)) {
        Page p;
        p.start = start;
        p.audio = audio;
        // The page points into the stream's own buffers, which later calls on the stream reuse, so
        // the bytes are copied out at once.
        p.bytes.assign(page.header, page.header + page.header_len);
        p.bytes.insert(p.bytes.end(), page.body, page.body + page.body_len);
        pages->push_back(std::move(p));
    }
}

void Append(const std::vector<Page>& pages, std::vector<uint8_t>* out)
{
    for (const Page& p : pages)
        out->insert(out->end(), p.bytes.begin(), p.bytes.end());
}

uint32_t PixelAt(const ClipSpec& spec, uint32_t frame, uint32_t x, uint32_t y)
{
    // The right half of a packed picture carries alpha as grey: the multiplication copies the
    // level into all three channels, so 0x80 becomes 0x808080.
    if (spec.packedAlpha && x >= spec.width / 2)
        return uint32_t(spec.alphaLevel) * 0x010101u;
    // The top quarter is black. The division rounds down, so a picture less than 4 high has no
    // band.
    if (y < spec.height / 4)
        return 0;
    return FrameColour(frame);
}

// BT.601 studio range, the inverse of what the player converts with.
uint8_t Luma(uint32_t rgb)
{
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // 128 rounds the division by 256. White gives (220 * 255 + 128) >> 8 = 219, plus 16 is 235;
    // black gives 16.
    return static_cast<uint8_t>(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
}

uint8_t ChromaBlue(uint32_t rgb)
{
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // The weights add up to zero, so any grey gives exactly 128. The sum can be negative: for full
    // yellow it is -28432, which shifts down to -112 and gives 16, the low end of the range.
    return static_cast<uint8_t>(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
}

uint8_t ChromaRed(uint32_t rgb)
{
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return static_cast<uint8_t>(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
}

class VideoEncoder {
public:
    explicit VideoEncoder(const ClipSpec& spec) : spec_(spec)
    {
        th_info info;
        th_info_init(&info);
        // Theora codes whole 16 x 16 blocks, so the frame is rounded up (a width of 100 becomes
        // 112) while the picture size below keeps the real one for the player to crop to.
        info.frame_width = (spec.width + 15) & ~15u;
        info.frame_height = (spec.height + 15) & ~15u;
        info.pic_width = spec.width;
        info.pic_height = spec.height;
        info.fps_numerator = spec.fps;
        info.fps_denominator = 1;
        info.aspect_numerator = info.aspect_denominator = 1;
        info.colorspace = TH_CS_UNSPECIFIED;
        info.pixel_fmt = TH_PF_420;
        info.quality = 60; // flat colours come back within a level or two
        // The low bits of a Theora granule position count the frames since the last key frame, so
        // they must have room for the interval: 100 needs a shift of 7 (128), and 64 or less stays
        // at 6. CheckSpec's limit of 1 << 30 keeps this shift within 32 bits.
        int shift = 6;
        while ((1u << shift) < spec.keyframeInterval)
            ++shift;
        info.keyframe_granule_shift = shift;
        frameWidth_ = info.frame_width;
        frameHeight_ = info.frame_height;
        encoder_ = th_encode_alloc(&info);
        th_info_clear(&info);
        if (encoder_) {
            // The call takes a pointer to a value it may adjust, so it gets a copy and not the
            // const spec's field.
            ogg_uint32_t interval = spec.keyframeInterval;
            th_encode_ctl(encoder_, TH_ENCCTL_SET_KEYFRAME_FREQUENCY_FORCE, &interval, sizeof(interval));
        }
        // The serial number tells a player which stream a page belongs to; it must differ from the
        // sound's, which is 2.
        ogg_stream_init(&stream_, 1);
        th_comment_init(&comment_);
    }

    ~VideoEncoder()
    {
        th_comment_clear(&comment_);
        ogg_stream_clear(&stream_);
        th_encode_free(encoder_);
    }

    // To be asked before Headers or Frames, which use the encoder without checking it.
    bool Ok() const { return encoder_ != nullptr; }

    // The identification header alone on the first page, then the rest.
    bool Headers(std::vector<Page>* first, std::vector<Page>* rest)
    {
        ogg_packet packet;
        if (th_encode_flushheader(encoder_, &comment_, &packet) <= 0)
            return false;
        ogg_stream_packetin(&stream_, &packet);
        TakePages(&stream_, true, 0.0, false, first);
        int got;
        while ((got = th_encode_flushheader(encoder_, &comment_, &packet)) > 0)
            ogg_stream_packetin(&stream_, &packet);
        // Flushing here ends the header pages, so the first frame starts on a page of its own, as
        // the format requires.
        TakePages(&stream_, true, 0.0, false, rest);
        // Zero means the headers ran out normally; a negative value is an error.
        return got == 0;
    }

    // One page (or more, for a big frame) per frame, so each starts at its
    // frame's time.
    bool Frames(std::vector<Page>* pages)
    {
        const uint32_t cw = frameWidth_ / 2, ch = frameHeight_ / 2;
        std::vector<uint8_t> y(size_t(frameWidth_) * frameHeight_), cb(size_t(cw) * ch), cr(size_t(cw) * ch);
        th_ycbcr_buffer image;
        // The planes point at the vectors, which are refilled in place for each frame, so the
        // image is set up once.
        image[0] = th_img_plane{int(frameWidth_), int(frameHeight_), int(frameWidth_), y.data()};
        image[1] = th_img_plane{int(cw), int(ch), int(cw), cb.data()};
        image[2] = th_img_plane{int(cw), int(ch), int(cw), cr.data()};
        for (uint32_t f = 0; f < spec_.frames; ++f) {
            // The padding repeats the picture's edge.
            for (uint32_t row = 0; row < frameHeight_; ++row)
                for (uint32_t col = 0; col < frameWidth_; ++col)
                    y[size_t(row) * frameWidth_ + col] = Luma(Pixel(f, col, row));
            for (uint32_t row = 0; row < ch; ++row)
                for (uint32_t col = 0; col < cw; ++col) {
                    // One chroma sample stands for 2 x 2 pixels and takes the colour of the top
                    // left one, with no averaging.
                    const uint32_t rgb = Pixel(f, col * 2, row * 2);
                    cb[size_t(row) * cw + col] = ChromaBlue(rgb);
                    cr[size_t(row) * cw + col] = ChromaRed(rgb);
                }
            if (th_encode_ycbcr_in(encoder_, image) != 0)
                return false;
            ogg_packet packet;
            // The flag on the last frame makes its packet end the stream. CheckSpec guarantees at
            // least one frame, so it is always reached.
            while (th_encode_packetout(encoder_, f + 1 == spec_.frames, &packet) > 0)
                ogg_stream_packetin(&stream_, &packet);
            TakePages(&stream_, true, double(f) / spec_.fps, false, pages);
        }
        return true;
    }

private:
    uint32_t Pixel(uint32_t frame, uint32_t x, uint32_t y) const
    {
        return PixelAt(spec_, frame, std::min(x, spec_.width - 1), std::min(y, spec_.height - 1));
    }

    // Held by reference: the spec must outlive the encoder.
    const ClipSpec& spec_;
    th_enc_ctx* encoder_ = nullptr;
    th_comment comment_;
    ogg_stream_state stream_;
    uint32_t frameWidth_ = 0, frameHeight_ = 0;
};

class AudioEncoder {
public:
    explicit AudioEncoder(const ClipSpec& spec) : spec_(spec)
    {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
        ogg_stream_init(&stream_, 2);
        // Without a tone CheckSpec lets any rate and channel count through, so this may fail for a
        // silent clip; EncodeClip looks at the result only when there is sound.
        ok_ = vorbis_encode_init_vbr(&info_, long(spec.audioChannels), long(spec.audioRate), 0.4f) == 0;
        if (ok_) {
            vorbis_analysis_init(&dsp_, &info_);
            vorbis_block_init(&dsp_, &block_);
        }
    }

    ~AudioEncoder()
    {
        // The block and the analysis state exist only if the setup succeeded. They go before the
        // info, which the analysis state refers to.
        if (ok_) {
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        ogg_stream_clear(&stream_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    bool Ok() const { return ok_; }

    void Headers(std::vector<Page>* first, std::vector<Page>* rest)
    {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        TakePages(&stream_, true, 0.0, true, first);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        TakePages(&stream_, true, 0.0, true, rest);
    }

    // The tone over the clip's length, in pages of about a tenth of a second.
    void Tone(std::vector<Page>* pages)
    {
        // The sound lasts as long as the picture: 90 frames at 30 per second and 44100 Hz make
        // 132300 samples.
        const uint64_t total = uint64_t(std::llround(double(spec_.frames) * spec_.audioRate / spec_.fps));
        constexpr uint32_t kChunk = 1024;
        for (uint64_t done = 0; done < total;) {
            const uint32_t n = uint32_t(std::min<uint64_t>(kChunk, total - done));
            float** buffer = vorbis_analysis_buffer(&dsp_, int(n));
            for (uint32_t i = 0; i < n; ++i) {
                // Time counts from the clip's start, not the chunk's, so the wave runs on without
                // a click from one chunk to the next.
                const double t = double(done + i) / spec_.audioRate;
                const float v = Sounding(done + i) ? float(spec_.toneAmplitude * std::sin(2.0 * kPi * spec_.toneHz * t))
                                                   : 0.0f;
                for (uint32_t c = 0; c < spec_.audioChannels; ++c)
                    buffer[c][i] = v;
            }
            vorbis_analysis_wrote(&dsp_, int(n));
            done += n;
            Drain(pages);
        }
        // Writing zero samples tells the encoder that no more will come; it then releases the
        // blocks it was holding and marks the last packet as the end of the stream.
        vorbis_analysis_wrote(&dsp_, 0); // the end of the sound
        Drain(pages);
        // Whatever is left is shorter than a tenth of a second and would otherwise stay in the
        // stream.
        TakePages(&stream_, true, double(pageStart_) / spec_.audioRate, true, pages);
    }

private:
    bool Sounding(uint64_t sample) const
    {
        if (spec_.toneEvery == 0)
            return true;
        // The sample's time as a video frame number. At 30 frames per second and 44100 Hz a frame
        // is 1470 samples, so with toneEvery at 10 samples 0 to 1469 sound, and next those from
        // 14700.
        return (sample * spec_.fps / spec_.audioRate) % spec_.toneEvery == 0;
    }

    // Takes each finished block through analysis and the bitrate manager to packets. It has to run
    // after each write, or the blocks pile up in the encoder.
    void Drain(std::vector<Page>* pages)
    {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                // A packet's granule position is the sample count at its end. At 44100 Hz a page
                // is closed once 4410 samples have gathered; it is stamped with the old
                // pageStart_, and only then does that move on to where the next page begins.
                if (packet.granulepos - pageStart_ >= int64_t(spec_.audioRate / 10)) {
                    TakePages(&stream_, true, double(pageStart_) / spec_.audioRate, true, pages);
                    pageStart_ = packet.granulepos;
                }
            }
        }
    }

    const ClipSpec& spec_;
    bool ok_ = false;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    int64_t pageStart_ = 0;
};

// Reports the first rule broken and leaves `error` alone when all hold. A tone of 0 Hz means no
// sound, so the channels and rate are then not checked. The lead's test is written as a negation
// so that NaN is refused too.
bool CheckSpec(const ClipSpec& spec, std::string* error)
{
    if (spec.width < 1 || spec.width > 4096 || spec.height < 1 || spec.height > 4096)
        *error = "the size must be from 1x1 to 4096x4096";
    else if (spec.frames < 1 || spec.frames > 100000)
        *error = "the frame count must be from 1 to 100000";
    else if (spec.fps < 1 || spec.fps > 1000)
        *error = "the frame rate must be from 1 to 1000";
    else if (spec.keyframeInterval < 1 || spec.keyframeInterval > (1u << 30))
        *error = "the key frame interval must be at least 1";
    else if (spec.toneHz < 0.0 || (spec.toneHz > 0.0 && spec.toneHz * 2.0 >= spec.audioRate))
        *error = "the tone must lie below half the sample rate";
    else if (spec.toneHz > 0.0 && (spec.audioChannels < 1 || spec.audioChannels > 8))
        *error = "the sound must have from 1 to 8 channels";
    else if (spec.toneHz > 0.0 && (spec.audioRate < 8000 || spec.audioRate > 192000))
        *error = "the sample rate must be from 8000 to 192000";
    else if (!(spec.soundLead >= 0.0 && spec.soundLead <= 60.0))
        *error = "the sound may lead by 0 to 60 seconds";
    else
        return true;
    return false;
}

} // namespace

// Counts in red by eights, then green by eights, then blue by fours, so 256 frames in a row differ
// and the colours then repeat. Index 75 gives red 40 + 25 * 3 = 115, green 40 + 25 = 65 and blue
// 60 + 45 = 105. No channel falls below 40, which keeps the colours apart from the black band.
uint32_t FrameColour(uint32_t index)
{
    const uint32_t r = 40 + 25 * (index % 8);
    const uint32_t g = 40 + 25 * ((index / 8) % 8);
    const uint32_t b = 60 + 45 * ((index / 64) % 4);
    return (r << 16) | (g << 8) | b;
}

// The index comes back modulo 256: frame 300 reads as 44. Red and green move in steps of 25, so up
// to a tolerance of 12 at most one colour fits; above that the lowest fitting index wins. Gives -1
// when none fits.
int32_t FrameIndexOfColour(uint32_t rgb, uint32_t tolerance)
{
    for (uint32_t i = 0; i < 256; ++i) {
        const uint32_t c = FrameColour(i);
        bool near = true;
        for (int shift = 0; shift <= 16; shift += 8) {
            const int d = int((c >> shift) & 0xFF) - int((rgb >> shift) & 0xFF);
            near = near && uint32_t(std::abs(d)) <= tolerance;
        }
        if (near)
            return int32_t(i);
    }
    return -1;
}

// `out` is filled only after the last step that can fail, so it is empty whenever this returns
// false; `error` is written only then.
bool EncodeClip(const ClipSpec& spec, std::vector<uint8_t>* out, std::string* error)
{
    out->clear();
    if (!CheckSpec(spec, error))
        return false;
    VideoEncoder video(spec);
    if (!video.Ok()) {
        *error = "the Theora encoder refused the settings";
        return false;
    }
    const bool withSound = spec.toneHz > 0.0;
    AudioEncoder audio(spec);
    if (withSound && !audio.Ok()) {
        *error = "the Vorbis encoder refused the settings";
        return false;
    }
    // Every stream's first page comes first, then the other headers, then
    // the data in the order it plays (sound before the frame of the same
    // time, so that a player reading ahead meets it in time; earlier still
    // by the sound lead).
    std::vector<Page> videoFirst, videoRest, audioFirst, audioRest, data;
    if (!video.Headers(&videoFirst, &videoRest)) {
        *error = "the Theora encoder gave no headers";
        return false;
    }
    if (withSound)
        audio.Headers(&audioFirst, &audioRest);
    if (!video.Frames(&data)) {
        *error = "the Theora encoder refused a frame";
        return false;
    }
    if (withSound)
        audio.Tone(&data);
    // The lead changes only the place in the file, not the time the sound plays: with a lead of
    // 0.5, sound starting at 2.0 s is sorted as if at 1.5 s.
    const auto placed = [&spec](const Page& p) { return p.audio ? p.start - spec.soundLead : p.start; };
    // The sort must be stable: the pages of one big frame share a start, and swapping them would
    // break the stream's page sequence.
    std::stable_sort(data.begin(), data.end(), [&placed](const Page& a, const Page& b) {
        return placed(a) != placed(b) ? placed(a) < placed(b) : (a.audio && !b.audio);
    });
    Append(videoFirst, out);
    Append(audioFirst, out);
    Append(videoRest, out);
    Append(audioRest, out);
    Append(data, out);
    return true;
}

} // namespace clipgen
