#pragma once
// A picture captured into a reduced render target, blurred with the box
// filter on the processor, and drawn back stretched over a screen
// rectangle, optionally zoomed into its middle. Owners begin a capture,
// draw the scene, end the capture (which blurs), then draw the blurred
// picture every frame; nothing is drawn while the target holds no valid
// picture. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

class ImageCache;

namespace vfx {

class VFXBlur {
public:
    VFXBlur() = default;
    VFXBlur(const VFXBlur&) = delete;
    VFXBlur& operator=(const VFXBlur&) = delete;

    // A target for a picture of width x height pixels captured at the
    // scale, sizes rounded up to powers of two; weights of ones for a
    // kernel of 2 or more. Nothing when there is already a target.
    void Init(uint32_t width, uint32_t height, uint32_t bitsPerPixel, float captureScale, int32_t kernelSize);
    // A copy of the other blur with a target of its own holding the other's
    // picture. Nothing when this one has a target or the other has none.
    void Init(const VFXBlur& other);

    // Clears the target to the colour and makes it the target of the draws
    // that follow; false while capturing or without a target.
    bool BeginCapture(uint32_t clearColour);
    // Ends the capture and blurs the captured part.
    void EndCapture();
    // The target's picture to memory and back, around a lost device.
    bool Backup();
    bool Restore();
    // Draws the picture at (position - view) x zoomFactor; false while
    // capturing or without a target, true otherwise (drawn or stale).
    bool Render(const math::Vec2& view, float zoomFactor);
    void Update(float /*dt*/) {}
    // Gives the target back to the pool and drops the weights.
    void Release();

    ImageCache* Target() const { return target_; }
    const std::vector<int32_t>& Weights() const { return weights_; }
    bool IsCapturing() const { return capturing_; }
    bool IsStale() const { return stale_; }

    math::Vec2 uvScale{1.0f, 1.0f};
    math::Vec2 position{0.0f, 0.0f};
    math::Vec2 size{1.0f, 1.0f};
    int32_t targetWidth = 0;
    int32_t targetHeight = 0;
    int32_t capturedWidth = 0;
    int32_t capturedHeight = 0;
    uint32_t colour = 0xFFFFFFFFu;
    float captureScale = 1.0f;
    float zoom = 1.0f;
    int32_t kernelSize = 0;

private:
    // A target of the size from the pool, made again at that size when the
    // pool hands out a larger one; null when none.
    static ImageCache* AcquireTarget(uint32_t width, uint32_t height, uint32_t bitsPerPixel);

    ImageCache* target_ = nullptr;
    std::vector<int32_t> weights_;
    bool capturing_ = false;
    bool stale_ = true;
};

} // namespace vfx
