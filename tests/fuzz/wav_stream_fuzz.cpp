// Plays arbitrary bytes that start like a WAV file as a looping stream,
// restarted and sought: chunk walking, format chunks and PCM data.
#include <cstdint>

#include "platform/bass/wav_source.h"
#include "tests/fuzz/stream_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (bass::LooksLikeWav(data, size))
        fuzzcheck::PlayStream(data, size);
    return 0;
}
