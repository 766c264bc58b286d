/*
 * Decodes MP3 data to interleaved float frames with libmpg123, which pulls its bytes from a
 * ByteReader through two callbacks. OpenMp3 checks the first bytes, settles on one 16-bit output
 * format, scans the data for its length and only then gives the reader and the decoder handle to
 * the source it returns. Reading goes through a 16-bit buffer that is scaled to float. A decoder
 * error sets a flag that stops later reads and seeks.
 */
#include "platform/bass/mp3_source.h"

#include <sys/types.h>

#include <cstring>
#include <mutex>
#include <vector>

#include <mpg123.h>

#include "platform/bass/byte_reader.h"
#include "platform/bass/last_error.h"

namespace bass {
namespace {

ssize_t ReadCallback(void* source, void* out, size_t size)
{
    return static_cast<ssize_t>(static_cast<ByteReader*>(source)->Read(out, size));
}

// The decoder expects the resulting absolute position, as lseek returns it, so a seek that worked
// is followed by Tell.
off_t SeekCallback(void* source, off_t offset, int whence)
{
    auto* reader = static_cast<ByteReader*>(source);
    if (!reader->Seek(offset, whence)) return -1;
    return static_cast<off_t>(reader->Tell());
}

// Random bytes must not pass for MP3 (the decoder would hunt through them
// for anything resembling a frame), so the data has to start with an ID3
// tag or a plausible MPEG audio frame header.
bool LooksLikeMp3(const uint8_t* h, size_t size)
{
    if (size >= 3 && std::memcmp(h, "ID3", 3) == 0) return true;
    if (size < 4 || h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return false;
    // Refuses the reserved values of the header fields. The bytes FF FB 90 give version 3, layer
    // 1, bitrate index 9 and rate index 0, which passes.
    const int version = (h[1] >> 3) & 3, layer = (h[1] >> 1) & 3;
    const int bitrate = h[2] >> 4, rate = (h[2] >> 2) & 3;
    return version != 1 && layer != 0 && bitrate != 15 && rate != 3;
}

void Delete(mpg123_handle* handle)
{
    mpg123_close(handle);
    mpg123_delete(handle);
}

class Mp3Source final : public Source {
public:
    Mp3Source(std::unique_ptr<ByteReader> reader, mpg123_handle* handle, SoundFormat format, uint64_t frames)
        : reader_(std::move(reader)), handle_(handle), format_(format), frames_(frames),
          raw_(kChunkFrames * format.channels) {}

    // The body runs before the members are destroyed, so the reader still exists while the decoder
    // closes.
    ~Mp3Source() override { Delete(handle_); }

    SoundFormat Format() const override { return format_; }

    uint32_t Read(float* out, uint32_t frames) override
    {
        uint32_t done = 0;
        int formatNotices = 0;
        while (!failed_ && done < frames) {
            // One pass asks for no more than raw_ holds; longer requests take several passes.
            uint32_t want = frames - done;
            if (want > kChunkFrames) want = kChunkFrames;
            size_t bytes = 0;
            const int result = mpg123_read(handle_, reinterpret_cast<unsigned char*>(raw_.data()),
                                           want * format_.channels * sizeof(int16_t), &bytes);
            // Samples that arrive together with a notice or an error still count, so they are
            // converted before the result is looked at.
            const size_t samples = bytes / sizeof(int16_t);
            for (size_t i = 0; i < samples; ++i)
                out[done * format_.channels + i] = static_cast<float>(raw_[i]) / 32768.0f;
            done += static_cast<uint32_t>(samples / format_.channels);
            // A format notice that changes nothing is passed over once per call; a second one ends
            // the loop, so repeated notices cannot keep it spinning.
            if (result == MPG123_NEW_FORMAT && ++formatNotices == 1 && SameFormat()) continue;
            // A success that brings no bytes falls through to the break instead of looping
            // forever.
            if (result == MPG123_OK && bytes > 0) continue;
            // The end, or a format change mid-file that cannot be played
            // on, ends the stream here; an error leaves the decoder in no
            // state to be asked again.
            failed_ = result != MPG123_OK && result != MPG123_DONE && result != MPG123_NEW_FORMAT;
            break;
        }
        return done;
    }

    bool Seek(uint64_t frame) override
    {
        // The position just past the last frame is allowed; reading there gives nothing.
        if (failed_ || frame > frames_) return false;
        // Offsets count frames, not bytes, and a negative result is an error.
        failed_ = mpg123_seek(handle_, static_cast<off_t>(frame), SEEK_SET) < 0;
        return !failed_;
    }

    uint64_t Tell() const override
    {
        const off_t pos = mpg123_tell(handle_);
        return pos < 0 ? 0 : static_cast<uint64_t>(pos);
    }

    uint64_t LengthFrames() const override { return frames_; }
    bool Failed() const override { return failed_; }

private:
    static constexpr uint32_t kChunkFrames = 1152;

    bool SameFormat() const
    {
        long rate = 0;
        int channels = 0, encoding = 0;
        return mpg123_getformat(handle_, &rate, &channels, &encoding) == MPG123_OK &&
               static_cast<uint32_t>(rate) == format_.frequency &&
               static_cast<uint32_t>(channels) == format_.channels && encoding == MPG123_ENC_SIGNED_16;
    }

    std::unique_ptr<ByteReader> reader_;
    // Owned here. It keeps a plain pointer to the reader, so it must be deleted first.
    mpg123_handle* handle_;
    SoundFormat format_;
    uint64_t frames_;
    std::vector<int16_t> raw_;
    // Once set it stays set, because Seek returns before it could assign it again.
    bool failed_ = false;
};

} // namespace

std::unique_ptr<Source> OpenMp3(std::unique_ptr<ByteReader> reader)
{
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    // Set ahead of the checks so that the early returns below carry it; only a failed mpg123_new
    // replaces it here.
    SetLastError(Error::Format);

    uint8_t head[4] = {};
    if (!reader->Seek(0, SEEK_SET)) return nullptr;
    const size_t got = reader->Read(head, sizeof(head));
    // The decoder must see the header bytes just read, hence the second rewind.
    if (!LooksLikeMp3(head, got) || !reader->Seek(0, SEEK_SET)) return nullptr;

    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    if (!handle) {
        SetLastError(Error::Memory);
        return nullptr;
    }
    // 16-bit output at whatever rate and channel count the file has.
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_replace_reader_handle(handle, &ReadCallback, &SeekCallback, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle, reader.get()) != MPG123_OK ||
        mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
        (channels != 1 && channels != 2) || encoding != MPG123_ENC_SIGNED_16) {
        Delete(handle);
        return nullptr;
    }
    // Lock the format found: a later frame may not change it.
    mpg123_format_none(handle);
    mpg123_format(handle, rate, channels, encoding);
    // Scanning the whole file gives an exact length and exact seeking.
    if (mpg123_scan(handle) != MPG123_OK) {
        Delete(handle);
        return nullptr;
    }
    const off_t frames = mpg123_length(handle);
    if (frames <= 0) {
        Delete(handle);
        return nullptr;
    }
    // Byte positions count in 16-bit samples, although Read delivers floats.
    const SoundFormat format{static_cast<uint32_t>(rate), static_cast<uint32_t>(channels), 2};
    // Moving the unique_ptr does not move the reader itself, so the pointer the decoder took at
    // opening stays valid.
    return std::make_unique<Mp3Source>(std::move(reader), handle, format, static_cast<uint64_t>(frames));
}

} // namespace bass
