// Plays arbitrary bytes that start like an Ogg file as a looping stream,
// restarted and sought: Ogg Vorbis headers, codebooks and audio packets.
#include <cstdint>

#include "platform/bass/vorbis_source.h"
#include "tests/fuzz/stream_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (bass::LooksLikeOgg(data, size))
        fuzzcheck::PlayStream(data, size);
    return 0;
}
