#pragma once
// Sound files made in code for audio tests, and measurements of what the
// capture device heard (interleaved stereo floats).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

struct Tone {
    uint32_t rate = 44100;
    uint32_t channels = 1;
    uint32_t bits = 16; // WAV only: 8 or 16
    double seconds = 1.0;
    double pitch = 441.0; // Hz: 100 samples a cycle at 44.1 kHz
    double amplitude = 0.5;
};

// A sine tone as the bytes of a PCM WAV file.
std::string SineWav(const Tone& tone);
// The same tone as an Ogg Vorbis file, encoded with libvorbisenc.
std::string SineOgg(const Tone& tone);
// An MP3 of `frames` silent MPEG-1 layer III frames, mono 44.1 kHz
// (1152 samples each).
std::string SilentMp3(uint32_t frames);
// A four-channel tracker module: one looping square-wave instrument struck
// once, about a second long.
std::string TinyModule();

// Over frames [from, to) of one channel (0 left, 1 right) of a stereo mix;
// `to` past the end means up to the end.
float Peak(const std::vector<float>& stereo, int channel, size_t from = 0, size_t to = SIZE_MAX);
size_t ZeroCrossings(const std::vector<float>& stereo, int channel, size_t from = 0, size_t to = SIZE_MAX);

} // namespace testkit
