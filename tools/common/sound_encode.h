#pragma once
// Sound files written into memory from float samples: PCM WAV by our own
// writer and Ogg Vorbis through libvorbisenc. Samples are interleaved
// frames in [-1, 1]; values beyond are clipped.
#include <cstdint>
#include <string>
#include <vector>

namespace toolkit {

struct PcmFormat {
    uint32_t rate = 44100;
    uint32_t channels = 1;
    uint32_t bits = 16; // WAV only: 8 or 16
};

// The bytes of a PCM WAV file; empty for a format it cannot write (bits
// other than 8 or 16, no channels, or data beyond the 4 GiB the header
// can count).
std::string EncodeWav(const std::vector<float>& samples, const PcmFormat& format);

// The bytes of an Ogg Vorbis file (variable bit rate, quality 0.5); empty
// when the encoder refuses the rate or channel count.
std::string EncodeOgg(const std::vector<float>& samples, const PcmFormat& format);

} // namespace toolkit
