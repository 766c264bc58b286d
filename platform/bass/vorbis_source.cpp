/*
 * Decodes Ogg Vorbis data to interleaved float frames with libvorbisfile, which reads, seeks and
 * tells through callbacks on a ByteReader. OpenVorbis opens the stream, checks its rate, channels
 * and length, and passes the reader and the decoder state to the source it returns. A decoding
 * error or a failed seek sets a flag that ends reading and seeking for good.
 */
#include "platform/bass/vorbis_source.h"

#include <cstring>

// The header's ready-made callback tables would be unused here.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/bass/byte_reader.h"
#include "platform/bass/last_error.h"

namespace bass {
namespace {

// Follows fread: the result counts whole items, not bytes, and the check for size 0 keeps the
// division valid.
size_t ReadCallback(void* out, size_t size, size_t count, void* source)
{
    if (size == 0) return 0;
    return static_cast<ByteReader*>(source)->Read(out, size * count) / size;
}

int SeekCallback(void* source, ogg_int64_t offset, int whence)
{
    // The library wants 0 for success, the reverse of the reader's bool.
    return static_cast<ByteReader*>(source)->Seek(offset, whence) ? 0 : -1;
}

long TellCallback(void* source) { return static_cast<long>(static_cast<ByteReader*>(source)->Tell()); }

class VorbisSource final : public Source {
public:
    VorbisSource(std::unique_ptr<ByteReader> reader, OggVorbis_File* file, SoundFormat format, uint64_t frames)
        : reader_(std::move(reader)), file_(file), format_(format), frames_(frames) {}

    ~VorbisSource() override
    {
        // ov_clear frees what the structure holds but not the structure itself, hence the delete.
        // The reader goes later, with the members.
        ov_clear(file_);
        delete file_;
    }

    SoundFormat Format() const override { return format_; }

    uint32_t Read(float* out, uint32_t frames) override
    {
        uint32_t done = 0;
        while (!failed_ && done < frames) {
            float** pcm = nullptr;
            int section = 0;
            // The library may return fewer frames than asked for, so the loop goes on until the
            // request is filled or the data ends.
            const long got = ov_read_float(file_, &pcm, static_cast<int>(frames - done), &section);
            if (got == OV_HOLE) continue; // a gap in the data: decoding goes on after it
            if (got == 0) break;           // the end
            if (got < 0) {
                // libvorbis is left in a state that a later seek or read
                // turns into a division by zero.
                failed_ = true;
                break;
            }
            const vorbis_info* info = ov_info(file_, -1);
            // A chained file whose next part changes the channel count ends here.
            if (!info || static_cast<uint32_t>(info->channels) != format_.channels) break;
            // The library delivers one array per channel, and they are woven together here. In
            // stereo with 100 frames done, sample 2 of channel 1 goes to out[205].
            for (long i = 0; i < got; ++i)
                for (uint32_t c = 0; c < format_.channels; ++c)
                    out[(done + i) * format_.channels + c] = pcm[c][i];
            done += static_cast<uint32_t>(got);
        }
        return done;
    }

    bool Seek(uint64_t frame) override
    {
        // Seeking to frames_ itself is allowed and leaves nothing to read.
        if (failed_ || frame > frames_) return false;
        // A seek that fails has met damage: the same state as a failed read.
        failed_ = ov_pcm_seek(file_, static_cast<ogg_int64_t>(frame)) != 0;
        return !failed_;
    }

    uint64_t Tell() const override
    {
        const ogg_int64_t pos = ov_pcm_tell(file_);
        return pos < 0 ? 0 : static_cast<uint64_t>(pos);
    }

    uint64_t LengthFrames() const override { return frames_; }
    bool Failed() const override { return failed_; }

private:
    std::unique_ptr<ByteReader> reader_;
    OggVorbis_File* file_;
    SoundFormat format_;
    uint64_t frames_;
    bool failed_ = false;
};

} // namespace

bool LooksLikeOgg(const uint8_t* head, size_t size) { return size >= 4 && std::memcmp(head, "OggS", 4) == 0; }

std::unique_ptr<Source> OpenVorbis(std::unique_ptr<ByteReader> reader)
{
    if (!reader->Seek(0, SEEK_SET)) {
        SetLastError(Error::Format);
        return nullptr;
    }
    // With no close callback the library leaves the reader alone, so its unique_ptr stays the sole
    // owner.
    const ov_callbacks callbacks{&ReadCallback, &SeekCallback, nullptr, &TellCallback};
    auto* file = new OggVorbis_File;
    if (ov_open_callbacks(reader.get(), file, nullptr, 0, callbacks) != 0) {
        // When opening fails the library has already cleared its state, so only the structure is
        // deleted; the later failure path needs ov_clear first.
        delete file;
        SetLastError(Error::Format);
        return nullptr;
    }
    const vorbis_info* info = ov_info(file, -1);
    // -1 asks for the total over all parts of a chained file.
    const ogg_int64_t frames = ov_pcm_total(file, -1);
    if (!info || info->rate <= 0 || (info->channels != 1 && info->channels != 2) || frames <= 0) {
        ov_clear(file);
        delete file;
        SetLastError(Error::Format);
        return nullptr;
    }
    const SoundFormat format{static_cast<uint32_t>(info->rate), static_cast<uint32_t>(info->channels), 2};
    return std::make_unique<VorbisSource>(std::move(reader), file, format, static_cast<uint64_t>(frames));
}

} // namespace bass
