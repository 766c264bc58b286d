#pragma once
// Ogg Vorbis files through libvorbisfile.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/bass/source.h"

namespace bass {

class ByteReader;

bool LooksLikeOgg(const uint8_t* head, size_t size);
// Null, with the reason in the last error, when the file is broken or has
// more than two channels.
std::unique_ptr<Source> OpenVorbis(std::unique_ptr<ByteReader> reader);

} // namespace bass
