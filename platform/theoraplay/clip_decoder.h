#pragma once
// The decoding side of one clip: reads Ogg pages from its data source, parses
// the Theora (and, when present, Vorbis) headers, decodes frames into 32-bit
// pixels and sound into float samples, and repositions for seeks. One thread
// at a time uses a decoder; a cancel flag lets another thread cut a long
// read short.
#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/theoraplay/data_source.h"

namespace theoraplay {

struct ClipFormat {
    uint32_t width = 0, height = 0; // the picture, without the coded padding
    double fps = 0;
    int64_t frameCount = 0;
    bool truncated = false; // the video stream's last page is not its end mark
    uint32_t audioChannels = 0; // 0: no usable sound
    uint32_t audioRate = 0;
};

// A run of decoded sound: `count` samples per channel, channel after channel.
struct DecodedAudio {
    int64_t start = 0; // index of the first sample from the start of the clip
    uint32_t count = 0;
    std::vector<float> planar;
};

class ClipDecoder {
public:
    enum class Result { kFrame, kEnd, kCancelled };

    explicit ClipDecoder(std::unique_ptr<DataSource> source);
    ~ClipDecoder();
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    // Reads the headers and the clip's length; false with the reason.
    bool Open(std::string* error);
    const ClipFormat& Format() const { return format_; }
    const std::string& Name() const { return source_->Name(); }
    // While the flag is set, reads stop and decodes report kCancelled.
    void SetCancelFlag(const std::atomic<bool>* cancel) { cancel_ = cancel; }
    // Sound is decoded only while enabled (it is when the clip has a sink).
    void SetAudioEnabled(bool on) { audioEnabled_ = on && format_.audioChannels > 0; }

    // Decodes on to the next frame to show and writes its picture into
    // `pixels` (rows `stride` pixels apart); sound met on the way is appended
    // to `audio`.
    Result DecodeNext(uint32_t* pixels, uint32_t stride, int64_t* frameIndex, std::vector<DecodedAudio>* audio);
    // Goes back so that the next frame decoded is frame `frame` (decoding
    // from the key frame before it) and sound resumes at sample `sample`.
    // False when cancelled.
    bool SeekTo(int64_t frame, int64_t sample);

private:
    int NextPage(ogg_page* page); // 1 page, 0 end of data, -1 cancelled
    bool ReadHeaders(std::string* error);
    void IdentifyStream(ogg_page* page);
    bool PullHeaders(std::string* error);
    bool CheckVideoFormat(std::string* error);
    void StartAudio();
    int64_t LastFrameIndex();
    void Rewind();
    void VideoPageIn(ogg_page* page);
    void CountVideoPacket();
    void AudioPageIn(ogg_page* page, std::vector<DecodedAudio>* audio);
    void RestartAudio();
    void SettleAudio(int64_t granule, bool endOfStream, std::vector<DecodedAudio>* audio);

    std::unique_ptr<DataSource> source_;
    const std::atomic<bool>* cancel_ = nullptr;
    uint64_t readOffset_ = 0;
    ogg_sync_state sync_;

    ogg_stream_state video_;
    bool haveVideo_ = false;
    int theoraHeaders_ = 0;
    th_info info_;
    th_comment comment_;
    th_setup_info* setup_ = nullptr;
    th_dec_ctx* decoder_ = nullptr;

    ogg_stream_state audioStream_;
    bool haveAudio_ = false;
    bool audioBroken_ = false;
    int vorbisHeaders_ = 0;
    vorbis_info vorbisInfo_;
    vorbis_comment vorbisComment_;
    vorbis_dsp_state vorbisDsp_;
    vorbis_block vorbisBlock_;
    bool vorbisReady_ = false;
    bool audioEnabled_ = false;

    ClipFormat format_;

    // Frame numbering: packets are counted, and each page that ends packets
    // corrects the count from its granule position once they are read.
    int64_t nextFrame_ = 0;
    int pagePacketsLeft_ = 0;
    int64_t pageNextFrame_ = -1;

    // Where the next decode starts and what it shows (set by seeks).
    int64_t decodeFrom_ = 0;
    int64_t showFrom_ = 0;
    bool needKeyframe_ = true;
    int64_t audioFrom_ = 0;

    // Sound decoded but not yet placed in time: a page's granule position
    // says where its last sample lies.
    std::vector<std::vector<float>> pendingAudio_;
    bool audioPositionKnown_ = false;
    int64_t audioPosition_ = 0;
};

} // namespace theoraplay
