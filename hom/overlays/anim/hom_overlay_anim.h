#pragma once
// The show and hide animations of overlays and the factory that makes them
// by name. An overlay creates its animation from a text "name" or
// "name[params]", starts it, ticks it every frame it runs and deletes it
// once its remaining time is below 0. A closing animation marks its overlay
// closed when it ends. The minigame overlay draws its animation in place of
// itself while one is attached and is not capturing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

class ImageCache;

namespace hom {

class HOMOverlay;

// A render target from the renderer's pool that the animations draw their
// overlay into, given back to the pool when it goes.
struct ToRenderTargetPool {
    void operator()(ImageCache* image) const;
};
using PooledImage = std::unique_ptr<ImageCache, ToRenderTargetPool>;

class HOMOverlayAnim {
public:
    static constexpr float kSkipSpeed = 3.0f;

    explicit HOMOverlayAnim(HOMOverlay* animated);
    virtual ~HOMOverlayAnim() = default;
    HOMOverlayAnim(const HOMOverlayAnim&) = delete;
    HOMOverlayAnim& operator=(const HOMOverlayAnim&) = delete;

    // Once, right after creation.
    virtual void Start() {}
    // When the remaining time has gone below 0.
    virtual void OnFinished() {}
    // Advances the counter (faster while skipped); OnFinished once it ends.
    virtual void Tick(float dt);
    virtual void Render(const math::Vec2& /*offset*/, float /*zoom*/) {}
    virtual float GetSkipSpeed() const { return kSkipSpeed; }
    virtual std::string GetName() const { return std::string(); }

    float Remaining() const { return counter.remaining; }
    // Ends the animation at its next tick.
    void EndSoon() { counter.remaining = -1.0f; }

    HOMOverlay* overlay; // not owned
    std::string params;
    math::Counter counter;
    bool capturing = false; // the animation draws its overlay into an image
    bool skip = false;      // set by a click during the animation

protected:
    // Advances the counter; true, after OnFinished, once it has ended.
    bool Advance(float dt);
    // Draws into the image between its begin and end (transparent black
    // first) with the capturing flag set; false when it cannot be drawn into.
    bool CaptureInto(ImageCache* image, const std::function<void()>& draw);
    // Marks the overlay closed.
    void CloseOverlay();
};

class HOMOverlayAnimFactory : public num::MetaFactory<HOMOverlayAnim, HOMOverlay*, const std::string&> {
public:
    // Built at first use with the built-in keys.
    static HOMOverlayAnimFactory& Get();
    // Null for an empty text, an empty name or an unknown name; the product
    // belongs to the caller, who starts it.
    HOMOverlayAnim* Make(const std::string& text, HOMOverlay* overlay) const;
};

} // namespace hom
