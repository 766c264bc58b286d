#pragma once
// The room item of the ink-blot minigames: it stands where the "from" and
// "to" pictures stand and draws them through a splash, the "from" picture
// under the blots and the "to" picture through them. Through a render
// target when the renderer has them, else through the splash's alpha grid.
// Once the game is complete the rest of the "to" picture fades in over one
// second. It is never stored with the room: the minigame makes it afresh.
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/splash/splash.h"
#include "engine/vfx/splash/splash_no_rt.h"
#include "hom/items/hom_item.h"

namespace hom {

// The splash through a render target; a primitive added plays the sound.
class HOMSplashFX : public vfx::VFXSplash {
public:
    using VFXSplash::VFXSplash;
    void OnPrimitiveAdded(vfx::VFXSplashPrimitive* primitive) override;

    std::string soundName;
};

// The splash through the alpha grid; a primitive added plays the sound.
class HOMAltSplashFX : public vfx::VFXSplashNoRT {
public:
    using VFXSplashNoRT::VFXSplashNoRT;
    void OnPrimitiveAdded(vfx::VFXSplashPrimitive* primitive) override;

    std::string soundName;
};

class HOMMinigameInkBlotItem : public HOMItem {
public:
    explicit HOMMinigameInkBlotItem(HOMRoom* room);
    ~HOMMinigameInkBlotItem() override;

    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    // Whether a blot covers the point (room space): the ellipse inside the
    // blot's picture at its present place and size.
    bool HitTest(const math::Vec2& point) override;
    std::string GetKindName() const override { return "mg_inkblot_vx"; }
    // The splash.
    void* GetKindData() override { return splash; }

    // Takes the place of the two sprite items and their pictures; the
    // "from" item is hidden. False, changing nothing, unless both show a
    // loaded picture.
    virtual bool Setup(HOMItem* from, HOMItem* to);
    void SetSplashSound(const std::string& name);

    vfx::VFXSplash* splash = nullptr;
    math::Counter reveal;
    std::string soundName;
    bool finishing = false;

private:
    // The pictures at their items' places in the view last drawn, and the
    // splash's origin such that a blot's position counts from the item.
    void Place(const math::Vec2& topLeft);

    ui::UISprite pictureFrom_;
    ui::UISprite pictureTo_;
    math::Vec2 fromCorner_, fromSize_, toCorner_, toSize_;
    math::Vec2 viewOffset_{0.0f, 0.0f};
    float viewScale_ = 1.0f;
};

} // namespace hom
