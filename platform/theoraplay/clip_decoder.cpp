/*
 * Turns the pages of an Ogg source into converted pictures and timed runs of sound. Open has to
 * succeed first: it parses the headers, checks the format against the limits below, creates the
 * decoders and finds the clip's length from the end of the data. DecodeNext then drains the
 * packets of the video stream and reads a further page when none is left, routing it by serial
 * number to the video or the sound path. SeekTo decodes nothing itself; it rewinds and sets the
 * thresholds that the following DecodeNext calls obey. All of them move the same read offset and
 * sync state, except the length scan, which keeps its own.
 */
#include "platform/theoraplay/clip_decoder.h"

#include <algorithm>

#include "platform/theoraplay/ycbcr_convert.h"

namespace theoraplay {
namespace {

constexpr size_t kReadChunk = 16384;
// Headers come first in a stream; a file without them this far in is not a
// video, however long it is.
constexpr uint64_t kHeaderSearchLimit = 4u << 20;
// Limits on what a file may ask for, so a damaged or hostile header cannot
// make us allocate without bound.
constexpr uint32_t kMaxPictureSide = 4096;
// The coded frame is limited apart from the picture, because a small picture may sit inside a huge
// coded frame. A coded frame of exactly 4096x4096 still passes.
constexpr uint64_t kMaxCodedPixels = uint64_t(4096) * 4096;
constexpr int64_t kMaxFrames = int64_t(1) << 31;
constexpr uint32_t kMaxAudioChannels = 8;
constexpr long kMinAudioRate = 1000;
constexpr long kMaxAudioRate = 192000;
// Sound not yet placed in time: far more than a page should ever hold.
constexpr size_t kMaxPendingSamples = size_t(1) << 20;
// A Vorbis packet needs the one before it; pages ending this many samples
// before the seek target are skipped unread.
constexpr int64_t kAudioSeekMargin = 16384;
// A sound position beyond this (millions of years of sound) is damage; below
// it, adding a page's samples to a position cannot overflow.
constexpr int64_t kMaxAudioGranule = int64_t(1) << 60;

// Clears whatever a failed header parse left behind, so that the next stream is tried with fresh
// structures.
void ResetTheoraHeaders(th_info* info, th_comment* comment)
{
    th_comment_clear(comment);
    th_info_clear(info);
    th_info_init(info);
    th_comment_init(comment);
}

void ResetVorbisHeaders(vorbis_info* info, vorbis_comment* comment)
{
    vorbis_comment_clear(comment);
    vorbis_info_clear(info);
    vorbis_info_init(info);
    vorbis_comment_init(comment);
}

} // namespace

ClipDecoder::ClipDecoder(std::unique_ptr<DataSource> source) : source_(std::move(source))
{
    ogg_sync_init(&sync_);
    th_info_init(&info_);
    th_comment_init(&comment_);
    vorbis_info_init(&vorbisInfo_);
    vorbis_comment_init(&vorbisComment_);
}

// The flags tell which libogg and libvorbis states were ever initialised; the others must not be
// cleared. The Vorbis block and synthesis state go before the vorbis_info they were built on. The
// Theora decoder and setup may still be null here, which their free functions accept.
ClipDecoder::~ClipDecoder()
{
    if (vorbisReady_) {
        vorbis_block_clear(&vorbisBlock_);
        vorbis_dsp_clear(&vorbisDsp_);
    }
    vorbis_comment_clear(&vorbisComment_);
    vorbis_info_clear(&vorbisInfo_);
    if (haveAudio_)
        ogg_stream_clear(&audioStream_);
    th_decode_free(decoder_);
    th_setup_free(setup_);
    th_comment_clear(&comment_);
    th_info_clear(&info_);
    if (haveVideo_)
        ogg_stream_clear(&video_);
    ogg_sync_clear(&sync_);
}

// The order matters: LastFrameIndex needs the decoder that CheckVideoFormat creates and the serial
// number that ReadHeaders found. Unusable sound does not make this fail, it only leaves
// audioChannels at 0. The reading position is not rewound, so packets already queued behind the
// headers are the first that DecodeNext sees.
bool ClipDecoder::Open(std::string* error)
{
    if (!ReadHeaders(error) || !CheckVideoFormat(error))
        return false;
    StartAudio();
    const int64_t last = LastFrameIndex();
    if (last < 0) {
        *error = "no complete video frame";
        return false;
    }
    if (last >= kMaxFrames) {
        *error = "implausible length of " + std::to_string(last) + " frames";
        return false;
    }
    // The index counts from 0, so a last frame of 299 means 300 frames.
    format_.frameCount = last + 1;
    return true;
}

// The page returned points into the memory of sync_, so it has to be handed to a stream before the
// next call. A read error looks the same as the end of the data. The cancel flag is tested on
// every turn, which leaves at most one chunk read after it is set.
int ClipDecoder::NextPage(ogg_page* page)
{
    for (;;) {
        if (cancel_ && cancel_->load(std::memory_order_relaxed))
            return -1;
        const int found = ogg_sync_pageout(&sync_, page);
        if (found > 0)
            return 1;
        if (found < 0)
            continue; // skipped bytes that were not a page
        char* buffer = ogg_sync_buffer(&sync_, kReadChunk);
        if (!buffer)
            return 0;
        const size_t n = source_->ReadAt(readOffset_, buffer, kReadChunk);
        if (n == 0)
            return 0;
        readOffset_ += n;
        ogg_sync_wrote(&sync_, static_cast<long>(n));
    }
}

bool ClipDecoder::ReadHeaders(std::string* error)
{
    ogg_page page;
    // Goes on until all three Theora headers are in and the sound is absent, broken or complete
    // too. Running out of data or passing the search limit is fatal only while Theora headers are
    // missing.
    while (!(theoraHeaders_ == 3 && (!haveAudio_ || audioBroken_ || vorbisHeaders_ == 3))) {
        const bool pastLimit = readOffset_ > kHeaderSearchLimit;
        if (pastLimit || NextPage(&page) <= 0) {
            if (theoraHeaders_ == 3) {
                audioBroken_ = true; // the sound's headers never completed: play without it
                break;
            }
            *error = pastLimit ? "no complete Theora headers at the start of the file"
                     : haveVideo_ ? "the Theora headers are cut short"
                                  : "no Theora video stream";
            return false;
        }
        const int serial = ogg_page_serialno(&page);
        if (ogg_page_bos(&page))
            IdentifyStream(&page);
        else if (haveVideo_ && serial == video_.serialno)
            ogg_stream_pagein(&video_, &page);
        else if (haveAudio_ && serial == audioStream_.serialno)
            ogg_stream_pagein(&audioStream_, &page);
        if (!PullHeaders(error))
            return false;
    }
    return true;
}

// The first Theora and the first Vorbis stream are taken and further ones ignored. The first
// packet is tested in a temporary stream state, since nothing tells beforehand which codec the
// page belongs to.
void ClipDecoder::IdentifyStream(ogg_page* page)
{
    const int serial = ogg_page_serialno(page);
    if ((haveVideo_ && serial == video_.serialno) || (haveAudio_ && serial == audioStream_.serialno))
        return;
    if (haveVideo_ && haveAudio_)
        return;
    ogg_stream_state probe;
    ogg_stream_init(&probe, serial);
    ogg_packet packet;
    if (ogg_stream_pagein(&probe, page) == 0 && ogg_stream_packetout(&probe, &packet) == 1) {
        if (!haveVideo_) {
            if (th_decode_headerin(&info_, &comment_, &setup_, &packet) > 0) {
                // From here on the member owns the probe's buffers, hence the return that bypasses
                // the clear at the end.
                video_ = probe; // the stream state moves over with its buffers
                haveVideo_ = true;
                theoraHeaders_ = 1;
                return;
            }
            ResetTheoraHeaders(&info_, &comment_);
        }
        if (!haveAudio_ && vorbis_synthesis_idheader(&packet)) {
            if (vorbis_synthesis_headerin(&vorbisInfo_, &vorbisComment_, &packet) == 0) {
                audioStream_ = probe;
                haveAudio_ = true;
                vorbisHeaders_ = 1;
                return;
            }
            ResetVorbisHeaders(&vorbisInfo_, &vorbisComment_);
        }
    }
    ogg_stream_clear(&probe);
}

// Stops at exactly three headers per stream, so that data packets behind them stay queued for
// decoding. Damage to the video headers fails the clip, while damage to the sound headers only
// marks the sound as broken.
bool ClipDecoder::PullHeaders(std::string* error)
{
    ogg_packet packet;
    while (haveVideo_ && theoraHeaders_ < 3) {
        const int got = ogg_stream_packetout(&video_, &packet);
        if (got == 0)
            break;
        // A result of 0 means a frame packet turned up where a header was due, which counts as
        // damage as well.
        if (got < 0 || th_decode_headerin(&info_, &comment_, &setup_, &packet) <= 0) {
            *error = "the Theora headers are damaged";
            return false;
        }
        ++theoraHeaders_;
    }
    while (haveAudio_ && !audioBroken_ && vorbisHeaders_ < 3) {
        const int got = ogg_stream_packetout(&audioStream_, &packet);
        if (got == 0)
            break;
        if (got < 0 || vorbis_synthesis_headerin(&vorbisInfo_, &vorbisComment_, &packet) != 0) {
            audioBroken_ = true; // the picture still plays
            break;
        }
        ++vorbisHeaders_;
    }
    return true;
}

bool ClipDecoder::CheckVideoFormat(std::string* error)
{
    const th_info& i = info_;
    if (i.pic_width == 0 || i.pic_height == 0) {
        *error = "the picture is empty";
        return false;
    }
    if (i.pic_width > kMaxPictureSide || i.pic_height > kMaxPictureSide ||
        uint64_t(i.frame_width) * i.frame_height > kMaxCodedPixels) {
        *error = "the picture of " + std::to_string(i.pic_width) + "x" + std::to_string(i.pic_height) +
                 " is larger than supported";
        return false;
    }
    // The sums are made in 64 bits: in 32 bits a large offset could wrap round and pass, and the
    // conversion would then read outside the planes.
    if (uint64_t(i.pic_x) + i.pic_width > i.frame_width || uint64_t(i.pic_y) + i.pic_height > i.frame_height) {
        *error = "the picture lies outside the coded frame";
        return false;
    }
    if (i.fps_numerator == 0 || i.fps_denominator == 0) {
        *error = "no frame rate";
        return false;
    }
    const double fps = double(i.fps_numerator) / i.fps_denominator;
    if (fps < 0.001 || fps > 1000.0) {
        *error = "implausible frame rate";
        return false;
    }
    if (i.pixel_fmt != TH_PF_420 && i.pixel_fmt != TH_PF_422 && i.pixel_fmt != TH_PF_444) {
        *error = "unknown pixel format";
        return false;
    }
    decoder_ = th_decode_alloc(&info_, setup_);
    th_setup_free(setup_);
    // The decoder no longer needs the setup data once it is allocated. The null keeps the
    // destructor from freeing it a second time.
    setup_ = nullptr;
    if (!decoder_) {
        *error = "the decoder refused the stream's settings";
        return false;
    }
    format_.width = i.pic_width;
    format_.height = i.pic_height;
    format_.fps = fps;
    return true;
}

// Each early return leaves audioChannels at 0, which makes SetAudioEnabled refuse, so the sound
// path never touches the uninitialised synthesis state or an empty pendingAudio_.
void ClipDecoder::StartAudio()
{
    if (!haveAudio_ || audioBroken_ || vorbisHeaders_ < 3)
        return;
    const int channels = vorbisInfo_.channels;
    const long rate = vorbisInfo_.rate;
    if (channels < 1 || channels > int(kMaxAudioChannels) || rate < kMinAudioRate || rate > kMaxAudioRate)
        return;
    if (vorbis_synthesis_init(&vorbisDsp_, &vorbisInfo_) != 0)
        return; // it cleans up after itself
    vorbis_block_init(&vorbisDsp_, &vorbisBlock_);
    vorbisReady_ = true;
    format_.audioChannels = static_cast<uint32_t>(channels);
    format_.audioRate = static_cast<uint32_t>(rate);
    pendingAudio_.resize(format_.audioChannels);
}

int64_t ClipDecoder::LastFrameIndex()
{
    // The last video page's granule position, looked for in a growing span
    // at the end of the file.
    const uint64_t size = source_->Size();
    // With 1,000,000 bytes the scans start at 934,464, then 737,856, then 0. A start in the middle
    // of a page is harmless, as the sync layer skips ahead to the next whole page. Once the scan
    // has covered the whole source, the result is final even if it is -1.
    for (uint64_t span = 65536;; span *= 4) {
        const uint64_t start = size > span ? size - span : 0;
        ogg_sync_state sync;
        ogg_sync_init(&sync);
        int64_t last = -1;
        bool ended = false;
        uint64_t offset = start;
        ogg_page page;
        for (;;) {
            const int found = ogg_sync_pageout(&sync, &page);
            if (found > 0) {
                const int64_t granule = ogg_page_granulepos(&page);
                // A granule position of -1 marks a page on which no packet ends, so it says
                // nothing about a frame. Later pages overwrite earlier ones, and the last one also
                // decides whether the clip counts as truncated.
                if (ogg_page_serialno(&page) == video_.serialno && granule >= 0) {
                    const int64_t frame = th_granule_frame(decoder_, granule);
                    if (frame >= 0)
                        last = frame;
                    ended = ogg_page_eos(&page) != 0;
                }
                continue;
            }
            if (found < 0)
                continue;
            char* buffer = ogg_sync_buffer(&sync, kReadChunk);
            const size_t n = buffer ? source_->ReadAt(offset, buffer, kReadChunk) : 0;
            if (n == 0)
                break;
            ogg_sync_wrote(&sync, static_cast<long>(n));
            offset += n;
        }
        ogg_sync_clear(&sync);
        if (last >= 0 || start == 0) {
            format_.truncated = !ended;
            return last;
        }
    }
}

// Returns to the first byte and clears the thresholds, so SeekTo must set its own afterwards. The
// Theora decoder keeps its old reference frames; needKeyframe_ makes sure no frame is predicted
// from them.
void ClipDecoder::Rewind()
{
    readOffset_ = 0;
    ogg_sync_reset(&sync_);
    ogg_stream_reset(&video_);
    if (haveAudio_)
        ogg_stream_reset(&audioStream_);
    if (vorbisReady_)
        RestartAudio();
    nextFrame_ = 0;
    pagePacketsLeft_ = 0;
    pageNextFrame_ = -1;
    decodeFrom_ = showFrom_ = audioFrom_ = 0;
    needKeyframe_ = true;
}

// Called only when the packets of the page before are used up, as the counters describe a single
// page. If three packets end on a page whose granule position names frame 41, pagePacketsLeft_
// becomes 3 and pageNextFrame_ 42. A frame of -1 is accepted: the next one is then frame 0.
void ClipDecoder::VideoPageIn(ogg_page* page)
{
    if (ogg_stream_pagein(&video_, page) != 0)
        return;
    pagePacketsLeft_ = ogg_page_packets(page);
    pageNextFrame_ = -1;
    const int64_t granule = ogg_page_granulepos(page);
    if (granule >= 0 && pagePacketsLeft_ > 0) {
        const int64_t frame = th_granule_frame(decoder_, granule);
        if (frame >= -1 && frame < format_.frameCount)
            pageNextFrame_ = frame + 1;
    }
}

// To be called once for each packet taken, headers included, and after nextFrame_ was advanced.
// The page's last packet thus keeps its counted number, and the correction applies from the packet
// after it.
void ClipDecoder::CountVideoPacket()
{
    if (pagePacketsLeft_ > 0 && --pagePacketsLeft_ == 0 && pageNextFrame_ >= 0)
        nextFrame_ = pageNextFrame_;
}

ClipDecoder::Result ClipDecoder::DecodeNext(uint32_t* pixels, uint32_t stride, int64_t* frameIndex,
                                            std::vector<DecodedAudio>* audio)
{
    ogg_packet packet;
    ogg_page page;
    for (;;) {
        const int got = ogg_stream_packetout(&video_, &packet);
        if (got < 0)
            continue; // a gap in the pages; the stream goes on after it
        if (got > 0) {
            if (th_packet_isheader(&packet)) {
                CountVideoPacket();
                continue;
            }
            const int64_t frame = nextFrame_++;
            CountVideoPacket();
            // Frames before decodeFrom_ are passed over undecoded. Those from there up to
            // showFrom_ are decoded but not converted, because later frames are predicted from
            // them.
            if (frame < decodeFrom_ || (needKeyframe_ && th_packet_iskeyframe(&packet) != 1))
                continue;
            const int status = th_decode_packetin(decoder_, &packet, nullptr);
            // A duplicate repeats the picture before it but has a frame number of its own, so it
            // is shown like any other.
            if (status != 0 && status != TH_DUPFRAME)
                continue; // a damaged packet shows nothing
            needKeyframe_ = false;
            if (frame < showFrom_ || frame >= format_.frameCount)
                continue;
            th_ycbcr_buffer image;
            if (th_decode_ycbcr_out(decoder_, image) != 0)
                continue;
            PlaneView planes[3];
            for (int p = 0; p < 3; ++p)
                planes[p] = PlaneView{image[p].data, image[p].stride};
            // 4:2:0 halves the chroma planes both ways, 4:2:2 only across, and 4:4:4 not at all.
            const uint32_t shiftX = info_.pixel_fmt == TH_PF_444 ? 0 : 1;
            const uint32_t shiftY = info_.pixel_fmt == TH_PF_420 ? 1 : 0;
            const PictureRect rect{info_.pic_x, info_.pic_y, info_.pic_width, info_.pic_height};
            ConvertToXrgb(planes, shiftX, shiftY, rect, pixels, stride);
            *frameIndex = frame;
            return Result::kFrame;
        }
        const int read = NextPage(&page);
        if (read < 0)
            return Result::kCancelled;
        if (read == 0)
            return Result::kEnd;
        const int serial = ogg_page_serialno(&page);
        if (serial == video_.serialno)
            VideoPageIn(&page);
        else if (audioEnabled_ && serial == audioStream_.serialno)
            AudioPageIn(&page, audio);
    }
}

// With key frames at 64 and 128, a seek to 100 reads until frame 101 and settles on 64; the next
// DecodeNext decodes 64 to 99 silently and returns 100. Both passes start at the beginning of the
// data, so the cost grows with the target's position.
bool ClipDecoder::SeekTo(int64_t frame, int64_t sample)
{
    // First pass: find the last key frame at or before the target without
    // decoding anything; the second pass (the decodes that follow) starts
    // decoding there.
    Rewind();
    int64_t keyframe = 0;
    ogg_packet packet;
    ogg_page page;
    for (bool passed = false; !passed;) {
        const int got = ogg_stream_packetout(&video_, &packet);
        if (got < 0)
            continue;
        if (got > 0) {
            if (th_packet_isheader(&packet)) {
                CountVideoPacket();
                continue;
            }
            const int64_t index = nextFrame_++;
            CountVideoPacket();
            if (index > frame)
                passed = true;
            else if (th_packet_iskeyframe(&packet) == 1)
                keyframe = index;
            continue;
        }
        const int read = NextPage(&page);
        if (read < 0)
            return false;
        if (read == 0)
            break;
        if (ogg_page_serialno(&page) == video_.serialno)
            VideoPageIn(&page);
    }
    Rewind();
    decodeFrom_ = keyframe;
    showFrom_ = frame;
    audioFrom_ = sample;
    return true;
}

void ClipDecoder::AudioPageIn(ogg_page* page, std::vector<DecodedAudio>* audio)
{
    int64_t granule = ogg_page_granulepos(page);
    if (granule > kMaxAudioGranule)
        granule = -1; // the page's sound is placed by the next page instead
    // For a resume point of 100,000, pages that end before sample 83,616 are dropped. Pages
    // without a position are kept.
    if (granule >= 0 && granule < audioFrom_ - kAudioSeekMargin)
        return; // wholly before where the sound resumes; the gap restarts the decoder
    if (ogg_stream_pagein(&audioStream_, page) != 0)
        return;
    ogg_packet packet;
    for (int got; (got = ogg_stream_packetout(&audioStream_, &packet)) != 0;) {
        if (got < 0) {
            RestartAudio();
            continue;
        }
        if (packet.bytes > 0 && (packet.packet[0] & 1))
            continue; // a header, met again after a rewind
        if (vorbis_synthesis(&vorbisBlock_, &packet) != 0 || vorbis_synthesis_blockin(&vorbisDsp_, &vorbisBlock_) != 0)
            continue;
        float** pcm = nullptr;
        for (int n; (n = vorbis_synthesis_pcmout(&vorbisDsp_, &pcm)) > 0;) {
            // The channels always have equal lengths, so the first stands for all. Dropping the
            // samples also voids the running position; the next granule position places what is
            // gathered after that.
            if (pendingAudio_[0].size() + size_t(n) > kMaxPendingSamples) {
                for (std::vector<float>& channel : pendingAudio_)
                    channel.clear();
                audioPositionKnown_ = false;
            }
            for (uint32_t c = 0; c < format_.audioChannels; ++c)
                pendingAudio_[c].insert(pendingAudio_[c].end(), pcm[c], pcm[c] + n);
            vorbis_synthesis_read(&vorbisDsp_, n);
        }
    }
    if (granule >= 0)
        SettleAudio(granule, ogg_page_eos(page) != 0, audio);
}

void ClipDecoder::RestartAudio()
{
    vorbis_synthesis_restart(&vorbisDsp_);
    for (std::vector<float>& channel : pendingAudio_)
        channel.clear();
    audioPositionKnown_ = false;
}

void ClipDecoder::SettleAudio(int64_t granule, bool endOfStream, std::vector<DecodedAudio>* audio)
{
    // The granule position is the index just past the page's last sample.
    // Once known, the position is carried on by counting; the last page may
    // end the sound early.
    const int64_t count = static_cast<int64_t>(pendingAudio_[0].size());
    int64_t start = granule - count;
    int64_t keep = count;
    if (audioPositionKnown_) {
        start = audioPosition_;
        if (endOfStream && granule < start + count)
            keep = std::max<int64_t>(0, granule - start);
    }
    audioPosition_ = start + keep;
    audioPositionKnown_ = true;
    // Cuts off what lies before the resume point. With a granule position of 1000, 300 pending
    // samples and audioFrom_ at 800, the start is 700 and the skip 100, giving a run of 200
    // samples from 800.
    const int64_t skip = std::clamp<int64_t>(std::max<int64_t>(audioFrom_, 0) - start, 0, keep);
    if (keep > skip) {
        DecodedAudio run;
        run.start = start + skip;
        run.count = static_cast<uint32_t>(keep - skip);
        run.planar.reserve(size_t(run.count) * format_.audioChannels);
        for (const std::vector<float>& channel : pendingAudio_)
            run.planar.insert(run.planar.end(), channel.begin() + skip, channel.begin() + keep);
        audio->push_back(std::move(run));
    }
    for (std::vector<float>& channel : pendingAudio_)
        channel.clear();
}

} // namespace theoraplay
