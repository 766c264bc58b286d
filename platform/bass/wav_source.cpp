/*
 * Plays uncompressed 8-bit and 16-bit WAV data with one or two channels. OpenWav walks the chunks,
 * takes the format from "fmt " and on reaching "data" creates a source that knows where the
 * samples start and how many frames there are. The source reads raw bytes in blocks, converts them
 * to float and keeps its own frame position in step with the reader. A failed seek stops it for
 * good.
 */
#include "platform/bass/wav_source.h"

#include <cstring>
#include <vector>

#include "platform/bass/byte_reader.h"
#include "platform/bass/last_error.h"

namespace bass {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Putting the bytes together one by one gives the file's little-endian value on any host.
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

class WavSource final : public Source {
public:
    WavSource(std::unique_ptr<ByteReader> reader, SoundFormat format, int64_t dataStart, uint64_t frames)
        : reader_(std::move(reader)), format_(format), dataStart_(dataStart), frames_(frames),
          raw_(kChunkFrames * format.channels * format.sampleBytes) {}

    SoundFormat Format() const override { return format_; }

    uint32_t Read(float* out, uint32_t frames) override
    {
        const uint32_t frameBytes = format_.channels * format_.sampleBytes;
        uint32_t done = 0;
        while (!failed_ && done < frames && pos_ < frames_) {
            uint64_t want = frames - done;
            if (want > kChunkFrames) want = kChunkFrames;
            // Chunks after the sample data must not be played as sound, so a read stops at the
            // last frame.
            if (want > frames_ - pos_) want = frames_ - pos_;
            const size_t got = reader_->Read(raw_.data(), want * frameBytes) / frameBytes;
            if (got == 0) {
                // Shortening the length also makes LengthFrames and the range check in Seek follow
                // what the file really holds.
                frames_ = pos_; // the file is shorter than its header said
                break;
            }
            Convert(out + static_cast<size_t>(done) * format_.channels, got * format_.channels);
            done += static_cast<uint32_t>(got);
            pos_ += got;
        }
        return done;
    }

    bool Seek(uint64_t frame) override
    {
        if (failed_ || frame > frames_) return false;
        // In 16-bit stereo, frame 1000 lies 1000 * 2 * 2 = 4000 bytes after the start of the data.
        const uint64_t offset = frame * format_.channels * format_.sampleBytes;
        // The file no longer holds what it held when it was opened.
        failed_ = !reader_->Seek(dataStart_ + static_cast<int64_t>(offset), SEEK_SET);
        // The position moves only when the reader has moved.
        if (!failed_) pos_ = frame;
        return !failed_;
    }

    uint64_t Tell() const override { return pos_; }
    uint64_t LengthFrames() const override { return frames_; }
    bool Failed() const override { return failed_; }

private:
    static constexpr uint32_t kChunkFrames = 1024;

    void Convert(float* out, size_t samples) const
    {
        const uint8_t* in = raw_.data();
        if (format_.sampleBytes == 1) {
            // 8-bit samples are unsigned with silence at 128: 0 becomes -1.0, 128 becomes 0.0 and
            // 255 about 0.992.
            for (size_t i = 0; i < samples; ++i) out[i] = (static_cast<float>(in[i]) - 128.0f) / 128.0f;
        } else {
            // 16-bit samples are signed, so the bytes 00 80 become -32768 and then -1.0.
            for (size_t i = 0; i < samples; ++i)
                out[i] = static_cast<float>(static_cast<int16_t>(Le16(in + 2 * i))) / 32768.0f;
        }
    }

    std::unique_ptr<ByteReader> reader_;
    SoundFormat format_;
    int64_t dataStart_;
    uint64_t frames_;
    uint64_t pos_ = 0;
    std::vector<uint8_t> raw_;
    bool failed_ = false;
};

// Reads the "fmt " chunk's body; false when it is not a form we play.
bool ParseFormat(ByteReader& reader, uint32_t size, SoundFormat* format)
{
    uint8_t fmt[40] = {};
    if (size < 16) return false;
    // A longer chunk is read only in part; OpenWav finds the next one from the chunk's start, not
    // from where this read ends.
    const size_t want = size < sizeof(fmt) ? size : sizeof(fmt);
    if (reader.Read(fmt, want) != want) return false;
    uint16_t tag = Le16(fmt);
    // The extensible form carries the real format in its sub-format GUID.
    if (tag == kFormatExtensible && want >= 26) tag = Le16(fmt + 24);
    const uint16_t channels = Le16(fmt + 2);
    const uint32_t rate = Le32(fmt + 4);
    const uint16_t blockAlign = Le16(fmt + 12);
    const uint16_t bits = Le16(fmt + 14);
    if (tag != kFormatPcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return false;
    // The block size must match tightly packed samples, as Read assumes: 2 channels of 16 bits
    // need 4 bytes.
    if (rate == 0 || blockAlign != channels * bits / 8) return false;
    *format = SoundFormat{rate, channels, static_cast<uint32_t>(bits / 8)};
    return true;
}

} // namespace

bool LooksLikeWav(const uint8_t* head, size_t size)
{
    return size >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

std::unique_ptr<Source> OpenWav(std::unique_ptr<ByteReader> reader)
{
    uint8_t head[12];
    // The caller may have read the first bytes already, so the header is read afresh from the
    // start.
    if (!reader->Seek(0, SEEK_SET) || reader->Read(head, 12) != 12 || !LooksLikeWav(head, 12)) {
        SetLastError(Error::Format);
        return nullptr;
    }
    SoundFormat format;
    bool haveFormat = false;
    // Walk the chunks up to "data"; a chunk is padded to an even size.
    for (;;) {
        uint8_t chunk[8];
        if (reader->Read(chunk, 8) != 8) break;
        const uint32_t size = Le32(chunk + 4);
        // The offset just past the chunk's 8-byte header, from which both the next chunk and the
        // start of the samples are reckoned.
        const int64_t body = reader->Tell();
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ParseFormat(*reader, size, &format)) break;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Without a format the data cannot be divided into frames, so "fmt " has to come
            // first.
            if (!haveFormat) break;
            uint64_t bytes = size;
            const uint64_t left = static_cast<uint64_t>(reader->Size() - body);
            if (bytes > left) bytes = left; // a truncated file plays what it has
            // Bytes that do not fill a frame are dropped: 4099 bytes of 16-bit stereo make 1024
            // frames.
            const uint64_t frames = bytes / (format.channels * format.sampleBytes);
            // The reader stands at the first sample here, which matches the new source's position
            // 0 without a seek.
            return std::make_unique<WavSource>(std::move(reader), format, body, frames);
        }
        // A chunk of 5 bytes is followed by one byte of padding, so the next header starts 6 bytes
        // after the body.
        if (!reader->Seek(body + size + (size & 1), SEEK_SET)) break;
    }
    // Each break above ends here, whether the data ran out, the format was refused or a seek
    // failed.
    SetLastError(Error::Format);
    return nullptr;
}

} // namespace bass
