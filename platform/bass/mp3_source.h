#pragma once
// MP3 files through libmpg123.
#include <memory>

#include "platform/bass/source.h"

namespace bass {

class ByteReader;

// Null, with the reason in the last error, when the data does not start
// with an ID3 tag or an MPEG audio frame, or does not decode.
std::unique_ptr<Source> OpenMp3(std::unique_ptr<ByteReader> reader);

} // namespace bass
