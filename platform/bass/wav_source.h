#pragma once
// Our WAV reader: PCM, 8 or 16 bits, mono or stereo, any rate.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/bass/source.h"

namespace bass {

class ByteReader;

// True when the bytes start like a WAV file.
bool LooksLikeWav(const uint8_t* head, size_t size);
// Null, with the reason in the last error, when the file is broken or not
// a form we play.
std::unique_ptr<Source> OpenWav(std::unique_ptr<ByteReader> reader);

} // namespace bass
