// Plays arbitrary bytes as a looping MP3 stream, restarted and sought:
// ID3 tags, frame headers and MPEG audio of every layer. Bytes that start
// like a WAV or Ogg file go to those readers and are left to their targets.
#include <cstdint>

#include "platform/bass/vorbis_source.h"
#include "platform/bass/wav_source.h"
#include "tests/fuzz/stream_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!bass::LooksLikeWav(data, size) && !bass::LooksLikeOgg(data, size))
        fuzzcheck::PlayStream(data, size);
    return 0;
}
