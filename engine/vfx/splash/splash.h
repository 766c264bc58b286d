#pragma once
// Reveals picture B over picture A through growing shapes (splash
// primitives): every update the shapes are drawn into the alpha of a render
// target that holds picture B, and drawing shows picture A with that target
// over it, so B shows where the shapes cover. With cover 1, A shows
// everywhere outside the shapes; with 0, B shows everywhere. Nothing is
// updated or drawn until both pictures and the target exist.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/signed_redraw.h"

class ImageCache;

namespace ui {
class UISprite;
}

namespace vfx {

class VFXSplashPrimitive;

class VFXSplash {
public:
    // Asks the renderer's pool for a target of the size rounded up to
    // powers of two, cleared to transparent black; none without a pool.
    VFXSplash(uint32_t width, uint32_t height);
    // Gives the target back and deletes the primitives.
    virtual ~VFXSplash();
    VFXSplash(const VFXSplash&) = delete;
    VFXSplash& operator=(const VFXSplash&) = delete;

    // Picture A, then the target over the whole screen. Where the target's
    // alpha is 0 it leaves the screen as it is, so while the cover is full
    // the target is drawn only over its shapes' bounds, and not at all
    // before the first shape is there.
    virtual void Render(const math::Vec2& position, float scale);
    // Redraws the target: cleared to the cover, each primitive updated and
    // drawn into its alpha in order, then picture B into its colour (drawn
    // for real only when that differs from the target's last picture).
    virtual void Update(float dt);
    virtual bool IsReady() const;
    virtual void RenderPictureA();
    virtual void RenderPictureB();
    // Whether drawing picture B leaves the target's alpha alone, so that
    // only the shapes give it alpha. A picture whose drawing may turn the
    // alpha writes back on (a whole scene with its texts and videos) says
    // no, and the target is then drawn over the whole screen.
    virtual bool PictureBKeepsAlpha() const { return true; }
    virtual void OnPrimitiveAdded(VFXSplashPrimitive* /*primitive*/) {}
    // Owners that take a primitive away tell the splash.
    virtual void OnPrimitiveRemoved(VFXSplashPrimitive* /*primitive*/) {}

    // Not owned.
    void SetPictures(ui::UISprite* a, ui::UISprite* b);
    // A new primitive of the key, appended; null for a key that is not
    // registered. The caller places it and gives it its growth.
    VFXSplashPrimitive* AddPrimitive(const std::string& key);
    // Takes a primitive made elsewhere (an ink blot's child) and tells the
    // hook about it.
    void AppendPrimitive(VFXSplashPrimitive* primitive);
    const std::vector<VFXSplashPrimitive*>& Primitives() const { return primitives_; }

    math::Vec2 origin; // the drawing position of the last Render
    float scale = 1.0f;
    float cover = 1.0f;

protected:
    ui::UISprite* PictureA() const { return pictureA_; }
    ui::UISprite* PictureB() const { return pictureB_; }
    bool HasTarget() const { return target_ != nullptr; }

private:
    std::vector<VFXSplashPrimitive*> primitives_; // owned, in creation order
    ui::UISprite* pictureA_ = nullptr;
    ui::UISprite* pictureB_ = nullptr;
    ImageCache* target_ = nullptr;
    SignedPicture drawn_;  // what the target's picture was last drawn with
    // Target pixels (right and bottom exclusive) outside which the target's
    // alpha is 0, as its last real drawing left it.
    struct PixelBox {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
    };
    PixelBox shown_;
    // The bounds of the shapes just drawn into the target, whole when a
    // cover short of full gives every pixel some alpha.
    PixelBox ShownArea() const;
    uint32_t width_;
    uint32_t height_;
};

} // namespace vfx
