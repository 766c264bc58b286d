#pragma once
// Ogg Vorbis files damaged where only the decoder can notice: a bit of the
// setup header (the codebooks and modes that every audio packet is decoded
// with) flipped, and the page checksums set right again.
#include <cstddef>
#include <string>
#include <vector>

namespace testkit {

// `count` copies of the file, each with one bit of its setup header
// flipped, the flips spread evenly over the header. Empty when the file
// has no setup header.
std::vector<std::string> DamagedSetupOggs(const std::string& ogg, size_t count);

} // namespace testkit
