#pragma once
// What a channel plays: frames of float samples in the source's own rate
// and channel count, read in order, with a position that can be moved.
#include <cstdint>
#include <memory>

namespace bass {

class ByteReader;

struct SoundFormat {
    uint32_t frequency = 0;
    uint32_t channels = 0;    // 1 or 2
    uint32_t sampleBytes = 0; // the width byte positions count in
};

class Source {
public:
    virtual ~Source() = default;
    virtual SoundFormat Format() const = 0;
    // Up to `frames` interleaved frames; fewer, down to 0, at the end of the
    // data (a push stream may have more later).
    virtual uint32_t Read(float* out, uint32_t frames) = 0;
    // Moves to a frame within [0, LengthFrames()]; false when it cannot.
    virtual bool Seek(uint64_t frame) = 0;
    // The frame the next Read starts at.
    virtual uint64_t Tell() const = 0;
    virtual uint64_t LengthFrames() const = 0;
    // True once reading or seeking has met damage the decoder cannot get
    // past: its state is no longer to be trusted, so from then on the
    // source reads nothing and refuses every seek.
    virtual bool Failed() const { return false; }
    // A source that loops by itself (tracker music follows its own song
    // order) takes the flag; the others are looped by their channel.
    virtual bool TakeLooping(bool /*loop*/) { return false; }
};

// A decoder for the sound file the reader holds, told by its first bytes:
// WAV, Ogg Vorbis, else MP3. Null when the data is none of them or broken;
// the reason goes to the last error.
std::unique_ptr<Source> OpenSoundFile(std::unique_ptr<ByteReader> reader);

} // namespace bass
