#include "platform/bass/byte_reader.h"
#include "platform/bass/last_error.h"
#include "platform/bass/mixer.h"
#include "platform/bass/mp3_source.h"
#include "platform/bass/source.h"
#include "platform/bass/vorbis_source.h"
#include "platform/bass/wav_source.h"

namespace bass {

std::unique_ptr<Source> OpenSoundFile(std::unique_ptr<ByteReader> reader)
{
    uint8_t head[12] = {};
    const size_t got = reader->Read(head, sizeof(head));
    std::unique_ptr<Source> source;
    if (LooksLikeWav(head, got))
        source = OpenWav(std::move(reader));
    else if (LooksLikeOgg(head, got))
        source = OpenVorbis(std::move(reader));
    else
        source = OpenMp3(std::move(reader));
    if (!source) return nullptr;
    // A file that holds no sound at all is as good as broken, and so is one
    // at a rate no channel plays at: mixing it would decode thousands of
    // frames for every frame heard.
    const uint32_t frequency = source->Format().frequency;
    if (source->LengthFrames() == 0 || frequency < Mixer::kMinFrequency || frequency > Mixer::kMaxFrequency) {
        SetLastError(Error::Format);
        return nullptr;
    }
    return source;
}

} // namespace bass
