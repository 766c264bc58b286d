#pragma once
// Short Ogg Theora test clips with known pictures and an optional sine tone
// (steady or in beats) in Vorbis. Frame i is filled with FrameColour(i) under
// a black band over the top quarter (which shows which way is up); with
// packed alpha the right half is a grey alpha level instead.
#include <cstdint>
#include <string>
#include <vector>

namespace clipgen {

struct ClipSpec {
    uint32_t width = 64; // the picture; the coded frame is padded to 16
    uint32_t height = 48;
    uint32_t frames = 10;
    uint32_t fps = 10;
    uint32_t keyframeInterval = 8;
    bool packedAlpha = false;
    uint8_t alphaLevel = 128;
    double toneHz = 0.0; // 0: no sound track
    uint32_t audioRate = 44100;
    uint32_t audioChannels = 1;
    float toneAmplitude = 0.5f;
    // When set, the tone sounds only through the first frame of every
    // toneEvery frames: beats that show where in the clip the sound is.
    uint32_t toneEvery = 0;
    // Seconds by which the sound's pages come ahead of the picture's in the
    // file, so that a player has the sound in hand early.
    double soundLead = 0.0;
};

// 0xRRGGBB; 256 frames have distinct colours, each channel at least 25
// levels from the next, none near black or grey.
uint32_t FrameColour(uint32_t index);
// The frame (of the first 256) whose colour matches `rgb` within `tolerance`
// levels per channel; -1 when none does.
int32_t FrameIndexOfColour(uint32_t rgb, uint32_t tolerance = 12);

// False, with the reason, when the clip's settings are out of range or an encoder fails.
bool EncodeClip(const ClipSpec& spec, std::vector<uint8_t>* out, std::string* error);

} // namespace clipgen
