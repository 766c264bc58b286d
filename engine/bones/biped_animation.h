#pragma once
// One biped animation as the animation files hold it: flat parts (no
// hierarchy), each with its image, length, two draw orders and one keyframe
// per frame giving its pivot (relative to the character's origin, design
// pixels, y down) and its direction in degrees. Files count 30 frames a
// second.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace util {
class AbstractFile;
}

namespace bones {

// Sizes of the binary record (.bpp and each pak entry).
constexpr uint32_t kRecordMagic = 0x62697062; // "bpib"
constexpr uint32_t kRecordVersion1 = 8;
constexpr uint32_t kRecordVersion2 = 2;
constexpr uint32_t kRecordHeaderSize = 40;
constexpr uint32_t kPartRecordSize = 136;
constexpr uint32_t kKeyframeSize = 16;
constexpr uint32_t kNameFieldSize = 64;
// One thirtieth of a second, as the format's 32-bit float.
constexpr float kFrameSeconds = 0.033333335f;

// A text as a 64-byte name field holds it: at most its first 63 characters.
std::string CopyName64(const std::string& text);

struct BipedKeyframe {
    static constexpr uint8_t kVisible = 1;

    float rotation = 0.0f; // degrees
    float x = 0.0f;        // pivot, design pixels
    float y = 0.0f;
    uint8_t flags = 0;
};

struct BipedAnimationPart {
    uint32_t nameHash = 0; // case-insensitive; parts are found by it
    std::string name;
    std::string image; // empty: no default image
    float height = 0.0f; // design pixels, for the hit capsules
    int16_t sortL = 0;   // draw order, not mirrored
    int16_t sortR = 0;   // draw order, mirrored
    std::vector<BipedKeyframe> keyframes;

    int32_t keyframeCount() const { return static_cast<int32_t>(keyframes.size()); }

    // The keyframe for a frame index: past the last one it wraps round with
    // loop, else it holds the last. Null without keyframes.
    const BipedKeyframe* Sample(int32_t index, bool loop) const;
    // The pivot in part space (x / W * H / W, y / H) and the direction at a
    // time in frames, blended between the two keyframes as unit vectors (the
    // short way round). False without keyframes.
    bool InterpolateDirection(float time, bool loop, math::Vec2& pivot, math::Vec2& direction) const;
    // The same with the angle blended linearly (through 180 between 350 and
    // 10 degrees) and the keyframes always wrapping.
    bool InterpolateAngle(float time, math::Vec2& pivot, float& angle) const;
};

struct BipedAnimation {
    std::string name;   // the file's base name; its key in the set
    std::string source; // the path or pak entry it was read from
    std::vector<BipedAnimationPart> parts;
    float duration = 0.0f; // seconds
    int32_t frameCount = 0;
    math::Vec2 boundsMin; // design pixels
    math::Vec2 boundsMax;

    int32_t partCount() const { return static_cast<int32_t>(parts.size()); }

    // Writes the animation as one binary record. Every part carries
    // frameCount keyframes: a part with fewer repeats its own from the
    // start, as it plays them; a part with none writes invisible ones.
    static bool Write(const BipedAnimation& animation, util::AbstractFile& out);
};

} // namespace bones
