#pragma once
// One named image or animation strip of the sprite sets: a texture page,
// the rectangle of it that every frame shares, the frame count and rate,
// the crop and the flags. UI sprites bound to an instance show its page
// frame by frame and count themselves in refCount. The frame and clock
// arithmetic lives here; loading pages is the sprite registry's.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/render/image.h"

namespace ui {

struct SpriteInstance {
    enum Flag : uint32_t {
        kForce = 0x1,      // the page loads at once and stays resident
        kFlipU = 0x2,
        kFlipV = 0x4,
        kVertical = 0x8,   // frames are stacked from top to bottom
        kLoadFailed = 0x10,
        kLocalized = 0x20, // the page comes from the language's folder
        kNoCrop = 0x40,    // clipX and clipY are both 0
    };

    bool Has(uint32_t flag) const { return (flags & flag) != 0; }
    bool HasCrop() const { return clipX != 0 || clipY != 0; }

    // The uv rectangle of frame `index` (modulo the frame count); flips are
    // applied per frame. A single frame is the page rectangle itself.
    void GetFrameUV(int32_t index, math::Vec2& uv0, math::Vec2& uv1) const;
    // The frame shown `seconds` into the animation (before the modulo).
    int32_t FrameAtTime(float seconds) const;
    // The frame shown `seconds` into the animation.
    void GetFrameUVAtTime(float seconds, math::Vec2& uv0, math::Vec2& uv1) const;
    // Seconds of one cycle: frameCount / framesPerSecond, or frameCount
    // when the rate is not positive.
    float GetDuration() const;
    // Moves an animation clock on by dt. False in the step in which a
    // looping clock completes a cycle (time back to 0) or a clock that does
    // not loop reaches the end of two or more frames (time held there);
    // loopCount counts both.
    bool Advance(int32_t& loopCount, float& time, float dt, bool looping) const;
    // One frame's size in screen fractions; (0, 0) without a page.
    math::Vec2 GetFrameSize() const;

    std::string name;
    std::string file;
    std::unique_ptr<Image> page; // null until loaded
    math::Vec2 uvMin;
    math::Vec2 uvMax;
    math::Vec2 inset; // half a texel in uv units
    int32_t frameCount = 1;
    int32_t framesPerSecond = 0;
    int32_t clipX = 0; // pixels cropped from the right and bottom of the page
    int32_t clipY = 0;
    uint32_t flags = 0;
    int32_t setIndex = 0;
    // UI sprites bound to the instance; read by the loading worker while
    // the main thread binds sprites.
    std::atomic<int32_t> refCount{0};
};

} // namespace ui
